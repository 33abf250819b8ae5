// The gap buffer behind the memo's text and the line index with its pending shift, each held
// against a plain std::string or std::vector through thousands of random edits, every read
// compared after each edit; and the memo's own reads of its text held the same way.
#include "editor/MemoComponentUnit/CharWalker.h"
#include "editor/MemoComponentUnit/IntegerList.h"
#include "editor/MemoComponentUnit/TextBuffer.h"
#include "platform/core/Exceptions.h"
#include "tests/editor/ModelOracle.h"
#include "tests/editor/TestMemo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

class Random {
public:
    explicit Random(unsigned seed) : m_rng(seed) {}

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }

    // Text made of CR LF breaks, double-byte characters (lead byte 0x81-0xFE, then a trail
    // byte), lone high bytes, TABs, NULs and words; now and then a long run of one of them.
    std::string Text(int maxPieces)
    {
        std::string s;
        for (int n = Int(0, maxPieces); n > 0; --n) {
            switch (Int(0, 7)) {
            case 0:
                s += "\r\n";
                break;
            case 1:
            case 2:
                s += Pair();
                break;
            case 3:
                s += static_cast<char>(Int(0x80, 0xFF));
                break;
            case 4:
                s += Chance(50) ? '\t' : '\0';
                break;
            case 5:
                if (Chance(10))
                    s += std::string(static_cast<std::size_t>(Int(50, 400)), Chance(50) ? 'w' : '\xB0');
                break;
            default:
                for (int k = Int(1, 6); k > 0; --k)
                    s += static_cast<char>('a' + Int(0, 25));
            }
        }
        return s;
    }

    std::string Pair()
    {
        int trail = Int(0x40, 0xFD);
        if (trail >= 0x7F)
            ++trail;
        return {static_cast<char>(Int(0x81, 0xFE)), static_cast<char>(trail)};
    }

private:
    std::mt19937 m_rng;
};

// A span of Text to replace: mostly short and near the last one, sometimes empty, sometimes
// the whole text, sometimes reaching past the end. 0-based first index and count.
struct Span {
    int first = 0;
    int count = 0;
};

Span PickSpan(Random& random, int length, int near)
{
    if (random.Chance(5))
        return {0, length};
    if (random.Chance(3))
        return {length, 0};
    const int first = random.Chance(70) ? std::clamp(near + random.Int(-40, 40), 0, length) : random.Int(0, length);
    const int count = random.Chance(25) ? 0 : random.Int(0, random.Chance(90) ? 8 : 300);
    return {first, std::min(count, length - first)};
}

// Every read of the buffer against the plain text.
void ExpectReadsAsPlain(const TextBuffer& buffer, const std::string& plain, Random& random, bool contiguous)
{
    ASSERT_EQ(buffer.Length(), plain.size());
    const TextView view = buffer.View();
    ASSERT_EQ(view.Length(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(buffer[i], plain[i]) << "at " << i;
        ASSERT_EQ(view[i], plain[i]) << "at " << i;
    }
    // The pieces, asked for one after the other, cover the text exactly.
    std::string joined;
    for (std::size_t i = 0; i < plain.size();) {
        const std::string_view piece = buffer.PieceFrom(i);
        ASSERT_FALSE(piece.empty()) << "at " << i;
        joined += piece;
        i += piece.size();
    }
    EXPECT_EQ(joined, plain);
    EXPECT_TRUE(buffer.PieceFrom(plain.size()).empty());
    EXPECT_TRUE(buffer.PieceFrom(plain.size() + 7).empty());
    for (int k = 0; k < 4; ++k) {
        const std::size_t first = static_cast<std::size_t>(random.Int(0, static_cast<int>(plain.size()) + 3));
        const std::size_t count = static_cast<std::size_t>(random.Int(0, 40));
        EXPECT_EQ(buffer.Substr(first, count), first < plain.size() ? plain.substr(first, count) : "");
    }
    EXPECT_EQ(buffer.Substr(0, plain.size()), plain);
    if (contiguous) {
        EXPECT_EQ(buffer.Contiguous(), plain);
    }
}

TEST(TextBuffer, RandomEditsReadAsAPlainString)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        TextBuffer buffer;
        std::string plain;
        int near = 0;
        for (int step = 0; step < 1500; ++step) {
            if (random.Chance(2)) {
                plain = random.Text(60);
                buffer.Assign(plain);
            } else {
                const Span span = PickSpan(random, static_cast<int>(plain.size()), near);
                const std::string s = random.Text(random.Chance(90) ? 3 : 80);
                // Now and then the count reaches past the end: it is cut there.
                const std::size_t count = static_cast<std::size_t>(span.count) + (random.Chance(5) ? 1000 : 0);
                buffer.Replace(static_cast<std::size_t>(span.first), count, s);
                plain.replace(static_cast<std::size_t>(span.first), count, s);
                near = span.first + static_cast<int>(s.size());
            }
            ExpectReadsAsPlain(buffer, plain, random, random.Chance(20));
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(TextBuffer, ContiguousTextIsTheStoreItselfUntilAnEditOpensTheGap)
{
    TextBuffer buffer;
    buffer.Assign("one\r\ntwo");
    // Nothing was edited: no copy is made.
    EXPECT_EQ(buffer.Contiguous().data(), buffer.PieceFrom(0).data());
    buffer.Replace(3, 0, "!");
    const std::string& copy = buffer.Contiguous();
    EXPECT_EQ(copy, "one!\r\ntwo");
    // Kept until the next edit, then made again with that edit.
    EXPECT_EQ(&buffer.Contiguous(), &copy);
    buffer.Replace(0, 1, "");
    EXPECT_EQ(buffer.Contiguous(), "ne!\r\ntwo");
    // The pieces end at the gap, which is where the last edit was.
    buffer.Replace(3, 0, "-");
    EXPECT_EQ(buffer.PieceFrom(0), "ne!-");
    EXPECT_EQ(buffer.PieceFrom(2), "!-");
    EXPECT_EQ(buffer.PieceFrom(4), "\r\ntwo");
}

// The memo's reads of its text, its line index and its lines held against the plain text
// that the same replacements make, with offsets clear of the middle of a CR LF so that the
// memo widens nothing, and inserted text already in CR LF form.
TEST(MemoTextStore, RandomReplacementsReadAsAPlainString)
{
    for (unsigned seed : {11u, 12u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        TestMemo memo;
        std::string plain;
        int near = 0;
        for (int step = 0; step < 1200; ++step) {
            Span span = PickSpan(random, static_cast<int>(plain.size()), near);
            if (IsBreakMiddle(plain, span.first + 1)) {
                --span.first;
                ++span.count;
            }
            if (span.count > 0 && IsBreakMiddle(plain, span.first + span.count + 1))
                ++span.count;
            const std::string s = random.Text(random.Chance(90) ? 3 : 60);
            memo.Replace(span.first + 1, span.first + span.count, s);
            plain.replace(static_cast<std::size_t>(span.first), static_cast<std::size_t>(span.count), s);
            near = span.first + static_cast<int>(s.size());

            const int length = static_cast<int>(plain.size());
            ASSERT_EQ(memo.TextLength(), length);
            for (int offset = 1; offset <= length; ++offset)
                ASSERT_EQ(memo.CharAt(offset), plain[offset - 1]) << "at " << offset;
            std::string joined;
            for (int offset = 1; offset <= length;) {
                const std::string_view piece = memo.TextPiece(offset);
                ASSERT_FALSE(piece.empty()) << "at " << offset;
                joined += piece;
                offset += static_cast<int>(piece.size());
            }
            EXPECT_EQ(joined, plain);
            EXPECT_TRUE(memo.TextPiece(0).empty());
            EXPECT_TRUE(memo.TextPiece(length + 1).empty());
            const int from = random.Int(-3, length + 3);
            const int count = random.Int(-2, 30);
            const int first = std::max(from, 1);
            const int end = std::min(from + count, length + 1);
            EXPECT_EQ(memo.TextSpan(from, count), first < end ? plain.substr(first - 1, end - first) : "");
            EXPECT_EQ(memo.Lines()->Text(), plain);

            // The line index, read entry by entry, as rebuilt from the plain text; a point of
            // a random offset found in it; every line through the lines adapter.
            const std::vector<int> starts = model::LineStarts(plain);
            ASSERT_EQ(memo.LineCount(), static_cast<int>(starts.size()));
            for (int i = 0; i < memo.LineCount(); ++i)
                ASSERT_EQ(memo.LineStarts().Get(i), starts[i]) << "entry " << i;
            const int offset = random.Int(-2, length + 4);
            const auto after = std::upper_bound(starts.begin(), starts.end(), offset);
            const int line = after == starts.begin() ? 1 : static_cast<int>(after - starts.begin());
            EXPECT_EQ(memo.OffsetToPoint(offset), MakePoint(line, offset - starts[line - 1] + 1)) << offset;
            if (length > 0) {
                for (int i = 0; i < memo.LineCount(); ++i)
                    ASSERT_EQ(memo.Lines()->Strings(i),
                              plain.substr(starts[i] - 1, model::LineEnd(plain, starts, i + 1) - starts[i] + 1));
            }
            if (random.Chance(10)) {
                EXPECT_EQ(memo.Text(), plain);
                EXPECT_EQ(memo.LineStarts().Items(), starts);
            }
            if (HasFatalFailure())
                return;
        }
    }
}

// Every read of the list against the plain vector.
void ExpectListIs(const TIntegerList& list, const std::vector<int>& plain)
{
    ASSERT_EQ(list.Count(), static_cast<int>(plain.size()));
    for (int i = 0; i < list.Count(); ++i) {
        ASSERT_EQ(list.Get(i), plain[i]) << "entry " << i;
        ASSERT_EQ(list[i], plain[i]) << "entry " << i;
    }
}

TEST(IntegerList, RandomEditsReadAsAVector)
{
    for (unsigned seed : {21u, 22u, 23u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        TIntegerList list;
        std::vector<int> plain;
        int near = 0;
        for (int step = 0; step < 4000; ++step) {
            const int count = static_cast<int>(plain.size());
            // Mostly near the last edit, as the memo's edits are.
            const int at = random.Chance(70) ? std::clamp(near + random.Int(-5, 5), 0, count) : random.Int(0, count);
            const int value = random.Int(-1000, 1000);
            switch (random.Int(0, 9)) {
            case 0:
            case 1:
                list.Insert(at, value);
                plain.insert(plain.begin() + at, value);
                break;
            case 2: {
                std::vector<int> values(static_cast<std::size_t>(random.Int(0, random.Chance(90) ? 5 : 200)));
                for (int& v : values)
                    v = random.Int(-1000, 1000);
                list.InsertRange(at, values);
                plain.insert(plain.begin() + at, values.begin(), values.end());
                break;
            }
            case 3:
                if (at < count) {
                    list.Delete(at);
                    plain.erase(plain.begin() + at);
                }
                break;
            case 4: {
                const int n = std::min(random.Int(0, 6), count - at);
                list.DeleteRange(at, n);
                plain.erase(plain.begin() + at, plain.begin() + at + n);
                break;
            }
            case 5:
            case 6:
            case 7:
                list.Shift(at, value);
                for (int i = at; i < count; ++i)
                    plain[i] += value;
                break;
            case 8:
                if (at < count) {
                    list.Put(at, value);
                    plain[at] = value;
                }
                break;
            default:
                if (random.Chance(5)) {
                    list.Clear();
                    plain.clear();
                } else {
                    EXPECT_EQ(list.Add(value), count);
                    plain.push_back(value);
                }
            }
            near = at;
            ExpectListIs(list, plain);
            // Items settles and closes the gap; the edits after it go on as before.
            if (random.Chance(3)) {
                ASSERT_EQ(list.Items(), plain);
            }
            if (HasFatalFailure())
                return;
        }
    }
}

// A list kept ascending as line starts are: values inserted between their neighbours,
// shifts that keep the order; the search for the first entry above a value, which reads
// through the gap and the pending shift, against std::upper_bound.
TEST(IntegerList, SearchOfAnAscendingListReadsThroughThePendingShift)
{
    Random random(31);
    TIntegerList list;
    std::vector<int> plain;
    for (int i = 0; i < 300; ++i) {
        list.Add(i * 10);
        plain.push_back(i * 10);
    }
    for (int step = 0; step < 4000; ++step) {
        const int count = static_cast<int>(plain.size());
        const int at = random.Int(0, count);
        const int below = at > 0 ? plain[at - 1] : (count > 0 ? plain[0] : 0) - 1000;
        const int above = at < count ? plain[at] : below + 1000;
        switch (random.Int(0, 3)) {
        case 0:
            if (above - below > 1) {
                const int value = random.Int(below + 1, above - 1);
                list.Insert(at, value);
                plain.insert(plain.begin() + at, value);
            }
            break;
        case 1:
            if (at < count) {
                list.Delete(at);
                plain.erase(plain.begin() + at);
            }
            break;
        default: {
            // Down by less than the step to the entry before, or up by anything.
            const int delta = random.Int(-(above - below) + 1, 50);
            list.Shift(at, delta);
            for (int i = at; i < count; ++i)
                plain[i] += delta;
        }
        }
        ExpectListIs(list, plain);
        for (int k = 0; k < 5; ++k) {
            const int value = plain.empty() ? random.Int(-10, 10) : random.Int(plain.front() - 5, plain.back() + 5);
            ASSERT_EQ(list.FirstAbove(value), std::upper_bound(plain.begin(), plain.end(), value) - plain.begin())
                << value;
        }
        if (HasFatalFailure())
            return;
    }
}

TEST(IntegerList, IndexOutsideTheListIsRefusedWithAPendingShift)
{
    TIntegerList list;
    for (int v : {1, 5, 9})
        list.Add(v);
    list.Shift(1, 3);
    const struct {
        const char* what;
        std::function<void()> call;
    } rows[] = {
        {"Get(3)", [&] { list.Get(3); }},
        {"Get(-1)", [&] { list.Get(-1); }},
        {"Put(3)", [&] { list.Put(3, 0); }},
        {"Insert(4)", [&] { list.Insert(4, 0); }},
        {"Delete(3)", [&] { list.Delete(3); }},
        {"DeleteRange(2, 2)", [&] { list.DeleteRange(2, 2); }},
        {"Shift(4)", [&] { list.Shift(4, 1); }},
    };
    for (const auto& row : rows)
        EXPECT_THROW(row.call(), EListError) << row.what;
    EXPECT_EQ(list.Items(), (std::vector<int>{1, 8, 12}));
}

} // namespace
