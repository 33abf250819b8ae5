// What becomes of a syntax range that an edit swallows: the ranges the edit made share the
// edit's handler, which frees them; a handler of a range's own takes its place.
#include "tests/editor/TestSourceEdit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records its own destruction through freed, when set, so a test can tell whether the edit deleted
// the range rather than only moving it.
class FreeNotingRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;
    ~FreeNotingRange() override
    {
        if (freed)
            *freed = true;
    }
    TFont* GetFont() const override { return nullptr; }

    bool* freed = nullptr;
};

enum class Made { ByTheEdit, ByTheEditWithAHandler, InTheContainerOnly };

struct Case {
    const char* name;
    Made made;
    bool freed;
    int handlerCalls;
};

TEST(SyntaxRangeOverwrite, OnlyTheEditsOwnRangesAreFreedWithoutAHandler)
{
    const Case cases[] = {
        {"made by the edit", Made::ByTheEdit, true, 0},
        {"made by the edit, with its own handler", Made::ByTheEditWithAHandler, false, 1},
        {"only registered", Made::InTheContainerOnly, false, 0},
    };
    for (const Case& c : cases) {
        TestSourceEdit edit;
        StartEdit(edit, "abcdef", CaretAt(1));
        HoldParse(edit);
        bool freed = false;
        int handlerCalls = 0;
        // The container-only case constructs the range straight into edit.Ranges() instead of
        // through CreateSyntaxRange, so it is never linked into the syntax list.
        FreeNotingRange* range = c.made == Made::InTheContainerOnly
                                     ? new FreeNotingRange(edit.Ranges())
                                     : CreateSyntaxRange<FreeNotingRange>(nullptr, &edit);
        range->freed = &freed;
        if (c.made == Made::ByTheEditWithAHandler)
            range->OnOverwrite = [&handlerCalls](TObject*) { ++handlerCalls; };
        range->SetRStart(3);
        range->SetREnd(4);

        // The selection reaches over the range's positions 3 to 4, so typing "X" over it swallows
        // the range.
        Select(edit, Sel{2, 5});
        edit.Selection()->SetText("X");

        EXPECT_EQ(freed, c.freed) << c.name;
        EXPECT_EQ(handlerCalls, c.handlerCalls) << c.name;
        if (!freed) {
            // A range that survives is collapsed to an empty range at position 2, where the
            // replacement begins.
            EXPECT_EQ(range->RStart(), 2) << c.name;
            EXPECT_EQ(range->RLength(), 0) << c.name;
        }
        // Only a range the edit made and kept stays linked; a container-only range was never in
        // the syntax list.
        EXPECT_EQ(edit.FirstRange(), c.freed || c.made == Made::InTheContainerOnly ? nullptr : range);
    }
}

TEST(SyntaxRangeOverwrite, TheEditsRangesHoldNoHandlerOfTheirOwn)
{
    TestSourceEdit edit;
    StartEdit(edit, "abcdef", CaretAt(1));
    HoldParse(edit);
    FreeNotingRange* range = CreateSyntaxRange<FreeNotingRange>(nullptr, &edit);
    EXPECT_FALSE(range->OnOverwrite);
    // A range from CreateSyntaxRange starts with no handler and is freed when swallowed; setting
    // OnOverwrite, as the first test does, is what keeps it alive.
    EXPECT_TRUE(range->FreedWhenOverwritten());
}

} // namespace
