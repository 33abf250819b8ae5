// Saving: the memo's lines as the current tab's section, through the real file.

#include "FormFixture.h"

#include "platform/core/QtCodePage.h"

#include <csignal>
#include <ostream>
#include <sys/resource.h>

namespace {

using Lines = std::vector<std::string>;

// One save scenario. Its name labels the case through PrintTo and the name generator of the
// instantiation.
struct SaveCase {
    const char* name;
    std::string before;  // reservedword.txt; empty for no file
    QString typed;       // the memo's text, typed with '\n' for Enter
    std::string after;   // reservedword.txt after saving
    Lines reopened;      // what a new window shows
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeywordsSave : public FormFixture, public testing::WithParamInterface<SaveCase> {};

TEST_P(KeywordsSave, WritesCountThenKeysAndReadsBackTheSameList)
{
    const SaveCase& c = GetParam();
    // .htm comes first, so tab 1 is .cpp, the tab each case edits and saves.
    WriteExtensions({".htm", ".cpp"});
    if (!c.before.empty())
        WriteRaw(Path("reservedword.txt"), c.before);
    {
        const auto form = Open();
        ClickTab(*form, 1);
        TypeOver(*form, c.typed);
        ClickSave(*form);
    }
    EXPECT_TRUE(m_errors.empty());
    // Exactly one box is shown: the saved notice, with the information icon.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, SavedNotice);
    EXPECT_EQ(m_boxes[0].caption, SavedCaption);
    EXPECT_EQ(m_boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(ReadRaw(Path("reservedword.txt")), c.after);

    const auto reopened = Open();
    ClickTab(*reopened, 1);
    EXPECT_EQ(MemoLines(*reopened), c.reopened);
}

// Five .cpp keys, so that a shorter save leaves keys past its count in the file.
const std::string FiveKeywords = "[.htm]\r\ncount=1\r\n0=body\r\n"
                                 "[.cpp]\r\ncount=5\r\n0=a\r\n1=b\r\n2=c\r\n3=d\r\n4=e\r\n";

// As the expected files show, a save rewrites count and keys 0 onwards but leaves later keys in
// place. The count then hides them: three lines over five keep keys 3 and 4, and an empty memo
// stores count=0 over all five. A final line break adds no keyword, while an empty middle line
// does.
INSTANTIATE_TEST_SUITE_P(Lists, KeywordsSave, testing::Values(
    SaveCase{"ThreeOverFiveLeavesKeys3And4", FiveKeywords, QStringLiteral("x\ny\nz"),
             "[.htm]\r\ncount=1\r\n0=body\r\n[.cpp]\r\ncount=3\r\n0=x\r\n1=y\r\n2=z\r\n3=d\r\n4=e\r\n",
             {"x", "y", "z"}},
    SaveCase{"AFinalBreakAddsNoKeyword", "", QStringLiteral("x\ny\n"),
             "[.cpp]\r\ncount=2\r\n0=x\r\n1=y\r\n", {"x", "y"}},
    SaveCase{"AnEmptyLineInTheMiddleIsAnEmptyKeyword", "", QStringLiteral("x\n\ny"),
             "[.cpp]\r\ncount=3\r\n0=x\r\n1=\r\n2=y\r\n", {"x", "", "y"}},
    SaveCase{"AnEmptyMemoStoresCountZero", FiveKeywords, QString(),
             "[.htm]\r\ncount=1\r\n0=body\r\n[.cpp]\r\ncount=0\r\n0=a\r\n1=b\r\n2=c\r\n3=d\r\n4=e\r\n",
             {}},
    SaveCase{"ChineseIsStoredInTheCodePage", "", QString::fromUtf8("中文\nabc"),
             "[.cpp]\r\ncount=2\r\n0=\xD6\xD0\xCE\xC4\r\n1=abc\r\n", {"\xD6\xD0\xCE\xC4", "abc"}}),
    [](const testing::TestParamInfo<SaveCase>& param) { return std::string(param.param.name); });

// Each test starts from one .cpp tab and a two-keyword file, and ends by checking that the file
// kept those bytes.
class KeywordsSaveFailure : public FormFixture {
protected:
    void SetUp() override
    {
        WriteExtensions({".cpp"});
        WriteRaw(Path("reservedword.txt"), m_before);
    }

    // Neither the notice nor any change: the error alone was shown.
    void ExpectErrorOnlyAndFileUnchanged()
    {
        EXPECT_EQ(m_errors.size(), 1u);
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(ReadRaw(Path("reservedword.txt")), m_before);
    }

    const std::string m_before = "[.cpp]\r\ncount=2\r\n0=int\r\n1=char\r\n";
};

TEST_F(KeywordsSaveFailure, AWriteThatFailsShowsTheErrorAndNoNotice)
{
    const auto form = Open();
    // A 5000-byte line makes the file to write larger than the 1024-byte limit set below.
    form->Memo1->Lines()->Add(std::string(5000, 'k'));

    // A file-size limit makes the atomic write fail after its temporary file exists; it binds root too.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    // The old limit is kept so it can be restored right after the click. Ignoring SIGXFSZ makes
    // the oversized write fail instead of ending the test process.
    rlimit oldLimit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ClickSave(*form);
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldSignal);

    ExpectErrorOnlyAndFileUnchanged();
    // Index 0 is read only if an error was recorded. The message must name the file.
    if (!m_errors.empty()) {
        EXPECT_NE(m_errors[0].find("reservedword.txt"), std::string::npos) << m_errors[0];
    }
}

TEST_F(KeywordsSaveFailure, ATabWithoutANameCannotBeSaved)
{
    // count=2 with only key 0 makes tab 1 a tab with an empty name, and saving under it must fail.
    WriteRaw(Path("extention.txt"), "[real]\r\ncount=2\r\n0=.cpp\r\n");
    const auto form = Open();
    ClickTab(*form, 1);
    TypeOver(*form, QStringLiteral("int"));
    ClickSave(*form);
    ExpectErrorOnlyAndFileUnchanged();
}

TEST_F(KeywordsSaveFailure, ALineTheCodePageCannotStoreIsRefusedByNumber)
{
    const auto form = Open();
    // The text is appended after the loaded int and char without key events. That puts the emoji
    // line fourth.
    form->Memo1->moveCursor(QTextCursor::End);
    form->Memo1->insertPlainText(QString::fromUtf8("ok\nsmile\U0001F600\nlast"));
    ClickSave(*form);

    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(m_errors.empty());
    // The refusal is a box with the error icon, not an error passed to the handler.
    EXPECT_EQ(m_boxes[0].icon, MessageIcon::Error);
    // The box text is held in code page bytes, so it is converted back before the search.
    const QString text = CodePage::ToUnicode(m_boxes[0].text);
    // int, char, ok, smile...: the fourth line.
    EXPECT_TRUE(text.contains(QString::fromUtf8("第 4 行"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("U+1F600"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("smile"))) << text.toStdString();
    EXPECT_EQ(ReadRaw(Path("reservedword.txt")), m_before);
}

// The refusal is about the character GBK cannot hold, so it quotes the line with it.
TEST_F(KeywordsSaveFailure, TheRefusalQuotesTheLineAsTyped)
{
    const auto form = Open();
    TypeOver(*form, QString::fromUtf8("int\n过程"));
    // The emoji arrives as the text of a key event, as from an input method, and x is typed after
    // it on the same line.
    QKeyEvent emoji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("😀"));
    QApplication::sendEvent(form->Memo1, &emoji);
    QTest::keyClick(form->Memo1, 'x');
    ClickSave(*form);

    ASSERT_EQ(m_boxes.size(), 1u);
    const QString shown = QString::fromUtf8(m_boxes[0].shownText);
    EXPECT_TRUE(shown.contains(QString::fromUtf8("\n过程😀x"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("第 2 行"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("U+1F600（😀）"))) << shown.toStdString();
    // No character may be replaced by a question mark in what is shown.
    EXPECT_FALSE(shown.contains(u'?')) << shown.toStdString();
    EXPECT_EQ(m_boxes[0].caption, "Tarnveld");
    EXPECT_EQ(ReadRaw(Path("reservedword.txt")), m_before);
}

class KeywordsSaveBytes : public FormFixture {};

// Bytes that are no GBK character pass through the memo and back to the file unchanged.
TEST_F(KeywordsSaveBytes, KeywordsThatAreNoGbkTextAreSavedByteForByte)
{
    WriteExtensions({".cpp"});
    // Each key holds bytes that the code page maps to no character.
    const std::string odd = "[.cpp]\r\ncount=3\r\n0=\x81\r\n1=a\xFF" "b\r\n2=\xD6\xD0\x80\r\n";
    WriteRaw(Path("reservedword.txt"), odd);
    const auto form = Open();
    // The memo holds the same raw bytes, so loading changed none of them.
    EXPECT_EQ(MemoLines(*form), (Lines{"\x81", "a\xFF" "b", "\xD6\xD0\x80"}));
    ClickSave(*form);
    EXPECT_TRUE(m_errors.empty());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, SavedNotice);
    // Saving without edits writes the file back identical, count included.
    EXPECT_EQ(ReadRaw(Path("reservedword.txt")), odd);
}

}  // namespace
