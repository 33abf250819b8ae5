/*
 * Tests the message box layer, where DescribeMessageBox turns a text, a caption and a style word
 * into a request with an icon, a button list and a default. MessageBox either passes that request
 * to a hook set by SetMessageBoxHook or shows a modal QMessageBox, then returns the number of the
 * button that ended it. MessageBox blocks inside the box's own event loop, so a test that needs a
 * real box queues WhenBoxShows first. That timer polls for the active modal box and then clicks
 * it, presses a key on it, closes it or deletes its owner. MessageBoxTest clears the hook after
 * each test.
 */
#include "platform/widgets/MessageBox.h"

#include "platform/widgets/ApplicationTitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

// "是空的" in the code page.
const std::string GbkText = "\xCA\xC7\xBF\xD5\xB5\xC4";

// Runs Action on the message box once it shows, from inside its own event loop. Action
// must end the box (a click, or done()) so that MessageBox returns.
void WhenBoxShows(std::function<void(QMessageBox*)> action, int triesLeft = 500)
{
    // The timer fires inside MessageBox's nested loop. Each miss arms another 10 ms timer, so 500
    // tries wait about five seconds before recording a failure.
    QTimer::singleShot(10, [action = std::move(action), triesLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The test acts only on a box that exists and is visible. Anything else counts as a miss
        // and is retried.
        if (box && box->isVisible()) {
            action(box);
        } else if (triesLeft > 0) {
            // The action is copied into the next timer, and the count drops by one each round.
            WhenBoxShows(action, triesLeft - 1);
        } else {
            ADD_FAILURE() << "no message box showed";
        }
    });
}

// Clicks the button, or ends the box when there is none, so a failure cannot hang the test.
void Click(QMessageBox* box, QMessageBox::StandardButton which)
{
    // button() gives null when the box lacks that standard button. The EXPECT records this, and
    // done(0) still ends the loop.
    QAbstractButton* button = box->button(which);
    EXPECT_NE(button, nullptr);
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        box->done(0);
}

// Holds one row: a style word and what it must give, namely the icon, the button numbers in
// display order, and the default's number.
struct StyleCase {
    unsigned style;
    MessageIcon icon;
    std::vector<int> buttons;
    int defaultButton;
};

// gtest prints a failing parameter through this, so only the style appears, in hex.
void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << "style 0x" << std::hex << c.style;
}

class DescribeStyles : public testing::TestWithParam<StyleCase> {};

TEST_P(DescribeStyles, GivesIconButtonsAndDefault)
{
    const StyleCase& c = GetParam();
    // DescribeMessageBox shows no box and consults no hook, so each style is checked without an
    // event loop.
    const MessageBoxRequest request = DescribeMessageBox("text", "caption", c.style);
    EXPECT_EQ(request.text, "text");
    EXPECT_EQ(request.caption, "caption");
    EXPECT_EQ(request.icon, c.icon);
    EXPECT_EQ(request.buttons, c.buttons);
    EXPECT_EQ(request.defaultButton, c.defaultButton);
}

// The rows cover every button set and icon, plus defaults beyond the last button. For example,
// MB_YESNO | MB_DEFBUTTON3 asks for the third of two buttons and gets IDNO.
INSTANTIATE_TEST_SUITE_P(
    MessageBox, DescribeStyles,
    testing::Values(
        StyleCase{MB_OK, MessageIcon::None, {IDOK}, IDOK},
        StyleCase{MB_OKCANCEL | MB_ICONEXCLAMATION, MessageIcon::Warning, {IDOK, IDCANCEL}, IDOK},
        StyleCase{MB_ABORTRETRYIGNORE | MB_ICONQUESTION | MB_DEFBUTTON3, MessageIcon::Question,
                  {IDABORT, IDRETRY, IDIGNORE}, IDIGNORE},
        StyleCase{MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, MessageIcon::Question,
                  {IDYES, IDNO, IDCANCEL}, IDNO},
        StyleCase{MB_YESNO | MB_ICONHAND | MB_DEFBUTTON2, MessageIcon::Error, {IDYES, IDNO}, IDNO},
        StyleCase{MB_RETRYCANCEL | MB_ICONINFORMATION, MessageIcon::Information, {IDRETRY, IDCANCEL},
                  IDRETRY},
        // A default past the last button is the last button.
        StyleCase{MB_OK | MB_DEFBUTTON3, MessageIcon::None, {IDOK}, IDOK},
        StyleCase{MB_YESNO | MB_DEFBUTTON3, MessageIcon::None, {IDYES, IDNO}, IDNO},
        StyleCase{MB_YESNOCANCEL | 0x300, MessageIcon::None, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        // A button set we do not know still gives a box that can be answered.
        StyleCase{0xF, MessageIcon::None, {IDOK}, IDOK}));

class MessageBoxTest : public testing::Test {
protected:
    // Clearing the hook here means a test that stops halfway cannot leave its hook answering later
    // tests.
    void TearDown() override { SetMessageBoxHook(nullptr); }
};

TEST_F(MessageBoxTest, HookGetsTheRequestAndGivesTheAnswerWithoutABox)
{
    std::vector<MessageBoxRequest> seen;
    bool boxShown = false;
    // While the hook runs, no modal widget may be active, which shows that no box was built.
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        seen.push_back(request);
        boxShown = QApplication::activeModalWidget() != nullptr;
        return IDNO;
    });
    // The hook's IDNO is what MessageBox returns, and the request carries the text bytes exactly
    // as given.
    EXPECT_EQ(MessageBox(GbkText, "^^", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, GbkText);
    EXPECT_EQ(seen[0].caption, "^^");
    EXPECT_EQ(seen[0].buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(seen[0].defaultButton, IDNO);
    EXPECT_FALSE(boxShown);

    // With the hook gone, a real box appears. WhenBoxShows must be queued first because MessageBox
    // returns only once the box ends.
    SetMessageBoxHook(nullptr);
    WhenBoxShows([](QMessageBox* box) { Click(box, QMessageBox::Ok); });
    EXPECT_EQ(MessageBox("shown", "", MB_OK), IDOK);
}

TEST_F(MessageBoxTest, ShowsDecodedTextAsPlainTextWithIconButtonsAndDefault)
{
    // The markup must reach the box literally, which the textFormat check confirms.
    const std::string text = GbkText + " <b>a.txt</b>";
    WhenBoxShows([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("是空的"));
        EXPECT_EQ(box->text(), QString::fromUtf8("是空的 <b>a.txt</b>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        // MB_YESNOCANCEL gives three standard buttons, and MB_DEFBUTTON3 makes the third one,
        // Cancel, the default.
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
        EXPECT_TRUE(box->isModal());
        Click(box, QMessageBox::No);
    });
    // The result is the clicked No, not the default Cancel.
    EXPECT_EQ(MessageBox(text, GbkText, MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3), IDNO);
}

// A text in UTF-8 reaches the box whole; code that reads the request in the code page
// gets '?' where the code page has no character.
TEST_F(MessageBoxTest, AUtf8TextIsShownWithEveryCharacter)
{
    const std::string text = "\xE8\xBF\x87\xE7\xA8\x8B\xF0\x9F\x98\x80x";  // 过程😀x
    std::vector<MessageBoxRequest> seen;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        seen.push_back(request);
        return IDOK;
    });
    // The request carries both forms: shownText keeps the given UTF-8, while text is the code-page
    // form that older readers of the request get.
    EXPECT_EQ(MessageBoxUtf8(text, "Tarnveld", MB_OK | MB_ICONHAND), IDOK);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].shownText, text);
    EXPECT_EQ(seen[0].text, "\xB9\xFD\xB3\xCC?x");
    EXPECT_EQ(seen[0].caption, "Tarnveld");
    EXPECT_EQ(seen[0].icon, MessageIcon::Error);
    // A code-page text is shown as it decodes.
    EXPECT_EQ(MessageBox(GbkText, "", MB_OK), IDOK);
    ASSERT_EQ(seen.size(), 2u);
    // For code-page input, shownText holds the decoded UTF-8.
    EXPECT_EQ(seen[1].shownText, "\xE6\x98\xAF\xE7\xA9\xBA\xE7\x9A\x84");

    SetMessageBoxHook(nullptr);
    WhenBoxShows([](QMessageBox* box) {
        EXPECT_EQ(box->text(), QString::fromUtf8("过程😀x"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Tarnveld"));
        Click(box, QMessageBox::Ok);
    });
    EXPECT_EQ(MessageBoxUtf8(text, "Tarnveld", MB_OK), IDOK);
}

// The toolkit appends a display name that is set to every window title ("谢谢 — Tarnveld"),
// and one that is empty to none. Once the program's title is set, boxes and windows
// carry their captions as they stand.
TEST_F(MessageBoxTest, CaptionsStandAsGivenOnceTheApplicationTitleIsSet)
{
    // Setting the title must leave the toolkit's display name empty, as the next check confirms,
    // so no suffix is added to any title.
    SetApplicationTitle("Tarnveld");
    EXPECT_EQ(ApplicationTitle(), "Tarnveld");
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty()) << QGuiApplication::applicationDisplayName().toStdString();
    WhenBoxShows([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("谢谢"));
        // Both the widget's title and its native window's title must equal the decoded caption
        // alone.
        EXPECT_EQ(box->windowHandle()->title(), QString::fromUtf8("谢谢"));
        Click(box, QMessageBox::Ok);
    });
    EXPECT_EQ(MessageBox(GbkText, "\xD0\xBB\xD0\xBB", MB_OK | MB_ICONINFORMATION), IDOK);
    // A plain window shown after the box also keeps its title unchanged.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarnveld"));
    window.show();
    EXPECT_EQ(window.windowHandle()->title(), QStringLiteral("Tarnveld"));
}

TEST_F(MessageBoxTest, IconsFollowTheStyle)
{
    // Each icon flag maps to one QMessageBox icon, and a style with no icon flag gives NoIcon.
    const std::pair<unsigned, QMessageBox::Icon> cases[] = {
        {MB_ICONHAND, QMessageBox::Critical},
        {MB_ICONQUESTION, QMessageBox::Question},
        {MB_ICONEXCLAMATION, QMessageBox::Warning},
        {MB_ICONINFORMATION, QMessageBox::Information},
        {0, QMessageBox::NoIcon},
    };
    for (const auto& [style, icon] : cases) {
        // The lambda captures icon through an init-capture, because a structured binding cannot be
        // captured directly before C++20.
        WhenBoxShows([icon = icon](QMessageBox* box) {
            EXPECT_EQ(box->icon(), icon);
            Click(box, QMessageBox::Ok);
        });
        // Each call needs its own WhenBoxShows, since one timer serves one box.
        EXPECT_EQ(MessageBox("x", "y", MB_OK | style), IDOK) << style;
    }
}

TEST_F(MessageBoxTest, EveryButtonGivesItsNumber)
{
    // Maps each Qt button to the number MessageBox must return when that button is clicked.
    const std::pair<QMessageBox::StandardButton, int> qtButtons[] = {
        {QMessageBox::Ok, IDOK},         {QMessageBox::Cancel, IDCANCEL}, {QMessageBox::Abort, IDABORT},
        {QMessageBox::Retry, IDRETRY},   {QMessageBox::Ignore, IDIGNORE}, {QMessageBox::Yes, IDYES},
        {QMessageBox::No, IDNO},
    };
    const unsigned styles[] = {MB_OK, MB_OKCANCEL, MB_ABORTRETRYIGNORE, MB_YESNOCANCEL, MB_YESNO, MB_RETRYCANCEL};
    for (unsigned style : styles) {
        // The buttons come from DescribeMessageBox, so every shown button is clicked once. The six
        // styles give 1+2+3+3+2+2 = 13 boxes.
        for (int id : DescribeMessageBox("", "", style).buttons) {
            QMessageBox::StandardButton which = QMessageBox::NoButton;
            for (const auto& [qtButton, number] : qtButtons) {
                // Each number appears once in the table, so the match is unique.
                if (number == id)
                    which = qtButton;
            }
            WhenBoxShows([which](QMessageBox* box) { Click(box, which); });
            EXPECT_EQ(MessageBox("x", "y", style), id) << "style " << style;
        }
    }
}

TEST_F(MessageBoxTest, EscapeGivesCancelOrTheOnlyButton)
{
    // Escape gives Cancel when the set has one, and gives IDOK for a lone OK. The MB_DEFBUTTON1
    // row shows that the default does not decide the Escape answer.
    const std::pair<unsigned, int> cases[] = {
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON1, IDCANCEL},
        {MB_RETRYCANCEL, IDCANCEL},
        {MB_OK, IDOK},
    };
    for (const auto& [style, answer] : cases) {
        WhenBoxShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        EXPECT_EQ(MessageBox("x", "y", style), answer) << style;
    }
    // Closing the window answers the same way.
    WhenBoxShows([](QMessageBox* box) { box->close(); });
    // Closing a box that has Cancel gives IDCANCEL.
    EXPECT_EQ(MessageBox("x", "y", MB_YESNOCANCEL), IDCANCEL);
}

TEST_F(MessageBoxTest, BoxWithoutCancelCanOnlyBeAnsweredByAButton)
{
    // These sets have no Cancel and more than one button.
    const std::tuple<unsigned, QMessageBox::StandardButton, int> cases[] = {
        {MB_YESNO, QMessageBox::Yes, IDYES},
        {MB_ABORTRETRYIGNORE, QMessageBox::Retry, IDRETRY},
    };
    for (const auto& [style, which, answer] : cases) {
        WhenBoxShows([which = which](QMessageBox* box) {
            // The title bar offers no close button.
            EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            // processEvents lets the key and the close be handled, and the box must still be
            // showing afterwards.
            QApplication::processEvents();
            EXPECT_TRUE(box->isVisible());
            // Only a real button ends the box, and its number is the answer.
            Click(box, which);
        });
        EXPECT_EQ(MessageBox("x", "y", style), answer) << style;
    }
}

TEST_F(MessageBoxTest, IsOwnedByTheActiveWindow)
{
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    owner.activateWindow();
    // The box's owner comes from the active window. If the platform never activates one, the test
    // cannot check ownership and skips.
    if (!QTest::qWaitForWindowActive(&owner))
        GTEST_SKIP() << "the platform does not activate windows";
    WhenBoxShows([&owner](QMessageBox* box) {
        // The box's parent is the window that was active when MessageBox was called.
        EXPECT_EQ(box->parentWidget(), &owner);
        Click(box, QMessageBox::Ok);
    });
    EXPECT_EQ(MessageBox("x", "y", MB_OK), IDOK);
}

TEST_F(MessageBoxTest, OwnerClosingUnderTheBoxEndsItSafely)
{
    // The owner lives on the heap because the action deletes it while the box is open.
    auto* owner = new QWidget;
    owner->resize(200, 100);
    owner->show();
    owner->activateWindow();
    if (!QTest::qWaitForWindowActive(owner)) {
        // The owner is freed before GTEST_SKIP, which returns from the test.
        delete owner;
        GTEST_SKIP() << "the platform does not activate windows";
    }
    // The box goes with its owner; the answer is what closing gives, else the default.
    WhenBoxShows([owner](QMessageBox*) { delete owner; });
    // Deleting the owner takes the box with it. Because MB_YESNOCANCEL has Cancel, the answer is
    // IDCANCEL.
    EXPECT_EQ(MessageBox("x", "y", MB_YESNOCANCEL), IDCANCEL);

    owner = new QWidget;
    owner->show();
    owner->activateWindow();
    // This is an ASSERT because activation already worked in the first half.
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner));
    WhenBoxShows([owner](QMessageBox*) { delete owner; });
    // MB_YESNO has no Cancel, so the default decides the answer, and MB_DEFBUTTON2 gives IDNO.
    EXPECT_EQ(MessageBox("x", "y", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

}  // namespace

TEST_F(MessageBoxTest, TheDefaultErrorHandlerShowsTheErrorUnderTheTitle)
{
    std::vector<MessageBoxRequest> seen;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        seen.push_back(request);
        return IDOK;
    });
    // The error box takes its caption from the title set here. The exception's message becomes the
    // text unchanged, with an error icon and a single OK.
    SetApplicationTitle("Quillmere");
    ShowExceptionBox(std::runtime_error(GbkText));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, GbkText);
    EXPECT_EQ(seen[0].caption, "Quillmere");
    EXPECT_EQ(seen[0].icon, MessageIcon::Error);
    EXPECT_EQ(seen[0].buttons, std::vector<int>{IDOK});
}
