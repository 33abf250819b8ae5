/*
 * Tests a collection that owns its items, through the order of the notifications it records in a
 * shared log. TTestItem keeps its font on the heap and frees it in its destructor, and
 * TTestCollection's Update names every listed item through NameOf, which reads that font, so an
 * item that is listed while incomplete or after being freed shows up under the sanitizers. The
 * tests cover adding, deleting, clearing and destroying, nested BeginUpdate/EndUpdate brackets,
 * moving items with SetIndex and SetCollection, and Assign. They also check the exact error
 * messages and that a throwing Update, Notify or item Assign never leaves a bracket open.
 */
#include "platform/core/Collection.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// An item whose font must exist whenever its collection looks at it, like the keyword
// lists whose fonts the colouring rebuilds on every Update.
class TTestItem : public TCollectionItem {
public:
    // m_font's initializer reads m_name, which works only because m_name is declared before
    // m_font; the fields are built in declaration order, not in the order written here.
    TTestItem(std::string name, Log& log)
        : m_name(std::move(name)), m_font(std::make_unique<std::string>("font of " + m_name)),
          m_log(log)
    {
    }

    // Logs before the font is released, so the log shows where the item was freed relative to
    // Notify, Deleting and Update; for example, Delete expects "free i1" between "Deleting(i1)"
    // and "Update(nil: i2 i3)".
    ~TTestItem() override
    {
        m_log.push_back("free " + m_name);
        // After this the item has no font string, so anything that still calls Font() on a freed
        // item reads through an empty pointer instead of stale data.
        m_font.reset();
    }

    const std::string& Name() const { return m_name; }
    const std::string& Font() const { return *m_font; }
    void SetFont(const std::string& font) { *m_font = font; }
    void Touch(bool allItems) { Changed(allItems); }

    // Copies caption and font from another TTestItem. Any other source, including nil, goes to the
    // base Assign, which raises EConvertError with a message such as "Cannot assign a
    // TTestCollection to a TTestItem". The "poison" font throws before any field changes.
    void Assign(const TPersistent* source) override
    {
        const auto* other = dynamic_cast<const TTestItem*>(source);
        if (!other) {
            TCollectionItem::Assign(source);
            return;
        }
        if (other->Font() == "poison")
            throw EConvertError("cannot copy " + other->Name());
        // The caption goes through the overridden SetDisplayName, so m_caption and the base class
        // both receive it.
        SetDisplayName(other->m_caption);
        *m_font = other->Font();
    }

protected:
    std::string GetDisplayName() const override
    {
        // With no caption set, this falls back to the base display name, which the tests show is
        // the class name "TTestItem".
        return m_caption.empty() ? TCollectionItem::GetDisplayName() : m_caption;
    }

    void SetDisplayName(const std::string& name) override
    {
        m_caption = name;
        TCollectionItem::SetDisplayName(name);
    }

private:
    std::string m_name;
    std::unique_ptr<std::string> m_font;
    std::string m_caption;
    Log& m_log;
};

// Has no overrides, so it shows the base display-name behaviour, "TPlainItem", outside any
// collection.
class TPlainItem : public TCollectionItem {};

// A persistent object that is not a collection, used as a source Assign must reject.
class TOther : public TPersistent {};

// The name of a whole test item; an item whose derived part is already destroyed only
// has its base class left.
std::string NameOf(TCollectionItem* item)
{
    // Inside the base destructor the dynamic type is already TCollectionItem, so this cast fails
    // and the base's class name is used, as in "Notify(deleting TCollectionItem)".
    if (auto* whole = dynamic_cast<TTestItem*>(item))
        return whole->Name() + (whole->Font().empty() ? "(no font)" : "");
    return item->ClassName();
}

// Records every notification. Update walks all items and reads their fonts, so an item
// that is incomplete, or freed but still listed, shows up under the sanitizers.
class TTestCollection : public TCollection {
public:
    explicit TTestCollection(Log& log, std::string tag = "")
        : TCollection([this] {
              // The factory runs only when Add is called, after construction, so m_tag and m_log
              // are already set. m_made is pre-incremented, so names start at "i1", or "Ai1" with
              // tag "A".
              return std::make_unique<TTestItem>(m_tag + "i" + std::to_string(++m_made), m_log);
          }),
          m_log(log), m_tag(std::move(tag))
    {
    }

    // The static_cast relies on every item in these tests being a TTestItem, made by a
    // TTestCollection factory or moved in from one.
    TTestItem* Item(int index) const { return static_cast<TTestItem*>(Items(index)); }
    TTestItem* AddItem() { return static_cast<TTestItem*>(Add()); }

    // Both flags throw only after the entry is logged, so a test can check what was reached before
    // the failure.
    bool throwInUpdate = false;
    bool throwInNotify = false;

protected:
    void Update(TCollectionItem* item) override
    {
        // A per-item change logs that item's name, as in "Update(i2: i1 i2)"; a whole-collection
        // update logs "nil".
        std::string entry = Prefix() + "Update(" + (item ? NameOf(item) : "nil") + ":";
        for (int i = 0; i < Count(); ++i)
            entry += " " + NameOf(Items(i));
        m_log.push_back(entry + ")");
        if (throwInUpdate)
            throw Exception("update failed");
    }

    void Notify(TCollectionItem* item, TCollectionNotification action) override
    {
        // Indexed by the numeric value of the action, so this table follows the enum order: added,
        // extracting, deleting.
        static const char* const names[] = {"added", "extracting", "deleting"};
        m_log.push_back(Prefix() + "Notify(" + names[static_cast<int>(action)] + " " +
                        NameOf(item) + ")");
        if (throwInNotify)
            throw Exception("notify failed");
        // The base Notify is what leads to Added or Deleting; a throw on the line above skips
        // both, as the Clear test's log shows.
        TCollection::Notify(item, action);
    }

    void Added(TCollectionItem* item) override
    {
        m_log.push_back(Prefix() + "Added(" + NameOf(item) + ")");
    }

    void Deleting(TCollectionItem* item) override
    {
        m_log.push_back(Prefix() + "Deleting(" + NameOf(item) + ")");
    }

private:
    std::string Prefix() const { return m_tag.empty() ? "" : m_tag + " "; }

    Log& m_log;
    std::string m_tag;
    // Counts every item ever made and is never decreased, so names are not reused after deletes;
    // after Fill(1) and Assign the new items are "i2" and "i3".
    int m_made = 0;
};

std::vector<std::string> Names(const TTestCollection& collection)
{
    std::vector<std::string> names;
    for (int i = 0; i < collection.Count(); ++i)
        names.push_back(collection.Item(i)->Name());
    return names;
}

class CollectionTest : public ::testing::Test {
protected:
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            m_collection.Add();
        // Clears the log so each test sees only the entries made by the step it checks.
        m_log.clear();
    }

    Log m_log;
    // Declared after m_log, so the log exists when the collection is built and still exists when
    // the collection's items log "free" during destruction.
    TTestCollection m_collection{m_log};
};

// ---- membership ----

TEST_F(CollectionTest, AddTellsOfTheCompleteItemThenUpdates)
{
    TTestItem* first = m_collection.AddItem();
    TTestItem* second = m_collection.AddItem();

    // Each Add notifies with the finished item, then updates the whole collection; IDs start at 0
    // while names start at i1.
    EXPECT_EQ(m_log, (Log{"Notify(added i1)", "Added(i1)", "Update(nil: i1)",
                          "Notify(added i2)", "Added(i2)", "Update(nil: i1 i2)"}));
    EXPECT_EQ(m_collection.Count(), 2);
    EXPECT_EQ(m_collection.Items(0), first);
    EXPECT_EQ(m_collection.Items(1), second);
    EXPECT_EQ(first->Collection(), &m_collection);
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(first->ID(), 0);
    EXPECT_EQ(second->ID(), 1);
}

TEST_F(CollectionTest, DeleteTellsOfTheWholeItemAndUpdatesAfterItIsFreed)
{
    Fill(3);
    m_collection.Delete(0);

    // The item is freed before Update, so Update never lists it.
    EXPECT_EQ(m_log, (Log{"Notify(deleting i1)", "Deleting(i1)", "free i1", "Update(nil: i2 i3)"}));
    EXPECT_EQ(Names(m_collection), (std::vector<std::string>{"i2", "i3"}));
    EXPECT_EQ(m_collection.Item(0)->Index(), 0);
    // IDs are never given twice.
    EXPECT_EQ(m_collection.Add()->ID(), 3);
}

TEST_F(CollectionTest, ItemFreedDirectlyIsGoneFromTheListBeforeUpdate)
{
    Fill(3);
    // The derived destructor runs first and logs "free i2"; the base destructor then takes the
    // item out of the list, so only its base part is notified.
    delete m_collection.Items(1);

    // Only the base part is left when the item's own destructor leaves the collection.
    EXPECT_EQ(m_log, (Log{"free i2", "Notify(deleting TCollectionItem)",
                          "Deleting(TCollectionItem)", "Update(nil: i1 i3)"}));
    EXPECT_EQ(Names(m_collection), (std::vector<std::string>{"i1", "i3"}));
}

TEST_F(CollectionTest, ClearFreesFromTheLastAndUpdatesOnce)
{
    Fill(3);
    m_collection.Clear();

    // Items are freed from the last one to the first, with a single Update at the end. A second
    // Clear on an empty collection logs nothing, not even an Update.
    EXPECT_EQ(m_log, (Log{"Notify(deleting i3)", "Deleting(i3)", "free i3",
                          "Notify(deleting i2)", "Deleting(i2)", "free i2",
                          "Notify(deleting i1)", "Deleting(i1)", "free i1", "Update(nil:)"}));
    EXPECT_EQ(m_collection.Count(), 0);
    EXPECT_EQ(m_collection.UpdateCount(), 0);

    m_log.clear();
    m_collection.Clear();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(CollectionTest, DestroyingTheCollectionFreesEveryItemAndTellsNothing)
{
    auto collection = std::make_unique<TTestCollection>(m_log);
    collection->Add();
    collection->Add();
    collection->Add();
    m_log.clear();

    collection.reset();

    // Destruction frees the items last-first without any Notify, Deleting or Update entries.
    EXPECT_EQ(m_log, (Log{"free i3", "free i2", "free i1"}));
}

// ---- update brackets ----

TEST_F(CollectionTest, NestedBracketsUpdateOnceAtTheOutermostClose)
{
    m_collection.BeginUpdate();
    m_collection.BeginUpdate();
    m_collection.Add();
    m_collection.Add();
    m_collection.EndUpdate();
    // Only the outermost EndUpdate fires the Update, so after one close the count is still 1 and
    // no Update has been logged.
    EXPECT_EQ(m_collection.UpdateCount(), 1);
    EXPECT_EQ(m_log, (Log{"Notify(added i1)", "Added(i1)", "Notify(added i2)", "Added(i2)"}));

    m_log.clear();
    m_collection.EndUpdate();
    EXPECT_EQ(m_log, (Log{"Update(nil: i1 i2)"}));
    EXPECT_EQ(m_collection.UpdateCount(), 0);
}

TEST_F(CollectionTest, UnmatchedEndUpdateDoesNotSilenceTheCollection)
{
    Fill(1);
    // The count stays at 0 rather than going negative, so the later Add still produces an Update.
    m_collection.EndUpdate();
    EXPECT_EQ(m_collection.UpdateCount(), 0);
    EXPECT_TRUE(m_log.empty());

    m_collection.Add();
    EXPECT_EQ(m_log.back(), "Update(nil: i1 i2)");
}

TEST_F(CollectionTest, ItemChangesReachUpdateOnlyOutsideBrackets)
{
    Fill(2);
    TTestItem* item = m_collection.Item(1);

    item->Touch(false);
    item->Touch(true);
    item->SetDisplayNameText("Keywords");
    // Touch(false) and a display-name change update with the item; Touch(true) updates with nil.
    EXPECT_EQ(m_log, (Log{"Update(i2: i1 i2)", "Update(nil: i1 i2)", "Update(i2: i1 i2)"}));
    EXPECT_EQ(item->DisplayName(), "Keywords");

    m_log.clear();
    m_collection.BeginUpdate();
    item->Touch(false);
    item->SetDisplayNameText("Styles");
    // Inside a bracket, item changes are dropped and only one nil Update comes at EndUpdate.
    EXPECT_TRUE(m_log.empty());
    m_collection.EndUpdate();
    EXPECT_EQ(m_log, (Log{"Update(nil: i1 i2)"}));
}

TEST(CollectionItem, DisplayNameIsTheMostDerivedClassName)
{
    TPlainItem plain;
    EXPECT_EQ(plain.DisplayName(), "TPlainItem");
    // An item in no collection changes without anyone to tell.
    plain.SetDisplayNameText("ignored");
    EXPECT_EQ(plain.DisplayName(), "TPlainItem");
    EXPECT_EQ(plain.Index(), -1);

    Log log;
    TTestItem named("n", log);
    EXPECT_EQ(named.DisplayName(), "TTestItem");
    named.SetDisplayNameText("Comments");
    EXPECT_EQ(named.DisplayName(), "Comments");
}

// ---- order and moving between collections ----

TEST(Collection, SetIndexMovesTheItemAndUpdatesAll)
{
    struct Case {
        int from;
        int to;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {2, 0, {"i3", "i1", "i2"}},
        {0, 2, {"i2", "i3", "i1"}},
        {1, 2, {"i1", "i3", "i2"}},
        {1, 0, {"i2", "i1", "i3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Log log;
        TTestCollection collection(log);
        for (int i = 0; i < 3; ++i)
            collection.Add();
        log.clear();

        TTestItem* moved = collection.Item(c.from);
        // Moving to any other valid index reorders the list and produces one nil Update.
        moved->SetIndex(c.to);

        EXPECT_EQ(Names(collection), c.order);
        EXPECT_EQ(moved->Index(), c.to);
        std::string update = "Update(nil:";
        for (const std::string& name : c.order)
            update += " " + name;
        EXPECT_EQ(log, (Log{update + ")"}));
    }
}

TEST_F(CollectionTest, SetIndexToItsOwnPlaceOrOutsideChangesNothing)
{
    Fill(3);
    m_collection.Item(1)->SetIndex(1);
    EXPECT_TRUE(m_log.empty());

    // An index outside 0..Count-1 throws EListError and leaves the order and the log unchanged.
    EXPECT_THROW(m_collection.Item(1)->SetIndex(3), EListError);
    EXPECT_THROW(m_collection.Item(1)->SetIndex(-1), EListError);
    EXPECT_EQ(Names(m_collection), (std::vector<std::string>{"i1", "i2", "i3"}));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(CollectionTest, SetCollectionLeavesOneAndJoinsTheOtherTellingBoth)
{
    TTestCollection a(m_log, "A");
    TTestCollection b(m_log, "B");
    TTestItem* item = a.AddItem();
    a.Add();
    b.Add();
    m_log.clear();

    item->SetCollection(&b);

    // Leaving A is an extraction, so the item is not freed. Joining B appends it with ID 1,
    // because B already gave ID 0 to Bi1.
    EXPECT_EQ(m_log, (Log{"A Notify(extracting Ai1)", "A Deleting(Ai1)", "A Update(nil: Ai2)",
                          "B Notify(added Ai1)", "B Added(Ai1)", "B Update(nil: Bi1 Ai1)"}));
    EXPECT_EQ(item->Collection(), &b);
    EXPECT_EQ(item->Index(), 1);
    EXPECT_EQ(item->ID(), 1);
    EXPECT_EQ(a.Count(), 1);

    m_log.clear();
    item->SetCollection(&b);
    EXPECT_TRUE(m_log.empty());

    // Out of every collection the item belongs to whoever holds it.
    item->SetCollection(nullptr);
    // Once out of every collection, the caller must free the item, so a unique_ptr takes it here.
    std::unique_ptr<TTestItem> owned(item);
    EXPECT_EQ(m_log, (Log{"B Notify(extracting Ai1)", "B Deleting(Ai1)", "B Update(nil: Bi1)"}));
    EXPECT_EQ(item->Collection(), nullptr);
    EXPECT_EQ(item->Index(), -1);

    m_log.clear();
    owned.reset();
    EXPECT_EQ(m_log, (Log{"free Ai1"}));
}

// ---- Assign ----

TEST_F(CollectionTest, AssignCopiesEveryItemInsideOneBracket)
{
    Log sourceLog;
    TTestCollection source(sourceLog, "S");
    source.Add()->SetDisplayNameText("Keywords");
    source.Item(0)->SetFont("bold");
    source.Add()->SetDisplayNameText("Types");
    source.Item(1)->SetFont("italic");
    sourceLog.clear();
    Fill(1);

    m_collection.Assign(&source);

    // The old items are freed, then copies are added under this collection's names i2 and i3, all
    // inside one bracket with a single Update; the source is never touched.
    EXPECT_EQ(m_log, (Log{"Notify(deleting i1)", "Deleting(i1)", "free i1",
                          "Notify(added i2)", "Added(i2)", "Notify(added i3)", "Added(i3)",
                          "Update(nil: i2 i3)"}));
    ASSERT_EQ(m_collection.Count(), 2);
    EXPECT_EQ(m_collection.Item(0)->DisplayName(), "Keywords");
    EXPECT_EQ(m_collection.Item(0)->Font(), "bold");
    EXPECT_EQ(m_collection.Item(1)->DisplayName(), "Types");
    EXPECT_EQ(m_collection.Item(1)->Font(), "italic");
    EXPECT_EQ(m_collection.UpdateCount(), 0);
    EXPECT_EQ(source.Count(), 2);
    EXPECT_TRUE(sourceLog.empty());
}

TEST_F(CollectionTest, AssignToItselfKeepsTheItems)
{
    Fill(2);
    TCollectionItem* first = m_collection.Items(0);

    // Assigning a collection to itself keeps the same item objects and logs nothing.
    m_collection.Assign(&m_collection);

    EXPECT_EQ(m_collection.Items(0), first);
    EXPECT_EQ(Names(m_collection), (std::vector<std::string>{"i1", "i2"}));
    EXPECT_TRUE(m_log.empty());
}

TEST_F(CollectionTest, AssignFromAnotherClassRaisesTheAssignmentError)
{
    Fill(1);
    TOther other;
    struct Case {
        TPersistent* target;
        const TPersistent* source;
        std::string message;
    };
    // The message names the source class, or "nil" for a null source, and then the target class.
    const Case cases[] = {
        {&m_collection, &other, "Cannot assign a TOther to a TTestCollection"},
        {&m_collection, nullptr, "Cannot assign a nil to a TTestCollection"},
        {m_collection.Items(0), &m_collection, "Cannot assign a TTestCollection to a TTestItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.target->Assign(c.source);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    EXPECT_EQ(Names(m_collection), (std::vector<std::string>{"i1"}));
    EXPECT_EQ(m_collection.UpdateCount(), 0);
    EXPECT_TRUE(m_log.empty());
}

// ---- errors ----

TEST_F(CollectionTest, IndexOutsideTheItemsRaisesTheListError)
{
    Fill(3);
    for (int index : {-1, 3, 100}) {
        SCOPED_TRACE(index);
        // Items and Delete use the same message, with the bad index in parentheses; for example,
        // index 3 of three items gives "(3)".
        const std::string message = "List index out of bounds (" + std::to_string(index) + ")";
        try {
            m_collection.Items(index);
            ADD_FAILURE() << "Items gave an item";
        } catch (const EListError& error) {
            EXPECT_EQ(error.Message(), message);
        }
        try {
            m_collection.Delete(index);
            ADD_FAILURE() << "Delete deleted";
        } catch (const EListError& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
    EXPECT_EQ(m_collection.Count(), 3);
    EXPECT_TRUE(m_log.empty());

    TTestCollection empty(m_log);
    EXPECT_THROW(empty.Items(0), EListError);
}

TEST(Collection, AddWithoutAnItemClassRaisesTheListError)
{
    // A null factory means Add has nothing to build, so it throws EListError and the count stays
    // 0.
    TCollection collection(nullptr);
    EXPECT_THROW(collection.Add(), EListError);
    EXPECT_EQ(collection.Count(), 0);
}

// An Update or Notify that throws must never leave the collection inside a bracket.
TEST_F(CollectionTest, ThrowingUpdateLeavesNoBracketOpen)
{
    m_collection.BeginUpdate();
    m_collection.Add();
    m_collection.throwInUpdate = true;
    // The bracket count is back to 0 even though the closing Update threw.
    EXPECT_THROW(m_collection.EndUpdate(), Exception);
    EXPECT_EQ(m_collection.UpdateCount(), 0);

    // The item joins even though the Update after it fails.
    EXPECT_THROW(m_collection.Add(), Exception);
    EXPECT_EQ(m_collection.Count(), 2);
    // All items are freed even though the final Update throws.
    EXPECT_THROW(m_collection.Clear(), Exception);
    EXPECT_EQ(m_collection.Count(), 0);
    EXPECT_EQ(m_collection.UpdateCount(), 0);

    m_collection.throwInUpdate = false;
    m_log.clear();
    m_collection.Add();
    EXPECT_EQ(m_log.back(), "Update(nil: i3)");
}

TEST_F(CollectionTest, ThrowingNotifyInClearStillClosesTheBracket)
{
    Fill(2);
    m_collection.throwInNotify = true;
    EXPECT_THROW(m_collection.Clear(), Exception);
    EXPECT_EQ(m_collection.UpdateCount(), 0);
    // The first Notify throws before Deleting or the free, and the closing Update still runs with
    // both items listed.
    EXPECT_EQ(m_log, (Log{"Notify(deleting i2)", "Update(nil: i1 i2)"}));
    EXPECT_EQ(m_collection.Count(), 2);

    m_collection.throwInNotify = false;
    m_collection.Clear();
    EXPECT_EQ(m_collection.Count(), 0);
}

TEST_F(CollectionTest, FailingItemAssignClosesTheBracketAndKeepsTheFirstError)
{
    Log sourceLog;
    TTestCollection source(sourceLog);
    source.Add();
    source.Add();
    source.Item(1)->SetFont("poison");
    source.Add();

    // In the pass where Update also throws, the caught error must still be the item's "cannot copy
    // i2", not "update failed".
    for (bool updateThrows : {false, true}) {
        SCOPED_TRACE(updateThrows);
        m_collection.throwInUpdate = updateThrows;
        m_log.clear();
        try {
            m_collection.Assign(&source);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "cannot copy i2");
        }
        EXPECT_EQ(m_collection.UpdateCount(), 0);
        ASSERT_FALSE(m_log.empty());
        // rfind with position 0 tests for a prefix: the last entry must be the closing nil Update.
        EXPECT_EQ(m_log.back().rfind("Update(nil:", 0), 0u) << m_log.back();
    }

    m_collection.throwInUpdate = false;
    source.Item(1)->SetFont("plain");
    m_collection.Assign(&source);
    EXPECT_EQ(m_collection.Count(), 3);
    EXPECT_EQ(m_collection.Item(1)->Font(), "plain");
}

TEST_F(CollectionTest, SetCollectionReachesTheNewCollectionWhenTheOldUpdateThrows)
{
    TTestCollection other(m_log, "B");
    Fill(2);
    TTestItem* item = m_collection.Item(0);
    m_collection.throwInUpdate = true;

    // The old collection's Update throws, but the item has still joined the new collection.
    EXPECT_THROW(item->SetCollection(&other), Exception);

    EXPECT_EQ(item->Collection(), &other);
    EXPECT_EQ(other.Count(), 1);
    EXPECT_EQ(m_collection.Count(), 1);
    m_collection.throwInUpdate = false;
}

TEST_F(CollectionTest, ThrowingUpdateWhileAnItemIsFreedGoesToTheHandler)
{
    std::vector<std::string> shown;
    SetExceptionHandler([&](const std::exception& error) { shown.push_back(error.what()); });
    Fill(2);
    m_collection.throwInUpdate = true;

    // An Update that throws inside a destructor is sent to the handler instead of escaping, and
    // the item is still removed.
    delete m_collection.Items(0);

    SetExceptionHandler({});
    m_collection.throwInUpdate = false;
    EXPECT_EQ(shown, (std::vector<std::string>{"update failed"}));
    EXPECT_EQ(Names(m_collection), (std::vector<std::string>{"i2"}));
}

}  // namespace
