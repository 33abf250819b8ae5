/*
 * Exercises the line list a TestMemo exposes through Lines(), driving it with Add, Insert, Delete,
 * SetStrings, AddStrings, SetText and LoadFromFile, then checking the memo's whole Text() and the
 * list's Count(). The expectations fix the rules the adapter keeps: lines are joined with CR LF,
 * an empty memo holds no line until one is added, and out-of-range indices are clamped or ignored
 * rather than rejected. A file load replaces the text as one change and one undo record.
 */
#include "tests/editor/TestMemo.h"
#include "tests/support/TempDir.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The first line added to an empty memo gets no leading separator, and each later line is joined
// to it with CR LF.
TEST(LinesAdapter, AppendingToAnEmptyMemo)
{
    TestMemo memo;
    EXPECT_EQ(memo.Lines()->Count(), 0);
    memo.Lines()->Add("A");
    EXPECT_EQ(memo.Text(), "A");
    memo.Lines()->Add("B");
    EXPECT_EQ(memo.Text(), "A\r\nB");
    EXPECT_EQ(memo.Lines()->Count(), 2);

    TestMemo inserted;
    // Insert at 0 into an empty memo likewise yields just the line.
    inserted.Lines()->Insert(0, "S");
    EXPECT_EQ(inserted.Text(), "S");
}

// An empty text holds no line, but a line added to it, even an empty one, is a line: the
// insertions that follow keep it, and so do the edits of that line.
TEST(LinesAdapter, EveryInsertionIntoAnEmptyMemoKeepsEveryLine)
{
    TStringList three;
    three.Add("");
    three.Add("");
    three.Add("c");
    TStringList lone;
    lone.Add("");
    // Each row names a case, an action on a fresh memo, and the text and line count expected after
    // it.
    const struct {
        const char* what;
        std::function<void(TestMemo&)> act;
        const char* text;
        int count;
    } rows[] = {
        {"add empty", [](TestMemo& m) { m.Lines()->Add(""); }, "", 1},
        {"add empty, add b", [](TestMemo& m) { m.Lines()->Add(""); m.Lines()->Add("b"); }, "\r\nb", 2},
        {"add strings", [&](TestMemo& m) { m.Lines()->AddStrings(three); }, "\r\n\r\nc", 3},
        {"insert empty, insert a before it",
         [](TestMemo& m) { m.Lines()->Insert(0, ""); m.Lines()->Insert(0, "a"); }, "a\r\n", 2},
        {"assign one empty line", [&](TestMemo& m) { m.SetLines(&lone); }, "", 1},
        {"add empty, put empty", [](TestMemo& m) { m.Lines()->Add(""); m.Lines()->SetStrings(0, ""); }, "", 1},
        {"add empty, put x", [](TestMemo& m) { m.Lines()->Add(""); m.Lines()->SetStrings(0, "x"); }, "x", 1},
        {"add empty, delete it", [](TestMemo& m) { m.Lines()->Add(""); m.Lines()->Delete(0); }, "", 0},
        {"add empty, clear, add b",
         [](TestMemo& m) { m.Lines()->Add(""); m.Lines()->Clear(); m.Lines()->Add("b"); }, "b", 1},
        {"add empty, set text z, add b",
         [](TestMemo& m) { m.Lines()->Add(""); m.SetText("z"); m.Lines()->Add("b"); }, "z\r\nb", 2},
        // A line emptied, or the empty one left of two, is still a line.
        {"put empty over the one line, add b",
         [](TestMemo& m) { m.SetText("a"); m.Lines()->SetStrings(0, ""); m.Lines()->Add("b"); }, "\r\nb", 2},
        {"delete the first of a and an empty line",
         [](TestMemo& m) { m.SetText("a\r\n"); m.Lines()->Delete(0); }, "", 1},
        {"add empty, undo, add b",
         [](TestMemo& m) { m.Lines()->Add(""); m.Undo(); m.Lines()->Add("b"); }, "b", 1},
    };
    // A fresh memo for each row, so no row sees another's lines or undo history.
    for (const auto& row : rows) {
        TestMemo memo;
        row.act(memo);
        EXPECT_EQ(memo.Text(), row.text) << row.what;
        EXPECT_EQ(memo.Lines()->Count(), row.count) << row.what;
    }
}

TEST(LinesAdapter, EditsOfLines)
{
    // Each row starts from text and applies op at index with s; delete ignores s and add ignores
    // index.
    const struct {
        const char* text;
        const char* op;
        int index;
        const char* s;
        const char* result;
    } rows[] = {
        {"a\r\n", "add", 0, "c", "a\r\n\r\nc"},
        {"abc", "delete", 0, "", ""},
        {"a\r\nb", "delete", 1, "", "a"},
        {"a\r\nb", "delete", 0, "", "b"},
        {"a\r\nb", "delete", 5, "", "a\r\nb"},
        {"a\r\nb", "delete", -1, "", "a\r\nb"},
        {"a\r\nb", "put", 0, "x", "x\r\nb"},
        {"a\r\nb", "put", 2, "x", "a\r\nbx"},
        {"a\r\nb", "put", -1, "x", "xa\r\nb"},
        {"a\r\nb", "insert", 1, "x", "a\r\nx\r\nb"},
        {"a\r\nb", "insert", 2, "x", "a\r\nb\r\nx"},
        {"a\r\nb", "insert", -3, "x", "x\r\na\r\nb"},
    };
    for (const auto& row : rows) {
        TestMemo memo;
        memo.SetText(row.text);
        const std::string op = row.op;
        // Any op other than add, delete or put is taken as insert.
        if (op == "add")
            memo.Lines()->Add(row.s);
        else if (op == "delete")
            memo.Lines()->Delete(row.index);
        else if (op == "put")
            memo.Lines()->SetStrings(row.index, row.s);
        else
            memo.Lines()->Insert(row.index, row.s);
        EXPECT_EQ(memo.Text(), row.result) << row.text << " " << op << " " << row.index;
    }
}

TEST(LinesAdapter, ReadingLines)
{
    TestMemo memo;
    // The trailing CR LF ends in an empty fourth line, so the lines are "a", "", "bc" and "".
    memo.SetText("a\r\n\r\nbc\r\n");
    EXPECT_EQ(memo.Lines()->Count(), 4);
    const char* expected[] = {"a", "", "bc", ""};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(memo.Lines()->Strings(i), expected[i]);
    // Indices outside 0 to Count() - 1 read as an empty string instead of throwing.
    EXPECT_EQ(memo.Lines()->Strings(-1), "");
    EXPECT_EQ(memo.Lines()->Strings(4), "");
    EXPECT_EQ(memo.Lines()->Text(), memo.Text());
}

TEST(LinesAdapter, SettingTheTextStoresCrLf)
{
    TestMemo memo;
    // A lone LF and a lone CR each become CR LF on the way in, and the list's text reads back the
    // same stored form.
    memo.Lines()->SetText("one\ntwo\rthree");
    EXPECT_EQ(memo.Text(), "one\r\ntwo\r\nthree");
    EXPECT_EQ(memo.Lines()->Text(), "one\r\ntwo\r\nthree");
}

TEST(LinesAdapter, AssignKeepsEveryLine)
{
    TStringList source;
    source.Add("");
    source.Add("");
    source.Add("x");
    source.Add("");
    TestMemo memo;
    memo.SetText("old");
    // Leading, middle and trailing empty lines of the source all survive: four lines give three
    // separators.
    memo.SetLines(&source);
    EXPECT_EQ(memo.Text(), "\r\n\r\nx\r\n");
    EXPECT_EQ(memo.Lines()->Count(), 4);
    // Assigning the memo's own list to itself leaves the text unchanged.
    memo.SetLines(memo.Lines());
    EXPECT_EQ(memo.Text(), "\r\n\r\nx\r\n");
}

TEST(LinesAdapter, LoadFromFileIsOneReplacement)
{
    TempDir dir;
    // Seven bytes with an LF-only break, a CR LF break and an embedded NUL; eight come back
    // because the lone LF gains a CR while the NUL is kept.
    WriteRaw(dir.Path("doc.txt"), std::string("a\nb\r\n\0c", 7));
    WriteRaw(dir.Path("empty.txt"), "");
    TestMemo memo;
    memo.SetText("previous");
    // Undo history and counters are emptied first, so the checks count only what the load does.
    memo.ClearUndo();
    memo.ResetCounts();
    memo.Lines()->LoadFromFile(dir.Path("doc.txt"));
    EXPECT_EQ(memo.Text(), std::string("a\r\nb\r\n\0c", 8));
    // One change event and one undo record, and that record holds the text from before the load.
    EXPECT_EQ(memo.changes, 1);
    EXPECT_EQ(memo.UndoDepth(), 1);
    EXPECT_EQ(memo.UndoStack()->Text, "previous");

    memo.ResetCounts();
    // Loading an empty file still counts as one change.
    memo.Lines()->LoadFromFile(dir.Path("empty.txt"));
    EXPECT_EQ(memo.Text(), "");
    EXPECT_EQ(memo.changes, 1);

    memo.SetText("kept");
    // A missing file throws EFOpenError before the text is touched.
    EXPECT_THROW(memo.Lines()->LoadFromFile(dir.Path("missing.txt")), EFOpenError);
    EXPECT_EQ(memo.Text(), "kept");
}

} // namespace
