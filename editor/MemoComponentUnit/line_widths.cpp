#include "editor/MemoComponentUnit/LineWidths.h"

#include <algorithm>
#include <utility>

void LineWidths::Reset(std::vector<int> widths)
{
    m_widths = std::move(widths);
    m_histogram.clear();
    for (int width : m_widths)
        Count(width, 1);
}

void LineWidths::Splice(int first, int removeCount, const std::vector<int>& widths)
{
    for (int i = first; i < first + removeCount; ++i)
        Count(m_widths[i], -1);
    for (int width : widths)
        Count(width, 1);
    auto at = m_widths.begin() + first;
    // Overwrite in place what both have, then grow or shrink once.
    const int common = removeCount < static_cast<int>(widths.size()) ? removeCount : static_cast<int>(widths.size());
    std::copy(widths.begin(), widths.begin() + common, at);
    if (removeCount > common)
        m_widths.erase(at + common, at + removeCount);
    else
        m_widths.insert(at + common, widths.begin() + common, widths.end());
}

void LineWidths::Count(int width, int delta)
{
    auto it = m_histogram.try_emplace(width, 0).first;
    it->second += delta;
    if (it->second == 0)
        m_histogram.erase(it);
}
