// Offsets, points and display columns over the text and its line index.
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SaturatingInt.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr char Tab = '\t';

int NextTabStop(int cells, int tabSize)
{
    return (cells / tabSize + 1) * tabSize;
}

} // namespace

int TMemoComponent::PointToOffset(const TTextPoint& point) const
{
    if (point.Line <= 0)
        return point.Col;
    if (point.Line > LineCount())
        return SaturatingInt(static_cast<long long>(m_textLength) + 2 + point.Col);
    return SaturatingInt(static_cast<long long>(m_lineStarts->Get(point.Line - 1)) + point.Col - 1);
}

TTextPoint TMemoComponent::OffsetToPoint(int offset) const
{
    // The last line whose start is at most Offset, or line 1 when Offset is before them all.
    const int n = std::max(m_lineStarts->FirstAbove(offset) - 1, 0);
    return MakePoint(n + 1, SaturatingInt(static_cast<long long>(offset) - m_lineStarts->Get(n) + 1));
}

int TMemoComponent::LineLength(int line) const
{
    // Outside the text both ends map to the same offset.
    if (line < 1 || line > LineCount())
        return -2;
    return PointToOffset(MakePoint(line + 1, 0)) - PointToOffset(MakePoint(line, 0)) - 2;
}

int TMemoComponent::LineDisplayWidth(int line) const
{
    if (line >= 1 && line <= LineCount() && line <= m_lineWidths.Count())
        return m_lineWidths.Get(line - 1);
    return CharToDisplayCol(MakePoint(line, LineLength(line) + 1)) - 1;
}

int TMemoComponent::MeasureLine(int line) const
{
    return CharToDisplayCol(MakePoint(line, LineLength(line) + 1)) - 1;
}

int TMemoComponent::CharToDisplayCol(const TTextPoint& point) const
{
    if (m_tabSize == 1)
        return point.Col;
    long long cells = 0;
    int i = PointToOffset(MakePoint(point.Line, 1));
    long long left = static_cast<long long>(point.Col) - 1;
    // Piece by piece, from TAB to TAB: the characters between two TABs are one cell each.
    while (left > 0 && i >= 1 && i <= m_textLength) {
        std::string_view piece = TextPiece(i).substr(0, static_cast<std::size_t>(left));
        i += static_cast<int>(piece.size());
        left -= static_cast<long long>(piece.size());
        for (std::size_t tab = piece.find(Tab); tab != std::string_view::npos; tab = piece.find(Tab)) {
            cells = NextTabStop(static_cast<int>(cells + static_cast<long long>(tab)), m_tabSize);
            piece.remove_prefix(tab + 1);
        }
        cells += static_cast<long long>(piece.size());
    }
    // Past the text every character is one cell.
    cells += std::max(left, 0LL);
    return SaturatingInt(cells + 1);
}

int TMemoComponent::DisplayToCharColEx(TTextPoint& point) const
{
    const int display = point.Col;
    point.Line = std::clamp(point.Line, 1, LineCount());
    int result = display;
    if (m_tabSize != 1) {
        point.Col = 1;
        result = 1;
        int cells = 0;
        int i = PointToOffset(MakePoint(point.Line, 1));
        while (cells < display) {
            if (i > m_textLength) {
                // Past the text every character is one cell: the walk ends at Display.
                point.Col += display - cells - 1;
                result = display;
                break;
            }
            // The characters before the piece's next TAB take one cell each: passed at once.
            // No more than the cells still to go are looked at, so the search for the TAB
            // never runs on through the rest of the text.
            const std::string_view piece = TextPiece(i).substr(0, static_cast<std::size_t>(display - cells));
            const std::size_t tab = piece.find(Tab);
            const int run = static_cast<int>(tab == std::string_view::npos ? piece.size() : tab);
            if (run > 0) {
                if (static_cast<long long>(cells) + run < display) {
                    cells += run;
                    point.Col += run;
                    i += run;
                    continue;
                }
                // The walk ends on the character whose cell is Display.
                point.Col += display - cells - 1;
                result = display;
                break;
            }
            result = cells + 1;
            cells = NextTabStop(cells, m_tabSize);
            if (cells < display) {
                ++point.Col;
                ++i;
            }
        }
    }
    point.Col = std::max(point.Col, 1);
    point.Col = std::min(point.Col, LineLength(point.Line) + 1);
    return result;
}

void TMemoComponent::DisplayToCharCol(TTextPoint& point) const
{
    DisplayToCharColEx(point);
}

int TMemoComponent::TabWidthAt(int offset) const
{
    if (m_tabSize <= 1)
        return m_tabSize;
    long long cells = 0;
    const int last = std::min(offset - 1, m_textLength);
    for (int i = PointToOffset(MakePoint(OffsetToPoint(offset).Line, 1)); i <= last; ++i) {
        if (i >= 1 && CharAt(i) == Tab)
            cells = NextTabStop(static_cast<int>(cells), m_tabSize);
        else
            ++cells;
    }
    // Past the text every character is one cell.
    cells += std::max(0LL, static_cast<long long>(offset) - 1 - m_textLength);
    return m_tabSize - static_cast<int>(cells % m_tabSize);
}

int TMemoComponent::SpanDisplayWidth(int first, int last, int limit) const
{
    int cells = 0;
    const int end = PointToOffset(MakePoint(last + 1, -2));
    for (int i = PointToOffset(MakePoint(first, 1)); i <= end && cells < limit; ++i) {
        if (m_tabSize > 1 && i >= 1 && i <= m_textLength && CharAt(i) == Tab)
            cells = NextTabStop(cells, m_tabSize);
        else
            ++cells;
    }
    return cells;
}

std::string TMemoComponent::TextSpan(int offset, int count) const
{
    const long long first = std::max<long long>(offset, 1);
    const long long end = std::min<long long>(static_cast<long long>(offset) + count, m_textLength + 1LL);
    if (first >= end)
        return std::string();
    return m_text.Substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(end - first));
}

std::string_view TMemoComponent::TextPiece(int offset) const
{
    if (offset < 1)
        return {};
    return m_text.PieceFrom(static_cast<std::size_t>(offset - 1));
}

bool TMemoComponent::TextAtIs(int offset, std::string_view text) const
{
    if (offset < 1 || static_cast<long long>(offset) - 1 + static_cast<long long>(text.size()) > m_textLength)
        return false;
    const std::string_view piece = TextPiece(offset);
    if (piece.size() >= text.size())
        return piece.substr(0, text.size()) == text;
    return TextSpan(offset, static_cast<int>(text.size())) == text;
}
