#include "editor/ObjList.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs its destruction; an optional action runs inside the destructor, while the item is
// still registered, as a range's destructor that frees other ranges would.
class TLoggedItem : public TFastContainerItem {
public:
    TLoggedItem(TFastObjectContainer* container, std::string name, Log& log)
        : TFastContainerItem(container), m_name(std::move(name)), m_log(log)
    {
    }
    ~TLoggedItem() override
    {
        m_log.push_back(m_name);
        if (onDestroy)
            onDestroy();
    }

    const std::string& Name() const { return m_name; }
    std::function<void()> onDestroy;

private:
    std::string m_name;
    Log& m_log;
};

std::vector<TFastContainerItem*> Items(const TFastObjectContainer& container)
{
    std::vector<TFastContainerItem*> items;
    for (int i = 0; i < container.ItemList().Count(); ++i)
        items.push_back(container.GetItem(i));
    return items;
}

// The container agrees with a plain vector of what should be left, in order.
void ExpectHolds(const TFastObjectContainer& container, const std::vector<TFastContainerItem*>& expected)
{
    ASSERT_EQ(container.Count(), static_cast<int>(expected.size()));
    ASSERT_EQ(container.ItemList().Count(), static_cast<int>(expected.size()));
    EXPECT_EQ(Items(container), expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(container.ItemList().IndexOf(expected[i]), static_cast<int>(i));
        EXPECT_EQ(expected[i]->Container(), &container);
    }
    EXPECT_EQ(container.ItemList().Last(), expected.empty() ? nullptr : expected.back());
}

class ObjListTest : public ::testing::Test {
protected:
    TLoggedItem* Make(const std::string& name, TFastObjectContainer* container = nullptr)
    {
        return new TLoggedItem(container ? container : &m_container, name, m_log);
    }

    Log m_log;
    TFastObjectContainer m_container{nullptr};
};

TEST_F(ObjListTest, FreeingInAnyOrderKeepsCountOrderAndIndices)
{
    std::vector<int> order = {0, 1, 2, 3, 4};
    do {
        std::vector<TFastContainerItem*> left;
        for (int i = 0; i < 5; ++i)
            left.push_back(Make("i" + std::to_string(i)));
        std::vector<TFastContainerItem*> made = left;
        for (int index : order) {
            delete made[index];
            left.erase(std::find(left.begin(), left.end(), made[index]));
            ExpectHolds(m_container, left);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ObjListTest, RandomAddsAndRemovalsMatchAPlainList)
{
    std::mt19937 random(20240611);
    std::vector<TFastContainerItem*> expected;
    for (int step = 0; step < 3000; ++step) {
        if (expected.empty() || random() % 5 < 2) {
            expected.push_back(Make("n"));
        } else {
            // Mostly the last one, as cursors are, but anywhere too.
            const std::size_t at = random() % 3 == 0 ? expected.size() - 1 : random() % expected.size();
            delete expected[at];
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (step % 50 == 0)
            ExpectHolds(m_container, expected);
        ASSERT_EQ(m_container.Count(), static_cast<int>(expected.size()));
    }
    ExpectHolds(m_container, expected);
}

TEST_F(ObjListTest, WalkSkipsFreedItemsAndNotAddedOnes)
{
    TLoggedItem* a = Make("a");
    TLoggedItem* b = Make("b");
    TLoggedItem* c = Make("c");
    TLoggedItem* d = Make("d");
    std::vector<std::string> visited;
    TLoggedItem* added = nullptr;
    m_container.ItemList().ForEachFromLast([&](TFastContainerItem* item) {
        auto* logged = static_cast<TLoggedItem*>(item);
        visited.push_back(logged->Name());
        if (logged == d) {
            // Frees itself and one not visited yet, and registers a new one.
            delete b;
            delete d;
            added = Make("e");
            // Indices still answer while the walk holds the holes open.
            EXPECT_EQ(m_container.ItemList().IndexOf(c), 1);
            EXPECT_EQ(m_container.GetItem(2), added);
        }
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"d", "c", "a"}));
    ExpectHolds(m_container, {a, c, added});
}

TEST_F(ObjListTest, WalkVisitsEachItemOnceWhenMostAreFreedDuringIt)
{
    // Enough removals to make compaction worth it: the walk must still hold it off, or
    // the items already visited would slide down into slots not yet visited.
    std::vector<TLoggedItem*> items;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        items.push_back(Make(name));
    std::vector<std::string> visited;
    m_container.ItemList().ForEachFromLast([&](TFastContainerItem* item) {
        auto* logged = static_cast<TLoggedItem*>(item);
        visited.push_back(logged->Name());
        if (logged == items[2]) {
            delete items[0];
            delete items[1];
            delete items[2];
        }
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"f", "e", "d", "c"}));
    ExpectHolds(m_container, {items[3], items[4], items[5]});
}

TEST_F(ObjListTest, ClearAndDestructionFreeTheLastFirst)
{
    Log log;
    {
        TFastObjectContainer container(nullptr);
        for (const char* name : {"a", "b", "c"})
            new TLoggedItem(&container, name, log);
        container.Clear();
        EXPECT_EQ(log, (Log{"c", "b", "a"}));
        EXPECT_EQ(container.Count(), 0);
        for (const char* name : {"x", "y", "z"})
            new TLoggedItem(&container, name, log);
        log.clear();
    }
    EXPECT_EQ(log, (Log{"z", "y", "x"}));
}

TEST_F(ObjListTest, ItemFreeingOthersWhileTheContainerIsFreedFreesEachOnce)
{
    // Under the sanitizers a double free or a freed item still listed shows here.
    Log log;
    {
        TFastObjectContainer container(nullptr);
        auto* a = new TLoggedItem(&container, "a", log);
        auto* b = new TLoggedItem(&container, "b", log);
        new TLoggedItem(&container, "c", log);
        auto* d = new TLoggedItem(&container, "d", log);
        // d, freed first, takes b with it; a then frees nothing that is still there.
        d->onDestroy = [b] { delete b; };
        a->onDestroy = [&container] { EXPECT_EQ(container.Count(), 1); };
    }
    EXPECT_EQ(log, (Log{"d", "b", "c", "a"}));
}

TEST_F(ObjListTest, MovingBetweenContainers)
{
    TFastObjectContainer other(nullptr);
    TLoggedItem* a = Make("a");
    TLoggedItem* b = Make("b");
    a->SetContainer(&m_container);
    ExpectHolds(m_container, {a, b});

    a->SetContainer(&other);
    ExpectHolds(m_container, {b});
    ExpectHolds(other, {a});

    // An item of no container is its maker's to free; no container touches it.
    b->SetContainer(nullptr);
    EXPECT_EQ(b->Container(), nullptr);
    ExpectHolds(m_container, {});
    delete b;
    EXPECT_EQ(m_log, Log{"b"});
}

TEST_F(ObjListTest, ListEdges)
{
    TObjectList& list = m_container.ItemList();
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_THROW(list.Get(0), EListError);

    TLoggedItem* a = Make("a");
    TFastObjectContainer other(nullptr);
    TLoggedItem* foreign = Make("f", &other);
    // An item of another list, or none, is not found and not removed.
    EXPECT_EQ(list.IndexOf(foreign), -1);
    list.Remove(foreign);
    list.Remove(nullptr);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(other.ItemList().Get(0), foreign);
    EXPECT_THROW(list.Get(1), EListError);
    EXPECT_THROW(list.Get(-1), EListError);
    EXPECT_EQ(list.Get(0), a);
}

TEST_F(ObjListTest, BroadcastReachesEveryItemLastFirst)
{
    std::vector<std::string> heard;
    for (const char* name : {"a", "b", "c"}) {
        TLoggedItem* item = Make(name);
        item->OnItemNotify = [&heard, item](TObject* sender, int x, int y) {
            EXPECT_EQ(sender, item);
            heard.push_back(item->Name() + std::to_string(x) + std::to_string(y));
        };
    }
    m_container.BroadcastToItems(4, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"c42", "b42", "a42"}));
}

TEST(OwnedPersistent, KnowsAndForgetsItsOwner)
{
    TPersistent owner;
    TPersistent other;
    TOwnedPersistent owned(&owner);
    EXPECT_EQ(owned.Owner(), &owner);
    EXPECT_EQ(owned.GetOwner(), &owner);
    owned.SetOwner(&other);
    EXPECT_EQ(static_cast<TPersistent&>(owned).GetOwner(), &other);
    owned.SetOwner(nullptr);
    EXPECT_EQ(owned.GetOwner(), nullptr);
}

} // namespace
