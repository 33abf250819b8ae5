// A file's bytes as lines, and lines as a file.

#include "app/BatchSearch.h"

namespace BatchSearch {

std::vector<TLineSpan> SplitLines(std::string_view bytes)
{
    std::vector<TLineSpan> lines;
    std::size_t begin = 0;
    const std::size_t size = bytes.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.push_back({static_cast<int>(lines.size()) + 1, begin, i});
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    // The bytes after the last break make a final line; a break at the very end leaves begin equal
    // to size and adds none.
    if (begin < size)
        lines.push_back({static_cast<int>(lines.size()) + 1, begin, size});
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    // Each line needs two more bytes for its CR LF, so the buffer is reserved once.
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace BatchSearch
