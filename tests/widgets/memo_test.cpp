#include "platform/widgets/Memo.h"

#include "platform/core/CodePage.h"
#include "platform/core/Exceptions.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const TMemo& memo)
{
    std::vector<std::string> lines;
    for (int i = 0; i < memo.Lines()->Count(); ++i)
        lines.push_back(memo.Lines()->Strings(i));
    return lines;
}

struct TextCase {
    std::string text;
    std::vector<std::string> lines;
    std::string textBack;  // Lines.Text afterwards
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text);
}

class MemoText : public testing::TestWithParam<TextCase> {};

// The count leaves out only the empty line after a final break; any other empty line counts.
TEST_P(MemoText, LinesFollowTheMemoRules)
{
    const TextCase& c = GetParam();
    TMemo memo;
    memo.Lines()->SetText(c.text);
    EXPECT_EQ(LinesOf(memo), c.lines);
    EXPECT_EQ(memo.Lines()->Text(), c.textBack);
}

INSTANTIATE_TEST_SUITE_P(Texts, MemoText, testing::Values(
    TextCase{"", {}, ""},
    TextCase{"a", {"a"}, "a"},
    TextCase{"a\r\n", {"a"}, "a\r\n"},
    TextCase{"\r\n", {""}, "\r\n"},
    TextCase{"a\r\n\r\n", {"a", ""}, "a\r\n\r\n"},
    TextCase{"a\r\n\r\nb", {"a", "", "b"}, "a\r\n\r\nb"},
    TextCase{"a\nb\rc\r\n", {"a", "b", "c"}, "a\r\nb\r\nc\r\n"}));

struct AddCase {
    std::string before;
    std::vector<std::string> added;
    std::string after;
    int count;
};

void PrintTo(const AddCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.before) << " + " << testing::PrintToString(c.added);
}

class MemoAdd : public testing::TestWithParam<AddCase> {};

// Add puts the line after the last one with a break after it; after a last line without a
// break, the break goes before it.
TEST_P(MemoAdd, AppendsWithABreak)
{
    const AddCase& c = GetParam();
    TMemo memo;
    memo.Lines()->SetText(c.before);
    for (const std::string& line : c.added)
        memo.Lines()->Add(line);
    EXPECT_EQ(memo.Lines()->Text(), c.after);
    EXPECT_EQ(memo.Lines()->Count(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Adds, MemoAdd, testing::Values(
    AddCase{"", {"x"}, "x\r\n", 1},
    AddCase{"", {""}, "\r\n", 1},
    AddCase{"", {"a", "", "b"}, "a\r\n\r\nb\r\n", 3},
    AddCase{"", {"a", ""}, "a\r\n\r\n", 2},
    AddCase{"a\r\n", {"x"}, "a\r\nx\r\n", 2},
    AddCase{"a", {"x"}, "a\r\nx", 2},
    AddCase{"a\r\n\r\n", {"x"}, "a\r\n\r\nx\r\n", 3}));

// Lines added in an update bracket reach the widget in one edit; the list reads the same
// inside the bracket and after it as when each line goes in by itself.
TEST_P(MemoAdd, AppendsInAnUpdateBracketGiveTheSameLines)
{
    const AddCase& c = GetParam();
    TMemo memo;
    memo.Lines()->SetText(c.before);
    memo.Lines()->BeginUpdate();
    for (const std::string& line : c.added)
        memo.Lines()->Add(line);
    EXPECT_EQ(memo.Lines()->Count(), c.count);
    memo.Lines()->EndUpdate();
    EXPECT_EQ(memo.Lines()->Text(), c.after);
    EXPECT_EQ(memo.Lines()->Count(), c.count);
}

// Every operation between the appends of a bracket sees them in place.
TEST(Memo, OperationsInsideAnUpdateBracketSeeTheLinesAddedBefore)
{
    using Step = std::function<void(TStrings&)>;
    const std::vector<std::pair<const char*, Step>> steps = {
        {"add", [](TStrings& l) { l.Add("a"); l.Add(""); l.Add("b"); }},
        {"read", [](TStrings& l) { EXPECT_EQ(l.Strings(2), "b"); }},
        {"insert at 0", [](TStrings& l) { l.Insert(0, "first"); }},
        {"add a text of two lines", [](TStrings& l) { l.Add("c\r\nd"); }},
        {"add after it", [](TStrings& l) { l.Add("e"); }},
        {"put", [](TStrings& l) { l.SetStrings(1, "A"); }},
        {"add then delete it", [](TStrings& l) { l.Add("gone"); l.Delete(l.Count() - 1); }},
        {"add then read the text", [](TStrings& l) { l.Add("f"); EXPECT_EQ(l.Text().substr(0, 7), "first\r\n"); }},
        {"clear then add", [](TStrings& l) { l.Add("dropped"); l.Clear(); l.Add("g"); l.Add("h"); }},
        {"set the text then add", [](TStrings& l) { l.Add("dropped"); l.SetText("i\r\nj"); l.Add("k"); }},
    };
    TMemo plain;
    TMemo bracketed;
    bracketed.Lines()->BeginUpdate();
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step(*plain.Lines());
        step(*bracketed.Lines());
        EXPECT_EQ(bracketed.Lines()->Count(), plain.Lines()->Count());
        EXPECT_EQ(LinesOf(bracketed), LinesOf(plain));
    }
    bracketed.Lines()->EndUpdate();
    EXPECT_EQ(bracketed.Lines()->Text(), plain.Lines()->Text());
}

TEST(Memo, LinesAddedInABracketCannotBeUndone)
{
    TMemo memo;
    memo.show();
    memo.Lines()->BeginUpdate();
    memo.Lines()->Add("int");
    memo.Lines()->Add("\xD6\xD0");
    memo.Lines()->EndUpdate();
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(memo), (std::vector<std::string>{"int", "\xD6\xD0"}));
}

TEST(Memo, InsertPutAndDeleteWorkOnWholeLines)
{
    TMemo memo;
    memo.Lines()->SetText("a\r\nb\r\nc");
    memo.Lines()->Insert(1, "new");
    EXPECT_EQ(memo.Lines()->Text(), "a\r\nnew\r\nb\r\nc");
    memo.Lines()->SetStrings(2, "B");
    EXPECT_EQ(memo.Lines()->Text(), "a\r\nnew\r\nB\r\nc");
    memo.Lines()->Delete(0);
    EXPECT_EQ(memo.Lines()->Text(), "new\r\nB\r\nc");
    // The last line of a text without a final break leaves the break before it.
    memo.Lines()->Delete(2);
    EXPECT_EQ(memo.Lines()->Text(), "new\r\nB\r\n");
    EXPECT_EQ(memo.Lines()->Count(), 2);
    // A break inside an inserted line starts a new line.
    memo.Lines()->Insert(0, "x\r\ny");
    EXPECT_EQ(LinesOf(memo), (std::vector<std::string>{"x", "y", "new", "B"}));
}

TEST(Memo, IndicesOutsideTheLinesRaise)
{
    TMemo memo;
    memo.Lines()->SetText("a\r\n");
    // Index 1 is the empty line after the final break: no line.
    EXPECT_THROW(memo.Lines()->Strings(1), EListError);
    EXPECT_THROW(memo.Lines()->Strings(-1), EListError);
    EXPECT_THROW(memo.Lines()->Delete(1), EListError);
    EXPECT_THROW(memo.Lines()->SetStrings(1, "x"), EListError);
    EXPECT_THROW(memo.Lines()->Insert(2, "x"), EListError);
    EXPECT_EQ(memo.Lines()->Text(), "a\r\n");
}

// Every byte but the breaks, in every pairing, comes back as it went in: valid GBK pairs,
// lone lead bytes, undefined pairs and control characters alike.
TEST(Memo, BytesSurviveTheWidget)
{
    std::string line;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            line += static_cast<char>(b);
    }
    std::string reversed(line.rbegin(), line.rend());
    const std::vector<std::string> lines = {line, reversed, "\x81", "\xD6\xD0\xCE\xC4", "\xFF\x80"};

    TMemo memo;
    for (const std::string& l : lines)
        memo.Lines()->Add(l);
    EXPECT_EQ(LinesOf(memo), lines);
    EXPECT_FALSE(memo.FirstUnencodableChar());
}

TEST(Memo, TypedTextIsReadAsCodePageLines)
{
    TMemo memo;
    memo.show();
    QTest::keyClicks(&memo, QStringLiteral("ab"));
    // A character that no key names arrives as the text of a key event, as from an input method.
    QKeyEvent chinese(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("中"));
    QApplication::sendEvent(&memo, &chinese);
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("cd"));
    // Shift+Enter is a line break like Enter, never a break inside one line.
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(LinesOf(memo), (std::vector<std::string>{"ab\xD6\xD0", "cd", ""}));
}

TEST(Memo, LinesSetByCodeCannotBeUndone)
{
    TMemo memo;
    memo.show();
    memo.Lines()->SetText("int\r\nchar");
    memo.Lines()->Add("long");
    memo.Lines()->Insert(0, "void");
    memo.Lines()->SetStrings(1, "short");
    memo.Lines()->Delete(3);
    const std::vector<std::string> loaded{"void", "short", "char"};
    ASSERT_EQ(LinesOf(memo), loaded);
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(memo), loaded);

    // What the user typed is undone as usual.
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral("x"));
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(LinesOf(memo), loaded);
}

TEST(Memo, TabTypesNoTab)
{
    QWidget window;
    auto* memo = new TMemo(&window);
    new TMemo(&window);
    window.show();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST(Memo, PastedTextKeepsOneLinePerBreak)
{
    TMemo memo;
    QApplication::clipboard()->setText(QString::fromUtf8("a\r\nb\rc\nd\u2028e\u2029f"));
    memo.paste();
    EXPECT_EQ(LinesOf(memo), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST(Memo, FindsTheFirstCharacterTheCodePageCannotStore)
{
    TMemo memo;
    memo.Lines()->SetText("fine\r\n\xD6\xD0");
    EXPECT_FALSE(memo.FirstUnencodableChar());

    memo.moveCursor(QTextCursor::End);
    memo.insertPlainText(QString::fromUtf8("\nx\U0001F600y\u20ACz\n\u0100"));
    const auto bad = memo.FirstUnencodableChar();
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->line, 2);
    EXPECT_EQ(bad->column, 1);
    EXPECT_EQ(bad->character, U'\U0001F600');
}

}  // namespace
