/*
 * Tests TStrings and TStringList: splitting text at line breaks, loading and saving bytes, index
 * errors, sorting and duplicates, and the OnChanging and OnChange events with their BeginUpdate
 * and EndUpdate brackets. ExternalLines supplies the primitives over a vector it does not own, so
 * its tests show what the base class builds on them, and it records SetTextStr calls and
 * update-state changes. EventCounter hooks both events of a list to count them. Results are
 * compared as whole vectors through LinesOf.
 */
#include "platform/core/StringList.h"

#include "platform/core/Exceptions.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;

namespace {

using Lines = std::vector<std::string>;

// Copies through Count and operator[], so it works for any TStrings.
Lines LinesOf(const TStrings& list)
{
    Lines lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back(list[i]);
    return lines;
}

// Adds line by line, so outside a bracket each Add fires its own change.
void AddAll(TStrings& list, const Lines& lines)
{
    for (const std::string& line : lines)
        list.Add(line);
}

// Counts the events a list fires.
struct EventCounter {
    // Replaces the list's handlers. Both lambdas capture this, so the counter has to live as long
    // as the list can fire. OnChange also checks that the sender is the list itself.
    explicit EventCounter(TStringList& list)
    {
        list.OnChanging = [this](TObject*) { ++m_changing; };
        list.OnChange = [this, &list](TObject* sender) {
            EXPECT_EQ(sender, &list);
            ++m_change;
        };
    }
    void Reset() { m_changing = m_change = 0; }

    int m_changing = 0;
    int m_change = 0;
};

// Lines held outside the object, as an editing control holds its own.
class ExternalLines : public TStrings {
public:
    // Keeps a reference: the vector must outlive this object.
    explicit ExternalLines(Lines& lines) : m_lines(lines) {}

    // index may equal the count, which appends; anything else out of range raises through
    // IndexError before the vector is touched.
    void Insert(int index, const std::string& s) override
    {
        if (index < 0 || index > GetCount())
            IndexError(index);
        m_lines.insert(m_lines.begin() + index, s);
    }
    void Delete(int index) override
    {
        if (index < 0 || index >= GetCount())
            IndexError(index);
        m_lines.erase(m_lines.begin() + index);
    }
    void Clear() override { m_lines.clear(); }

    // Records what the base does: each SetTextStr call with its text, and each update-state change
    // as a bracket opens (true) and closes (false).
    int m_setTextCalls = 0;
    std::string m_lastText;
    std::vector<bool> m_updateStates;

protected:
    std::string Get(int index) const override
    {
        if (index < 0 || index >= GetCount())
            IndexError(index);
        return m_lines[static_cast<std::size_t>(index)];
    }
    int GetCount() const override { return static_cast<int>(m_lines.size()); }
    // Records the call, then lets the base split the text and refill the lines through the
    // primitives.
    void SetTextStr(const std::string& text) override
    {
        ++m_setTextCalls;
        m_lastText = text;
        TStrings::SetTextStr(text);
    }
    void SetUpdateState(bool updating) override { m_updateStates.push_back(updating); }

private:
    Lines& m_lines;
};

class StringListFiles : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_temp.Path(name); }

    TempDir m_temp;
};

// CR LF, a lone LF and a lone CR each end a line, and a final break adds no empty line, so "a\r\n"
// is one line but "a\r\n\r\n" is two. "\n\r" is two breaks, unlike "\r\n". NULs, high bytes and a
// lead byte just before CR are kept as they are.
TEST(StringList, SetTextSplitsAtEveryKindOfBreak)
{
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"\r", {""}},
        {"\n\r", {"", ""}},  // LF then a lone CR: two breaks
        {"a\rb\nc\r\n", {"a", "b", "c"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\0b\r\n\0"s, {"a\0b"s, "\0"s}},
        {"x\x81\r\n\x81", {"x\x81", "\x81"}},
        {"  padded  \r\n", {"  padded  "}},
    };
    for (const Case& c : cases) {
        // The list starts with "old", so each case also shows that SetText replaces the lines
        // rather than adding to them.
        TStringList list;
        list.Add("old");
        list.SetText(c.text);
        EXPECT_EQ(LinesOf(list), c.lines) << "text: " << testing::PrintToString(c.text);
    }
}

// Every line, the last included, ends in CR LF; an empty list gives empty text.
TEST(StringList, TextEndsEveryLineWithCrLf)
{
    TStringList list;
    EXPECT_EQ(list.Text(), "");
    AddAll(list, {"a", "", "b\0c"s});
    EXPECT_EQ(list.Text(), "a\r\n\r\nb\0c\r\n"s);
}

// Saving writes CR LF after every line whatever breaks the file had, so a file without a final
// break gains one; the bytes inside lines pass through unchanged.
TEST_F(StringListFiles, LoadAndSaveRoundTripAwkwardBytes)
{
    struct Case {
        const char* name;
        std::string file;
        std::string saved;
    };
    const Case cases[] = {
        {"crlf", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"lf", "a\nb\n", "a\r\nb\r\n"},
        {"lone cr", "a\rb", "a\r\nb\r\n"},
        {"mixed", "a\r\nb\nc\rd\n\re", "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"},
        {"no final break", "last", "last\r\n"},
        {"empty", "", ""},
        {"only breaks", "\r\n\r\n", "\r\n\r\n"},
        {"nul", "a\0b\r\n\0\r\n"s, "a\0b\r\n\0\r\n"s},
        {"gbk", "\xC4\xE3\xBA\xC3\r\n\x81\x61", "\xC4\xE3\xBA\xC3\r\n\x81\x61\r\n"},
        {"lone lead at end", "abc\x81", "abc\x81\r\n"},
        {"high bytes", "\xFF\xFE\x80\r\n", "\xFF\xFE\x80\r\n"},
    };
    for (const Case& c : cases) {
        WriteRaw(Path("in"), c.file);
        TStringList list;
        list.LoadFromFile(Path("in"));
        list.SaveToFile(Path("out"));
        EXPECT_EQ(ReadRaw(Path("out")), c.saved) << c.name;

        // Once in the saved form, loading and saving again changes nothing.
        TStringList again;
        again.LoadFromFile(Path("out"));
        again.SaveToFile(Path("out2"));
        EXPECT_EQ(ReadRaw(Path("out2")), c.saved) << c.name;
    }
}

// A failed load raises EFOpenError before touching the list: lines, events and the update count
// are all unchanged.
TEST_F(StringListFiles, LoadFromAMissingFileChangesNothing)
{
    TStringList list;
    AddAll(list, {"keep", "these"});
    // Attached after the lines are added, so only the load's own events are counted.
    EventCounter events(list);
    EXPECT_THROW(list.LoadFromFile(Path("missing")), EFOpenError);
    EXPECT_EQ(LinesOf(list), (Lines{"keep", "these"}));
    EXPECT_EQ(events.m_changing, 0);
    EXPECT_EQ(events.m_change, 0);
    EXPECT_EQ(list.UpdateCount(), 0);
}

TEST_F(StringListFiles, SaveToAnImpossiblePathRaises)
{
    TStringList list;
    list.Add("x");
    // Both a missing folder and a directory as the target raise EFCreateError.
    EXPECT_THROW(list.SaveToFile(Path("no/such/folder/file")), EFCreateError);
    EXPECT_THROW(list.SaveToFile(m_temp.Dir()), EFCreateError);
}

// LoadFromFile hands the whole file to SetTextStr in one call, bytes unchanged, inside one
// bracket. Here the lone CR ends "three", and "\0four\x81" is the last line.
TEST_F(StringListFiles, LoadFromFileSetsTheRawBytesInOneCall)
{
    const std::string bytes = "one\r\ntwo\nthree\r\0four\x81"s;
    WriteRaw(Path("in"), bytes);
    Lines held{"stale"};
    ExternalLines lines(held);
    lines.LoadFromFile(Path("in"));
    EXPECT_EQ(lines.m_setTextCalls, 1);
    EXPECT_EQ(lines.m_lastText, bytes);
    EXPECT_EQ(held, (Lines{"one", "two", "three", "\0four\x81"s}));
    // The whole load is one update bracket.
    EXPECT_EQ(lines.m_updateStates, (std::vector<bool>{true, false}));

    // A failed load never reaches SetTextStr, so the count of calls stays at one.
    EXPECT_THROW(lines.LoadFromFile(Path("missing")), EFOpenError);
    EXPECT_EQ(lines.m_setTextCalls, 1);
}

// Add returns the new line's index, the base IndexOf compares without case and gives the first
// match, and SetStrings replaces a line in place.
TEST(StringList, BaseOperationsWorkThroughThePrimitives)
{
    Lines held;
    ExternalLines lines(held);
    EXPECT_EQ(lines.Add("Alpha"), 0);
    EXPECT_EQ(lines.Add("beta"), 1);
    EXPECT_EQ(lines.Add("alpha"), 2);
    // IndexOf of the base ignores case and gives the first.
    EXPECT_EQ(lines.IndexOf("ALPHA"), 0);
    EXPECT_EQ(lines.IndexOf("gamma"), -1);
    lines.SetStrings(1, "Beta");
    EXPECT_EQ(held, (Lines{"Alpha", "Beta", "alpha"}));
    EXPECT_EQ(lines.Text(), "Alpha\r\nBeta\r\nalpha\r\n");
    EXPECT_THROW(lines.SetStrings(3, "x"), EListError);

    TStringList copy;
    copy.Assign(&lines);
    EXPECT_EQ(LinesOf(copy), held);
    // Adding the list to itself takes the three lines it held before the call, giving six, all
    // inside one bracket.
    lines.AddStrings(lines);
    EXPECT_EQ(held.size(), 6u);
    EXPECT_EQ(lines.m_updateStates, (std::vector<bool>{true, false}));
}

// Each out-of-range index raises EListError whose message holds that index, and leaves the list as
// it was. Insert accepts the count itself, here 2, but not 3.
TEST(StringList, IndexErrors)
{
    TStringList list;
    AddAll(list, {"a", "b"});
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { list.Strings(-1); }, -1},
        {[&] { list.Strings(2); }, 2},
        {[&] { list.Delete(2); }, 2},
        {[&] { list.Delete(-1); }, -1},
        {[&] { list.Insert(3, "x"); }, 3},
        {[&] { list.Insert(-1, "x"); }, -1},
        {[&] { list.SetStrings(2, "x"); }, 2},
    };
    for (const auto& [operation, index] : cases) {
        try {
            operation();
            ADD_FAILURE() << "no exception for index " << index;
        } catch (const EListError& error) {
            EXPECT_EQ(error.Message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
    // Insert at the count appends; at 0 it prepends.
    list.Insert(2, "end");
    list.Insert(0, "start");
    EXPECT_EQ(LinesOf(list), (Lines{"start", "a", "b", "end"}));
}

// A sorted list compares without case, and under dupAccept a new line goes before the lines equal
// to it. After a, b and C, Add("B") meets the equal "b" at 1 and takes that place; the next "b"
// goes at 1 again, ahead of both.
TEST(StringList, SortedAddAcceptsDuplicatesBeforeTheirEquals)
{
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(TDuplicates::dupAccept);
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.Add("C"), 2);
    EXPECT_EQ(list.Add("B"), 1);   // before the equal "b"
    EXPECT_EQ(list.Add("b"), 1);   // before both
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b", "B", "b", "C"}));

    // Find reports whether the string is there and sets index to the first equal line, or else to
    // where it would go: "bb" at 4 before "C", "" at 0, and "z" at 5, the count.
    int index = -1;
    EXPECT_TRUE(list.Find("B", index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.IndexOf("b"), 1);
    EXPECT_TRUE(list.Find("c", index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(list.Find("bb", index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(list.Find("", index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(list.Find("z", index));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(list.IndexOf("z"), -1);
}

// Forty equal lines in mixed case lie between "0" and "z"; Find has to land on the first of them,
// index 1, not on whichever equal line the search meets first.
TEST(StringList, FindGivesTheFirstOfManyEquals)
{
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(TDuplicates::dupAccept);
    for (int i = 0; i < 40; ++i)
        list.Add(i % 3 == 0 ? "A" : "a");
    list.Add("0");
    list.Add("z");
    int index = -1;
    ASSERT_TRUE(list.Find("a", index));
    EXPECT_EQ(index, 1);
}

// dupIgnore, the default, makes Add of an equal line return the existing index, change nothing and
// fire nothing. dupError raises instead, also leaving the lines and events alone.
TEST(StringList, SortedAddWithoutDuplicates)
{
    TStringList list;
    list.SetSorted(true);
    AddAll(list, {"delta", "alpha", "charlie"});
    EventCounter events(list);

    EXPECT_EQ(list.Add("ALPHA"), 0);  // dupIgnore is the default
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], "alpha");
    EXPECT_EQ(events.m_change, 0);

    list.SetDuplicates(TDuplicates::dupError);
    try {
        list.Add("Charlie");
        FAIL() << "no exception";
    } catch (const EListError& error) {
        EXPECT_EQ(error.Message(), "String list does not allow duplicates");
    }
    EXPECT_EQ(LinesOf(list), (Lines{"alpha", "charlie", "delta"}));
    EXPECT_EQ(events.m_change, 0);
    EXPECT_EQ(list.Add("bravo"), 1);
    EXPECT_EQ(events.m_change, 1);
}

// SetSorted(true) sorts "b","a" into "a","b". After that Insert and SetStrings are refused, but
// Delete still works.
TEST(StringList, SortedListRefusesPositionalChanges)
{
    TStringList list;
    AddAll(list, {"b", "a"});
    list.SetSorted(true);
    EXPECT_THROW(list.Insert(0, "c"), EListError);
    try {
        list.SetStrings(0, "c");
        FAIL() << "no exception";
    } catch (const EListError& error) {
        EXPECT_EQ(error.Message(), "Operation not allowed on sorted list");
    }
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
    list.Delete(0);
    EXPECT_EQ(LinesOf(list), (Lines{"b"}));
}

// Sorting is stable: without case the equal "b","B","b" keep the order they were added in. With
// case, byte order puts uppercase first. Under dupIgnore "c" is then new and goes at 5, while "C"
// is a duplicate that returns 1. Going back to no case sorts stably again, so "C" stays ahead of
// "c".
TEST(StringList, SortingIsStableAndFollowsCaseSensitivity)
{
    TStringList list;
    AddAll(list, {"b", "C", "B", "a", "b"});
    EXPECT_EQ(list.IndexOf("B"), 0);  // unsorted: linear, without case
    list.SetSorted(true);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b", "B", "b", "C"}));

    list.SetCaseSensitive(true);
    EXPECT_EQ(LinesOf(list), (Lines{"B", "C", "a", "b", "b"}));
    // The first "b" in case order is at 3, and "A" is absent because case now counts.
    EXPECT_EQ(list.IndexOf("b"), 3);
    EXPECT_EQ(list.IndexOf("A"), -1);
    list.SetDuplicates(TDuplicates::dupIgnore);
    EXPECT_EQ(list.Add("c"), 5);
    EXPECT_EQ(list.Add("C"), 1);
    EXPECT_EQ(list.Count(), 6);

    list.SetCaseSensitive(false);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "B", "b", "b", "C", "c"}));
    EXPECT_EQ(list.IndexOf("A"), 0);
}

// Each operation fires exactly one OnChanging and one OnChange, even an empty bracket or nested
// brackets. A step that changes nothing fires nothing: the second Clear of an emptied list,
// assigning a list to itself, or a Delete that fails.
TEST(StringList, EveryChangeFiresOnce)
{
    struct Case {
        const char* name;
        std::function<void(TStringList&)> operation;
        int fired;
    };
    const Case cases[] = {
        {"Add", [](TStringList& l) { l.Add("x"); }, 1},
        {"Insert", [](TStringList& l) { l.Insert(1, "x"); }, 1},
        {"Delete", [](TStringList& l) { l.Delete(0); }, 1},
        {"Put", [](TStringList& l) { l.SetStrings(0, "x"); }, 1},
        {"Clear", [](TStringList& l) { l.Clear(); }, 1},
        {"Clear twice", [](TStringList& l) { l.Clear(); l.Clear(); }, 1},
        {"SetText", [](TStringList& l) { l.SetText("1\r\n2\r\n3\r\n"); }, 1},
        {"SetText empty", [](TStringList& l) { l.SetText(""); }, 1},
        {"Sort", [](TStringList& l) { l.Sort(); }, 1},
        {"SetSorted", [](TStringList& l) { l.SetSorted(true); }, 1},
        {"Assign", [](TStringList& l) {
             TStringList other;
             AddAll(other, {"p", "q"});
             l.Assign(&other);
         }, 1},
        {"Assign self", [](TStringList& l) { l.Assign(&l); }, 0},
        {"AddStrings", [](TStringList& l) {
             TStringList other;
             AddAll(other, {"p", "q", "r"});
             l.AddStrings(other);
         }, 1},
        {"empty bracket", [](TStringList& l) { l.BeginUpdate(); l.EndUpdate(); }, 1},
        {"nested brackets", [](TStringList& l) {
             l.BeginUpdate();
             l.Add("1");
             l.BeginUpdate();
             l.Delete(0);
             l.EndUpdate();
             l.Add("2");
             l.EndUpdate();
         }, 1},
        {"failed Delete", [](TStringList& l) { EXPECT_THROW(l.Delete(9), EListError); }, 0},
    };
    // Each list starts as "b","a", unsorted, so Sort and SetSorted really change it and the
    // positions used by Insert, Delete and SetStrings are valid.
    for (const Case& c : cases) {
        TStringList list;
        AddAll(list, {"b", "a"});
        EventCounter events(list);
        c.operation(list);
        EXPECT_EQ(events.m_change, c.fired) << c.name;
        EXPECT_EQ(events.m_changing, c.fired) << c.name;
        EXPECT_EQ(list.UpdateCount(), 0) << c.name;
    }
}

TEST(StringList, ClearOfAnEmptyListFiresNothing)
{
    TStringList list;
    EventCounter events(list);
    list.Clear();
    EXPECT_EQ(events.m_change, 0);
    EXPECT_EQ(events.m_changing, 0);
}

// OnChanging fires when the outer bracket opens, and OnChange waits for the outer close. An extra
// EndUpdate is ignored, so later changes fire normally again.
TEST(StringList, EventsInsideABracketWaitForItsClose)
{
    TStringList list;
    EventCounter events(list);
    list.BeginUpdate();
    EXPECT_EQ(events.m_changing, 1);
    list.BeginUpdate();
    AddAll(list, {"a", "b"});
    list.EndUpdate();
    EXPECT_EQ(events.m_change, 0);
    list.EndUpdate();
    EXPECT_EQ(events.m_change, 1);
    EXPECT_EQ(events.m_changing, 1);
    // An unmatched close is ignored rather than leaving the count below zero.
    list.EndUpdate();
    EXPECT_EQ(list.UpdateCount(), 0);
    list.Add("c");
    EXPECT_EQ(events.m_change, 2);
}

TEST(StringList, SelfAssignmentKeepsTheLines)
{
    TStringList list;
    AddAll(list, {"a", "b"});
    list.Assign(&list);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
    // Adding the list to itself appends a copy of its two lines once.
    list.AddStrings(list);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b", "a", "b"}));
}

// Assigning from an unrelated TPersistent raises EConvertError naming the local class by its
// ClassName. A null source raises too, and the list keeps its line.
TEST(StringList, AssignFromOtherKindsRaises)
{
    class Other : public TPersistent {};
    TStringList list;
    list.Add("kept");
    Other other;
    try {
        list.Assign(&other);
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "Cannot assign a Other to a TStringList");
    }
    EXPECT_THROW(list.Assign(nullptr), EConvertError);
    EXPECT_EQ(LinesOf(list), (Lines{"kept"}));
}

// The target keeps Sorted and the default dupIgnore through Assign, so the copied lines come in
// sorted, "B" is dropped as equal to "b", and "stale" is gone.
TEST(StringList, AssignIntoASortedListSortsTheLines)
{
    TStringList source;
    AddAll(source, {"b", "a", "B"});
    TStringList target;
    target.SetSorted(true);
    target.Add("stale");
    target.Assign(&source);
    EXPECT_EQ(LinesOf(target), (Lines{"a", "b"}));
}

// When OnChange throws, the change itself is already done and the update count is back to zero;
// the exception reaches the caller. Each of SetText, Add and Assign calls the handler once, three
// calls in all.
TEST(StringList, AThrowingHandlerLeavesNoBracketOpen)
{
    TStringList list;
    int calls = 0;
    list.OnChange = [&calls](TObject*) {
        ++calls;
        throw std::runtime_error("handler");
    };
    EXPECT_THROW(list.SetText("a\r\nb"), std::runtime_error);
    EXPECT_EQ(list.UpdateCount(), 0);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));

    EXPECT_THROW(list.Add("c"), std::runtime_error);
    EXPECT_EQ(list.Count(), 3);

    TStringList source;
    source.Add("s");
    EXPECT_THROW(list.Assign(&source), std::runtime_error);
    EXPECT_EQ(list.UpdateCount(), 0);
    EXPECT_EQ(calls, 3);

    // OnChanging throwing as the bracket opens leaves none open either.
    list.OnChange = nullptr;
    // A throwing OnChanging as a bracket opens also leaves no bracket open.
    list.OnChanging = [](TObject*) { throw std::runtime_error("changing"); };
    EXPECT_THROW(list.BeginUpdate(), std::runtime_error);
    EXPECT_EQ(list.UpdateCount(), 0);

    list.OnChanging = nullptr;
    int later = 0;
    list.OnChange = [&later](TObject*) { ++later; };
    list.Add("d");
    EXPECT_EQ(later, 1);
    EXPECT_EQ(LinesOf(list), (Lines{"s", "d"}));
}

// A sorted list under dupError is fed "A" after "a", which raises inside SetText's bracket.
// Closing the bracket still fires OnChange once, its throw is dropped so EListError reaches the
// caller, and the lines added before the failure stay.
TEST(StringList, AFailureInsideABracketStillClosesIt)
{
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(TDuplicates::dupError);
    int calls = 0;
    list.OnChange = [&calls](TObject*) {
        ++calls;
        throw std::runtime_error("handler");
    };
    // The duplicate raises inside SetText's bracket; closing it fires the handler, which
    // throws too. The first error is the one the caller sees.
    EXPECT_THROW(list.SetText("a\r\nb\r\nA\r\n"), EListError);
    EXPECT_EQ(list.UpdateCount(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
}

}  // namespace
