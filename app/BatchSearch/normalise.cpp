// How a run compares text: trimmed of blanks and control bytes, ASCII letters folded.

#include "app/BatchSearch.h"

#include "platform/core/CodePage.h"

namespace BatchSearch {

std::string_view Trim(std::string_view text)
{
    // The byte is compared as unsigned, so lead and trail bytes of 0x80 and above are never
    // blanks.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string LowerCase(std::string_view text)
{
    return CodePage::ToLowerAscii(text);
}

std::string Normalise(std::string_view text, const TBatchOptions& options, std::size_t* lead)
{
    std::string_view kept = text;
    if (options.IgnoreBlanks)
        kept = Trim(text);
    // Lead is where the kept text starts within Text, and callers add it to normalised columns to
    // get columns in the line as read. For example, "  ab" with IgnoreBlanks gives 2.
    if (lead)
        *lead = static_cast<std::size_t>(kept.data() - text.data());
    return options.MatchCase ? std::string(kept) : LowerCase(kept);
}

}  // namespace BatchSearch
