// Where a search looks: the scope from SearchOffset on, cut to the text, read in place.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/SourceEditUnit/PatternScan.h"

#include <algorithm>

namespace {

// The text in its two pieces, copying nothing.
PatternScan ScanOf(const TSourceEdit& edit, const std::string& pattern, TSearchOptions options)
{
    const TextView text = edit.TextPieces();
    return PatternScan(text.First(), text.Second(), pattern, options.Contains(TSearchOption::soCaseSensitive));
}

} // namespace

bool TSourceEdit::SearchesBackward() const
{
    return m_searchOptions.Contains(TSearchOption::soBackward);
}

bool TSourceEdit::CanSearch(const std::string& pattern) const
{
    return !pattern.empty() &&
           SearchesBackward() != m_searchOptions.Contains(TSearchOption::soForward);
}

bool TSourceEdit::ScopeBeyondText() const
{
    return TextLength() < m_searchStart || TextLength() < m_searchEnd;
}

int TSourceEdit::FindInScope(const std::string& pattern) const
{
    // Wide, and cut to the scope and the text whatever the offset holds.
    const long long start = std::max(m_searchStart, 0);
    const long long end = std::min<long long>(m_searchEnd, TextLength() - 1LL);
    const long long offset = std::max(m_searchOffset, 0);
    PatternScan scan = ScanOf(*this, pattern, m_searchOptions);
    const long long found = SearchesBackward()
                                ? scan.Backward(start, std::min<long long>(end, m_searchEnd - offset))
                                : scan.Forward(std::max<long long>(start, m_searchStart + offset), end);
    return static_cast<int>(found);
}

bool TSourceEdit::SelectionMatches(const std::string& pattern) const
{
    if (SelLength() != static_cast<int>(pattern.size()))
        return false;
    PatternScan scan = ScanOf(*this, pattern, m_searchOptions);
    return scan.MatchAt(static_cast<std::size_t>(SelStart()));
}
