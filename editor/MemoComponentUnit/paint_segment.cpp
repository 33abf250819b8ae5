// One line stretch drawn as its runs, each placed right of the one before.
#include "editor/MemoComponentUnit/CharWalker.h"
#include "editor/MemoComponentUnit/CustomFormattedRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/PaintSurface.h"
#include "platform/core/CodePage.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// Frees the runs made for this paint that have not been freed yet, however the paint ends.
class RunsOfOnePaint {
public:
    explicit RunsOfOnePaint(TFormattedRangeArray& runs) : m_runs(runs) {}
    RunsOfOnePaint(const RunsOfOnePaint&) = delete;
    RunsOfOnePaint& operator=(const RunsOfOnePaint&) = delete;
    ~RunsOfOnePaint()
    {
        for (TCustomFormattedRange*& run : m_runs)
            Free(run);
        m_runs.clear();
    }

    static void Free(TCustomFormattedRange*& run)
    {
        if (run && run->FreeAfterPaint())
            delete run;
        run = nullptr;
    }

private:
    TFormattedRangeArray& m_runs;
};

// Tabs become spaces up to the next stop; W, the cells left to that stop, carries on from
// run to run, so the stops are those of the whole stretch.
std::string ExpandTabs(const std::string& s, int tabSize, int& w)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\t') {
            out.append(static_cast<std::size_t>(w), ' ');
            w = tabSize;
            continue;
        }
        out += c;
        if (--w == 0)
            w = tabSize;
    }
    return out;
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

}  // namespace

void TMemoComponent::PaintSegment(TCustomRange* stretch, int x, int y, int firstTabWidth)
{
    if (!HandleAllocated())
        return;
    if (stretch->RLength() <= 0 && stretch->REnd() < m_textLength)
        return;
    TCanvas& canvas = PaintSurface(*this);
    const int clientWidth = ClientWidth();

    TFormattedRangeArray runs;
    RunsOfOnePaint owned(runs);
    GetFormattedRanges(stretch, runs);

    TRect rect{x, y, x, y + m_lineHeight};
    int w = firstTabWidth;
    for (TCustomFormattedRange*& run : runs) {
        run->PrepareFont();
        if (run->RLength() > 0) {
            TFont* font = run->GetFont();
            canvas.SetBrushColor(run->GetColor());
            if (font)
                canvas.Font().Assign(font);

            const int first = run->RStart();
            const int last = std::min(run->REnd(), m_textLength);
            std::string s = run->GetText();
            // The line break is not drawn; its run is painted on to the right edge.
            if (!s.empty() && s.back() == '\n')
                s.pop_back();
            if (!s.empty() && s.back() == '\r')
                s.pop_back();
            s = ExpandTabs(s, m_tabSize, w);

            const bool toRightEdge = last >= 1 && IsLineBreak(CharAt(last));
            const int right = toRightEdge
                                  ? clientWidth
                                  : rect.Left + static_cast<int>(s.size()) * m_charWidth;

            // A run cut inside a double-byte character still draws the whole character, so
            // the glyph keeps to its two cells: the rectangle shows only the run's own half.
            int originX = rect.Left;
            if (first >= 2 && first <= m_textLength &&
                PairKindAt(m_text.View(), first) == CodePage::ByteKind::Trail) {
                s.insert(s.begin(), CharAt(first - 1));
                originX -= m_charWidth;
            }
            if (last >= 1 && last < m_textLength &&
                PairKindAt(m_text.View(), last) == CodePage::ByteKind::Lead)
                s += CharAt(last + 1);

            int originY = y;
            if (font && font->Style().Contains(TFontStyle::fsItalic) &&
                font->Name().find("Courier") != std::string::npos)
                --originY;

            rect.Left = std::max(rect.Left, m_leftMargin);
            rect.Right = right;
            if (rect.Right > rect.Left)
                canvas.TextRect(rect, originX, originY, s);
            rect.Left = right;
        }
        RunsOfOnePaint::Free(run);
    }

    if (stretch->REnd() >= m_textLength) {
        rect.Left = std::max(rect.Left, m_leftMargin);
        rect.Right = clientWidth;
        canvas.SetBrushColor(Color());
        canvas.FillRect(rect);
    }
}
