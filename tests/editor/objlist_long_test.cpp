// Long object lists: their slots grow by chunks, so the lists are held here across many
// chunk boundaries, with holes, compactions and walks; and items registered straight out of
// the walks sit where items taken out at once would.
#include "editor/ObjList.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

class TPlainItem : public TFastContainerItem {
public:
    using TFastContainerItem::TFastContainerItem;
};

void ExpectList(const TObjectList& list, const std::vector<TFastContainerItem*>& expected)
{
    ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(list.Get(static_cast<int>(i)), expected[i]) << i;
        ASSERT_EQ(list.IndexOf(expected[i]), static_cast<int>(i)) << i;
        ASSERT_TRUE(list.Holds(expected[i])) << i;
    }
    EXPECT_EQ(list.Last(), expected.empty() ? nullptr : expected.back());
}

TEST(LongObjectList, HoldsItsItemsInOrderAcrossChunksThroughRemovalsAndRegrowth)
{
    std::mt19937 random(77);
    TFastObjectContainer container(nullptr);
    std::vector<TFastContainerItem*> expected;
    // Up past several chunk sizes, down to nearly nothing (chunks given back), up again.
    for (int target : {40000, 3, 70000, 0, 5000}) {
        while (static_cast<int>(expected.size()) < target)
            expected.push_back(new TPlainItem(&container));
        while (static_cast<int>(expected.size()) > target) {
            // Mostly the last, as cursors go; anywhere now and then, which leaves holes.
            const std::size_t at = random() % 4 == 0 ? random() % expected.size() : expected.size() - 1;
            delete expected[at];
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        }
        ExpectList(container.ItemList(), expected);
        ASSERT_EQ(container.Count(), target);
    }
    // A walk that frees every third item sees each item once, the last first.
    std::vector<TFastContainerItem*> walked;
    int n = 0;
    container.ItemList().ForEachFromLast([&](TFastContainerItem* item) {
        walked.push_back(item);
        if (n++ % 3 == 0)
            delete item;
    });
    ASSERT_EQ(walked.size(), expected.size());
    std::vector<TFastContainerItem*> left;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(walked[expected.size() - 1 - i], expected[i]);
        if ((expected.size() - 1 - i) % 3 != 0)
            left.push_back(expected[i]);
    }
    ExpectList(container.ItemList(), left);
}

TEST(LongObjectList, ItemsMadeOutOfTheWalksStandWhereItemsTakenOutAtOnceStand)
{
    TFastObjectContainer made(nullptr);
    TFastObjectContainer taken(nullptr);
    std::vector<TFastContainerItem*> madeItems;
    std::vector<TFastContainerItem*> takenItems;
    for (int i = 0; i < 3000; ++i) {
        const bool outOfWalks = i % 7 != 3;
        if (outOfWalks) {
            madeItems.push_back(new TPlainItem(&made, OutOfWalks));
            auto* item = new TPlainItem(&taken);
            taken.TakeOutOfWalks(item);
            takenItems.push_back(item);
        } else {
            madeItems.push_back(new TPlainItem(&made));
            takenItems.push_back(new TPlainItem(&taken));
        }
    }
    ASSERT_EQ(made.Count(), taken.Count());
    ASSERT_EQ(made.ItemList().Count(), taken.ItemList().Count());
    ASSERT_EQ(made.OutOfWalksList().Count(), taken.OutOfWalksList().Count());
    for (int i = 0; i < made.Count(); ++i) {
        const auto at = [](const std::vector<TFastContainerItem*>& items, TFastContainerItem* item) {
            for (std::size_t k = 0; k < items.size(); ++k) {
                if (items[k] == item)
                    return static_cast<int>(k);
            }
            return -1;
        };
        ASSERT_EQ(at(madeItems, made.GetItem(i)), at(takenItems, taken.GetItem(i))) << i;
        ASSERT_EQ(made.GetItem(i)->Container(), &made);
    }
    // Only the others are walked; freeing one made out of the walks leaves the container.
    int walked = 0;
    made.ItemList().ForEachFromLast([&](TFastContainerItem*) { ++walked; });
    EXPECT_EQ(walked, made.ItemList().Count());
    const int outOfWalks = made.OutOfWalksList().Count();
    delete madeItems[0];
    EXPECT_EQ(made.Count(), taken.Count() - 1);
    EXPECT_EQ(made.OutOfWalksList().Count(), outOfWalks - 1);
}

}  // namespace
