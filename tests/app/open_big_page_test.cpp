// The open of a big page: while its coloured page is tokenized the windows go on painting
// and timers run, nothing the user does gets in before the document is open, and the
// colouring comes out as a rescan of the same text makes it.

#include "DocumentsFixture.h"

#include <QKeyEvent>
#include <QStatusBar>
#include <QTimer>

#include <functional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace {

// About Bytes in one line, as a minified page: nested tags with attributes, words, numbers
// and entities.
std::string OneLinePage(std::size_t bytes)
{
    static constexpr const char* tags[] = {"div", "span", "a", "p", "td"};
    static constexpr const char* words[] = {"alpha", "Beta", "item", "value", "nav", "main"};
    std::string page = "<html><body>";
    unsigned state = 11;
    const auto next = [&state](unsigned bound) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    while (page.size() < bytes) {
        const std::string tag = tags[next(5)];
        page += "<" + tag + " class=\"c" + std::to_string(next(500)) + "\">";
        for (unsigned w = next(4) + 1; w > 0; --w)
            page += std::string(words[next(6)]) + (next(4) == 0 ? "&nbsp;" : " ") + std::to_string(next(1000)) + ".5 (x)";
        page += "</" + tag + ">";
    }
    return page + "</body></html>";
}

using RangeRecord = std::tuple<int, int, std::string, int>;

std::vector<RangeRecord> RangesOf(const TSourceEdit& edit)
{
    std::vector<RangeRecord> ranges;
    for (TSyntaxRange* r = edit.FirstRange(); r; r = r->Next())
        ranges.emplace_back(r->RStart(), r->REnd(), typeid(*r).name(), r->ParenthesisLevel());
    return ranges;
}

// Calls Seen for every event of the application while it lives.
class EventSpy : public QObject {
public:
    explicit EventSpy(std::function<void(QObject*, QEvent*)> seen) : m_seen(std::move(seen))
    {
        qApp->installEventFilter(this);
    }
    ~EventSpy() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_seen(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_seen;
};

class OpenBigPage : public DocumentsFixture {
protected:
    // The tokenizing of 600 kB lasts long enough for several rounds of the pump.
    void SetUp() override
    {
        File("reservedword.txt", "[.htm]\r\ncount=3\r\n0=div\r\n1=SPAN\r\n2=class\r\n");
        m_bytes = OneLinePage(600'000);
        m_page = File("page.htm", m_bytes);
        Open();
    }

    // The coloured page of the document being opened is tokenized part of the way.
    bool MidParse() const
    {
        if (m_form->MDIChildCount() != 1)
            return false;
        const TSourceEdit& edit = *m_form->MDIChildren(0)->Memohun;
        return edit.LastRange() && edit.LastRange()->REnd() < edit.TextLength();
    }

    // The widget of the plain page that takes its keys.
    static QWidget* PlainPageKeys(TMDIChild& child)
    {
        for (QWidget* widget : child.Memo1->Widget()->findChildren<QWidget*>()) {
            if (widget->focusPolicy() & Qt::ClickFocus)
                return widget;
        }
        return nullptr;
    }

    static void PostKeyX(QWidget* target)
    {
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    }

    // Runs During in every round of the event loop until the open is over; then checks what
    // the open made.
    void OpenRunning(const std::function<void()>& during)
    {
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (MidParse())
                during();
        });
        timer.start();
        m_form->OpenDocument(m_page);
        timer.stop();
        ASSERT_EQ(m_form->MDIChildCount(), 1);
        TMDIChild& child = *m_form->MDIChildren(0);
        EXPECT_EQ(m_form->StatusText(), Gbk("加载完毕!"));
        // Compared whole, not printed: the page is long.
        EXPECT_TRUE(child.Memo1->Text() == m_bytes);
        EXPECT_TRUE(child.Memohun->Text() == m_bytes);
        EXPECT_EQ(child.Memohun->FindGap(), nullptr);
        EXPECT_EQ(child.Memohun->FindOverlap(), nullptr);
        EXPECT_TRUE(child.edtedt.empty());
    }

    std::string m_bytes;
    std::string m_page;
};

TEST_F(OpenBigPage, TimersAndPaintingRunWhileTheColouredPageIsTokenized)
{
    int rounds = 0;
    int paints = 0;
    const EventSpy spy([&](QObject*, QEvent* event) {
        if (event->type() == QEvent::Paint && MidParse())
            ++paints;
    });
    OpenRunning([&] {
        ++rounds;
        m_form->statusBar()->update();
    });
    EXPECT_GE(rounds, 2);
    EXPECT_GT(paints, 0);

    // The colouring is what a rescan of the whole text makes of it.
    TSourceEdit& edit = *m_form->MDIChildren(0)->Memohun;
    const std::vector<RangeRecord> opened = RangesOf(edit);
    EXPECT_GT(opened.size(), m_bytes.size() / 8);
    edit.RescanAll();
    EXPECT_TRUE(RangesOf(edit) == opened);

    // A key now types, as it would have during the open without the hold.
    TMDIChild& child = *m_form->MDIChildren(0);
    PostKeyX(PlainPageKeys(child));
    QApplication::processEvents();
    EXPECT_EQ(child.Memo1->Text().substr(0, 3), "x<h");
}

TEST_F(OpenBigPage, KeysAndACloseAskedMeanwhileWaitForTheEndOfTheOpen)
{
    int rounds = 0;
    OpenRunning([&] {
        // Once, early: the rounds after it take the key from the queue.
        if (++rounds > 1)
            return;
        PostKeyX(PlainPageKeys(*m_form->MDIChildren(0)));
        m_form->close();
    });
    EXPECT_GE(rounds, 1);
    // The open ended with the window still there; the close comes after it.
    EXPECT_TRUE(m_form->isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(m_form->isVisible());
    ASSERT_EQ(m_form->MDIChildCount(), 1);
    EXPECT_TRUE(m_form->MDIChildren(0)->Memo1->Text() == m_bytes) << "a key reached the plain page";
    EXPECT_TRUE(m_boxes.empty());
}

// After an open long enough to let the event loop run, what the user types goes where it goes
// after any open: into the new document's plain page, in the active main window.
TEST_F(OpenBigPage, AfterTheOpenTheKeysGoToTheNewDocumentsPlainPage)
{
    QApplication::setActiveWindow(m_form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    int rounds = 0;
    OpenRunning([&] { ++rounds; });
    EXPECT_GE(rounds, 1);
    QApplication::processEvents();

    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    QTest::keyClicks(focus, "abc");
    TMDIChild& child = *m_form->MDIChildren(0);
    EXPECT_TRUE(child.isVisible());
    EXPECT_EQ(child.PageControl1->currentIndex(), 0);
    EXPECT_TRUE(child.Memo1->Widget()->isAncestorOf(focus) || focus == child.Memo1->Widget());
    EXPECT_EQ(child.Memo1->Text().substr(0, 5), "abc<h");
    EXPECT_EQ(QApplication::activeWindow(), m_form.get());
}

}  // namespace
