// The update counter of a range is 16 bits: nesting beyond it is refused, never wrapped.
#include "editor/MemoComponentUnit/MCRange.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(RangeUpdateLimit, NestingBeyondTheCounterIsRefusedAndLeavesTheUpdateWhole)
{
    TMCRange range;
    int changes = 0;
    range.OnChange = [&changes](TObject*) { ++changes; };
    const int deepest = std::numeric_limits<std::uint16_t>::max();
    for (int i = 0; i < deepest; ++i)
        range.BeginUpdate();
    EXPECT_THROW(range.BeginUpdate(), Exception);
    EXPECT_EQ(range.UpdateCounter(), deepest);
    for (int i = 0; i < deepest; ++i)
        range.EndUpdate();
    EXPECT_EQ(range.UpdateCounter(), 0);
    EXPECT_EQ(changes, 1);
}

} // namespace
