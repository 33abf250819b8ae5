// The About box as the command "关于" shows it: modal, made anew and freed each time, its
// link labels opening the contact address and the web page through the desktop.

#include "AppFixture.h"

#include "app/about.h"
#include "app/about/AboutAddresses.h"
#include "platform/widgets/Shell.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

// The shell hook stands in for the desktop, so every address the box asks to open is recorded in
// order in m_opened and nothing is actually launched.
class AboutBox : public AppFixture {
protected:
    AboutBox()
    {
        // Installed before Open, so the hook is in place before the main window exists. Any
        // request other than opening an address fails the test at once.
        SetShellHook([this](const ShellRequest& request) {
            EXPECT_EQ(request.kind, ShellRequest::Kind::OpenAddress);
            m_opened.push_back(request.target);
        });
        Open();
    }
    // Removed because the hook's lambda captures this: a later shell request would otherwise push
    // into the vector of a destroyed fixture.
    ~AboutBox() override { SetShellHook(nullptr); }

    // Triggers "关于" and runs Drive on the box from inside its modal loop. The box is
    // ended afterwards if Drive left it open, so a failure cannot hang the test. Gives the
    // modal result, or -1 when no box showed.
    int WhileShown(const std::function<void(TAboutBox&)>& drive)
    {
        // Stays -1 when the timer finds no visible modal TAboutBox, for example when the command
        // shows nothing.
        int result = -1;
        // A QPointer goes null once the box is deleted; the check after processEvents relies on
        // that to prove the box was freed and not merely hidden.
        QPointer<TAboutBox> shown;
        QTimer timer;
        timer.setSingleShot(true);
        // The box's modal loop does not return until the box ends. A zero-delay single-shot timer
        // therefore fires inside that loop, and Drive runs while the box is actually shown.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            shown = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            if (!shown || !shown->isVisible())
                return;
            // finished reports the code however the box ends (accept, reject or done), so result
            // holds the modal result.
            QObject::connect(shown, &QDialog::finished, [&result](int code) { result = code; });
            drive(*shown);
            // If Drive neither closed nor freed the box, done(-2) ends the loop so that trigger
            // returns; the test then sees -2.
            if (shown && shown->isVisible())
                shown->done(-2);
        });
        timer.start(0);
        m_form->HelpAboutItem->trigger();
        // Gives pending events one turn after the modal loop returns, before the check that the
        // box is gone.
        QApplication::processEvents();
        EXPECT_TRUE(shown.isNull()) << "the box outlived its showing";
        return result;
    }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    std::vector<std::string> m_opened;
};

}  // namespace

TEST_F(AboutBox, ShowsTheProductNameEachTimeItOpens)
{
    // Two showings in a row, so the second must again show the name and focus OK; that only passes
    // if each showing gets a working box.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        std::string name;
        bool okHasFocus = false;
        const int result = WhileShown([&](TAboutBox& box) {
            name = box.ProductName->text().toStdString();
            // The window's focus widget: the offscreen platform may not activate the box.
            okHasFocus = box.focusWidget() == box.OKButton;
            Click(box.OKButton);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(name, "Quillmere");
        EXPECT_TRUE(okHasFocus);
    }
    // No error may be reported across either showing.
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(AboutBox, HasTheCloseBoxAloneAndKeepsItsSize)
{
    Qt::WindowFlags flags;
    bool fixed = false;
    WhileShown([&](TAboutBox& box) {
        flags = box.windowFlags();
        // Fixed means the minimum equals the maximum and the size is exactly 298 by 218.
        fixed = box.minimumSize() == box.maximumSize() && box.size() == QSize(298, 218);
    });
    // Masking with WindowType_Mask drops the hint bits, so only the window type is compared with
    // Dialog.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(fixed);
}

TEST_F(AboutBox, EachLabelOpensItsAddressAsOftenAsItIsClicked)
{
    WhileShown([&](TAboutBox& box) {
        Click(box.Comments);
        Click(box.Label1);
        Click(box.Comments);
        EXPECT_TRUE(box.isVisible());
    });
    // The contact address is opened with a mailto: prefix, the web page as it is. Clicking
    // Comments twice gives two mail entries, around the web page from Label1.
    const std::string mail = std::string("mailto:") + AboutAddresses::ContactMail;
    EXPECT_EQ(m_opened, (std::vector<std::string>{mail, AboutAddresses::WebPage, mail}));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AboutBox, AnEmptyAddressIsNoticedAndTheBoxStaysOpen)
{
    // Entry 0 empties the web address and pairs with Label1; entry 1 empties the contact address
    // and pairs with Comments.
    const std::vector<void (*)(TAboutBox&)> emptied = {
        [](TAboutBox& box) { box.WebAddress.clear(); },
        [](TAboutBox& box) { box.ContactAddress.clear(); },
    };
    for (std::size_t which = 0; which < emptied.size(); ++which) {
        SCOPED_TRACE(which == 0 ? "web page" : "contact address");
        // Cleared on each pass, so the single message box and the empty m_opened belong to this
        // pass alone.
        m_boxes.clear();
        m_opened.clear();
        bool stayedOpen = false;
        WhileShown([&](TAboutBox& box) {
            emptied[which](box);
            Click(which == 0 ? box.Label1 : box.Comments);
            stayedOpen = box.isVisible();
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(m_opened.empty());
        ASSERT_EQ(m_boxes.size(), 1u);
        // The stored text is GBK-encoded, so the expected text goes through Gbk before comparing.
        EXPECT_EQ(m_boxes[0].text, Gbk("是空的"));
        EXPECT_EQ(m_boxes[0].caption, "^^");
        EXPECT_EQ(m_boxes[0].icon, MessageIcon::Information);
    }
}

TEST_F(AboutBox, ClosesWithOkEnterOrItsCloseBox)
{
    // A closing way: its trace name, the action that ends the box, and the modal result it must
    // give.
    struct Way {
        const char* name;
        void (*close)(TAboutBox&);
        int result;
    };
    const Way ways[] = {
        {"OK", [](TAboutBox& box) { Click(box.OKButton); }, QDialog::Accepted},
        {"Enter",
         [](TAboutBox& box) {
             // Enter goes to the focus widget when there is one and otherwise to the box, because
             // the offscreen platform may leave no focus widget.
             QWidget* focus = QApplication::focusWidget();
             QTest::keyClick(focus ? focus : &box, Qt::Key_Return);
         },
         QDialog::Accepted},
        {"close box", [](TAboutBox& box) { box.close(); }, QDialog::Rejected},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        EXPECT_EQ(WhileShown(way.close), way.result);
    }
}
