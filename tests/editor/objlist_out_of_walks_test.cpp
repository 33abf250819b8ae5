// Items taken out of a container's walks: still owned, counted and freed by it, never visited.
#include "editor/ObjList.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class TNamedItem : public TFastContainerItem {
public:
    TNamedItem(TFastObjectContainer* container, std::string name, Log& freed)
        : TFastContainerItem(container), m_name(std::move(name)), m_freed(freed)
    {
    }
    ~TNamedItem() override { m_freed.push_back(m_name); }
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    Log& m_freed;
};

Log Walked(TFastObjectContainer& container)
{
    Log names;
    container.ItemList().ForEachFromLast(
        [&](TFastContainerItem* item) { names.push_back(static_cast<TNamedItem*>(item)->Name()); });
    return names;
}

TEST(ContainerOutOfWalks, TakenItemsAreCountedAndFreedButNotWalked)
{
    Log freed;
    {
        TFastObjectContainer container(nullptr);
        new TNamedItem(&container, "a", freed);
        auto* b = new TNamedItem(&container, "b", freed);
        auto* c = new TNamedItem(&container, "c", freed);
        auto* d = new TNamedItem(&container, "d", freed);
        container.TakeOutOfWalks(b);
        container.TakeOutOfWalks(d);
        // Taking an item out twice, or one of no list, changes nothing.
        container.TakeOutOfWalks(b);
        container.TakeOutOfWalks(nullptr);
        EXPECT_EQ(container.Count(), 4);
        EXPECT_EQ(Walked(container), (Log{"c", "a"}));
        EXPECT_EQ(container.OutOfWalksList().Count(), 2);
        EXPECT_EQ(b->Container(), &container);
        // The walked items first, then the others.
        EXPECT_EQ(container.GetItem(1), c);
        EXPECT_EQ(container.GetItem(2), b);
        EXPECT_EQ(container.GetItem(3), d);
        EXPECT_THROW(container.GetItem(4), EListError);

        delete b;
        EXPECT_EQ(container.Count(), 3);
        EXPECT_EQ(container.OutOfWalksList().Count(), 1);
        EXPECT_EQ(Walked(container), (Log{"c", "a"}));
        // An item moved to another container leaves both lists of this one.
        TFastObjectContainer other(nullptr);
        d->SetContainer(&other);
        EXPECT_EQ(container.Count(), 2);
        EXPECT_EQ(container.OutOfWalksList().Count(), 0);
        d->SetContainer(&container);
        container.TakeOutOfWalks(d);
        freed.clear();
    }
    EXPECT_EQ(freed, (Log{"d", "c", "a"}));
}

} // namespace
