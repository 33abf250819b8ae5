#pragma once
// The display width of every line of a memo, kept up to date by each replacement, with the
// widest of them at hand, so that "measure every line" never walks the whole text. An edit
// that adds or removes lines moves only the widths between it and the edit before it.

#include "editor/MemoComponentUnit/IntegerList.h"

#include <map>
#include <vector>

class LineWidths {
public:
    LineWidths() { Reset({0}); }

    // Lines are 0-based here.
    void Reset(std::vector<int> widths);
    // Replaces RemoveCount widths from First on by Widths.
    void Splice(int first, int removeCount, const std::vector<int>& widths);
    int Get(int line) const { return m_widths.Get(line); }
    int Count() const { return m_widths.Count(); }
    int Max() const { return m_histogram.empty() ? 0 : m_histogram.rbegin()->first; }

private:
    void Count(int width, int delta);

    TIntegerList m_widths;
    // width -> number of lines of that width
    std::map<int, int> m_histogram;
};
