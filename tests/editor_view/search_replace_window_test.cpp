// Replace all in a shown colouring control, whose view it holds still and paints once at the
// end: the picture is what a full paint draws, with the caret after the last replacement
// in view.
#include "tests/editor_view/FirstDifference.h"
#include "tests/editor_view/RepaintOracle.h"

#include "editor/SourceEditUnit.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>

namespace {

using enum TSearchOption;

// Sixty lines such as "int f1(x) { return (x + 1) * x; }", each ending in CR LF and holding three
// x's to replace and the keywords int and return.
std::string Source()
{
    std::string text;
    for (int line = 1; line <= 60; ++line)
        text += "int f" + std::to_string(line) + "(x) { return (x + " + std::to_string(line) + ") * x; }\r\n";
    return text;
}

TEST(SearchReplaceWindow, ReplaceAllLeavesThePictureAFullPaintDraws)
{
    struct Run {
        bool bitmapped;
        TSearchOption direction;
        const char* replacement;
    };
    // The four runs cover window and bitmap painting and both directions, with a replacement that
    // is longer than x, holds a line break, is empty, or is itself a keyword.
    for (const Run& run : {Run{false, soForward, "(int y)"}, Run{true, soForward, "y\n"},
                           Run{false, soBackward, ""}, Run{true, soBackward, "while"}}) {
        ShownMemoOf<TSourceEdit> edit(RealCanvas(240, 180));
        TWordList& keywords = *edit->SyntaxColoring()->WordLists()->Add();
        for (const char* word : {"int", "return", "while"})
            keywords.Words()->Add(word);
        edit->SetBitmapped(run.bitmapped);
        edit->SetText(Source());
        edit->VisibleRange()->SetTopRow(20);
        // PointToOffset counts from 1 and SelStart from 0, hence the minus 1 here and the plus 1
        // when the caret is read back below.
        edit->SetSelStart(edit->PointToOffset(MakePoint(24, 3)) - 1);
        // The picture is taken once before replacing, so the later comparison checks what the
        // replace painted over the starting view.
        BackingImage(*edit);

        TSearchOptions set;
        edit->SetSearchOptions(set);
        // The options start empty and each is added to the set, which is set again after every
        // addition.
        for (TSearchOption option : {run.direction, soAllText}) {
            set += option;
            edit->SetSearchOptions(set);
        }
        edit->Replace("x", run.replacement, true);
        const TTextPoint caret = edit->OffsetToPoint(edit->SelStart() + 1);
        EXPECT_GE(caret.Line, edit->VisibleRange()->TopRow()) << run.replacement;
        EXPECT_LT(caret.Line, edit->VisibleRange()->TopRow() + edit->VisibleLines()) << run.replacement;
        const QImage drawn = BackingImage(*edit).copy();
        const QImage expected = FullPaintOf(*edit);
        ASSERT_TRUE(drawn == expected) << FirstDifference(drawn, expected) << " replacing by " << run.replacement;

        // One undo brings back the whole text, and the view it repaints must again equal a full
        // paint.
        edit->Undo();
        EXPECT_EQ(edit->Text(), Source());
        const QImage undone = BackingImage(*edit).copy();
        ASSERT_TRUE(undone == FullPaintOf(*edit)) << "after the undo of " << run.replacement;
    }
}

}  // namespace
