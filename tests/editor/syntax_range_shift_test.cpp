// Linked syntax ranges follow the edits lazily; held here against twin ranges of the same
// container that every edit moves at once.
#include "tests/editor/TestSourceEdit.h"

#include "editor/MemoComponentUnit/MCRanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A source edit whose parse leaves the list alone, so that only the edits move the ranges a
// test makes by hand; it can look at them at the moment TextReplaced comes.
class HandMadeEdit : public TestSourceEdit {
public:
    void ParseRegion(TCustomRange*) override {}
    std::function<void()> onTextReplaced;

protected:
    void TextReplaced(int pos, int oldLen, int newLen) override
    {
        if (onTextReplaced)
            onTextReplaced();
        TestSourceEdit::TextReplaced(pos, oldLen, newLen);
    }
};

class NumberedRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;
    TFont* GetFont() const override { return nullptr; }
    std::size_t id = 0;
};

// Replaces Count characters at Pos through a cursor of no container.
void ReplaceAt(TSourceEdit& edit, int pos, int count, const std::string& text)
{
    TMCRange span;
    span.SetMemo(&edit);
    span.SetRStart(pos);
    span.SetRLength(count);
    span.SetText(text);
}

// Hand-made syntax ranges, each with a TMCRange twin in the walked list of the same container.
class TwinnedRanges {
public:
    explicit TwinnedRanges(HandMadeEdit& edit) : m_edit(edit) {}

    NumberedRange* Add(int start, int end, TSyntaxRange* before = nullptr)
    {
        auto* range = CreateSyntaxRange<NumberedRange>(before, &m_edit);
        range->SetRStart(start);
        range->SetREnd(end);
        range->id = m_twins.size();
        auto* twin = new TMCRange(m_edit.Ranges());
        twin->SetRStart(start);
        twin->SetREnd(end);
        const std::size_t id = range->id;
        twin->OnOverwrite = [this, id](TObject*) {
            delete m_twins[id];
            m_twins[id] = nullptr;
        };
        m_twins.push_back(twin);
        return range;
    }

    void Free(NumberedRange* range)
    {
        delete m_twins[range->id];
        m_twins[range->id] = nullptr;
        delete range;
    }

    // Empty when the list and the twins agree: the same survivors with the same bounds, in
    // text order, all owned and counted by the container, and none of them walked.
    std::string Mismatch() const
    {
        std::ostringstream out;
        std::size_t linked = 0;
        int lastStart = 0;
        int lastEnd = -1;
        for (TSyntaxRange* r = m_edit.FirstRange(); r; r = r->Next(), ++linked) {
            const auto* range = static_cast<const NumberedRange*>(r);
            const TMCRange* twin = m_twins.at(range->id);
            if (!twin) {
                out << "range " << range->id << " lives, its twin was swallowed";
                return out.str();
            }
            if (range->RStart() != twin->RStart() || range->REnd() != twin->REnd()) {
                out << "range " << range->id << " is [" << range->RStart() << ".." << range->REnd() << "], its twin ["
                    << twin->RStart() << ".." << twin->REnd() << "]";
                return out.str();
            }
            if (range->RStart() < lastStart || range->REnd() < lastEnd) {
                out << "range " << range->id << " is out of text order";
                return out.str();
            }
            lastStart = range->RStart();
            lastEnd = range->REnd();
        }
        const auto twins = static_cast<std::size_t>(std::count_if(m_twins.begin(), m_twins.end(), [](auto* t) { return t; }));
        if (twins != linked)
            out << linked << " ranges linked, " << twins << " twins left";
        // The viewport and the selection, the twins, the syntax ranges.
        else if (m_edit.Ranges()->Count() != static_cast<int>(2 + 2 * linked))
            out << "the container counts " << m_edit.Ranges()->Count();
        else if (m_edit.Ranges()->ItemList().Count() != static_cast<int>(2 + linked))
            out << "the container walks " << m_edit.Ranges()->ItemList().Count();
        return out.str();
    }

    std::size_t Made() const { return m_twins.size(); }

private:
    HandMadeEdit& m_edit;
    std::vector<TMCRange*> m_twins;
};

// The lookups as a walk from the first range gives them.
TSyntaxRange* FirstEndingAtOrAfter(const TSourceEdit& edit, int pos)
{
    TSyntaxRange* range = edit.FirstRange();
    while (range && range->REnd() < pos)
        range = range->Next();
    return range;
}

TSyntaxRange* NthRange(const TSourceEdit& edit, int n)
{
    TSyntaxRange* range = edit.FirstRange();
    while (range && n-- > 0)
        range = range->Next();
    return range;
}

int LinkedCount(const TSourceEdit& edit)
{
    int count = 0;
    for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next())
        ++count;
    return count;
}

class RandomEdits {
public:
    RandomEdits(HandMadeEdit& edit, TwinnedRanges& ranges, unsigned seed) : m_edit(edit), m_ranges(ranges), m_rng(seed) {}

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    std::string Text(int length)
    {
        static const char letters[] = "ab(c) x\r\n";
        std::string text;
        for (int i = 0; i < length; ++i)
            text += letters[Uniform(0, static_cast<int>(sizeof letters) - 2)];
        return text;
    }

    // Ranges of one to eight characters, some empty, some with gaps between them, a few
    // overlapping the one before; starts and ends never decrease along the list.
    void Fill(int length)
    {
        m_edit.SetText(Text(length));
        m_edit.ClearUndo();
        int lastEnd = 0;
        for (int pos = 1; pos <= m_edit.TextLength();) {
            const int size = Chance(5) ? 0 : Uniform(1, 8);
            const int end = std::max(std::min(pos + size - 1, m_edit.TextLength()), lastEnd);
            m_ranges.Add(pos, end);
            lastEnd = end;
            if (end > pos && Chance(5))
                pos = Uniform(pos + 1, end);
            else
                pos = end + 1 + (Chance(20) ? Uniform(1, 3) : 0);
        }
    }

    // Mostly near the previous edit, sometimes anywhere; the text stays between about 300
    // and 3000 characters.
    void Edit()
    {
        const int length = m_edit.TextLength();
        m_pos = Chance(75) ? std::clamp(m_pos + Uniform(-12, 12), 1, length + 1) : Uniform(1, length + 1);
        const int grow = length < 300 ? 80 : length > 3000 ? 20 : 50;
        if (Chance(grow)) {
            ReplaceAt(m_edit, m_pos, 0, Text(Uniform(1, 6)));
            return;
        }
        // Long deletions swallow several ranges at once.
        const int count = Chance(10) ? Uniform(10, 60) : Uniform(1, 4);
        ReplaceAt(m_edit, m_pos, count, Chance(50) ? std::string() : Text(Uniform(1, 6)));
    }

    // Links new ranges into gaps, or frees a range, at random places of the list; the list
    // keeps a few hundred ranges.
    void Restructure()
    {
        for (int attempt = 0; attempt < 4; ++attempt) {
            const int linked = LinkedCount(m_edit);
            if (linked == 0) {
                if (m_edit.TextLength() > 0)
                    m_ranges.Add(1, std::min(3, m_edit.TextLength()));
                continue;
            }
            auto* range = static_cast<NumberedRange*>(NthRange(m_edit, Uniform(0, linked - 1)));
            if (linked > 250 && Chance(50)) {
                m_ranges.Free(range);
                continue;
            }
            // The first gap from there on.
            while (range->Next() && range->Prev() && range->Prev()->REnd() + 1 >= range->RStart())
                range = static_cast<NumberedRange*>(range->Next());
            const int gapStart = range->Prev() ? range->Prev()->REnd() + 1 : 1;
            if (gapStart < range->RStart())
                m_ranges.Add(gapStart, std::min(gapStart + Uniform(0, 7), range->RStart() - 1), range);
            else if (!range->Next() && range->REnd() < m_edit.TextLength())
                m_ranges.Add(range->REnd() + 1, m_edit.TextLength());
        }
    }

    // A lookup at a random place, with no hint and with a random one.
    std::string LookupMismatch()
    {
        const int pos = Uniform(0, m_edit.TextLength() + 1);
        TSyntaxRange* expected = FirstEndingAtOrAfter(m_edit, pos);
        if (m_edit.RangeAt(pos) != expected)
            return "RangeAt(" + std::to_string(pos) + ")";
        const int linked = LinkedCount(m_edit);
        TSyntaxRange* hint = linked ? NthRange(m_edit, Uniform(0, linked - 1)) : nullptr;
        if (m_edit.RangeAtFrom(pos, hint) != expected)
            return "RangeAtFrom(" + std::to_string(pos) + ")";
        return {};
    }

private:
    HandMadeEdit& m_edit;
    TwinnedRanges& m_ranges;
    std::mt19937 m_rng;
    int m_pos = 1;
};

class LazyShift : public testing::TestWithParam<unsigned> {};

TEST_P(LazyShift, LinkedRangesEndEveryEditWhereTheRuleMovesTheirTwins)
{
    HandMadeEdit edit;
    MemoTestSeam::SetView(edit, 10, 40);
    TwinnedRanges ranges(edit);
    RandomEdits random(edit, ranges, GetParam());
    random.Fill(1500);
    ASSERT_EQ(ranges.Mismatch(), "");
    // The ranges have moved and the swallowed ones are gone by the time TextReplaced comes.
    std::string atTextReplaced;
    edit.onTextReplaced = [&] {
        if (atTextReplaced.empty())
            atTextReplaced = ranges.Mismatch();
    };
    for (int i = 0; i < 2000; ++i) {
        if (i % 3 == 0)
            random.Restructure();
        if (i % 97 == 96)
            edit.Undo();
        else
            random.Edit();
        ASSERT_EQ(atTextReplaced, "") << "at TextReplaced of edit " << i;
        ASSERT_EQ(ranges.Mismatch(), "") << "after edit " << i;
        ASSERT_EQ(random.LookupMismatch(), "") << "after edit " << i;
    }
    EXPECT_GT(ranges.Made(), 200u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LazyShift, testing::Values(1u, 2u, 3u, 4u, 5u));

TEST(LazyShift, ASyntaxRangeReplacedThroughItselfCoversTheNewTextOnce)
{
    HandMadeEdit edit;
    StartEdit(edit, "aaaa bbbb cccc dddd", CaretAt(1));
    TwinnedRanges ranges(edit);
    ranges.Add(1, 4);
    NumberedRange* b = ranges.Add(6, 9);
    NumberedRange* c = ranges.Add(11, 14);
    // A pending shift that covers the replaced range: it and every range after it lag.
    ReplaceAt(edit, 1, 0, "xx");
    ASSERT_EQ(b->RStart(), 8);
    b->SetText("BBBBBB");
    EXPECT_EQ(b->RStart(), 8);
    EXPECT_EQ(b->REnd(), 13);
    EXPECT_EQ(c->RStart(), 15);
    EXPECT_EQ(c->REnd(), 18);
    EXPECT_EQ(edit.TextSpan(8, 6), "BBBBBB");
}

// The same writes on a syntax range that lags behind a pending shift and on a plain range
// give the same bounds and the same OnChange calls.
struct WriteCase {
    const char* Name;
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.Name; }
    std::function<void(TCustomRange&)> Write;
    int Start;
    int End;
    int Changes;
};

class LaggingWriters : public testing::TestWithParam<WriteCase> {};

TEST_P(LaggingWriters, ClampAndTellAsAPlainRangeDoes)
{
    HandMadeEdit edit;
    StartEdit(edit, "abcdefgh0123456789", CaretAt(1));
    TwinnedRanges ranges(edit);
    ranges.Add(1, 1);
    NumberedRange* lagging = ranges.Add(11, 12);
    ranges.Add(14, 15);
    // Eight characters out: the pending shift is -8, and the range lags behind it.
    ReplaceAt(edit, 1, 8, "");
    ASSERT_EQ(lagging->RStart(), 3);
    ASSERT_EQ(edit.TextLength(), 10);
    TMCRange plain(edit.Ranges());
    plain.SetRStart(3);
    plain.SetREnd(4);
    int laggingChanges = 0;
    int plainChanges = 0;
    lagging->OnChange = [&](TObject*) { ++laggingChanges; };
    plain.OnChange = [&](TObject*) { ++plainChanges; };

    const WriteCase& c = GetParam();
    c.Write(*lagging);
    c.Write(plain);
    EXPECT_EQ(lagging->RStart(), c.Start);
    EXPECT_EQ(lagging->REnd(), c.End);
    EXPECT_EQ(plain.RStart(), c.Start);
    EXPECT_EQ(plain.REnd(), c.End);
    EXPECT_EQ(laggingChanges, c.Changes);
    EXPECT_EQ(plainChanges, c.Changes);
}

INSTANTIATE_TEST_SUITE_P(
    SyntaxRange, LaggingWriters,
    testing::Values(WriteCase{"StartBelowOne", [](TCustomRange& r) { r.SetRStart(0); }, 1, 4, 1},
                    WriteCase{"StartPastTheText", [](TCustomRange& r) { r.SetRStart(15); }, 11, 10, 1},
                    WriteCase{"EndPastTheText", [](TCustomRange& r) { r.SetREnd(20); }, 3, 10, 1},
                    WriteCase{"EndBeforeTheStart", [](TCustomRange& r) { r.SetREnd(1); }, 3, 2, 1},
                    WriteCase{"NegativeLength", [](TCustomRange& r) { r.SetRLength(-3); }, 3, 2, 1},
                    WriteCase{"StartThenLength",
                              [](TCustomRange& r) {
                                  r.SetRStart(5);
                                  r.SetRLength(3);
                              },
                              5, 7, 2},
                    WriteCase{"InsideAnUpdate",
                              [](TCustomRange& r) {
                                  r.BeginUpdate();
                                  r.SetRStart(2);
                                  r.SetREnd(8);
                                  r.EndUpdate();
                              },
                              2, 8, 1}),
    [](const testing::TestParamInfo<WriteCase>& row) { return std::string(row.param.Name); });

TEST(LazyShift, ARangeLinkedIntoTheLaggingTailKeepsTheBoundsItIsGiven)
{
    HandMadeEdit edit;
    StartEdit(edit, "0123456789abcdef", CaretAt(1));
    TwinnedRanges ranges(edit);
    NumberedRange* a = ranges.Add(1, 2);
    NumberedRange* b = ranges.Add(5, 6);
    NumberedRange* c = ranges.Add(9, 10);
    ReplaceAt(edit, 1, 0, "+");
    // In front of the first lagging range, inside the tail, and at its end.
    ranges.Add(4, 5, b);
    ranges.Add(8, 9, c);
    ranges.Add(13, 14);
    EXPECT_EQ(ranges.Mismatch(), "");
    ReplaceAt(edit, 3, 0, "++");
    EXPECT_EQ(ranges.Mismatch(), "");
    EXPECT_EQ(a->REnd(), 5);
    EXPECT_EQ(b->RStart(), 8);
}

} // namespace
