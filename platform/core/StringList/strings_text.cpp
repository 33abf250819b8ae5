// TStrings as one text: joining and splitting lines, and files.

#include "platform/core/StringList.h"

#include "platform/core/Files.h"
#include "platform/core/UpdateGuard.h"

std::string TStrings::GetTextStr() const
{
    const int count = GetCount();
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += Get(i);
        text += "\r\n";
    }
    return text;
}

void TStrings::SetTextStr(const std::string& text)
{
    UpdateGuard<TStrings> update(*this);
    Clear();
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            Add(text.substr(start));
            break;
        }
        Add(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

void TStrings::LoadFromFile(const std::string& path)
{
    // Read first: a file that cannot be read leaves the lines as they were.
    SetTextStr(ReadFileBytes(path));
}

void TStrings::SaveToFile(const std::string& path) const
{
    WriteFileAtomic(path, GetTextStr());
}
