// A colouring edit painted bit by bit (edits repaint their lines, selections their difference,
// scrolls the uncovered rows, any range its visible part) must show what one full paint of it
// in the same state shows: a stretch that starts inside a keyword, a number, a comment or a
// text token is drawn as that part of the whole, in the same fonts, at the same places.
#include "tests/editor/Randomness.h"
#include "tests/editor_view/FirstDifference.h"
#include "tests/editor_view/HandLaidRanges.h"
#include "tests/editor_view/RepaintOracle.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// Keywords, numbers, parentheses, comments that may span lines, symbols, tabs, blanks
// and double-byte characters, one of them with a letter for its trail byte.
std::string RandomText(Randomness& rnd, int maxPieces)
{
    static const char* const pieces[] = {
        "if",   "begin", "end",  "while", "count", "x1",  "12",   "3.5",  ".5",     "(",
        ")",    "((",    "))",   " ",     "  ",    "\t",  "\r\n", "\r\n", ":=",     ";",
        "+",    "{ a note }", "{", "}",   "\xD6\xD0\xCE\xC4", "\xB0if", "a.b",
        "a long line of words that runs on past the right edge of the view"};
    return rnd.Pieces(pieces, 0, maxPieces);
}

// With the parse held an edit repaints only its new text, but a text token it falls in is
// split afresh from its own start, so its earlier and later characters may change their
// look. As a parse would, the edit repaints the tokens on both sides of it as well.
class HeldParseEdit : public TSourceEdit {
protected:
    void TextReplaced(int pos, int oldLen, int newLen) override
    {
        TSourceEdit::TextReplaced(pos, oldLen, newLen);
        m_pos = pos;
        m_newLen = newLen;
    }
    void AfterTextReplaced() override
    {
        TSourceEdit::AfterTextReplaced();
        const TSyntaxRange* before = RangeAt(m_pos - 1);
        const TSyntaxRange* after = RangeAt(m_pos + m_newLen);
        TMCRange region;
        region.SetMemo(this);
        region.SetRStart(before ? std::min(before->RStart(), m_pos) : m_pos);
        region.SetREnd(after ? std::max(after->REnd(), m_pos + m_newLen - 1) : TextLength());
        region.PaintRange();
    }

private:
    int m_pos = 1;
    int m_newLen = 0;
};

class ColouredRun {
public:
    ColouredRun(unsigned seed, int width, int height, bool bitmapped)
        : m_rnd(seed), m_edit(RealCanvas(width, height)), m_layout(*m_edit, SetUpHandColouring(*m_edit))
    {
        TSourceEdit& edit = *m_edit;
        edit.SetBounds(0, 0, width, height);
        edit.SetTabSize(4);
        edit.SetBitmapped(bitmapped);
        edit.SetText(RandomText(m_rnd, 150));
        Relay();
    }

    void Step(std::ostringstream& log)
    {
        TSourceEdit& edit = *m_edit;
        const int length = edit.TextLength();
        switch (m_rnd.Int(0, 13)) {
        case 0:
        case 1: {
            // The parse is held: the ranges only follow the edit, and new text may lie
            // under no range until the next layout.
            const int start = m_rnd.Int(0, length);
            edit.SetSelStart(start);
            edit.SetSelLength(m_rnd.Int(0, 12));
            const std::string s = RandomText(m_rnd, 3);
            log << "replace at " << start << " by " << s.size() << " bytes; ";
            edit.Selection()->SetText(s);
            break;
        }
        case 2:
            log << "caret; ";
            edit.Selection()->SetCaret(m_rnd.Int(1, length + 1));
            break;
        case 3:
        case 4:
            log << "extend; ";
            edit.Selection()->ExtendTo(m_rnd.Int(1, length + 1));
            break;
        case 5:
        case 6:
            ScrollAtRandom(edit, m_rnd, log);
            break;
        case 7:
        case 8:
        case 9:
            // Any range, as the colouring control repaints a re-parse: its first stretch
            // may start inside a token.
            RepaintAtRandom(edit, m_rnd, 12, log);
            break;
        case 10:
            log << "undo; ";
            edit.Undo();
            break;
        case 11: {
            const int width = m_rnd.Int(80, 400);
            const int height = m_rnd.Int(64, 300);
            log << "resize " << width << "x" << height << "; ";
            edit.SetBounds(0, 0, width, height);
            break;
        }
        case 12:
            log << "view; ";
            edit.VisibleRange()->SetTopRow(m_rnd.Int(1, edit.LineCount()));
            edit.VisibleRange()->SetLeftCol(m_rnd.Int(1, 30));
            break;
        case 13:
            log << "layout; ";
            Relay();
            break;
        }
    }

    void Check(const std::ostringstream& log)
    {
        const QImage drawn = BackingImage(*m_edit).copy();
        const QImage expected = FullPaintOf(*m_edit);
        ASSERT_TRUE(drawn == expected) << FirstDifference(drawn, expected) << " after: " << log.str();
    }

private:
    // A new layout repaints the whole view, as a rescan does.
    void Relay()
    {
        m_layout.LayOut(m_rnd.Chance(50));
        m_edit->VisibleRange()->PaintRange();
    }

    Randomness m_rnd;
    ShownMemoOf<HeldParseEdit> m_edit;
    HandLayout m_layout;
};

TEST(SourceEditRepaintOracle, PiecewisePaintingOfAColouredEditEqualsAFullPaint)
{
    struct Start {
        int Width;
        int Height;
        bool Bitmapped;
    };
    const Start starts[] = {{240, 180, false}, {320, 220, true}, {160, 120, false}};
    unsigned seed = 11;
    for (const Start& start : starts) {
        ColouredRun run(seed++, start.Width, start.Height, start.Bitmapped);
        if (!StepsAddUpToFullPaints(run, 300, 4))
            return;
    }
}

}  // namespace
