// The one-pointer events of items and ranges: what counts as set, what a copy holds, and
// handlers that free their own object while they run.
#include "editor/ObjList/CompactEvent.h"
#include "tests/editor/TestMemo.h"

#include "editor/ObjList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using TEvent = TCompactEvent<void(TObject* sender)>;

void NoOp(TObject*) {}

struct Assignment {
    const char* name;
    std::function<void(TEvent&)> assign;
    bool set;
};

TEST(CompactEvent, IsSetOnlyByAHandlerThatCanBeCalled)
{
    const std::vector<Assignment> cases = {
        {"a lambda", [](TEvent& e) { e = [](TObject*) {}; }, true},
        {"a function", [](TEvent& e) { e = TNotifyEvent(NoOp); }, true},
        {"a function pointer", [](TEvent& e) { e = &NoOp; }, true},
        {"an empty function", [](TEvent& e) { e = TNotifyEvent(); }, false},
        {"a null function pointer", [](TEvent& e) { e = static_cast<void (*)(TObject*)>(nullptr); }, false},
        {"nullptr", [](TEvent& e) { e = nullptr; }, false},
    };
    for (const Assignment& c : cases) {
        for (bool wasSet : {false, true}) {
            TEvent event;
            if (wasSet)
                event = [](TObject*) {};
            c.assign(event);
            EXPECT_EQ(static_cast<bool>(event), c.set) << c.name << (wasSet ? " over a handler" : "");
            EXPECT_EQ(event == nullptr, !c.set) << c.name;
            // The copy the range code takes before a call agrees with the event.
            const TNotifyEvent copy = event;
            EXPECT_EQ(static_cast<bool>(copy), c.set) << c.name;
        }
    }
}

TEST(CompactEvent, CallsTheLastHandlerAndThrowsWhenUnset)
{
    std::vector<std::string> calls;
    TObject sender;
    TEvent event;
    EXPECT_THROW(event(&sender), std::bad_function_call);
    event = [&](TObject* s) { calls.push_back(s == &sender ? "first" : "?"); };
    event(&sender);
    event = [&](TObject* s) { calls.push_back(s == &sender ? "second" : "?"); };
    event(&sender);
    event = nullptr;
    EXPECT_THROW(event(&sender), std::bad_function_call);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    TCompactEvent<int(int, int)> sum;
    sum = [](int a, int b) { return a + b; };
    EXPECT_EQ(sum(4, 2), 6);
}

TEST(CompactEvent, CopiesAreIndependentOfTheEvent)
{
    int first = 0;
    int second = 0;
    TEvent event;
    event = [&first](TObject*) { ++first; };
    const TNotifyEvent copy = event;
    TEvent other;
    other = event;
    event = [&second](TObject*) { ++second; };
    copy(nullptr);
    other(nullptr);
    event = nullptr;
    copy(nullptr);
    other(nullptr);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 0);

    // An unset event copied over a set one unsets it; an event assigned itself keeps its handler.
    other = event;
    EXPECT_FALSE(other);
    other = [&second](TObject*) { ++second; };
    TEvent& alias = other;
    other = alias;
    other(nullptr);
    EXPECT_EQ(second, 1);
}

// Each handler frees its own object and then uses what it captured: were it called through
// the object's own event, its captures would be gone by then.
TEST(CompactEvent, AHandlerMayFreeItsRangeWhileItRuns)
{
    TestMemo memo;
    memo.SetText("0123456789");
    auto freed = std::make_shared<std::vector<std::string>>();
    auto freeing = [freed](const char* what) {
        return [freed, what](TObject* sender) {
            delete static_cast<TCustomRange*>(sender);
            freed->push_back(what);
        };
    };
    auto* changed = new TMCRange(memo.Ranges());
    changed->SetRStart(2);
    changed->SetREnd(3);
    changed->OnChange = freeing("changed");
    auto* swallowed = new TMCRange(memo.Ranges());
    swallowed->SetRStart(6);
    swallowed->SetREnd(7);
    swallowed->OnOverwrite = freeing("swallowed");
    const int count = memo.Ranges()->Count();

    changed->SetREnd(4);
    memo.Replace(5, 8, "");

    EXPECT_EQ(*freed, (std::vector<std::string>{"changed", "swallowed"}));
    EXPECT_EQ(memo.Ranges()->Count(), count - 2);
}

TEST(CompactEvent, AnItemMayFreeItselfWhenTold)
{
    TFastObjectContainer container(nullptr);
    std::vector<int> heard;
    for (int i = 0; i < 3; ++i) {
        auto* item = new TFastContainerItem(&container);
        item->OnItemNotify = [&heard, i](TObject* sender, int a, int b) {
            if (i == 1)
                delete static_cast<TFastContainerItem*>(sender);
            heard.push_back(i * 100 + a * 10 + b);
        };
    }
    container.BroadcastToItems(4, 2);
    EXPECT_EQ(heard, (std::vector<int>{242, 142, 42}));
    EXPECT_EQ(container.Count(), 2);
}

} // namespace
