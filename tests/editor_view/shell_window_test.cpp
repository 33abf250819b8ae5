// The control's window: its styles, its re-creation, its size and what the memo keeps
// through all of it.
#include "tests/editor_view/NumberedLines.h"
#include "tests/editor_view/ShownMemo.h"

#include "platform/widgets/Caret.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <string>

namespace {

// Opens the protected window parameters to tests through Params, and counts in windowsMade every
// creation of the window.
class ShellMemo : public TMemoComponent {
public:
    TCreateParams Params()
    {
        TCreateParams params;
        CreateParams(params);
        return params;
    }
    int windowsMade = 0;

protected:
    void CreateWnd() override
    {
        ++windowsMade;
        TMemoComponent::CreateWnd();
    }
};

using ShownShellMemo = ShownMemoOf<ShellMemo>;


TEST(ShellWindow, CreateParamsStyles)
{
    const struct {
        TScrollStyle bars;
        TBorderStyle border;
        std::uint32_t style, exStyle;
    } cases[] = {
        {TScrollStyle::ssNone, TBorderStyle::bsNone, 0, 0},
        {TScrollStyle::ssHorizontal, TBorderStyle::bsNone, WS_HSCROLL, 0},
        {TScrollStyle::ssVertical, TBorderStyle::bsNone, WS_VSCROLL, 0},
        {TScrollStyle::ssBoth, TBorderStyle::bsNone, WS_HSCROLL | WS_VSCROLL, 0},
        {TScrollStyle::ssNone, TBorderStyle::bsSingle, 0, WS_EX_CLIENTEDGE},
        {TScrollStyle::ssBoth, TBorderStyle::bsSingle, WS_HSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE},
    };
    // Bars map to WS_HSCROLL and WS_VSCROLL in Style, and only the single border adds an extended
    // style.
    for (const auto& c : cases) {
        ShellMemo memo;
        memo.SetScrollBars(c.bars);
        memo.SetBorderStyle(c.border);
        ASSERT_TRUE(memo.Ctl3D());
        const TCreateParams params = memo.Params();
        // A single border is the client edge, never a plain border.
        EXPECT_EQ(params.Style, c.style) << static_cast<int>(c.bars) << static_cast<int>(c.border);
        EXPECT_EQ(params.ExStyle, c.exStyle)
            << static_cast<int>(c.bars) << static_cast<int>(c.border);
    }
}

TEST(ShellWindow, TheWindowHasTheStylesItAskedFor)
{
    ShownMemoOptions options;
    options.ScrollBars = TScrollStyle::ssVertical;
    options.BorderStyle = TBorderStyle::bsSingle;
    ShownShellMemo memo(options);
    EXPECT_TRUE(memo->ScrollBarShown(SB_VERT));
    EXPECT_FALSE(memo->ScrollBarShown(SB_HORZ));
    // The client edge takes 2 pixels on each side; the bar its width on the right.
    EXPECT_EQ(memo->ClientHeight(), memo->Height() - 4);
    EXPECT_LT(memo->ClientWidth(), memo->Width() - 4);
}

TEST(ShellWindow, DefaultsOnceTheWindowExists)
{
    ShownShellMemo memo;
    EXPECT_TRUE(memo->HandleAllocated());
    // The control reports the default cursor, while the widget's focus proxy carries the I-beam.
    EXPECT_EQ(memo->Cursor(), TCursor::crDefault);
    EXPECT_EQ(memo->Widget()->focusProxy()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_TRUE(memo->TabStop());
    EXPECT_EQ(memo->Color(), clWindow);
    EXPECT_FALSE(memo->ParentColor());
    EXPECT_EQ(memo->Font().Name(), "Courier New");
    EXPECT_EQ(memo->Font().Size(), 10);
    // Courier New at size 10 gives cells of 8 by 16 pixels, the units in which the visible lines
    // and columns are counted.
    EXPECT_EQ(memo->CharWidth(), 8);
    EXPECT_EQ(memo->LineHeight(), 16);
    EXPECT_EQ(memo->VisibleLines(), 10);
    EXPECT_EQ(memo->VisibleCols(), 20);
    // Showing the control made its window exactly once.
    EXPECT_EQ(memo->windowsMade, 1);
}

TEST(ShellWindow, MinimumSize)
{
    ShownShellMemo memo;
    // Bounds below 64 by 64 are raised to it, in the control and in the widget's minimum size
    // alike.
    memo->SetBounds(0, 0, 10, 20);
    EXPECT_EQ(memo->Width(), 64);
    EXPECT_EQ(memo->Height(), 64);
    EXPECT_EQ(memo->Widget()->minimumSize(), QSize(64, 64));
}

TEST(ShellWindow, SizeMessageRecountsTheViewAndTheBars)
{
    ShownShellMemo memo;
    memo->SetText(Lines(100, 50));
    // With 100 lines and 10 in view, 91 is the highest top row that still fills the view: 91 + 10
    // - 1 = 100.
    memo->VisibleRange()->SetTopRow(91);
    ASSERT_EQ(memo->VisibleRange()->TopRow(), 91);

    // The extra 5 and 7 pixels are less than a cell, so 30 columns of 8 after 2 pixels of margin
    // and 20 lines of 16 fit.
    memo->SetBounds(0, 0, 2 + 30 * 8 + 5, 20 * 16 + 7);
    EXPECT_EQ(memo->VisibleLines(), 20);
    EXPECT_EQ(memo->VisibleCols(), 30);
    // More lines fit, so the last possible top line is higher up.
    EXPECT_EQ(memo->VisibleRange()->TopRow(), 81);
    // Both bars take their page sizes from the new counts and their positions from the view.
    const TScrollInfo vertical = memo->GetScrollInfo(SB_VERT);
    EXPECT_EQ(vertical.Max, 100);
    EXPECT_EQ(vertical.Page, 20);
    EXPECT_EQ(vertical.Pos, 81);
    const TScrollInfo horizontal = memo->GetScrollInfo(SB_HORZ);
    EXPECT_EQ(horizontal.Max, 50);
    EXPECT_EQ(horizontal.Page, 30);
    EXPECT_EQ(horizontal.Pos, 1);
}

TEST(ShellWindow, RemadeWindowKeepsEverythingTheObjectHolds)
{
    // Two SetText calls leave something to undo; a second range, a backward selection, a scrolled
    // view and the focus are set up to be checked after each re-creation.
    ShownShellMemo memo;
    memo->SetText(Lines(100, 50));
    memo->SetText(Lines(100, 60));
    auto* cursor = new TMCRange(memo->Ranges());
    cursor->SetRStart(30);
    cursor->SetREnd(40);
    memo->Selection()->SetCaret(20);
    // The caret at 20 extended back to 12 gives the range 12 to 19, marked backwards.
    memo->Selection()->ExtendTo(12);
    memo->VisibleRange()->SetTopRow(40);
    memo->VisibleRange()->SetLeftCol(7);
    // The parent is made the active window first, so that SetFocus can give the control the focus.
    QApplication::setActiveWindow(memo.Parent());
    memo->SetFocus();
    ASSERT_TRUE(memo->HasFocus());
    const std::string text = memo->Text();
    const TUndoOperation* undo = memo->UndoStack();

    const struct {
        const char* what;
        TScrollStyle bars;
        TBorderStyle border;
    } changes[] = {
        {"both bars", TScrollStyle::ssBoth, TBorderStyle::bsNone},
        {"single border", TScrollStyle::ssBoth, TBorderStyle::bsSingle},
        {"no bars", TScrollStyle::ssNone, TBorderStyle::bsSingle},
        {"no border", TScrollStyle::ssNone, TBorderStyle::bsNone},
    };
    // Each row changes one of bars or border from the state before, and exactly one new window is
    // expected per row.
    for (const auto& c : changes) {
        const int made = memo->windowsMade;
        memo->SetScrollBars(c.bars);
        memo->SetBorderStyle(c.border);
        EXPECT_EQ(memo->windowsMade, made + 1) << c.what;
        EXPECT_TRUE(memo->HandleAllocated()) << c.what;
        // Only the ssBoth rows show a vertical bar.
        EXPECT_EQ(memo->ScrollBarShown(SB_VERT), c.bars == TScrollStyle::ssBoth) << c.what;
        EXPECT_EQ(memo->Text(), text) << c.what;
        // The same undo stack object must survive, compared by address.
        EXPECT_EQ(memo->UndoStack(), undo) << c.what;
        EXPECT_TRUE(memo->CanUndo()) << c.what;
        EXPECT_EQ(cursor->RStart(), 30) << c.what;
        EXPECT_EQ(cursor->REnd(), 40) << c.what;
        EXPECT_EQ(memo->Selection()->RStart(), 12) << c.what;
        EXPECT_EQ(memo->Selection()->REnd(), 19) << c.what;
        EXPECT_TRUE(memo->Selection()->Backwards()) << c.what;
        EXPECT_EQ(memo->VisibleRange()->TopRow(), 40) << c.what;
        EXPECT_EQ(memo->VisibleRange()->LeftCol(), 7) << c.what;
        EXPECT_EQ(memo->CharWidth(), 8) << c.what;
        // The focus comes back with a caret; with text selected it stays hidden, once.
        EXPECT_TRUE(memo->HasFocus()) << c.what;
        EXPECT_EQ(CaretState().Owner, memo.Get()) << c.what;
        EXPECT_EQ(CaretState().HideCount, 1) << c.what;
    }
    // The same values again make no new window.
    const int made = memo->windowsMade;
    memo->SetScrollBars(TScrollStyle::ssNone);
    memo->SetBorderStyle(TBorderStyle::bsNone);
    EXPECT_EQ(memo->windowsMade, made);
}

// The view repaints right of and below the margins only: a margin raised at run time is
// cleared, or it would keep the text drawn where it now lies.
TEST(ShellWindow, ARaisedMarginIsCleared)
{
    // Run for window and bitmap painting, each read back from its own recording canvas.
    for (bool bitmapped : {false, true}) {
        ShownShellMemo memo;
        memo->SetText(Lines(20, 30));
        memo->SetBitmapped(bitmapped);
        // The whole text is painted first with the default margins, so the margin strips start out
        // covered with text.
        memo->VisibleRange()->PaintRange();
        memo->SetLeftMargin(12);
        memo->SetTopMargin(20);
        RecordingCanvas& canvas = bitmapped ? memo.BitmapCanvas() : memo.Canvas();
        // Samples every second column and fourth row of the strips left of x 12 and above y 20,
        // each of which must hold no character and the window colour.
        for (int y = 0; y < memo->ClientHeight(); y += 4) {
            for (int x = 0; x < memo->ClientWidth(); x += 2) {
                if (x >= 12 && y >= 20)
                    continue;
                ASSERT_EQ(canvas.At(x, y).Byte, -1)
                    << (bitmapped ? "bitmap" : "window") << " at " << x << "," << y;
                ASSERT_EQ(canvas.At(x, y).Back, clWindow)
                    << (bitmapped ? "bitmap" : "window") << " at " << x << "," << y;
            }
        }
        // The text starts right of and below the new margins.
        EXPECT_EQ(canvas.Row(12 + 4, 20 + 8, 8, 4), "1-xx");
    }
}

} // namespace
