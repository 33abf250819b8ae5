/*
 * Keeps each line's width in a list indexed by line, beside a histogram from width to how many
 * lines have it. Count drops a width from the histogram once its tally reaches zero. Reset and
 * Splice update the list and the histogram together, so the two stay in step.
 */
#include "editor/MemoComponentUnit/LineWidths.h"

#include <algorithm>

void LineWidths::Reset(std::vector<int> widths)
{
    m_widths.Clear();
    m_widths.InsertRange(0, widths);
    m_histogram.clear();
    for (int width : widths)
        Count(width, 1);
}

void LineWidths::Splice(int first, int removeCount, const std::vector<int>& widths)
{
    // The old widths are uncounted before the Put below overwrites them.
    for (int i = first; i < first + removeCount; ++i)
        Count(m_widths.Get(i), -1);
    for (int width : widths)
        Count(width, 1);
    // Overwrite in place what both have, then grow or shrink once.
    const int common = std::min(removeCount, static_cast<int>(widths.size()));
    for (int i = 0; i < common; ++i)
        m_widths.Put(first + i, widths[i]);
    if (removeCount > common)
        m_widths.DeleteRange(first + common, removeCount - common);
    else if (static_cast<int>(widths.size()) > common)
        m_widths.InsertRange(first + common, std::vector<int>(widths.begin() + common, widths.end()));
}

void LineWidths::Count(int width, int delta)
{
    auto it = m_histogram.try_emplace(width, 0).first;
    it->second += delta;
    if (it->second == 0)
        m_histogram.erase(it);
}
