/*
 * Tests the memo's text store: the line-start table, conversions between 1-based offsets and
 * (line, column) points, reads of characters and spans, and display columns where a TAB advances
 * to the next multiple of the tab size. Out-of-range lines, columns and offsets appear in most
 * tables because the store clamps or extends them instead of failing. The last test edits a random
 * text so the store's gap falls anywhere, then checks DisplayToCharColEx against
 * PlainDisplayToCharColEx, a one-character-at-a-time walk over the same text.
 */
#include "tests/editor/TestMemo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<int> Starts(const TMemoComponent& memo)
{
    return memo.LineStarts().Items();
}

TEST(TextStore, EmptyText)
{
    TestMemo memo;
    EXPECT_EQ(Starts(memo), std::vector<int>{1});
    EXPECT_EQ(memo.LineCount(), 1);
    EXPECT_EQ(memo.LineLength(1), 0);
    EXPECT_EQ(memo.OffsetToPoint(1), MakePoint(1, 1));
    EXPECT_EQ(memo.PointToOffset(MakePoint(1, 1)), 1);
    EXPECT_EQ(memo.PointToOffset(MakePoint(2, 1)), 3);
}

TEST(TextStore, OffsetsAndPointsOfTwoLines)
{
    TestMemo memo;
    memo.SetText("ab\r\ncd");
    EXPECT_EQ(Starts(memo), (std::vector<int>{1, 5}));
    EXPECT_EQ(memo.LineLength(1), 2);
    EXPECT_EQ(memo.LineLength(2), 2);
    // Line lengths leave out the CR LF, and line numbers outside 1..LineCount give -2.
    EXPECT_EQ(memo.LineLength(0), -2);
    EXPECT_EQ(memo.LineLength(3), -2);

    const struct {
        int offset;
        TTextPoint point;
    } toPoint[] = {
        {3, {1, 3}}, {4, {1, 4}}, {5, {2, 1}}, {7, {2, 3}}, {0, {1, 0}}, {-5, {1, -5}}, {40, {2, 36}},
    };
    for (const auto& row : toPoint) {
        EXPECT_EQ(memo.OffsetToPoint(row.offset), row.point) << row.offset;
        EXPECT_EQ(memo.PointToOffset(memo.OffsetToPoint(row.offset)), row.offset);
    }

    const struct {
        TTextPoint point;
        int offset;
    } toOffset[] = {
        {{2, 0}, 4}, {{2, -2}, 2}, {{3, -2}, 6}, {{9, 1}, 9}, {{0, 7}, 7}, {{-3, 2}, 2},
    };
    for (const auto& row : toOffset)
        EXPECT_EQ(memo.PointToOffset(row.point), row.offset) << row.point.Line << "," << row.point.Col;
}

TEST(TextStore, CharactersAndSpansReadTheTextWithoutCopyingIt)
{
    TestMemo memo;
    memo.SetText("ab\r\ncd");
    EXPECT_EQ(memo.CharAt(1), 'a');
    EXPECT_EQ(memo.CharAt(3), '\r');
    EXPECT_EQ(memo.CharAt(6), 'd');

    // A span covers offset through offset + count - 1, clipped to the text: offset 0 with count 2
    // keeps only offset 1, spans wholly outside the text or with a count of 0 or less are empty,
    // and count 0x7fffffff gives the whole text.
    const struct {
        int offset;
        int count;
        const char* span;
    } spans[] = {
        {1, 6, "ab\r\ncd"}, {2, 3, "b\r\n"}, {5, 10, "cd"}, {0, 2, "a"}, {-4, 3, ""},
        {7, 1, ""}, {3, 0, ""}, {3, -1, ""}, {1, 0x7fffffff, "ab\r\ncd"},
    };
    for (const auto& row : spans)
        EXPECT_EQ(memo.TextSpan(row.offset, row.count), row.span) << row.offset << "," << row.count;
}

TEST(TextStore, TextEndingInABreakHasAnEmptyLastLine)
{
    TestMemo memo;
    memo.SetText("ab\r\n");
    EXPECT_EQ(memo.LineCount(), 2);
    EXPECT_EQ(Starts(memo), (std::vector<int>{1, 5}));
    EXPECT_EQ(memo.LineLength(2), 0);
}

TEST(TextStore, DisplayColumnsWithTabs)
{
    TestMemo memo;
    memo.SetTabSize(4);
    memo.SetText("\tx");
    EXPECT_EQ(memo.CharToDisplayCol(MakePoint(1, 2)), 5);
    EXPECT_EQ(memo.CharToDisplayCol(MakePoint(1, 3)), 6);
    EXPECT_EQ(memo.CharToDisplayCol(MakePoint(1, 0)), 1);
    EXPECT_EQ(memo.LineDisplayWidth(1), 5);

    // Display columns 1 to 4 all land on the TAB at column 1, whose first cell is 1; past the line
    // the column clamps to 3, one after the last character, while the returned begin keeps the
    // display column asked for, as 40 shows.
    const struct {
        int display;
        int col;
        int begins;
    } rows[] = {
        {1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {5, 2, 5}, {6, 3, 6}, {40, 3, 40}, {0, 1, 1}, {-3, 1, 1},
    };
    for (const auto& row : rows) {
        TTextPoint p = MakePoint(1, row.display);
        memo.DisplayToCharCol(p);
        EXPECT_EQ(p.Col, row.col) << row.display;
        TTextPoint q = MakePoint(1, row.display);
        EXPECT_EQ(memo.DisplayToCharColEx(q), row.begins) << row.display;
        EXPECT_EQ(q.Col, row.col);
    }
    EXPECT_EQ(memo.TabWidthAt(2), 4);
    EXPECT_EQ(memo.TabWidthAt(1), 4);
}

TEST(TextStore, TabAfterOneCharacterEndsAtTheStop)
{
    TestMemo memo;
    memo.SetTabSize(4);
    memo.SetText("a\t");
    EXPECT_EQ(memo.LineDisplayWidth(1), 4);
    EXPECT_EQ(memo.TabWidthAt(2), 3);
}

TEST(TextStore, DisplayToCharColClampsTheLine)
{
    TestMemo memo;
    memo.SetText("abc\r\nxy");
    // The line clamps to 1..LineCount; column 3 is within the one-past-the-end bound of both
    // lines, so it is kept.
    TTextPoint above = MakePoint(0, 3);
    memo.DisplayToCharCol(above);
    EXPECT_EQ(above, MakePoint(1, 3));
    TTextPoint below = MakePoint(memo.LineCount() + 5, 3);
    memo.DisplayToCharCol(below);
    EXPECT_EQ(below, MakePoint(2, 3));
}

TEST(TextStore, TabSizeOneMakesDisplayColumnsCharacterColumns)
{
    TestMemo memo;
    // With tab size 1 a TAB is one cell; column 9 is returned unchanged while the point clamps to
    // 5, one past the four characters.
    memo.SetTabSize(1);
    memo.SetText("\t\tab");
    EXPECT_EQ(memo.CharToDisplayCol(MakePoint(1, 3)), 3);
    EXPECT_EQ(memo.LineDisplayWidth(1), 4);
    EXPECT_EQ(memo.LineDisplayWidth(5), -2);
    TTextPoint p = MakePoint(1, 9);
    EXPECT_EQ(memo.DisplayToCharColEx(p), 9);
    EXPECT_EQ(p.Col, 5);
}

TEST(TextStore, ColumnsPastTheLineWalkIntoTheNextLine)
{
    TestMemo memo;
    memo.SetTabSize(4);
    memo.SetText("a\r\n\tb");
    // a, CR, LF, then the TAB begins after 3 cells and ends after 4.
    EXPECT_EQ(memo.CharToDisplayCol(MakePoint(1, 5)), 5);
    EXPECT_EQ(memo.CharToDisplayCol(MakePoint(1, 6)), 6);
}

// The display walk as a plain loop over the text as one string, one character at a time.
int PlainDisplayToCharColEx(const std::string& text, const std::vector<int>& starts, int tabSize, TTextPoint& p)
{
    const int display = p.Col;
    p.Line = std::clamp(p.Line, 1, static_cast<int>(starts.size()));
    int result = display;
    // With tab size 1 the result is the display column itself and only the clamps below apply.
    if (tabSize != 1) {
        p.Col = 1;
        result = 1;
        int cells = 0;
        int i = starts[p.Line - 1];
        // Each pass sets result to the first cell of the current character and cells to its last;
        // the loop stops on the character covering display. With tab size 4 and "\tx", display 3
        // stops on the TAB with result 1.
        while (cells < display) {
            result = cells + 1;
            if (i <= static_cast<int>(text.size()) && text[i - 1] == '\t')
                cells = (cells / tabSize + 1) * tabSize;
            else
                ++cells;
            if (cells < display) {
                ++p.Col;
                ++i;
            }
        }
    }
    const int next = p.Line < static_cast<int>(starts.size()) ? starts[p.Line] - 2 : static_cast<int>(text.size()) + 1;
    p.Col = std::clamp(p.Col, 1, next - starts[p.Line - 1] + 1);
    return result;
}

// Lines of TABs, letters and CR LF, edited so that the gap of the store lies anywhere: every
// display column of every line finds the character a plain walk finds.
TEST(TextStore, DisplayToCharColWalksPiecesAsAPlainLoopWalksCharacters)
{
    std::mt19937 rnd(7);
    for (int tabSize : {2, 4, 8}) {
        TestMemo memo;
        memo.SetTabSize(tabSize);
        std::string text;
        for (int i = 0; i < 300; ++i) {
            const int r = static_cast<int>(rnd() % 10);
            text += r < 2 ? "\t" : r < 3 ? "\r\n" : std::string(1, static_cast<char>('a' + r));
        }
        memo.SetText(text);
        for (int edit = 0; edit < 40; ++edit) {
            int at = static_cast<int>(rnd() % (text.size() + 1));
            // Never between a CR and its LF.
            if (at > 0 && text[at - 1] == '\r')
                ++at;
            const std::string s = edit % 3 == 0 ? "\t" : "xy";
            // Offset at + 1 is the 1-based twin of the string index at, so both copies get s at
            // the same place.
            memo.Replace(at + 1, at, s);
            text.insert(static_cast<std::size_t>(at), s);
            ASSERT_EQ(memo.TextSpan(1, memo.TextLength()), text);
            const std::vector<int> starts = memo.LineStarts().Items();
            for (int line = 1; line <= memo.LineCount(); line += 3) {
                for (int col = -1; col < 40; col += 1 + static_cast<int>(rnd() % 3)) {
                    TTextPoint got = MakePoint(line, col);
                    TTextPoint want = got;
                    const int gotResult = memo.DisplayToCharColEx(got);
                    const int wantResult = PlainDisplayToCharColEx(text, starts, tabSize, want);
                    ASSERT_EQ(got, want) << tabSize << " line " << line << " col " << col;
                    ASSERT_EQ(gotResult, wantResult) << tabSize << " line " << line << " col " << col;
                }
            }
        }
    }
}

} // namespace
