/*
 * Tests the shared helpers. Name and path functions are checked against tables of inputs and
 * expected results. The program directory and ini name are derived from an executable name the
 * test can set. ShowMsg and the mail and browser launchers run through message-box and shell hooks
 * that record each request instead of showing or starting anything. The fixtures put the
 * executable name and the hooks back in TearDown, so later tests see the real defaults.
 */
#include "common/Unitpub1.h"

#include "platform/core/ProgramDir.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/Shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace {

// "是空的" in the code page.
const std::string EmptyNotice = "\xCA\xC7\xBF\xD5\xB5\xC4";

TEST(Unitpub1Names, LastPos)
{
    // LastPos gives the 1-based position of the last match, or 0 when there is none or Sub is
    // empty. For example, the last '/' of "a/b/c" is at index 3, which gives 4.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"a/b/c", "/", 4},
        {"/", "/", 1},
        {"abc", "/", 0},
        {"", "/", 0},
        {"abc", "", 0},
        {"a/bc", "c", 4},
        // '/' is never the trail byte of a double-byte character.
        {"\xCA\xC7/\xBF\xD5", "/", 3},
    };
    for (const auto& [s, sub, expected] : cases)
        EXPECT_EQ(LastPos(s, sub), expected) << '"' << s << "\" \"" << sub << '"';
}

TEST(Unitpub1Names, GetFileNameAndStripPathAgree)
{
    // Both functions must give the part after the last '/', empty when the path ends in '/'. A
    // backslash is no separator, so "a\\b" stays whole.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/b.txt", "b.txt"},
        {"a/b.txt", "b.txt"},
        {"NONAME", "NONAME"},
        {"/a/", ""},
        {"/", ""},
        {"", ""},
        {"/x/" + EmptyNotice + ".txt", EmptyNotice + ".txt"},
        {"/x/a\\b", "a\\b"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(GetFileName(path), expected) << path;
        EXPECT_EQ(StripPath(path), expected) << path;
    }
}

TEST(Unitpub1Names, IncludeBackslash)
{
    // A '/' is added unless the last byte already is one. A trailing backslash does not count, so
    // "a\\" becomes "a\\/", and an empty string gives "/".
    const std::pair<std::string, std::string> cases[] = {
        {"/usr/bin/", "/usr/bin/"},
        {"/usr/bin", "/usr/bin/"},
        {"", "/"},
        {"/", "/"},
        {"a\\", "a\\/"},
    };
    for (const auto& [s, expected] : cases)
        EXPECT_EQ(IncludeBackslash(s), expected) << s;
}

TEST(Unitpub1Names, AddDefaultExt)
{
    // The extension goes on only when the name after the last '/' has no dot. The dot in "/dir.d"
    // does not count, "a." keeps its bare dot, and an empty name stays empty.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a", ".txt", "a.txt"},
        {"a.htm", ".txt", "a.htm"},
        {"a.", ".txt", "a."},
        {"", ".txt", ""},
        {"/dir.d/a", ".txt", "/dir.d/a.txt"},
        {"/dir.d/a.c", ".txt", "/dir.d/a.c"},
    };
    for (const auto& [name, ext, expected] : cases)
        EXPECT_EQ(AddDefaultExt(name, ext), expected) << name;
}

class Unitpub1Paths : public testing::Test {
protected:
    // Clears the program name so that later tests see the real executable again.
    void TearDown() override { SetApplicationExeName(""); }

    // The temporary directory in the local file-name encoding, with the trailing '/' that
    // GetExeDir gives.
    std::string Dir() const { return QFile::encodeName(m_dir.path()).toStdString() + "/"; }

    QTemporaryDir m_dir;
};

TEST_F(Unitpub1Paths, ExeDirAndIniFileFollowTheProgram)
{
    ASSERT_TRUE(m_dir.isValid());
    // Only a trailing ".exe" in lower case is replaced; every other name gets ".ini" appended. For
    // example, "tessick.exe" gives "tessick.ini", while "odd.EXE" gives "odd.EXE.ini".
    const std::tuple<std::string, std::string> cases[] = {
        {"plovrant", "plovrant.ini"},
        {"tessick.exe", "tessick.ini"},
        {"odd.EXE", "odd.EXE.ini"},
        {"v1.2", "v1.2.ini"},
        {"a.exe.bak", "a.exe.bak.ini"},
    };
    for (const auto& [program, ini] : cases) {
        SetApplicationExeName(Dir() + program);
        EXPECT_EQ(GetExeDir(), Dir()) << program;
        EXPECT_EQ(GetIniFileName(), Dir() + ini) << program;
    }
    SetApplicationExeName("/opt/q/plovrant");
    EXPECT_EQ(GetExeDir(), "/opt/q/");
    EXPECT_EQ(GetIniFileName(), "/opt/q/plovrant.ini");
}

TEST_F(Unitpub1Paths, RealProgramDirEndsInASeparator)
{
    // With no name set, the directory comes from the running executable: it is not empty, ends in
    // '/', and starts ApplicationExeName().
    SetApplicationExeName("");
    const std::string dir = GetExeDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_EQ(ApplicationExeName().rfind(dir, 0), 0u);
    EXPECT_EQ(GetWindowsDir(), "/usr/bin/");
}

// Every box and every start goes to a hook: nothing is shown or run.
class Unitpub1Desktop : public testing::Test {
protected:
    void SetUp() override
    {
        // Records every request and answers with m_answer as the clicked button, so a test can
        // check ShowMsg's return value.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            m_boxes.push_back(request);
            return m_answer;
        });
        SetShellHook([this](const ShellRequest& request) { m_starts.push_back(request); });
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        SetShellHook(nullptr);
    }

    int m_answer = 0;
    std::vector<MessageBoxRequest> m_boxes;
    std::vector<ShellRequest> m_starts;
};

struct KindCase {
    int kind;
    MessageIcon icon;
    std::vector<int> buttons;
    int defaultButton;
};

TEST_F(Unitpub1Desktop, ShowMsgKinds)
{
    // Each kind fixes the icon, the buttons in order and the default. Kinds 4 to 6 differ only in
    // their default button.
    const KindCase cases[] = {
        {0, MessageIcon::Information, {IDOK}, IDOK},
        {1, MessageIcon::Question, {IDYES, IDNO}, IDNO},
        {2, MessageIcon::Error, {IDOK}, IDOK},
        {3, MessageIcon::Question, {IDYES, IDNO}, IDYES},
        {4, MessageIcon::Question, {IDYES, IDNO, IDCANCEL}, IDYES},
        {5, MessageIcon::Question, {IDYES, IDNO, IDCANCEL}, IDNO},
        {6, MessageIcon::Question, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {7, MessageIcon::Question, {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE},
    };
    for (const KindCase& c : cases) {
        m_boxes.clear();
        // Answering with the last button shows that ShowMsg passes the hook's answer through
        // unchanged.
        m_answer = c.buttons.back();
        EXPECT_EQ(ShowMsg(EmptyNotice, "^^", c.kind), c.buttons.back()) << "kind " << c.kind;
        ASSERT_EQ(m_boxes.size(), 1u) << "kind " << c.kind;
        EXPECT_EQ(m_boxes[0].text, EmptyNotice);
        EXPECT_EQ(m_boxes[0].caption, "^^");
        EXPECT_EQ(m_boxes[0].icon, c.icon) << "kind " << c.kind;
        EXPECT_EQ(m_boxes[0].buttons, c.buttons) << "kind " << c.kind;
        EXPECT_EQ(m_boxes[0].defaultButton, c.defaultButton) << "kind " << c.kind;
    }
}

TEST_F(Unitpub1Desktop, ShowMsgOfAnUnknownKindShowsNothing)
{
    m_answer = IDOK;
    // Kinds outside 0..7 return 0 and request no box.
    for (int kind : {8, -1, 100}) {
        EXPECT_EQ(ShowMsg("x", "y", kind), 0) << kind;
    }
    EXPECT_TRUE(m_boxes.empty());
}

using Launcher = std::string (*)(int, std::string_view);

struct LauncherCase {
    const char* name;
    Launcher launch;
    std::string program;
    std::string address;
    std::string opened;  // what mode 1 opens
};

// Lets gtest print a parameter by its name instead of its raw bytes.
void PrintTo(const LauncherCase& c, std::ostream* os)
{
    *os << c.name;
}

class Unitpub1Launchers : public Unitpub1Desktop, public testing::WithParamInterface<LauncherCase> {};

TEST_P(Unitpub1Launchers, ModeZeroPassesTheAddressAsOneArgument)
{
    const LauncherCase& c = GetParam();
    // Addresses holding ';', '$(', backticks or '|' must reach the program as one unchanged
    // argument, and mode 0 returns "".
    for (const std::string& address : {c.address, std::string("a@b.c; rm -rf ~"), std::string("$(touch x) `id` | y")}) {
        m_starts.clear();
        EXPECT_EQ(c.launch(0, address), "");
        ASSERT_EQ(m_starts.size(), 1u);
        EXPECT_EQ(m_starts[0].kind, ShellRequest::Kind::StartProgram);
        EXPECT_EQ(m_starts[0].target, c.program);
        EXPECT_EQ(m_starts[0].arguments, std::vector<std::string>{address});
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_P(Unitpub1Launchers, ModeOneOpensTheAddress)
{
    const LauncherCase& c = GetParam();
    // The mail case adds "mailto:" before the address; the browser case opens the address as it
    // is.
    EXPECT_EQ(c.launch(1, c.address), "");
    ASSERT_EQ(m_starts.size(), 1u);
    EXPECT_EQ(m_starts[0].kind, ShellRequest::Kind::OpenAddress);
    EXPECT_EQ(m_starts[0].target, c.opened);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_P(Unitpub1Launchers, ModeOneWithNothingToOpenSaysSo)
{
    const LauncherCase& c = GetParam();
    // An empty address in mode 1 starts nothing and asks for one information box with an OK
    // button.
    EXPECT_EQ(c.launch(1, ""), "");
    EXPECT_TRUE(m_starts.empty());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, EmptyNotice);
    EXPECT_EQ(m_boxes[0].caption, "^^");
    EXPECT_EQ(m_boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(m_boxes[0].buttons, std::vector<int>{IDOK});
}

TEST_P(Unitpub1Launchers, OtherModesStartNothingAndGiveTheProgram)
{
    const LauncherCase& c = GetParam();
    // Any other mode, with or without an address, starts nothing and only gives back the program's
    // path.
    for (int mode : {5, 2, -1}) {
        EXPECT_EQ(c.launch(mode, c.address), c.program) << mode;
        EXPECT_EQ(c.launch(mode, ""), c.program) << mode;
    }
    EXPECT_TRUE(m_starts.empty());
    EXPECT_TRUE(m_boxes.empty());
}

// The last argument names each instance after its case, for example "Mail" or "Browser".
INSTANTIATE_TEST_SUITE_P(
    Unitpub1, Unitpub1Launchers,
    testing::Values(LauncherCase{"Mail", &OpenMailClient, "/usr/bin/xdg-email", "a@b.c", "mailto:a@b.c"},
                    LauncherCase{"Browser", &OpenWebBrowser, "/usr/bin/xdg-open", "http://example.org/x",
                                 "http://example.org/x"}),
    [](const testing::TestParamInfo<LauncherCase>& param) { return std::string(param.param.name); });

TEST(Unitpub1Lists, SetListHorizontalExtent)
{
    TListBox list;
    SetListHorizontalExtent(&list, 600);
    EXPECT_EQ(list.HorizontalExtent(), 600);
    // A null list must be accepted; the call only has to return.
    SetListHorizontalExtent(nullptr, 600);
}

TEST(Unitpub1Globals, StartEmpty)
{
    // These hold before anything fills the globals. ShippedExtensions resets FileFilter and both
    // lists in its TearDown.
    EXPECT_TRUE(FileFilter.empty());
    EXPECT_TRUE(SearchText.empty());
    EXPECT_TRUE(ReplaceText.empty());
    EXPECT_EQ(ExtensionList, nullptr);
    EXPECT_EQ(FilterList, nullptr);
}

}  // namespace
