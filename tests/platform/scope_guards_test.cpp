// The scope guards put back what they changed however the scope ends.
#include "platform/core/CountScope.h"
#include "platform/core/ValueScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ValueScope, NestedScopesPutBackWhatTheOneOutsideSetEvenWhenThrown)
{
    std::string mode = "idle";
    try {
        ValueScope outer(mode, "outer");
        {
            ValueScope inner(mode, "inner");
            EXPECT_EQ(mode, "inner");
        }
        EXPECT_EQ(mode, "outer");
        ValueScope again(mode, "thrown");
        throw std::runtime_error("leaves both scopes");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(mode, "idle");

    // A flag set for a scope that was already set stays set after it.
    bool flag = true;
    {
        ValueScope set(flag, true);
    }
    EXPECT_TRUE(flag);
}

TEST(CountScope, CountsNestedScopesAndComesBackToZeroWhenThrown)
{
    int running = 0;
    try {
        CountScope first(running);
        CountScope second(running);
        EXPECT_EQ(running, 2);
        throw std::runtime_error("leaves both scopes");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(running, 0);
}

}  // namespace
