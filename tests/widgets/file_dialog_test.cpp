/*
 * Tests TOpenDialog and TSaveDialog in two ways: through the hook, and against the toolkit's own
 * QFileDialog. A ScriptedDialogs object installs the hook, which records each request and answers
 * it from a script. Those tests check that the request copies the dialog's properties, that a
 * cancel clears earlier results, that files keep their order, and when the default extension is
 * added. The shown-dialog tests schedule WhenDialogShows before calling Execute, so the action
 * runs inside the modal loop. They then check the file mode, the accept mode, the overwrite option
 * and how the '|' filter reaches the dialog.
 */
#include "platform/widgets/FileDialog.h"

#include "tests/support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Answers every dialog with the next of Answers (an empty list is a cancel) and keeps the
// requests; the hook is gone with the object.
class ScriptedDialogs {
public:
    // The hook captures this, so the object must outlive every Execute it answers. Once the script
    // runs out, each further request gets an empty answer, which the dialogs treat as a cancel.
    explicit ScriptedDialogs(std::vector<std::vector<std::string>> answers)
        : m_answers(std::move(answers))
    {
        SetFileDialogHook([this](const FileDialogRequest& request) {
            requests.push_back(request);
            if (m_next >= m_answers.size())
                return std::vector<std::string>{};
            return m_answers[m_next++];
        });
    }
    // Clearing the hook here means later tests reach the real dialog, and no call lands on a
    // destroyed object.
    ~ScriptedDialogs() { SetFileDialogHook(nullptr); }

    std::vector<FileDialogRequest> requests;

private:
    std::vector<std::vector<std::string>> m_answers;
    // Index of the next scripted answer; it advances once per request that still has an answer.
    std::size_t m_next = 0;
};

TEST(FileDialogHook, GetsEachRequestAsSet)
{
    // One answer per Execute: the open dialog takes the first and the save dialog takes the
    // second.
    ScriptedDialogs dialogs({{"/t/a.txt"}, {"/t/b.txt"}});
    TOpenDialog open;
    open.Filter = "Text|*.txt|Web|*.htm";
    open.AllowMultiSelect = true;
    open.Execute();
    TSaveDialog save;
    save.Filter = "Text|*.txt";
    save.DefaultExt = ".txt";
    save.OverwritePrompt = false;
    save.Execute();

    ASSERT_EQ(dialogs.requests.size(), 2u);
    const FileDialogRequest& o = dialogs.requests[0];
    EXPECT_FALSE(o.save);
    EXPECT_EQ(o.filter, "Text|*.txt|Web|*.htm");
    EXPECT_TRUE(o.multiSelect);
    // An open dialog sends an empty defaultExt, and a save dialog with DefaultExt unset sends
    // multiSelect false.
    EXPECT_EQ(o.defaultExt, "");
    const FileDialogRequest& s = dialogs.requests[1];
    EXPECT_TRUE(s.save);
    EXPECT_EQ(s.filter, "Text|*.txt");
    EXPECT_EQ(s.defaultExt, ".txt");
    EXPECT_FALSE(s.overwritePrompt);
    EXPECT_FALSE(s.multiSelect);
}

// A cancel after a choice leaves none of the earlier names behind.
TEST(FileDialogHook, ACancelGivesFalseAndNoNames)
{
    // The empty lists are cancels. The second Execute of each dialog gets one, right after a
    // successful choice.
    ScriptedDialogs dialogs({{"/t/a.txt", "/t/b.txt"}, {}, {"/t/c.txt"}, {}});
    TOpenDialog open;
    open.AllowMultiSelect = true;
    ASSERT_TRUE(open.Execute());
    EXPECT_FALSE(open.Execute());
    // The cancel empties both FileName and Files, even though the previous Execute filled them
    // with two names.
    EXPECT_EQ(open.FileName, "");
    EXPECT_TRUE(open.Files.empty());

    TSaveDialog save;
    ASSERT_TRUE(save.Execute());
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName, "");
}

TEST(FileDialogHook, OpenGivesEveryFileInOrderAndTheFirstAsFileName)
{
    ScriptedDialogs dialogs({{"/t/c.txt", "/t/a.txt", "/t/b.txt"}});
    TOpenDialog open;
    open.AllowMultiSelect = true;
    ASSERT_TRUE(open.Execute());
    // The names come back in the hook's order, not sorted, and FileName is the first of them.
    EXPECT_EQ(open.Files, (std::vector<std::string>{"/t/c.txt", "/t/a.txt", "/t/b.txt"}));
    EXPECT_EQ(open.FileName, "/t/c.txt");
}

struct SuffixCase {
    std::string chosen;
    std::string defaultExt;
    std::string expected;
};

// Lets gtest show each failing case as its name and extension instead of raw bytes.
void PrintTo(const SuffixCase& c, std::ostream* os)
{
    *os << c.chosen << " + " << c.defaultExt;
}

class SaveDefaultExt : public testing::TestWithParam<SuffixCase> {};

// The cases show that a dot only counts inside the final name. "/a.b/name" still gets ".txt" but
// "/a.b/name.c" does not. A relative name is handled the same way, an empty DefaultExt adds
// nothing, and "txt" given without a dot gains one.
TEST_P(SaveDefaultExt, IsAddedOnlyToANameWithoutExtension)
{
    const SuffixCase& c = GetParam();
    ScriptedDialogs dialogs({{c.chosen}});
    TSaveDialog save;
    save.DefaultExt = c.defaultExt;
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    FileDialog, SaveDefaultExt,
    testing::Values(
        SuffixCase{"/t/name", ".txt", "/t/name.txt"},
        SuffixCase{"/t/name.htm", ".txt", "/t/name.htm"},
        SuffixCase{"/a.b/name", ".txt", "/a.b/name.txt"},
        SuffixCase{"/a.b/name.c", ".txt", "/a.b/name.c"},
        SuffixCase{"name", ".txt", "name.txt"},
        SuffixCase{"/t/name", "", "/t/name"},
        // Given without its dot, as the toolkit's own dialog takes it.
        SuffixCase{"/t/name", "txt", "/t/name.txt"}));

// Runs Action on the toolkit's file dialog once it shows, from inside its event loop.
// Action must end the dialog; when none shows, the test fails instead of hanging.
void WhenDialogShows(std::function<void(QFileDialog*)> action, int triesLeft = 500)
{
    // The timer is queued before Execute starts the modal loop, so it fires inside that loop. Each
    // miss schedules a fresh timer, not a deeper call, so there are at most about 500 polls 10 ms
    // apart. If the action leaves the dialog open, rejecting it lets Execute return.
    QTimer::singleShot(10, [action = std::move(action), triesLeft] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            action(dialog);
            if (dialog->isVisible())
                dialog->reject();
        } else if (triesLeft > 0) {
            WhenDialogShows(action, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no file dialog showed";
        }
    });
}

std::vector<std::string> Texts(const QStringList& list)
{
    std::vector<std::string> texts;
    for (const QString& text : list)
        texts.push_back(text.toStdString());
    return texts;
}

// What the dialog's list of filters shows.
std::vector<std::string> ComboTexts(QFileDialog* dialog)
{
    QStringList texts;
    // Looked up by object name. If no such child exists, the list is empty and the caller's
    // comparison fails instead of crashing.
    if (auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo")) {
        for (int i = 0; i < combo->count(); ++i)
            texts.push_back(combo->itemText(i));
    }
    return Texts(texts);
}

// The toolkit's dialog: its filter list shows the descriptions as written, a pattern list
// joined by ';' filters by each pattern, and the chosen file comes back as bytes.
TEST(FileDialogShown, OpenTakesTheFilterAndGivesTheChosenFile)
{
    TempDir temp;
    const std::string file = temp.Path("a.htm");
    WriteRaw(file, "x");
    TOpenDialog open;
    open.Filter = "Text (*.txt)|*.txt|Web|*.htm;*.html";
    open.AllowMultiSelect = true;
    WhenDialogShows([&](QFileDialog* dialog) {
        // AllowMultiSelect asks for ExistingFiles mode.
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
        // The description goes in unchanged, followed by the space-separated patterns in
        // parentheses. That is why "Text (*.txt)" appears with its patterns twice, and why
        // "*.htm;*.html" becomes "(*.htm *.html)".
        EXPECT_EQ(Texts(dialog->nameFilters()),
                  (std::vector<std::string>{"Text (*.txt) (*.txt)", "Web (*.htm *.html)"}));
        EXPECT_EQ(ComboTexts(dialog), (std::vector<std::string>{"Text (*.txt)", "Web"}));
        dialog->selectFile(QString::fromStdString(file));
        static_cast<QDialog*>(dialog)->accept();  // the Open or Save button
    });
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, file);
    EXPECT_EQ(open.Files, std::vector<std::string>{file});
}

TEST(FileDialogShown, SaveAddsTheDefaultSuffixAndKeepsTheOverwriteChoice)
{
    TempDir temp;
    // Both values of OverwritePrompt go through a new dialog each. The file "name" is never
    // created, so no overwrite question can appear.
    for (const bool prompt : {true, false}) {
        TSaveDialog save;
        save.Filter = "Text|*.txt";
        save.DefaultExt = ".txt";
        save.OverwritePrompt = prompt;
        WhenDialogShows([&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            // DontConfirmOverwrite is set exactly when OverwritePrompt is false.
            EXPECT_EQ(dialog->testOption(QFileDialog::DontConfirmOverwrite), !prompt);
            dialog->selectFile(QString::fromStdString(temp.Path("name")));
            static_cast<QDialog*>(dialog)->accept();  // the Open or Save button
        });
        ASSERT_TRUE(save.Execute());
        // The chosen "name" has no extension, so ".txt" is appended.
        EXPECT_EQ(save.FileName, temp.Path("name.txt"));
    }
}

TEST(FileDialogShown, ACancelGivesFalse)
{
    TSaveDialog save;
    // A preset FileName does not survive the cancel; Execute leaves it empty.
    save.FileName = "/t/old.txt";
    WhenDialogShows([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName, "");
}

}  // namespace
