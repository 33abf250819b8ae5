#include "editor/MemoComponentUnit/LineBreaks.h"
#include "editor/MemoComponentUnit/MemoComponent.h"

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::string NormalizeLineBreaks(const std::string& s)
{
    if (s.find_first_of("\r\n") == std::string::npos)
        return s;
    std::string out;
    out.reserve(s.size() + s.size() / 16 + 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == CR) {
            out += "\r\n";
            if (i + 1 < s.size() && s[i + 1] == LF)
                ++i;
        } else if (c == LF) {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

void TMemoComponent::StripTrailingSpaces(std::string& s)
{
    if (s.find(CR) == std::string::npos)
        return;
    std::string out;
    out.reserve(s.size());
    // Where the run of blanks that ends at the current character began in Out.
    std::size_t blanksFrom = std::string::npos;
    for (char c : s) {
        if (IsBlank(c)) {
            if (blanksFrom == std::string::npos)
                blanksFrom = out.size();
        } else {
            if (c == CR && blanksFrom != std::string::npos)
                out.resize(blanksFrom);
            blanksFrom = std::string::npos;
        }
        out += c;
    }
    s = std::move(out);
}
