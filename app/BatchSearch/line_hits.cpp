// The hits of one line, and the line with its hits replaced.

#include "app/BatchSearch.h"

namespace BatchSearch {

namespace {

// The columns in N of the hits of Word, walked as the find walks them: after a hit the
// search goes on Step bytes further, so overlapping hits are found.
std::vector<std::size_t> HitsIn(std::string_view word, std::string_view n, bool wholeWord)
{
    std::vector<std::size_t> hits;
    const std::size_t step = Step(word);
    for (std::size_t c = Search(word, n, 1); c > 0;) {
        if (!wholeWord || StandsAlone(n, c, word.size()))
            hits.push_back(c);
        const std::size_t from = c + step;
        if (from > n.size())
            break;
        c = Search(word, n, from);
    }
    return hits;
}

TReplacedLine ReplaceWholeWords(std::string_view findWord, std::string_view replaceWord, std::string_view line,
                                const TBatchOptions& options)
{
    std::size_t lead = 0;
    const std::string n = Normalise(line, options, &lead);
    TReplacedLine result{std::string(line), {}, false};
    const std::size_t width = findWord.size();
    std::size_t replacedEnd = 0;  // in the line as read: the byte after the last replaced hit
    std::ptrdiff_t shift = 0;
    for (const std::size_t c : HitsIn(findWord, n, true)) {
        const std::size_t a = c + lead;
        if (a <= replacedEnd)
            continue;
        const std::size_t at = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(a) + shift);
        result.Line.replace(at - 1, width, replaceWord);
        result.Hits.push_back({result.Line, static_cast<int>(at)});
        shift += static_cast<std::ptrdiff_t>(replaceWord.size()) - static_cast<std::ptrdiff_t>(width);
        replacedEnd = a + width - 1;
    }
    result.Changed = result.Line != line;
    return result;
}

TReplacedLine ReplaceEverywhere(std::string_view findWord, std::string_view replaceWord, std::string_view line,
                                const TBatchOptions& options)
{
    // Matched in the line folded, not trimmed; replaced in the line as read.
    const std::string folded = options.MatchCase ? std::string() : LowerCase(line);
    const std::string_view matched = options.MatchCase ? line : std::string_view(folded);
    TReplacedLine result;
    std::size_t copied = 0;
    for (std::size_t p = Search(findWord, matched, 1); p > 0; p = Search(findWord, matched, copied + 1)) {
        result.Line.append(line.substr(copied, p - 1 - copied));
        result.Line.append(replaceWord);
        copied = p - 1 + findWord.size();
    }
    result.Line.append(line.substr(copied));
    result.Changed = result.Line != line;
    if (Search(replaceWord, result.Line, 1) > 0)
        result.Hits.push_back({result.Line, 0});
    return result;
}

}  // namespace

std::vector<int> FindColumns(std::string_view word, std::string_view line, const TBatchOptions& options)
{
    std::size_t lead = 0;
    const std::string n = Normalise(line, options, &lead);
    std::vector<int> columns;
    for (const std::size_t c : HitsIn(word, n, options.WholeWord))
        columns.push_back(static_cast<int>(c + lead));
    return columns;
}

TReplacedLine ReplaceLine(std::string_view findWord, std::string_view replaceWord, std::string_view line,
                          const TBatchOptions& options)
{
    if (findWord.empty())
        return {std::string(line), {}, false};
    return options.WholeWord ? ReplaceWholeWords(findWord, replaceWord, line, options)
                             : ReplaceEverywhere(findWord, replaceWord, line, options);
}

}  // namespace BatchSearch
