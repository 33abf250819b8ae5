#include "editor/MemoComponentUnit/LineBreaks.h"
#include "editor/MemoComponentUnit/MemoComponent.h"

#include <algorithm>
#include <cstring>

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
    // The breaks are found with memchr, which is far faster than a test of every byte; the
    // text between them is copied in one piece.
    const char* const begin = s.data();
    const char* const end = begin + s.size();
    const auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    const char* cr = next(begin, CR);
    const char* lf = next(begin, LF);
    if (cr == end && lf == end)
        return s;
    // A text whose every LF follows a CR, with as many CRs as LFs, is normalized already: each
    // CR is the one before an LF. Most loaded files are, and they are copied in one piece.
    std::size_t lfs = 0;
    bool pairedLfs = true;
    for (const char* at = lf; at != end; at = next(at + 1, LF)) {
        if (at == begin || at[-1] != CR) {
            pairedLfs = false;
            break;
        }
        ++lfs;
    }
    if (pairedLfs && static_cast<std::size_t>(std::count(cr, end, CR)) == lfs)
        return s;
    std::string out;
    out.reserve(s.size() + s.size() / 16 + 2);
    const char* from = begin;
    while (cr != end || lf != end) {
        const char* at = std::min(cr, lf);
        out.append(from, at);
        out += "\r\n";
        from = at + (at == cr && lf != end && at + 1 == lf ? 2 : 1);
        if (cr < from)
            cr = next(from, CR);
        if (lf < from)
            lf = next(from, LF);
    }
    out.append(from, end);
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
