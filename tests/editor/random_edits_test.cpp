// Random edits held against a slow model: the text, the line index, the widest line, the
// registered ranges and the undo records after every replacement; undo all and redo all
// back through every recorded text; and the change events of single and grouped edits.
#include "tests/editor/ModelOracle.h"
#include "tests/editor/TestMemo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Pieces of text that the edits are made of: the line breaks in every form, blanks, plain
// letters, double-byte characters, lone high bytes and high bytes right before a break.
class TextMaker {
public:
    explicit TextMaker(std::mt19937& rng) : m_rng(rng) {}

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }

    std::string Piece()
    {
        switch (Int(0, 13)) {
        case 0:
            return "\r";
        case 1:
            return "\n";
        case 2:
            return "\r\n";
        case 3:
            return "\n\r";
        case 4:
            return "\t";
        case 5:
            return " ";
        case 6:
            return Pair();
        case 7:
            // A lone lead byte, or a trail byte that no lead byte precedes.
            return std::string(1, static_cast<char>(Int(0x80, 0xFF)));
        case 8:
            return std::string(1, static_cast<char>(Int(0x81, 0xFE))) + (Chance(50) ? "\r" : "\n");
        case 9:
            return std::string(1, '\0');
        default: {
            std::string word;
            for (int n = Int(1, 8); n > 0; --n)
                word += static_cast<char>('a' + Int(0, 25));
            return word;
        }
        }
    }

    std::string Pair()
    {
        int trail = Int(0x40, 0xFD);
        if (trail >= 0x7F)
            ++trail;
        return {static_cast<char>(Int(0x81, 0xFE)), static_cast<char>(trail)};
    }

    std::string Text(int maxPieces)
    {
        std::string s;
        for (int n = Int(1, maxPieces); n > 0; --n)
            s += Piece();
        return s;
    }

    // What a replacement inserts: mostly short, sometimes nothing, sometimes many lines.
    std::string Insertion()
    {
        if (Chance(20))
            return {};
        if (Chance(10))
            return Text(60);
        return Text(6);
    }

private:
    std::mt19937& m_rng;
};

// The bounds handed to a range's writers before its text is replaced, picked to reach the
// awkward places: line breaks, the middle of a CR LF, the whole text, out-of-range values.
struct Bounds {
    int start;
    int end;
};

Bounds PickBounds(TextMaker& maker, const std::string& text)
{
    const int length = static_cast<int>(text.size());
    std::vector<int> crs;
    for (int i = 0; i + 1 < length; ++i) {
        if (text[i] == '\r')
            crs.push_back(i + 1);
    }
    const auto someCr = [&] { return crs[maker.Int(0, static_cast<int>(crs.size()) - 1)]; };
    const int a = maker.Int(1, length + 1);
    const int kind = maker.Int(0, 99);
    if (kind < 20)
        return {a, a - 1};
    if (kind < 22)
        return {1, length};
    if (!crs.empty() && kind < 62) {
        const int cr = someCr();
        if (kind < 32)
            return {cr + 1, cr};  // into the middle of a CR LF
        if (kind < 42)
            return {cr + 1, cr + maker.Int(-1, 6)};  // from the LF of a break on
        if (kind < 52)
            return {cr - maker.Int(0, 6), cr};  // up to the CR of a break
        return {cr - maker.Int(0, 4), cr + maker.Int(0, 30)};  // over line breaks
    }
    if (kind < 66)
        return {maker.Int(-3, 1), maker.Int(0, length / 4)};
    if (kind < 70)
        return {maker.Int(length - 2, length + 4), maker.Int(length - 4, length + 8)};
    // Long spans while the text is long, so that it does not keep growing.
    const int reach = length > 2000 ? 300 : 12;
    return {a, a + maker.Int(-1, reach)};
}

// A registered range and its model; some free themselves when overwritten, as syntax
// ranges do, and are then made anew.
struct Tracked {
    TMCRange* range = nullptr;
    model::Range bounds;
    bool freesItself = false;
    int overwritten = 0;
    int expectedOverwritten = 0;
};

class RandomEdits : public ::testing::TestWithParam<int> {
protected:
    static constexpr int RangeCount = 30;

    void SetUp() override
    {
        memo.SetTabSize(GetParam());
        maxWidth.Measure(text, GetParam());
        tracked.resize(RangeCount);
        for (int i = 0; i < RangeCount; ++i) {
            tracked[i].freesItself = i % 6 == 5;
            MakeRange(i);
        }
    }

    void MakeRange(int i)
    {
        Tracked& t = tracked[i];
        t.range = new TMCRange(memo.Ranges());
        t.bounds = {};
        if (t.freesItself) {
            std::vector<Tracked>* all = &tracked;
            t.range->OnOverwrite = [all, i](TObject* sender) {
                ++(*all)[i].overwritten;
                (*all)[i].range = nullptr;
                delete static_cast<TCustomRange*>(sender);
            };
        } else {
            t.range->OnOverwrite = [&t](TObject*) { ++t.overwritten; };
        }
        Place(i);
    }

    // New random bounds through the writers, which clamp them.
    void Place(int i)
    {
        Tracked& t = tracked[i];
        const int length = static_cast<int>(text.size());
        const int start = maker.Int(-2, length + 3);
        const int end = start + maker.Int(-3, 40);
        t.range->SetRStart(start);
        t.range->SetREnd(end);
        t.bounds.SetStart(start, length);
        t.bounds.SetEnd(end, length);
    }

    std::string Describe(int step, const char* via, Bounds bounds, model::Span span, const std::string& s,
                         std::size_t length) const
    {
        std::ostringstream out;
        out << "tab size " << GetParam() << ", seed " << Seed() << ", step " << step << ": bounds [" << bounds.start
            << ".." << bounds.end << "] via " << via << ", span [" << span.a << ".." << span.b << "] of "
            << length << ", by \"" << model::Escape(s) << "\"";
        return out.str();
    }

    unsigned Seed() const { return 1000u + static_cast<unsigned>(GetParam()); }

    // One random replacement, through a range of no container, a registered range or the
    // selection; the model follows it.
    std::string Step(int step)
    {
        const Bounds bounds = PickBounds(maker, text);
        const std::string s = maker.Insertion();
        const int length = static_cast<int>(text.size());
        const int via = maker.Int(0, 9);

        model::Range chosen;
        chosen.SetStart(bounds.start, length);
        chosen.SetEnd(bounds.end, length);
        model::Span span = model::SpanOf(text, chosen.s, chosen.e);
        const std::string stored = Stored(s);
        int d = static_cast<int>(stored.size()) - (span.b - span.a + 1);

        // Ranges that free themselves are gone once the memo is done; the model moves them
        // all, since every range is alive before the edit.
        int replacedIndex = -1;
        const char* how = "a free range";
        if (via < 6) {
            TMCRange free;
            free.SetMemo(&memo);
            free.SetRStart(bounds.start);
            free.SetREnd(bounds.end);
            free.SetText(s);
        } else if (via < 8) {
            replacedIndex = maker.Int(0, RangeCount - 1);
            if (!tracked[replacedIndex].range)
                MakeRange(replacedIndex);
            Tracked& t = tracked[replacedIndex];
            t.range->SetRStart(bounds.start);
            t.range->SetREnd(bounds.end);
            t.bounds = chosen;
            how = "a registered range";
            t.range->SetText(s);
        } else {
            TSelectionRange* sel = memo.Selection();
            RangeUpdate update(*sel);
            sel->SetRStart(bounds.start);
            sel->SetREnd(bounds.end);
            const int leftStart = selection.s;
            update.Commit();
            selection = chosen;
            // The start may have left a line whose blanks go first, moving the selection.
            if (LeaveLine(leftStart)) {
                span = model::SpanOf(text, selection.s, selection.e);
                d = static_cast<int>(stored.size()) - (span.b - span.a + 1);
            }
            how = "the selection";
            sel->SetText(s);
        }

        maxWidth.Replace(text, span, stored, GetParam());
        const std::string before = text;
        text.replace(span.a - 1, span.b - span.a + 1, stored);

        for (int i = 0; i < RangeCount; ++i) {
            if (i == replacedIndex)
                continue;
            if (model::Adjust(tracked[i].bounds, span.a, span.b, d))
                ++tracked[i].expectedOverwritten;
        }
        const int newEnd = span.a + static_cast<int>(stored.size()) - 1;
        if (replacedIndex >= 0)
            tracked[replacedIndex].bounds = {span.a, newEnd};
        if (via >= 8) {
            selection = {newEnd + 1, newEnd};
            backwards = false;
        } else {
            model::Adjust(selection, span.a, span.b, d);
        }
        emptyLine = false;

        lastDescription = Describe(step, how, bounds, span, s, before.size());
        return before;
    }

    std::string Stored(const std::string& s) const
    {
        const std::string stored = model::NormalizeBreaks(s);
        return stripping ? model::StripBlanksBeforeBreaks(stored) : stored;
    }

    // The model follows a replacement of Span by Stored (already in its stored form) that
    // moves every registered range, the selection and Extra.
    void Follow(model::Span span, const std::string& stored, model::Range* extra = nullptr)
    {
        const int d = static_cast<int>(stored.size()) - (span.b - span.a + 1);
        maxWidth.Replace(text, span, stored, GetParam());
        text.replace(span.a - 1, span.b - span.a + 1, stored);
        for (Tracked& t : tracked) {
            if (model::Adjust(t.bounds, span.a, span.b, d))
                ++t.expectedOverwritten;
        }
        model::Adjust(selection, span.a, span.b, d);
        if (extra)
            model::Adjust(*extra, span.a, span.b, d);
    }

    // The selection's start moved from LeftStart: with stripping on and the start on another
    // line now, the line it left loses its trailing blanks. Gives whether it lost any.
    bool LeaveLine(int leftStart, model::Range* extra = nullptr)
    {
        if (!stripping)
            return false;
        const std::vector<int> starts = model::LineStarts(text);
        const int line = model::LineOf(starts, leftStart);
        if (model::LineOf(starts, selection.s) == line)
            return false;
        const int end = model::LineEnd(text, starts, line);
        int first = end + 1;
        while (first > starts[line - 1] && (text[first - 2] == ' ' || text[first - 2] == '\t'))
            --first;
        if (first > end)
            return false;
        Follow({first, end}, "", extra);
        return true;
    }

    // Now and then an argument at an end of the int range.
    int Argument(int lo, int hi)
    {
        if (maker.Chance(4))
            return maker.Chance(50) ? INT_MIN : INT_MAX;
        return maker.Int(lo, hi);
    }

    // The offset of the line break (or the text's end) of a random line.
    int SomeLineEnd()
    {
        const std::vector<int> starts = model::LineStarts(text);
        return model::LineEnd(text, starts, maker.Int(1, static_cast<int>(starts.size()))) + 1;
    }

    // Blanks put at the end of a line by code: they stay until the selection's start leaves
    // that line.
    void BlanksStep(int step)
    {
        const int p = SomeLineEnd();
        lastDescription = "step " + std::to_string(step) + ": blanks at " + std::to_string(p);
        memo.Replace(p, p - 1, " \t");
        Follow({p, p - 1}, " \t");
        emptyLine = false;
    }

    // The caret set through SetSelStart or SetCaret: one change of the selection.
    void CaretStep(int step)
    {
        const int length = static_cast<int>(text.size());
        const int p = Argument(-2, length + 3);
        const bool viaSelStart = maker.Chance(50);
        lastDescription = "step " + std::to_string(step) + ": caret " + std::to_string(p) +
                          (viaSelStart ? " through SelStart" : "");
        const int leftStart = selection.s;
        if (viaSelStart)
            memo.SetSelStart(p);
        else
            memo.Selection()->SetCaret(p);
        const long long at = viaSelStart ? static_cast<long long>(p) + 1 : p;
        selection.s = static_cast<int>(std::clamp<long long>(at, 1, length + 1));
        selection.e = selection.s - 1;
        backwards = false;
        LeaveLine(leftStart);
    }

    // A mouse or Shift gesture: a few ExtendTo, often across the anchor and back.
    void ExtendStep(int step)
    {
        for (int n = maker.Int(1, 3); n > 0 && !::testing::Test::HasFailure(); --n) {
            ExtendOnce(step);
            Check(text);
        }
    }

    // ExtendTo: each write its own change; a crossing of the anchor collapses onto it first,
    // and the end then lands where P stands after any strip that collapse made.
    void ExtendOnce(int step)
    {
        const int length = static_cast<int>(text.size());
        const int p = maker.Chance(60) ? SomeLineEnd() + maker.Int(-3, 3) : Argument(-2, length + 3);
        lastDescription = "step " + std::to_string(step) + ": extend [" +
                          std::to_string(selection.s) + ".." + std::to_string(selection.e) +
                          (backwards ? "] backwards" : "]") + " to " + std::to_string(p);
        memo.Selection()->ExtendTo(p);
        const int leftStart = selection.s;
        if (backwards && p <= selection.e) {
            selection.SetStart(p, length);
            LeaveLine(leftStart);
        } else if (backwards) {
            model::Range target;
            target.SetStart(p, length);
            target.SetEnd(target.s - 1, length);
            backwards = false;
            selection.SetStart(selection.e + 1, length);
            LeaveLine(leftStart, &target);
            selection.SetEnd(target.s - 1, static_cast<int>(text.size()));
        } else if (p >= selection.s) {
            selection.SetEnd(p - 1, length);
        } else {
            backwards = true;
            selection.SetEnd(selection.s - 1, length);
            selection.SetStart(p, length);
            LeaveLine(leftStart);
        }
    }

    // The lines of the model as a string list: an empty text has none, unless an empty one
    // was added to it and the text has not changed since.
    int LineCountOfList() const
    {
        return text.empty() ? (emptyLine ? 1 : 0) : static_cast<int>(model::LineStarts(text).size());
    }

    // Add, Insert, Put or Delete of a line that ends in no blank: the list gains, changes or
    // loses exactly that line, and the text follows as the replacement the list implies.
    void LinesStep(int step)
    {
        const int count = LineCountOfList();
        const int index = maker.Chance(30) ? count : Argument(-2, count + 1);
        std::string line;
        if (!maker.Chance(35))
            line = maker.Chance(30) ? "a\tb c" : std::string(1, static_cast<char>('a' + maker.Int(0, 25)));
        const int op = maker.Int(0, 3);
        static const char* const names[] = {"add", "insert", "put", "delete"};
        lastDescription = "step " + std::to_string(step) + ": lines " + names[op] + " " + std::to_string(index) +
                          " \"" + line + "\" of " + std::to_string(count);
        const std::vector<int> starts = model::LineStarts(text);
        const int length = static_cast<int>(text.size());
        const int at = std::clamp(index, 0, count);
        const bool inList = index >= 0 && index < count;
        int expected = count;
        if (op <= 1) {
            if (op == 0)
                memo.Lines()->Add(line);
            else
                memo.Lines()->Insert(index, line);
            const int k = op == 0 ? count : at;
            if (count == 0)
                Follow({1, length}, line);
            else if (k < count)
                Follow({starts[k], starts[k] - 1}, line + "\r\n");
            else
                Follow({length + 1, length}, "\r\n" + line);
            expected = count + 1;
            EXPECT_EQ(memo.Lines()->Strings(k), line) << lastDescription;
        } else if (op == 2) {
            memo.Lines()->SetStrings(index, line);
            if (inList && !text.empty())
                Follow({starts[index], model::LineEnd(text, starts, index + 1)}, line);
            else if (index < 0 || inList)
                Follow({1, 0}, line);  // before the text, or over the one empty line
            else
                Follow({length + 1, length}, line);
            expected = count == 0 ? (text.empty() ? 0 : 1) : count;
            if (inList) {
                EXPECT_EQ(memo.Lines()->Strings(index), line) << lastDescription;
            }
        } else {
            memo.Lines()->Delete(index);
            if (inList && !text.empty()) {
                if (index < count - 1)
                    Follow({starts[index], starts[index + 1] - 1}, "");
                else if (count == 1)
                    Follow({1, length}, "");
                else
                    Follow({starts[index] - 2, length}, "");
            }
            expected = inList ? count - 1 : count;
        }
        emptyLine = text.empty() && expected > 0;
        EXPECT_EQ(memo.Lines()->Count(), expected) << lastDescription;
    }

    void Check(const std::string& before)
    {
        SCOPED_TRACE(lastDescription);
        if (memo.Text() != text) {
            std::size_t at = 0;
            while (at < text.size() && at < memo.Text().size() && text[at] == memo.Text()[at])
                ++at;
            ADD_FAILURE() << "texts differ from offset " << at + 1 << "; memo length " << memo.Text().size()
                          << ", model length " << text.size();
        }
        EXPECT_EQ(memo.TextLength(), static_cast<int>(text.size()));
        EXPECT_EQ(memo.LineStarts().Items(), model::LineStarts(text));
        EXPECT_EQ(memo.MaxLineWidth(), maxWidth.Value()) << "widest line now " << model::WidestLine(text, GetParam());
        EXPECT_EQ(memo.Selection()->RStart(), selection.s);
        EXPECT_EQ(memo.Selection()->REnd(), selection.e);
        for (int i = 0; i < RangeCount; ++i) {
            Tracked& t = tracked[i];
            EXPECT_EQ(t.overwritten, t.expectedOverwritten) << "range " << i;
            if (!t.range)
                continue;
            EXPECT_EQ(t.range->RStart(), t.bounds.s) << "range " << i;
            EXPECT_EQ(t.range->REnd(), t.bounds.e) << "range " << i;
        }
        if (HasFailure() && before.size() < 400)
            ADD_FAILURE() << "text before the step: \"" << model::Escape(before) << "\"";
    }

    TestMemo memo;
    std::mt19937 rng{Seed()};
    TextMaker maker{rng};
    std::string text;
    model::MaxWidth maxWidth;
    model::Range selection;
    std::vector<Tracked> tracked;
    std::string lastDescription;
    // Trailing-blank removal on, with the steps that only the runs below take.
    bool stripping = false;
    bool backwards = false;
    // The model's list holds one empty line although the text is empty.
    bool emptyLine = false;
};

TEST_P(RandomEdits, MemoFollowsTheModel)
{
    for (int step = 1; step <= 3000 && !HasFailure(); ++step) {
        const std::string before = Step(step);
        Check(before);
        // Ranges swallowed and freed come back; a few others move elsewhere.
        for (int i = 0; i < RangeCount; ++i) {
            if (!tracked[i].range) {
                tracked[i].overwritten = tracked[i].expectedOverwritten = 0;
                MakeRange(i);
            }
        }
        if (maker.Chance(30))
            Place(maker.Int(0, RangeCount - 1));
    }
}

std::string TabSizeName(const ::testing::TestParamInfo<int>& tab)
{
    return "TabSize" + std::to_string(tab.param);
}

INSTANTIATE_TEST_SUITE_P(TabSizes, RandomEdits, ::testing::Values(2, 4, 1), TabSizeName);

// The same with trailing-blank removal on, so every move of the selection's start to
// another line may strip the line it left; and with caret moves, ExtendTo and edits
// through the lines among the replacements, their arguments now and then at the ends of
// the int range.
class RandomEditsStripping : public RandomEdits {
protected:
    void SetUp() override
    {
        stripping = true;
        memo.SetRemoveTrailingSpaces(true);
        RandomEdits::SetUp();
    }
};

TEST_P(RandomEditsStripping, MemoFollowsTheModel)
{
    for (int step = 1; step <= 3000 && !HasFailure(); ++step) {
        const int kind = maker.Int(0, 9);
        std::string before = text;
        if (kind == 0 && maker.Chance(50))
            BlanksStep(step);
        else if (kind == 0)
            CaretStep(step);
        else if (kind == 1)
            ExtendStep(step);
        else if (kind == 2)
            LinesStep(step);
        else
            before = Step(step);
        Check(before);
        EXPECT_EQ(memo.Selection()->Backwards(), backwards) << lastDescription;
        EXPECT_EQ(memo.Lines()->Count(), LineCountOfList()) << lastDescription;
        for (int i = 0; i < RangeCount; ++i) {
            if (!tracked[i].range) {
                tracked[i].overwritten = tracked[i].expectedOverwritten = 0;
                MakeRange(i);
            }
        }
        if (maker.Chance(30))
            Place(maker.Int(0, RangeCount - 1));
    }
}

INSTANTIATE_TEST_SUITE_P(TabSizes, RandomEditsStripping, ::testing::Values(2, 4, 1), TabSizeName);

// Undo one step at a time gives back every recorded text in reverse, and redo gives them
// forward again, through typing runs, Backspace and Delete runs, groups and plain edits.
class UndoRedoAll : public ::testing::TestWithParam<unsigned> {
protected:
    int Caret() { return memo.Selection()->CaretOffset(); }

    void PlaceCaret() { memo.Selection()->SetCaret(maker.Int(1, static_cast<int>(text.size()) + 1)); }

    // One replacement through Range; the models follow. Gives whether it merged.
    bool Edit(int start, int end, const std::string& s, bool viaSelection = false)
    {
        const model::Span span = model::SpanOf(text, start, end);
        const std::string stored = model::NormalizeBreaks(s);
        const std::string old = text.substr(span.a - 1, span.b - span.a + 1);
        const bool merged = undo.Replace(span, old, static_cast<int>(stored.size()));
        if (viaSelection)
            memo.Selection()->SetText(s);
        else
            memo.Replace(start, end, s);
        text.replace(span.a - 1, span.b - span.a + 1, stored);
        return merged;
    }

    // After an edit outside a group: a merged edit changes the latest recorded text, any
    // other adds one.
    void Record(bool merged)
    {
        if (merged)
            history.back() = text;
        else
            history.push_back(text);
    }

    void CheckModel(const char* what, int step)
    {
        SCOPED_TRACE(std::string("seed ") + std::to_string(GetParam()) + ", edit " + std::to_string(step) + ": " + what);
        ASSERT_EQ(memo.Text(), text);
        std::vector<model::Record> records;
        for (const TUndoOperation* rec = memo.UndoStack(); rec; rec = rec->Next)
            records.push_back({rec->StartPos, rec->EndPos, rec->Text});
        ASSERT_EQ(records, undo.Records());
    }

    void CheckStore(const std::string& expected)
    {
        ASSERT_EQ(memo.Text(), expected);
        EXPECT_EQ(memo.TextLength(), static_cast<int>(expected.size()));
        EXPECT_EQ(memo.LineStarts().Items(), model::LineStarts(expected));
        EXPECT_GE(memo.MaxLineWidth(), model::WidestLine(expected, memo.TabSize()));
        const int length = memo.TextLength();
        for (const TMCRange* range : cursors) {
            EXPECT_GE(range->RStart(), 1);
            EXPECT_LE(range->RStart(), length + 1);
            EXPECT_GE(range->REnd(), range->RStart() - 1);
            EXPECT_LE(range->REnd(), length);
        }
    }

    void UndoAll()
    {
        for (std::size_t k = history.size() - 1; k > 0; --k) {
            SCOPED_TRACE("undo back to recorded text " + std::to_string(k - 1));
            ASSERT_TRUE(memo.CanUndo());
            memo.Undo();
            ASSERT_NO_FATAL_FAILURE(CheckStore(history[k - 1]));
        }
        EXPECT_FALSE(memo.CanUndo());
    }

    void RedoAll()
    {
        for (std::size_t k = 1; k < history.size(); ++k) {
            SCOPED_TRACE("redo forward to recorded text " + std::to_string(k));
            ASSERT_TRUE(memo.CanRedo());
            memo.Redo();
            ASSERT_NO_FATAL_FAILURE(CheckStore(history[k]));
        }
        EXPECT_FALSE(memo.CanRedo());
    }

    TestMemo memo;
    std::mt19937 rng{GetParam()};
    TextMaker maker{rng};
    std::string text;
    model::UndoList undo;
    std::vector<std::string> history;
    std::vector<TMCRange*> cursors;
};

TEST_P(UndoRedoAll, GivesBackEveryRecordedText)
{
    text = model::NormalizeBreaks(maker.Text(80));
    memo.SetText(text);
    memo.ClearUndo();
    history.push_back(text);
    for (int i = 0; i < 8; ++i) {
        cursors.push_back(new TMCRange(memo.Ranges()));
        cursors.back()->SetRStart(maker.Int(1, memo.TextLength() + 1));
        cursors.back()->SetRLength(maker.Int(0, 20));
    }

    for (int step = 1; step <= 250; ++step) {
        switch (maker.Int(0, 5)) {
        case 0: {
            // Typing, one key at a time; Enter and double-byte characters among the keys.
            PlaceCaret();
            for (int n = maker.Int(1, 6); n > 0; --n) {
                std::string key = maker.Chance(15) ? maker.Pair() : std::string(1, static_cast<char>('a' + maker.Int(0, 25)));
                if (maker.Chance(10))
                    key = "\r";
                const int at = Caret();
                Record(Edit(at, at - 1, key, true));
                ASSERT_NO_FATAL_FAILURE(CheckModel("typing", step));
            }
            break;
        }
        case 1:
            // Backspace, one character before the caret at a time.
            PlaceCaret();
            for (int n = maker.Int(1, 6); n > 0 && Caret() > 1; --n) {
                const int at = Caret() - 1;
                Record(Edit(at, at, ""));
                ASSERT_NO_FATAL_FAILURE(CheckModel("backspace", step));
            }
            break;
        case 2:
            // Delete, one character at the caret at a time.
            PlaceCaret();
            for (int n = maker.Int(1, 6); n > 0 && Caret() <= memo.TextLength(); --n) {
                const int at = Caret();
                Record(Edit(at, at, ""));
                ASSERT_NO_FATAL_FAILURE(CheckModel("delete", step));
            }
            break;
        case 3: {
            // A compound edit: one group, one step of undo.
            memo.PushUndo(memo.NewUndoMark());
            undo.PushMark();
            for (int n = maker.Int(1, 4); n > 0; --n) {
                const Bounds b = PickBounds(maker, text);
                Edit(b.start, b.end, maker.Insertion());
            }
            memo.PushUndo(memo.NewUndoMark());
            undo.PushMark();
            history.push_back(text);
            ASSERT_NO_FATAL_FAILURE(CheckModel("group", step));
            break;
        }
        default: {
            const Bounds b = PickBounds(maker, text);
            Record(Edit(b.start, b.end, maker.Insertion()));
            ASSERT_NO_FATAL_FAILURE(CheckModel("replacement", step));
            break;
        }
        }
    }

    ASSERT_NO_FATAL_FAILURE(UndoAll());
    ASSERT_NO_FATAL_FAILURE(RedoAll());
    // The mirrored records replay again as often as asked.
    ASSERT_NO_FATAL_FAILURE(UndoAll());
    ASSERT_NO_FATAL_FAILURE(RedoAll());
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoRedoAll, ::testing::Values(7u, 21u, 303u, 4242u));

// How many OnChange and OnSelectionChange events one action fires.
struct EventCase {
    const char* what;
    std::function<void(TestMemo&)> prepare;
    std::function<void(TestMemo&)> act;
    int changes;
    int selectionChanges;
};

void Group(TestMemo& memo)
{
    memo.PushUndo(memo.NewUndoMark());
    memo.Replace(1, 2, "X");
    memo.Replace(6, 5, "\r\nnew line");
    memo.Replace(memo.TextLength(), memo.TextLength(), "");
    memo.PushUndo(memo.NewUndoMark());
}

TEST(EditEventCounts, CountsPerAction)
{
    const auto nothing = [](TestMemo&) {};
    const std::vector<EventCase> cases = {
        {"an insertion through a free range", nothing, [](TestMemo& m) { m.Replace(3, 2, "xy"); }, 1, 1},
        {"a deletion over a line break", nothing, [](TestMemo& m) { m.Replace(2, 6, ""); }, 1, 1},
        {"empty replaced by empty", nothing, [](TestMemo& m) { m.Replace(3, 2, ""); }, 1, 1},
        {"the whole text", nothing, [](TestMemo& m) { m.SetText("other\ntext"); }, 1, 1},
        {"typing through the selection", nothing, [](TestMemo& m) { m.Selection()->SetText("k"); }, 1, 1},
        {"a registered range's text",
         nothing,
         [](TestMemo& m) {
             auto* range = new TMCRange(m.Ranges());
             range->SetRStart(2);
             range->SetREnd(4);
             range->SetText("QQ\r\n");
         },
         1, 1},
        {"a line deleted through the lines", nothing, [](TestMemo& m) { m.Lines()->Delete(0); }, 1, 1},
        {"undo of one record", [](TestMemo& m) { m.Replace(2, 3, "zz"); }, [](TestMemo& m) { m.Undo(); }, 2, 2},
        {"undo of a typing run",
         [](TestMemo& m) {
             m.SetSelStart(1);
             for (char c : std::string("typed"))
                 m.Selection()->SetText(std::string(1, c));
         },
         [](TestMemo& m) { m.Undo(); }, 2, 2},
        {"redo of one record",
         [](TestMemo& m) {
             m.Replace(2, 3, "zz");
             m.Undo();
         },
         [](TestMemo& m) { m.Redo(); }, 2, 2},
        {"undo of a group", Group, [](TestMemo& m) { m.Undo(); }, 2, 1},
        {"redo of a group",
         [](TestMemo& m) {
             Group(m);
             m.Undo();
         },
         [](TestMemo& m) { m.Redo(); }, 2, 1},
        {"undo with nothing to undo", [](TestMemo& m) { m.ClearUndo(); }, [](TestMemo& m) { m.Undo(); }, 0, 0},
        {"redo with nothing to redo", nothing, [](TestMemo& m) { m.Redo(); }, 0, 0},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestMemo memo;
        memo.SetText("ab\r\ncdef\r\nghi");
        c.prepare(memo);
        memo.ResetCounts();
        c.act(memo);
        EXPECT_EQ(memo.changes, c.changes);
        EXPECT_EQ(memo.selectionChanges, c.selectionChanges);
    }
}

// A group undone and redone gives back the texts before and after it, however many
// records it holds, and the caret ends after the text put back furthest into the text.
TEST(EditEventCounts, GroupIsOneStepBothWays)
{
    TestMemo memo;
    memo.SetText("ab\r\ncdef\r\nghi");
    memo.ClearUndo();
    const std::string before = memo.Text();
    Group(memo);
    const std::string after = memo.Text();
    memo.Undo();
    EXPECT_EQ(memo.Text(), before);
    EXPECT_FALSE(memo.CanUndo());
    // The last record put back the "i" at the end of the text.
    EXPECT_EQ(memo.SelStart(), memo.TextLength());
    EXPECT_EQ(memo.SelLength(), 0);
    memo.Redo();
    EXPECT_EQ(memo.Text(), after);
    EXPECT_FALSE(memo.CanRedo());
}

} // namespace
