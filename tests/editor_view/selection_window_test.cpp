// A change of the selection repaints only the characters whose highlight changed.
#include "tests/editor_view/MouseInput.h"
#include "tests/editor_view/ShownMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One recorded text draw: its bytes and the brush colour they were drawn on, printable in failure
// messages.
struct Drawn {
    std::string Bytes;
    TColor Back;

    friend bool operator==(const Drawn&, const Drawn&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Drawn& d)
    {
        return out << '"' << d.Bytes << "\" on " << std::hex << d.Back;
    }
};

// Keeps the text draws only, in the order they were made, and drops all other drawing.
std::vector<Drawn> TextsDrawn(const RecordingCanvas& canvas)
{
    std::vector<Drawn> result;
    for (const RecordingCanvas::Op& op : canvas.Ops())
        if (op.Kind == RecordingCanvas::OpKind::Text)
            result.push_back({op.Bytes, op.Brush});
    return result;
}

TEST(SelectionWindow, RepaintsTheDifferenceOnly)
{
    // Positions count from 1 and both ends are inclusive: in "grows at the end" 5..7 (efg) becomes
    // 5..9 (efghi), so only hi at 8 and 9 is drawn, highlighted; in "moves" the new jkl is drawn
    // before the old efg is cleared.
    const struct {
        const char* what;
        int oldStart, oldEnd, newStart, newEnd;
        std::vector<Drawn> drawn;
    } cases[] = {
        {"grows at the end", 5, 7, 5, 9, {{"hi", clHighlight}}},
        {"shrinks at the end", 5, 9, 5, 7, {{"hi", clWindow}}},
        {"shrinks at the start", 5, 9, 7, 9, {{"ef", clWindow}}},
        {"moves", 5, 7, 10, 12, {{"jkl", clHighlight}, {"efg", clWindow}}},
        {"unchanged", 5, 7, 5, 7, {}},
    };
    for (const auto& c : cases) {
        ShownMemo memo;
        memo->SetText("abcdefghijklmnop");
        memo->Selection()->SetRStart(c.oldStart);
        memo->Selection()->SetREnd(c.oldEnd);
        // Drops the drawing done while setting up the old selection, so only the change is
        // recorded.
        memo.Canvas().ClearOps();
        // Both ends change inside one update, so the repaint compares the old range with the final
        // one only.
        memo->Selection()->BeginUpdate();
        memo->Selection()->SetRStart(c.newStart);
        memo->Selection()->SetREnd(c.newEnd);
        memo->Selection()->EndUpdate();
        EXPECT_EQ(TextsDrawn(memo.Canvas()), c.drawn) << c.what;
    }
}

// The strip of the blanks the caret left moves the text under the old selection: the old
// highlight is repainted where that text went, so none of it stays on screen.
TEST(SelectionWindow, NoHighlightOutlivesTheStripOfTrailingBlanks)
{
    ShownMemo memo;
    memo->SetRemoveTrailingSpaces(true);
    memo->SetText("ab\r\ncdefghijklmnop");
    Click(*memo, Boundary(3, 1));
    for (int n = 0; n < 10; ++n)
        memo->Perform(WM_CHAR, ' ', MakeKeyData(TShiftState()));
    KeyDown(*memo, VK_DOWN, TShiftFlag::ssShift);
    ASSERT_GT(memo->SelLength(), 0);
    Click(*memo, Boundary(12, 2));
    ASSERT_EQ(memo->Text(), "ab\r\ncdefghijklmnop");
    ASSERT_EQ(memo->SelLength(), 0);
    std::string highlighted;
    // Cells are 8 by 16 pixels after a left margin of 2, so the sample point is the middle of each
    // cell.
    for (int line = 1; line <= 2; ++line)
        for (int col = 1; col <= 20; ++col)
            if (memo.Canvas().At(2 + (col - 1) * 8 + 4, (line - 1) * 16 + 8).Back == clHighlight)
                highlighted += "(" + std::to_string(line) + "," + std::to_string(col) + ")";
    EXPECT_EQ(highlighted, "");
}

}  // namespace
