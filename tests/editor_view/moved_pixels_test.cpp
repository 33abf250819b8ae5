// Edits that add or remove lines in the middle of the view move the pixels of the lines
// below them, and scrolls move the whole text area; both must leave exactly what a full
// paint draws, in the window and in the off-screen bitmap, at once, without waiting for a
// paint event.
#include "tests/editor_view/FirstDifference.h"
#include "tests/editor_view/NumberedLines.h"
#include "tests/editor_view/ShownMemo.h"

#include "platform/widgets/Caret.h"
#include "platform/widgets/QtCanvas.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace {

// Lines that start with a double-byte character, so that a view scrolled by one column cuts
// it at the left margin; tabs, blanks and more double-byte text after the line's number.
std::string MixedLines(int count)
{
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += "\xD6\xD0" + std::to_string(line) + "-\t\xCE\xC4\xD7\xD6 word";
        text.append(static_cast<std::size_t>(line % 7) * 3, 'y');
        if (line < count)
            text += "\r\n";
    }
    return text;
}

// The same lines, every other one carried on by tabs, blanks and double-byte text well past
// any view's right edge, so that the view can move sideways.
std::string WideMixedLines(int count)
{
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += "\xD6\xD0" + std::to_string(line) + "-\t\xCE\xC4\xD7\xD6 word";
        text.append(static_cast<std::size_t>(line % 7) * 3, 'y');
        if (line % 2 == 0) {
            for (int i = 0; i < 6; ++i)
                text += std::string(static_cast<std::size_t>(line % 5), 'z') + "\t\xB0\xA1" "b\xCE\xC4 " + std::to_string(i);
        }
        if (line < count)
            text += "\r\n";
    }
    return text;
}

ShownMemoOptions RealCanvas()
{
    ShownMemoOptions options;
    options.Recording = false;
    options.ScrollBars = TScrollStyle::ssBoth;
    options.BorderStyle = TBorderStyle::bsSingle;
    options.ClientWidth = 300;
    options.ClientHeight = 210;
    return options;
}

// The window's image as it stands: no paint event is waited for.
QImage ImageNow(TMemoComponent& memo)
{
    if (memo.Bitmapped())
        return dynamic_cast<QtCanvas&>(memo.OffscreenBitmap()->Canvas()).Image().copy();
    return dynamic_cast<QtCanvas&>(memo.Canvas()).Image().copy();
}

QImage FullPaintOf(TMemoComponent& memo)
{
    if (memo.Bitmapped()) {
        memo.SetBitmapped(false);
        memo.SetBitmapped(true);
    }
    memo.Invalidate();
    memo.Update();
    return ImageNow(memo);
}

// Replaces From..To (points; To's column is the last character replaced) by S, through a
// range of its own: the selection stays where it is.
void ReplacePoints(TMemoComponent& memo, TTextPoint from, TTextPoint to, const std::string& s)
{
    TMCRange range;
    range.SetMemo(&memo);
    range.SetStartPoint(from);
    range.SetEndPoint(to);
    range.SetText(s);
}

void DeleteLines(TMemoComponent& memo, int first, int count)
{
    ReplacePoints(memo, MakePoint(first, 1), MakePoint(first + count, 0), "");
}

struct Step {
    const char* Name;
    std::function<void(TMemoComponent&)> Apply;
};

void Scroll(TMemoComponent& memo, int code, int pos = 0)
{
    memo.Perform(WM_VSCROLL, MakeScrollWParam(code, pos), 0);
}

const Step Steps[] = {
    {"a line deleted mid-view", [](TMemoComponent& m) { DeleteLines(m, 25, 1); }},
    {"four lines deleted mid-view", [](TMemoComponent& m) { DeleteLines(m, 24, 4); }},
    {"lines deleted from mid-view to below it", [](TMemoComponent& m) { DeleteLines(m, 28, 9); }},
    {"a line break inserted", [](TMemoComponent& m) { ReplacePoints(m, MakePoint(25, 4), MakePoint(25, 3), "\r\n"); }},
    {"four lines inserted", [](TMemoComponent& m) {
         ReplacePoints(m, MakePoint(26, 5), MakePoint(26, 4), "one\r\ntwo\r\n\xD6\xD0three\r\nfour\r\n");
     }},
    {"lines joined across the view's bottom", [](TMemoComponent& m) {
         const int bottom = m.VisibleRange()->TopRow() + m.VisibleLines();
         ReplacePoints(m, MakePoint(bottom - 1, 3), MakePoint(bottom + 1, 2), "a\r\nb");
     }},
    {"a line deleted at the top line", [](TMemoComponent& m) { DeleteLines(m, m.VisibleRange()->TopRow(), 1); }},
    {"a line deleted above a selection", [](TMemoComponent& m) {
         m.Selection()->SetCaret(m.PointToOffset(MakePoint(27, 3)));
         m.Selection()->ExtendTo(m.PointToOffset(MakePoint(29, 6)));
         DeleteLines(m, 24, 1);
     }},
    {"a line break typed and undone", [](TMemoComponent& m) {
         m.Selection()->SetCaret(m.PointToOffset(MakePoint(25, 6)));
         m.Selection()->SetText("\r\n");
         m.Undo();
     }},
    {"a line deleted in bold", [](TMemoComponent& m) {
         m.Font().SetStyle(TFontStyles() + TFontStyle::fsBold);
         DeleteLines(m, 26, 2);
     }},
    {"a line down", [](TMemoComponent& m) { Scroll(m, SB_LINEDOWN); }},
    {"a line up", [](TMemoComponent& m) { Scroll(m, SB_LINEUP); }},
    {"the thumb three lines down", [](TMemoComponent& m) { Scroll(m, SB_THUMBPOSITION, m.VisibleRange()->TopRow() + 3); }},
    {"the thumb two lines up", [](TMemoComponent& m) { Scroll(m, SB_THUMBPOSITION, m.VisibleRange()->TopRow() - 2); }},
    {"the wheel down and up", [](TMemoComponent& m) {
         m.Perform(CM_MOUSEWHEEL, MakeWheelWParam({}, -120), 0);
         m.Perform(CM_MOUSEWHEEL, MakeWheelWParam({}, 120), 0);
     }},
    {"ten lines down one by one", [](TMemoComponent& m) {
         for (int i = 0; i < 10; ++i)
             Scroll(m, SB_LINEDOWN);
     }},
};

void ScrollSideways(TMemoComponent& memo, int code, int pos = 0)
{
    memo.Perform(WM_HSCROLL, MakeScrollWParam(code, pos), 0);
}

// The caret put on column Col of a line in view, and the view following it.
void FollowCaretTo(TMemoComponent& memo, int lineInView, int col)
{
    memo.Selection()->SetCaret(memo.PointToOffset(MakePoint(memo.VisibleRange()->TopRow() + lineInView, col)));
    memo.ScrollCaretIntoView();
}

// Moves sideways, each from a view that starts at column 5 and cuts double-byte characters
// and tabs at the left margin.
const Step SidewaysSteps[] = {
    {"a column right", [](TMemoComponent& m) { ScrollSideways(m, SB_LINEDOWN); }},
    {"a column left", [](TMemoComponent& m) { ScrollSideways(m, SB_LINEUP); }},
    {"a page right", [](TMemoComponent& m) { ScrollSideways(m, SB_PAGEDOWN); }},
    {"a page left", [](TMemoComponent& m) { ScrollSideways(m, SB_PAGEUP); }},
    {"the thumb seven columns right", [](TMemoComponent& m) { ScrollSideways(m, SB_THUMBPOSITION, m.VisibleRange()->LeftCol() + 7); }},
    {"the thumb three columns left", [](TMemoComponent& m) { ScrollSideways(m, SB_THUMBPOSITION, m.VisibleRange()->LeftCol() - 3); }},
    {"the thumb to the first column", [](TMemoComponent& m) { ScrollSideways(m, SB_THUMBPOSITION, 1); }},
    {"the thumb a view's width right less one", [](TMemoComponent& m) {
         ScrollSideways(m, SB_THUMBPOSITION, m.VisibleRange()->LeftCol() + m.VisibleCols() - 1);
     }},
    {"ten columns right one by one, then four left", [](TMemoComponent& m) {
         for (int i = 0; i < 10; ++i)
             ScrollSideways(m, SB_LINEDOWN);
         for (int i = 0; i < 4; ++i)
             ScrollSideways(m, SB_LINEUP);
     }},
    {"the view following the caret right", [](TMemoComponent& m) { FollowCaretTo(m, 3, m.VisibleRange()->LeftCol() + m.VisibleCols() + 4); }},
    {"the view following the caret left", [](TMemoComponent& m) { FollowCaretTo(m, 5, 3); }},
    {"keys typed past the right edge", [](TMemoComponent& m) {
         FollowCaretTo(m, 4, m.VisibleRange()->LeftCol() + m.VisibleCols() - 3);
         for (char c : std::string("typed \t on"))
             m.Perform(WM_CHAR, static_cast<unsigned char>(c), MakeKeyData(TShiftState()));
     }},
    {"a selection moved sideways", [](TMemoComponent& m) {
         m.Selection()->SetCaret(m.PointToOffset(MakePoint(m.VisibleRange()->TopRow() + 1, 4)));
         m.Selection()->ExtendTo(m.PointToOffset(MakePoint(m.VisibleRange()->TopRow() + 6, 30)));
         ScrollSideways(m, SB_THUMBPOSITION, m.VisibleRange()->LeftCol() + 5);
         ScrollSideways(m, SB_LINEUP);
     }},
    {"bold text a column right and two left", [](TMemoComponent& m) {
         m.Font().SetStyle(TFontStyles() + TFontStyle::fsBold);
         ScrollSideways(m, SB_LINEDOWN);
         ScrollSideways(m, SB_LINEUP);
         ScrollSideways(m, SB_LINEUP);
     }},
    {"a column right at the end of the text", [](TMemoComponent& m) {
         m.VisibleRange()->SetTopRow(m.LineCount());
         FullPaintOf(m);
         ScrollSideways(m, SB_LINEDOWN);
         ScrollSideways(m, SB_LINEDOWN);
     }},
};

class MovedPixels : public testing::TestWithParam<bool> {};

TEST_P(MovedPixels, EverySidewaysMoveLeavesWhatAFullPaintDraws)
{
    const bool bitmapped = GetParam();
    for (const Step& step : SidewaysSteps) {
        for (const int leftMargin : {6, 0}) {
            ShownMemo memo(RealCanvas());
            memo->SetLeftMargin(leftMargin);
            memo->SetTopMargin(3);
            memo->SetBitmapped(bitmapped);
            memo->SetText(WideMixedLines(80));
            memo->VisibleRange()->SetTopRow(20);
            memo->VisibleRange()->SetLeftCol(5);
            memo->Selection()->SetCaret(memo->PointToOffset(MakePoint(22, 8)));
            FullPaintOf(*memo);
            step.Apply(*memo);
            const int leftCol = memo->VisibleRange()->LeftCol();
            const QImage drawn = ImageNow(*memo);
            const QImage expected = FullPaintOf(*memo);
            EXPECT_TRUE(drawn == expected)
                << step.Name << ", left margin " << leftMargin << ", left column " << leftCol << ": "
                << FirstDifference(drawn, expected);
        }
    }
}

TEST_P(MovedPixels, EveryMoveLeavesWhatAFullPaintDraws)
{
    const bool bitmapped = GetParam();
    for (const Step& step : Steps) {
        ShownMemo memo(RealCanvas());
        memo->SetLeftMargin(6);
        memo->SetTopMargin(3);
        memo->SetBitmapped(bitmapped);
        memo->SetText(MixedLines(80));
        memo->VisibleRange()->SetTopRow(20);
        // The double-byte character of column 1 stands half in the view.
        memo->VisibleRange()->SetLeftCol(2);
        memo->Selection()->SetCaret(memo->PointToOffset(MakePoint(22, 3)));
        FullPaintOf(*memo);
        step.Apply(*memo);
        const QImage drawn = ImageNow(*memo);
        const QImage expected = FullPaintOf(*memo);
        EXPECT_TRUE(drawn == expected) << step.Name << ": " << FirstDifference(drawn, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, MovedPixels, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("Bitmapped") : std::string("Window");
                         });

// What the window system holds of the client area (the offscreen platform keeps it in the
// window's backing store).
QImage ScreenOf(QWidget* client)
{
    QWidget* window = client->window();
    const QPoint at = client->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), client->width(), client->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The image as the screen shows it: with the caret, where it is now, inverted over it.
QImage WithCaret(TMemoComponent& memo, const QImage& image)
{
    QImage result = image.copy();
    const TCaretState caret = CaretState();
    if (caret.Owner == &memo && caret.Visible) {
        for (int y = std::max(0, caret.Y); y < std::min(result.height(), caret.Y + caret.Height); ++y)
            for (int x = std::max(0, caret.X); x < std::min(result.width(), caret.X + caret.Width); ++x)
                result.setPixel(x, y, result.pixel(x, y) ^ 0x00FFFFFFu);
    }
    return result;
}

// Scrolls and edits move the pixels on the screen too, and the event loop brings the rest:
// after it the screen holds exactly the image, the caret's old places included.
TEST(MovedPixelsOnScreen, TheScreenHoldsTheImageAfterTheEventLoop)
{
    ShownMemo memo(RealCanvas());
    memo->SetText(MixedLines(80));
    memo->Update();
    QWidget* client = memo->Widget()->focusProxy();
    ASSERT_NE(client, nullptr);
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    const std::function<void()> steps[] = {
        [&] { Scroll(*memo, SB_LINEDOWN); },
        [&] { Scroll(*memo, SB_LINEDOWN); Scroll(*memo, SB_LINEDOWN); },
        [&] { Scroll(*memo, SB_LINEUP); },
        [&] { DeleteLines(*memo, memo->VisibleRange()->TopRow() + 3, 2); },
        [&] { ReplacePoints(*memo, MakePoint(memo->VisibleRange()->TopRow() + 2, 3), MakePoint(memo->VisibleRange()->TopRow() + 2, 2), "\r\nnew\r\n"); },
        // Moved before what was drawn last reached the screen.
        [&] { memo->Selection()->SetCaret(memo->PointToOffset(MakePoint(memo->VisibleRange()->TopRow() + 4, 2))); Scroll(*memo, SB_LINEDOWN); },
        [&] { Scroll(*memo, SB_THUMBPOSITION, memo->VisibleRange()->TopRow() + 4); },
        // A line drawn and not yet on the screen, then moved.
        [&] {
            const int line = memo->VisibleRange()->TopRow() + 5;
            ReplacePoints(*memo, MakePoint(line, 2), MakePoint(line, 6), "CHANGED");
            Scroll(*memo, SB_LINEDOWN);
            DeleteLines(*memo, line - 3, 1);
        },
    };
    int n = 0;
    for (const auto& step : steps) {
        settle();
        step();
        settle();
        const QImage shown = ScreenOf(client);
        const QImage& image = dynamic_cast<QtCanvas&>(memo->Canvas()).Image();
        EXPECT_TRUE(shown == WithCaret(*memo, image)) << "step " << n << ": " << FirstDifference(shown, image);
        ++n;
    }
}

// Sideways moves, in the window and in the bitmap: the screen holds the image after the
// event loop, the caret's old places and the margins included.
TEST(MovedPixelsOnScreen, SidewaysTheScreenHoldsTheImageAfterTheEventLoop)
{
    for (const bool bitmapped : {false, true}) {
        ShownMemo memo(RealCanvas());
        memo->SetLeftMargin(5);
        memo->SetBitmapped(bitmapped);
        memo->SetText(WideMixedLines(80));
        memo->Update();
        QWidget* client = memo->Widget()->focusProxy();
        ASSERT_NE(client, nullptr);
        const auto settle = [] {
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
        };
        const std::function<void()> steps[] = {
            [&] { ScrollSideways(*memo, SB_LINEDOWN); },
            [&] { ScrollSideways(*memo, SB_PAGEDOWN); ScrollSideways(*memo, SB_LINEUP); },
            // The view follows the caret before the caret's last place reached the screen.
            [&] { FollowCaretTo(*memo, 2, memo->VisibleRange()->LeftCol() + memo->VisibleCols() + 2); },
            [&] { FollowCaretTo(*memo, 3, 2); },
            // A line drawn and not yet on the screen, then moved.
            [&] {
                const int line = memo->VisibleRange()->TopRow() + 4;
                ReplacePoints(*memo, MakePoint(line, 2), MakePoint(line, 6), "CHANGED");
                ScrollSideways(*memo, SB_THUMBPOSITION, 9);
                ScrollSideways(*memo, SB_LINEUP);
            },
        };
        int n = 0;
        for (const auto& step : steps) {
            settle();
            step();
            settle();
            const QImage shown = ScreenOf(client);
            const QImage image = WithCaret(*memo, ImageNow(*memo));
            EXPECT_TRUE(shown == image) << (bitmapped ? "bitmapped" : "window") << ", step " << n << ": "
                                        << FirstDifference(shown, image);
            ++n;
        }
    }
}

// A line deleted in the middle of the view paints only its own row and the rows that come
// up from below; the rest moves.
TEST(MovedPixelsDrawing, OnlyTheNewRowsArePainted)
{
    ShownMemo memo;
    memo->SetText(Lines(40, 15));
    memo->VisibleRange()->SetTopRow(5);
    memo->Update();
    RecordingCanvas& canvas = memo.Canvas();
    canvas.ClearOps();
    DeleteLines(*memo, 8, 1);
    std::set<int> rows;
    int copies = 0;
    for (const RecordingCanvas::Op& op : canvas.Ops()) {
        if (op.Kind == RecordingCanvas::OpKind::Copy)
            ++copies;
        else
            rows.insert(op.Rect.Top / memo->LineHeight());
    }
    EXPECT_EQ(copies, 1);
    // Row 3 is line 8; rows 9 and 10 are the last whole row and the one cut at the bottom.
    EXPECT_EQ(rows, (std::set<int>{3, 9, 10}));
    EXPECT_EQ(canvas.Row(2, 3 * 16 + 8, 8, 3), "9-x");
    EXPECT_EQ(canvas.Row(2, 9 * 16 + 8, 8, 3), "15-");
}

}  // namespace
