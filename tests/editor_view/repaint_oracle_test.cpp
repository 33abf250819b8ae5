// What a control draws bit by bit (edits repaint their lines, selections their difference,
// scrolls move pixels and paint the uncovered rows) must add up to what one full paint of
// the control in the same state draws. Random runs of edits, selection changes, scroll
// messages of every code, resizes and setting changes, compared after every few steps.
#include "tests/editor/Randomness.h"
#include "tests/editor_view/FirstDifference.h"
#include "tests/editor_view/RepaintOracle.h"

#include <QImage>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Lines of words, tabs, blanks, double-byte characters and the odd lone high byte.
std::string RandomText(Randomness& rnd, int maxPieces)
{
    static const char* const pieces[] = {
        "\r\n", "\r\n", "\t", " ", "  ", "\xD6\xD0", "\xCE\xC4\xD7\xD6", "\x81", "x\t\ty",
        "abc", "hello", "wide line of text that runs past the right edge of the view", "\n",
        // Pairs GBK does not define (one with an ASCII trail), UTF-8 text, a lead before a digit.
        "\xAC\xC5", "\xAC\xC5\xD6\xD0", "\xA2\x41", "\xE4\xB8\xAD\xE6\x96\x87\xE7\xBC\x96\xE7\xA0\x81", "\x81" "1"};
    return rnd.Pieces(pieces, 0, maxPieces);
}

struct Settings {
    int Width = 0;
    int Height = 0;
    int TabSize = 2;
    int LeftMargin = 2;
    int TopMargin = 0;
    bool Bitmapped = false;
    bool RemoveTrailingSpaces = false;
};

void Apply(TMemoComponent& memo, const Settings& s)
{
    memo.SetBounds(0, 0, s.Width, s.Height);
    memo.SetTabSize(s.TabSize);
    memo.SetLeftMargin(s.LeftMargin);
    memo.SetTopMargin(s.TopMargin);
    memo.SetBitmapped(s.Bitmapped);
    memo.SetRemoveTrailingSpaces(s.RemoveTrailingSpaces);
}

class RandomRun {
public:
    // With Colours, steps also change the control's and the font's colours; with Sideways,
    // many steps move the view left or right (its cells move as pixels).
    RandomRun(unsigned seed, Settings start, bool colours = false, bool sideways = false)
        : m_rnd(seed), m_s(start), m_memo(RealCanvas(start.Width, start.Height)), m_colours(colours),
          m_sideways(sideways)
    {
        Apply(*m_memo, m_s);
        m_memo->SetText(RandomText(m_rnd, 120));
    }

    void Step(std::ostringstream& log)
    {
        TMemoComponent& memo = *m_memo;
        const int length = memo.TextLength();
        if (m_sideways && m_rnd.Chance(40)) {
            SidewaysStep(log);
            return;
        }
        switch (m_rnd.Int(0, m_colours ? 18 : 17)) {
        case 0:
        case 1: {
            const int start = m_rnd.Int(0, length);
            memo.SetSelStart(start);
            memo.SetSelLength(m_rnd.Int(0, 12));
            const std::string s = RandomText(m_rnd, 4);
            log << "replace at " << start << " by " << s.size() << " bytes; ";
            memo.Selection()->SetText(s);
            break;
        }
        case 2:
            log << "caret; ";
            memo.Selection()->SetCaret(m_rnd.Int(1, length + 1));
            break;
        case 3:
            log << "extend; ";
            memo.Selection()->ExtendTo(m_rnd.Int(1, length + 1));
            break;
        case 4:
        case 5:
            ScrollAtRandom(memo, m_rnd, log);
            break;
        case 6:
            m_s.Width = m_rnd.Int(64, 400);
            m_s.Height = m_rnd.Int(64, 300);
            log << "resize " << m_s.Width << "x" << m_s.Height << "; ";
            memo.SetBounds(0, 0, m_s.Width, m_s.Height);
            break;
        case 7:
            m_s.TabSize = m_rnd.Int(1, 8);
            log << "tab " << m_s.TabSize << "; ";
            memo.SetTabSize(m_s.TabSize);
            break;
        case 8:
            m_s.LeftMargin = m_rnd.Int(0, 24);
            m_s.TopMargin = m_rnd.Int(0, 24);
            log << "margins " << m_s.LeftMargin << " " << m_s.TopMargin << "; ";
            memo.SetLeftMargin(m_s.LeftMargin);
            memo.SetTopMargin(m_s.TopMargin);
            break;
        case 9:
            m_s.Bitmapped = !m_s.Bitmapped;
            log << "bitmapped " << m_s.Bitmapped << "; ";
            memo.SetBitmapped(m_s.Bitmapped);
            break;
        case 10:
            log << "undo; ";
            memo.Undo();
            break;
        case 11:
            log << "redo; ";
            memo.Redo();
            break;
        case 12: {
            static const char* const names[] = {"Courier New", "\xE5\xAE\x8B\xE4\xBD\x93", "DejaVu Sans"};
            const char* name = names[m_rnd.Int(0, 2)];
            const int size = m_rnd.Int(7, 14);
            TFontStyles style;
            if (m_rnd.Chance(30))
                style += TFontStyle::fsBold;
            if (m_rnd.Chance(30))
                style += TFontStyle::fsItalic;
            log << "font " << name << " " << size << " " << int(style.Bits()) << "; ";
            memo.Font().SetName(name);
            memo.Font().SetSize(size);
            memo.Font().SetStyle(style);
            break;
        }
        case 13:
            log << "view; ";
            memo.VisibleRange()->SetTopRow(m_rnd.Int(-2, memo.LineCount() + 2));
            memo.VisibleRange()->SetLeftCol(m_rnd.Int(-2, 40));
            break;
        case 14:
            log << "caret into view; ";
            memo.SetSelStart(m_rnd.Int(0, length));
            memo.ScrollCaretIntoView();
            break;
        case 15:
            // With it on, a caret leaving a line strips the blanks at its end.
            m_s.RemoveTrailingSpaces = !m_s.RemoveTrailingSpaces;
            log << "trailing blanks " << m_s.RemoveTrailingSpaces << "; ";
            memo.SetRemoveTrailingSpaces(m_s.RemoveTrailingSpaces);
            break;
        case 16: {
            // Blanks typed at the end of a line in view, selected from there into the
            // lines below, and a click elsewhere in view, which strips them.
            const int top = memo.VisibleRange()->TopRow();
            const int line = std::min(top + m_rnd.Int(0, memo.VisibleLines() - 1), memo.LineCount());
            memo.Selection()->SetCaret(memo.PointToOffset(MakePoint(line, memo.LineLength(line) + 1)));
            memo.Selection()->SetText(std::string(m_rnd.Int(1, 12), ' '));
            const int toLine = line + m_rnd.Int(1, 3);
            const int to = memo.PointToOffset(MakePoint(toLine, m_rnd.Int(1, 20)));
            const int clickLine = top + m_rnd.Int(0, memo.VisibleLines() - 1);
            const int click = memo.PointToOffset(MakePoint(clickLine, m_rnd.Int(1, 20)));
            log << "blanks at the end of line " << line << ", extend to " << to << ", caret " << click << "; ";
            memo.Selection()->ExtendTo(to);
            memo.Selection()->SetCaret(click);
            break;
        }
        case 17:
            // Any range, as the colouring control repaints its rescans and brackets.
            RepaintAtRandom(memo, m_rnd, 6, log);
            break;
        case 18: {
            // Cached glyphs are kept per colour: new colours must never show old glyphs.
            static const TColor backs[] = {clWindow, clWhite, static_cast<TColor>(0xE0F0FF), clBlack};
            static const TColor texts[] = {clWindowText, clBlack, static_cast<TColor>(0x0000C0), clWhite};
            const int back = m_rnd.Int(0, 3);
            const int text = m_rnd.Int(0, 3);
            log << "colours " << back << " " << text << "; ";
            memo.SetColor(backs[back]);
            memo.Font().SetColor(texts[text]);
            break;
        }
        }
    }

    // The view moved sideways only: by scroll messages, by columns, or following the caret
    // along a line in view.
    void SidewaysStep(std::ostringstream& log)
    {
        TMemoComponent& memo = *m_memo;
        const int left = memo.VisibleRange()->LeftCol();
        switch (m_rnd.Int(0, 3)) {
        case 0: {
            const int code = m_rnd.Int(SB_LINEUP, SB_PAGEDOWN);
            log << "hscroll " << code << "; ";
            memo.Perform(WM_HSCROLL, MakeScrollWParam(code, 0), 0);
            break;
        }
        case 1: {
            const int pos = left + m_rnd.Int(-memo.VisibleCols() - 1, memo.VisibleCols() + 1);
            log << "hscroll thumb " << pos << "; ";
            memo.Perform(WM_HSCROLL, MakeScrollWParam(SB_THUMBPOSITION, pos), 0);
            break;
        }
        case 2: {
            const int col = left + m_rnd.Int(-3, 3);
            log << "left column " << col << "; ";
            memo.VisibleRange()->SetLeftCol(col);
            break;
        }
        case 3: {
            const int line = std::min(memo.VisibleRange()->TopRow() + m_rnd.Int(0, memo.VisibleLines() - 1),
                                      memo.LineCount());
            const int col = m_rnd.Int(1, memo.LineLength(line) + 1);
            log << "caret into view at " << line << ":" << col << "; ";
            memo.Selection()->SetCaret(memo.PointToOffset(MakePoint(line, col)));
            memo.ScrollCaretIntoView();
            break;
        }
        }
    }

    void Check(const std::ostringstream& log)
    {
        const QImage drawn = BackingImage(*m_memo).copy();
        const QImage expected = FullPaintOf(*m_memo);
        ASSERT_TRUE(drawn == expected) << FirstDifference(drawn, expected) << " after: " << log.str();
    }

private:
    Randomness m_rnd;
    Settings m_s;
    ShownMemo m_memo;
    bool m_colours;
    bool m_sideways;
};

TEST(RepaintOracle, PiecewisePaintingEqualsAFullPaint)
{
    const Settings starts[] = {
        {200, 160, 2, 2, 0, false},
        {300, 220, 4, 10, 20, true},
        {120, 90, 1, 0, 3, false},
        // Trailing-blank removal on: a caret leaving a line may strip the blanks at its end.
        {240, 180, 2, 2, 0, false, true},
        {320, 200, 4, 6, 0, true, true},
        {180, 140, 8, 2, 5, false, true},
    };
    unsigned seed = 1;
    for (const Settings& start : starts) {
        RandomRun run(seed++, start);
        // A stale strip shows only until the next full repaint: those runs look more often
        // and for longer.
        const bool stripping = start.RemoveTrailingSpaces;
        if (!StepsAddUpToFullPaints(run, stripping ? 480 : 240, stripping ? 2 : 6))
            return;
    }
}

// Glyphs come from a cache kept per font and colours: with the colours changing among the
// edits, scrolls and selections, every piece still shows the glyphs of its own colours.
TEST(RepaintOracle, PiecewisePaintingEqualsAFullPaintAsColoursChange)
{
    const Settings starts[] = {
        {220, 170, 2, 2, 0, false},
        {260, 190, 4, 7, 4, true},
    };
    unsigned seed = 101;
    for (const Settings& start : starts) {
        RandomRun run(seed++, start, true);
        if (!StepsAddUpToFullPaints(run, 240, 4))
            return;
    }
}

// The view following the caret sideways and horizontal scrolls of every kind move the cells
// that stay in view as pixels: with them among the edits, fonts, margins and resizes, what
// was drawn still adds up to a full paint, in the window and in the bitmap.
TEST(RepaintOracle, PiecewisePaintingEqualsAFullPaintAsTheViewMovesSideways)
{
    const Settings starts[] = {
        {200, 160, 2, 2, 0, false},
        {300, 220, 4, 10, 20, true},
        {150, 120, 8, 0, 3, false},
        {260, 190, 1, 7, 4, true},
    };
    unsigned seed = 201;
    for (const Settings& start : starts) {
        RandomRun run(seed++, start, true, true);
        if (!StepsAddUpToFullPaints(run, 300, 3))
            return;
    }
}

// Mend: a repaint that starts at any byte draws what a full paint draws, also after pairs
// GBK does not define, lone lead bytes and bytes of UTF-8 text.
TEST(RepaintOracle, ARepaintFromAnyByteEqualsAFullPaint)
{
    const std::string zhongWen = "\xD6\xD0\xCE\xC4";
    const std::string texts[] = {
        "\xAC\xC5" + zhongWen + "x",
        "a\xA2\x41\xAC\xC5\xAC\xC5" + zhongWen,
        "ab\x81\r\n" + zhongWen + "\x81",                // lone leads before CR LF and at the end
        "\x81" "1" + zhongWen + "\x81 \xFE\t" + zhongWen,  // lone leads before ASCII bytes
        "utf-8 \xE4\xB8\xAD\xE6\x96\x87\xE7\xBC\x96\xE7\xA0\x81\r\n\t" + zhongWen,  // 中文编码
    };
    const Settings s{240, 80, 4, 2, 0, false};
    ShownMemo memo(RealCanvas(s.Width, s.Height));
    Apply(*memo, s);
    for (const std::string& text : texts) {
        memo->SetText(text);
        const QImage full = FullPaintOf(*memo);
        for (int p = 1; p <= memo->TextLength(); ++p) {
            TMCRange piece;
            piece.SetMemo(memo.Get());
            piece.SetRStart(p);
            piece.SetREnd(p);
            piece.PaintRange();
            const QImage& drawn = BackingImage(*memo);
            ASSERT_TRUE(drawn == full) << FirstDifference(drawn, full) << " after a repaint of byte "
                                       << p << " of text " << &text - texts;
        }
    }
}

}  // namespace
