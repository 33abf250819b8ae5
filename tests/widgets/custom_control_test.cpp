/*
 * Checks, through Qt widgets, a custom control that works like a window receiving messages.
 * LoggingControl appends every message it gets, plus a marker for each Paint, CreateWnd and
 * DestroyWnd, to a vector the fixture owns, so tests can read counts and order even after the
 * control is gone. The fixture parents the control in a shown 400 by 300 widget with a line edit
 * beside it. Show must run before the control has a window. Each test then drives sizing, scroll
 * bars, painting, scrolling, window recreation, focus or font changes, and checks the log against
 * the widgets and the backing image.
 */
#include "platform/widgets/CustomControl.h"

#include "platform/widgets/Caret.h"
#include "platform/widgets/QtCanvas.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Stands for Paint in the log of messages.
constexpr unsigned kPaint = 0xFFFF0001;
// These markers are matched only by equality, in Count and in the order vectors, so the three must
// stay distinct from each other and from the message codes the tests look for.
constexpr unsigned kCreateWnd = 0xFFFF0002;
constexpr unsigned kDestroyWnd = 0xFFFF0003;

// One log record. The markers leave WParam and LParam at zero.
struct Entry {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
};

// Logs every message and Paint into a log that outlives it.
class LoggingControl : public TCustomControl {
public:
    // The log is held by reference, so it must outlive the control. The fixture declares m_log
    // before m_control, so the control is destroyed first.
    explicit LoggingControl(std::vector<Entry>& log) : m_log(log) {}
    // Runs in the derived destructor, before the base destructor.
    // WhicheverGoesFirstTheOtherSurvives expects the log not to grow while the control is being
    // destroyed.
    ~LoggingControl() override { BeginDestruction(); }

    // Params replaces whatever the base CreateParams fills in, and takes effect at the next window
    // creation: Show sets it, and RecreateWnd picks up a changed value.
    TCreateParams Params;
    // This value becomes the Result of WM_ERASEBKGND. AnUnhandledEraseFillsWithTheColour uses 0
    // and 1 and expects different pixels.
    std::intptr_t EraseResult = 1;
    // When false, Paint only logs its marker, so the image shows what the erase step left.
    bool PaintFills = true;
    // Called before the base WndProc for every message except WM_ERASEBKGND. Tests use it to act
    // on WM_VSCROLL or WM_TIMER as a real control would.
    std::function<void(TMessage&)> OnMessage;

    using TCustomControl::RecreateWnd;

    // Scans the whole shared log, so clearing m_log also resets every count.
    int Count(unsigned msg) const
    {
        int n = 0;
        for (const Entry& e : m_log)
            n += e.Msg == msg;
        return n;
    }

protected:
    // The record is pushed before any handling, so the log order is the order of arrival.
    void WndProc(TMessage& message) override
    {
        m_log.push_back({message.Msg, message.WParam, message.LParam});
        // Erase stops here and never reaches the base WndProc, so only the Result set here decides
        // what happens to the background.
        if (message.Msg == WM_ERASEBKGND) {
            message.Result = EraseResult;
            return;
        }
        if (OnMessage)
            OnMessage(message);
        TCustomControl::WndProc(message);
    }
    void CreateParams(TCreateParams& params) override
    {
        // The base call still runs, but its output is overwritten whole. Styles come only from
        // Params, and empty Params mean no border and no bars.
        TCustomControl::CreateParams(params);
        params = Params;
    }
    void CreateWnd() override
    {
        // Logged before the base creates the window, so kCreateWnd precedes the WM_SIZE that
        // creation sends; the first test checks log[0] and log[1] for this.
        m_log.push_back({kCreateWnd});
        TCustomControl::CreateWnd();
    }
    void DestroyWnd() override
    {
        // Logged before the base tears down, so a recreate logs WM_KILLFOCUS, then kDestroyWnd,
        // then kCreateWnd.
        m_log.push_back({kDestroyWnd});
        TCustomControl::DestroyWnd();
    }
    void Paint() override
    {
        // Logged even when PaintFills is false, so Paint counts stay valid in the erase test.
        m_log.push_back({kPaint});
        if (PaintFills)
            TCustomControl::Paint();
    }

private:
    std::vector<Entry>& m_log;
};

// Packs width into the low 16 bits and height above them. For example, 200 by 150 gives 150 *
// 65536 + 200 = 9830600. This assumes a width between 0 and 65535.
std::intptr_t SizeLParam(int width, int height)
{
    return (static_cast<std::intptr_t>(height) << 16) | width;
}

// ORs in an opaque alpha byte so the result can be compared with QImage::pixel values from the
// canvas image and from grabs.
QRgb Rgb(TColor color)
{
    return 0xFF000000u | ColorToRgb(color);
}

// Copies the bar's range, position and steps into a style option, so the style computes
// sub-control rectangles the same way the bar itself lays them out.
QStyleOptionSlider BarOption(QScrollBar* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

// Returns an arrow or thumb rectangle in the bar's own coordinates. Tests aim mouse events at its
// centre.
QRect BarPart(QScrollBar* bar, QStyle::SubControl part)
{
    const QStyleOptionSlider option = BarOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// Sends the event synchronously. The event's button is LeftButton while buttons gives the held
// set, so a release passes NoButton. Drags use this instead of QTest so that each move is a
// separate, exact event.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Scroll bar thickness from the application style. Expected client sizes subtract it once for each
// shown bar.
int BarExtent()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// A control in a shown parent, with a line edit beside it to take the focus away.
class CustomControlTest : public testing::Test {
protected:
    // m_other is owned by m_parent. The control stays unparented here, so it has no window until
    // Show.
    CustomControlTest()
    {
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(400, 300);
        m_other = new QLineEdit(m_parent.get());
        m_other->setGeometry(300, 0, 90, 20);
        m_control = std::make_unique<LoggingControl>(m_log);
    }

    // Puts the control into the parent at 200 by 150 and shows both.
    void Show(const TCreateParams& params = TCreateParams())
    {
        // Params must be set before reparenting and showing, because the window is created at the
        // first show inside a parent.
        m_control->Params = params;
        m_control->Widget()->setParent(m_parent.get());
        m_control->SetBounds(0, 0, 200, 150);
        m_parent->show();
        m_control->Widget()->show();
        // The focus tests need an active window. processEvents then lets the pending resize and
        // paint events run before assertions.
        m_parent->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_parent.get()));
        QApplication::processEvents();
    }

    // The widget the control hands focus to. Tests treat it as the client area: its geometry is
    // the client rectangle inside the border.
    QWidget* Client() const { return m_control->Widget()->focusProxy(); }

    // Picks a child scroll bar by orientation: SB_VERT matches the vertical one, any other value
    // matches the horizontal one. Returns nullptr if no such bar exists.
    QScrollBar* Bar(int bar) const
    {
        const auto bars = m_control->Widget()->findChildren<QScrollBar*>();
        for (QScrollBar* b : bars)
            if ((b->orientation() == Qt::Vertical) == (bar == SB_VERT))
                return b;
        return nullptr;
    }

    // The reference dynamic_cast throws std::bad_cast if the canvas is not a QtCanvas.
    const QImage& Image() { return dynamic_cast<QtCanvas&>(m_control->Canvas()).Image(); }

    // Members are destroyed in reverse order, so by default the control goes before its parent
    // widget and the log goes last.
    std::vector<Entry> m_log;
    std::unique_ptr<QWidget> m_parent;
    QLineEdit* m_other = nullptr;
    std::unique_ptr<LoggingControl> m_control;
};

// Records the rectangles of the paint events a widget gets.
class PaintSpy : public QObject {
public:
    // The filter is removed when the spy is destroyed. Returning false lets every event continue
    // to the widget.
    explicit PaintSpy(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRect> Rects;

protected:
    // The watched object is ignored, because each spy watches one widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

TEST_F(CustomControlTest, TheWindowExistsFromTheFirstShowInsideAParent)
{
    EXPECT_FALSE(m_control->HandleAllocated());
    m_control->Perform(WM_SETTEXT, 0, 0);  // messages need no window
    m_control->Invalidate();
    m_control->Update();
    TRect uncovered;
    // Without a window, ScrollWindowEx reports failure, and the canvas that follows is zero wide.
    EXPECT_FALSE(m_control->ScrollWindowEx(0, 5, Rect(0, 0, 10, 10), Rect(0, 0, 10, 10), &uncovered));
    EXPECT_EQ(m_control->Canvas().Width(), 0);
    m_control->Canvas().FillRect(Rect(0, 0, 10, 10));

    // Shown alone it is no window of this kind.
    m_control->Widget()->show();
    QApplication::processEvents();
    EXPECT_FALSE(m_control->HandleAllocated());
    EXPECT_EQ(m_control->Count(kCreateWnd), 0);
    m_control->Widget()->hide();

    // Cleared so that log[0] is the creation marker from Show.
    m_log.clear();
    Show();
    ASSERT_TRUE(m_control->HandleAllocated());
    ASSERT_GE(m_log.size(), 2u);
    EXPECT_EQ(m_log[0].Msg, kCreateWnd);
    // Empty Params give no border and no bars, so the one WM_SIZE carries the full 200 by 150.
    EXPECT_EQ(m_log[1].Msg, static_cast<unsigned>(WM_SIZE));
    EXPECT_EQ(m_log[1].LParam, SizeLParam(200, 150));
    EXPECT_EQ(m_control->Count(WM_SIZE), 1);

    // Hiding and showing keeps the same window: still one creation.
    m_control->Widget()->hide();
    m_control->Widget()->show();
    QApplication::processEvents();
    EXPECT_EQ(m_control->Count(kCreateWnd), 1);
}

TEST_F(CustomControlTest, TheClientAreaLiesBetweenBorderAndBars)
{
    // Expected client size is 200 or 150, minus twice the border, minus the bar extent for each
    // shown bar.
    const int bar = BarExtent();
    struct Case {
        std::uint32_t Style;
        std::uint32_t ExStyle;
        int Border;
        bool Vertical;
        bool Horizontal;
    };
    // From the table: WS_BORDER alone is 1 pixel, and WS_EX_CLIENTEDGE gives 2 with or without
    // WS_BORDER. With client edge and both bars, the width is 200 - 4 - bar.
    const Case cases[] = {
        {0, 0, 0, false, false},
        {WS_BORDER, 0, 1, false, false},
        {WS_BORDER, WS_EX_CLIENTEDGE, 2, false, false},
        {WS_VSCROLL, 0, 0, true, false},
        {WS_HSCROLL, WS_EX_CLIENTEDGE, 2, false, true},
        {WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << std::hex << c.Style << " ex " << c.ExStyle);
        m_log.clear();
        // Params apply only at creation, so each case builds a new control. The assignment
        // destroys the previous control while its widget still sits in the parent.
        m_control = std::make_unique<LoggingControl>(m_log);
        Show(TCreateParams{c.Style, c.ExStyle});
        const int width = 200 - 2 * c.Border - (c.Vertical ? bar : 0);
        const int height = 150 - 2 * c.Border - (c.Horizontal ? bar : 0);
        EXPECT_EQ(m_control->ClientWidth(), width);
        EXPECT_EQ(m_control->ClientHeight(), height);
        EXPECT_EQ(Client()->geometry(), QRect(c.Border, c.Border, width, height));
        EXPECT_EQ(m_control->Canvas().Width(), width);
        EXPECT_EQ(m_control->Canvas().Height(), height);
        EXPECT_EQ(m_control->ScrollBarShown(SB_VERT), c.Vertical);
        EXPECT_EQ(m_control->ScrollBarShown(SB_HORZ), c.Horizontal);
        EXPECT_EQ(m_control->Count(WM_SIZE), 1);
        // log[1] because log[0] is kCreateWnd.
        EXPECT_EQ(m_log[1].LParam, SizeLParam(width, height));
    }
}

TEST_F(CustomControlTest, AResizedClientGetsANewImageAndWmSize)
{
    Show();
    m_log.clear();
    // Shrinking the client sends one WM_SIZE, gives a new 120-wide canvas, and causes one Paint
    // because the old image is gone.
    m_control->SetBounds(0, 0, 120, 90);
    QApplication::processEvents();
    ASSERT_EQ(m_control->Count(WM_SIZE), 1);
    EXPECT_EQ(m_log[0].LParam, SizeLParam(120, 90));
    EXPECT_EQ(m_control->Canvas().Width(), 120);
    EXPECT_EQ(m_control->Count(kPaint), 1);  // the image was lost

    // A layout's resize reaches Width and Height; the minimum size holds.
    m_control->SetMinimumSize(64, 64);
    // Resizing the widget directly stands in for a layout. The width is held at the 64 minimum,
    // and the height passes through.
    m_control->Widget()->resize(30, 300);
    QApplication::processEvents();
    EXPECT_EQ(m_control->Width(), 64);
    EXPECT_EQ(m_control->Height(), 300);
    EXPECT_EQ(m_control->ClientHeight(), 300);
}

TEST_F(CustomControlTest, WhicheverGoesFirstTheOtherSurvives)
{
    // Qt deletes the widget with its parent: the control's window is destroyed.
    Show(TCreateParams{WS_VSCROLL, WS_EX_CLIENTEDGE});
    // A focused control with a shown caret, so deleting the parent must also clear the caret's
    // owner.
    m_control->SetFocus();
    ASSERT_TRUE(CreateCaret(m_control.get(), 2, 10));
    ASSERT_TRUE(ShowCaret(m_control.get()));
    m_parent.reset();
    EXPECT_EQ(m_control->Count(kDestroyWnd), 1);
    EXPECT_FALSE(m_control->HandleAllocated());
    EXPECT_FALSE(m_control->HasParent());
    EXPECT_EQ(CaretState().Owner, nullptr);
    // After the widget is gone, these calls must still return, and the canvas stays zero wide.
    m_control->Invalidate();
    m_control->Update();
    EXPECT_EQ(m_control->Canvas().Width(), 0);
    m_control.reset();

    // The control goes first: it takes its widget with it and hears nothing on the way.
    m_parent = std::make_unique<QWidget>();
    m_parent->resize(400, 300);
    m_control = std::make_unique<LoggingControl>(m_log);
    Show(TCreateParams{WS_VSCROLL | WS_HSCROLL, 0});
    m_control->SetFocus();
    ASSERT_TRUE(CreateCaret(m_control.get(), 2, 10));
    ASSERT_TRUE(ShowCaret(m_control.get()));
    QApplication::processEvents();
    // Snapshot taken after pending events, so any growth would come from the destruction itself.
    const std::size_t logged = m_log.size();
    QWidget* widget = m_control->Widget();
    m_control.reset();
    EXPECT_EQ(m_log.size(), logged);
    // The pointer is only compared, never dereferenced, after the control is gone.
    EXPECT_FALSE(m_parent->findChildren<QWidget*>().contains(widget));
    EXPECT_EQ(CaretState().Owner, nullptr);
    // The parent must repaint without touching the removed child.
    m_parent->repaint();
    QApplication::processEvents();
}

TEST_F(CustomControlTest, ScrollInfoClampsAndDecidesTheBar)
{
    struct Case {
        unsigned Mask;
        int Min, Max, Page, Pos;
        int WantPage, WantPos;
        bool Shown, Enabled;
    };
    const unsigned all = SIF_RANGE | SIF_PAGE | SIF_POS;
    // Expected clamping: Page falls into 0..Max-Min+1, and Pos into Min..Max-max(Page-1,0). For
    // example, 1..100 with page 20 caps pos 95 at 81. Page 500 becomes 100, so pos is forced to 1
    // and the bar is not needed: SIF_DISABLENOSCROLL keeps it shown but disabled, and without that
    // flag it hides. A single-value range 5..5 hides too, even with page 0.
    const Case cases[] = {
        {all, 1, 100, 20, 50, 20, 50, true, true},
        {all, 1, 100, 20, 95, 20, 81, true, true},
        {all, 1, 100, 20, -5, 20, 1, true, true},
        {all, 1, 100, 0, 200, 0, 100, true, true},
        {all, 1, 100, -3, 7, 0, 7, true, true},
        {all | SIF_DISABLENOSCROLL, 1, 100, 500, 40, 100, 1, true, false},
        {all, 1, 100, 500, 40, 100, 1, false, false},
        {all | SIF_DISABLENOSCROLL, 1, 1, 1, 1, 1, 1, true, false},
        {all, 5, 5, 0, 9, 0, 5, false, false},
        {all | SIF_TRACKPOS | SIF_DISABLENOSCROLL, 0, 99, 100, 3, 100, 0, true, false},
    };
    Show(TCreateParams{WS_VSCROLL, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Min << ".." << c.Max << " page " << c.Page << " pos "
                                        << c.Pos << " mask " << c.Mask);
        m_control->SetScrollInfo(SB_VERT, TScrollInfo{c.Mask, c.Min, c.Max, c.Page, c.Pos, 77}, true);
        const TScrollInfo info = m_control->GetScrollInfo(SB_VERT);
        EXPECT_EQ(info.Min, c.Min);
        EXPECT_EQ(info.Max, c.Max);
        EXPECT_EQ(info.Page, c.WantPage);
        EXPECT_EQ(info.Pos, c.WantPos);
        EXPECT_EQ(m_control->ScrollBarShown(SB_VERT), c.Shown);
        EXPECT_EQ(m_control->ScrollBarEnabled(SB_VERT), c.Enabled);
        EXPECT_EQ(!Bar(SB_VERT)->isHidden(), c.Shown);
        EXPECT_EQ(Bar(SB_VERT)->isEnabled(), c.Enabled);
        EXPECT_EQ(Bar(SB_VERT)->value(), c.WantPos);
        // A shown vertical bar takes its extent from the client width.
        EXPECT_EQ(m_control->ClientWidth(), 200 - (c.Shown ? BarExtent() : 0));
    }

    // Only the position: the range and page stay, and so does the bar's look.
    m_control->SetScrollInfo(SB_VERT, TScrollInfo{SIF_RANGE | SIF_PAGE, 1, 100, 10, 0, 0}, true);
    // Only the position is applied: 1000 clamps to 100 - 10 + 1 = 91, and the range and page set
    // just before stay.
    m_control->SetScrollInfo(SB_VERT, TScrollInfo{SIF_POS, 0, 0, 0, 1000, 0}, true);
    EXPECT_EQ(m_control->GetScrollPos(SB_VERT), 91);
    // SetScrollPos returns the previous position, 91 and then 40. The -1 then clamps to Min 1.
    EXPECT_EQ(m_control->SetScrollPos(SB_VERT, 40, true), 91);
    EXPECT_EQ(m_control->SetScrollPos(SB_VERT, -1, true), 40);
    EXPECT_EQ(m_control->GetScrollPos(SB_VERT), 1);
    EXPECT_EQ(Bar(SB_VERT)->value(), 1);
    EXPECT_EQ(Bar(SB_VERT)->pageStep(), 10);
    // The Qt bar's maximum is the last reachable position, 91, not Max 100, because the page is
    // kept as pageStep.
    EXPECT_EQ(Bar(SB_VERT)->maximum(), 91);
}

TEST_F(CustomControlTest, BarStateIsKeptWhileTheBarIsNotShown)
{
    // Before the window and in a window without the bar, the state lives on.
    m_control->SetScrollInfo(SB_HORZ, TScrollInfo{SIF_ALL, 1, 50, 10, 30, 0}, true);
    // Before any window the state is still clamped: 45 becomes 50 - 10 + 1 = 41, and the old 30 is
    // returned.
    EXPECT_EQ(m_control->SetScrollPos(SB_HORZ, 45, true), 30);
    EXPECT_EQ(m_control->GetScrollPos(SB_HORZ), 41);
    Show(TCreateParams{WS_VSCROLL, 0});
    EXPECT_FALSE(m_control->ScrollBarShown(SB_HORZ));
    // The window has no horizontal bar, yet the new position is stored and shows up after the
    // recreate below.
    m_control->SetScrollPos(SB_HORZ, 20, true);
    EXPECT_EQ(m_control->GetScrollInfo(SB_HORZ).Page, 10);

    // A new window with the bar shows it as it stands.
    m_control->Params = TCreateParams{WS_VSCROLL | WS_HSCROLL, 0};
    m_control->RecreateWnd();
    EXPECT_TRUE(m_control->ScrollBarShown(SB_HORZ));
    EXPECT_TRUE(m_control->ScrollBarEnabled(SB_HORZ));
    EXPECT_EQ(Bar(SB_HORZ)->value(), 20);
    // Maximum 41 is Max 50 minus Page 10 plus 1.
    EXPECT_EQ(Bar(SB_HORZ)->maximum(), 41);
}

TEST_F(CustomControlTest, UserActionsOnABarBecomeScrollMessages)
{
    Show(TCreateParams{WS_VSCROLL, 0});
    // Moves the bar only in response to SB_LINEDOWN, SB_THUMBTRACK and SB_THUMBPOSITION. Other
    // codes leave it where it is.
    bool follow = true;  // the control moves its bar to where the message asks
    m_control->OnMessage = [&](TMessage& m) {
        if (m.Msg != WM_VSCROLL || !follow)
            return;
        const int pos = m_control->GetScrollPos(SB_VERT);
        switch (ScrollCode(m.WParam)) {
        case SB_LINEDOWN: m_control->SetScrollPos(SB_VERT, pos + 1, true); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: m_control->SetScrollPos(SB_VERT, ScrollPosition(m.WParam), true); break;
        default: break;
        }
    };
    // A range of 1..100000 puts positions above 32767, so the drag checks that ScrollPosition
    // carries values wider than 16 bits.
    m_control->SetScrollInfo(SB_VERT, TScrollInfo{SIF_ALL, 1, 100000, 10, 1, 0}, true);
    QScrollBar* bar = Bar(SB_VERT);
    auto scrolls = [&] {
        std::vector<Entry> result;
        for (const Entry& e : m_log)
            if (e.Msg == WM_VSCROLL)
                result.push_back(e);
        return result;
    };

    m_log.clear();
    // One click on the add-line arrow gives exactly one SB_LINEDOWN, and the handler moves the
    // position from 1 to 2.
    QTest::mouseClick(bar, Qt::LeftButton, {}, BarPart(bar, QStyle::SC_ScrollBarAddLine).center());
    ASSERT_EQ(scrolls().size(), 1u);
    EXPECT_EQ(ScrollCode(scrolls()[0].WParam), SB_LINEDOWN);
    EXPECT_EQ(m_control->GetScrollPos(SB_VERT), 2);
    EXPECT_EQ(bar->value(), 2);

    // Dragging the thumb to the end: every position travels whole.
    m_log.clear();
    const QPoint thumb = BarPart(bar, QStyle::SC_ScrollBarSlider).center();
    SendMouse(bar, QEvent::MouseButtonPress, thumb, Qt::LeftButton);
    // Two moves, to mid-bar and then past the end, followed by a release. Expected: track, track
    // at 100000 - 10 + 1 = 99991, thumb position, end scroll.
    SendMouse(bar, QEvent::MouseMove, QPoint(thumb.x(), bar->height() / 2), Qt::LeftButton);
    SendMouse(bar, QEvent::MouseMove, QPoint(thumb.x(), bar->height() + 50), Qt::LeftButton);
    SendMouse(bar, QEvent::MouseButtonRelease, QPoint(thumb.x(), bar->height() + 50), Qt::NoButton);
    const std::vector<Entry> drag = scrolls();
    ASSERT_EQ(drag.size(), 4u);
    EXPECT_EQ(ScrollCode(drag[0].WParam), SB_THUMBTRACK);
    // The mid-bar position must land strictly between 32767 and the end, which rules out a value
    // cut to 16 bits.
    EXPECT_GT(ScrollPosition(drag[0].WParam), 32767);
    EXPECT_LT(ScrollPosition(drag[0].WParam), 99991);
    EXPECT_EQ(ScrollCode(drag[1].WParam), SB_THUMBTRACK);
    EXPECT_EQ(ScrollPosition(drag[1].WParam), 99991);
    EXPECT_EQ(ScrollCode(drag[2].WParam), SB_THUMBPOSITION);
    EXPECT_EQ(ScrollPosition(drag[2].WParam), 99991);
    EXPECT_EQ(ScrollCode(drag[3].WParam), SB_ENDSCROLL);
    // TrackPos keeps the last tracked position once the drag is over.
    EXPECT_EQ(m_control->GetScrollInfo(SB_VERT).TrackPos, 99991);
    EXPECT_EQ(bar->value(), 99991);

    // A control that does not move its bar keeps it where it was.
    follow = false;
    m_log.clear();
    // With follow off, jumping to the minimum sends SB_TOP and moving the slider sends
    // SB_THUMBTRACK, but the bar returns to 99991 because the control never moved it.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    bar->setSliderPosition(54321);
    ASSERT_GE(scrolls().size(), 2u);
    EXPECT_EQ(ScrollCode(scrolls()[0].WParam), SB_TOP);
    EXPECT_EQ(ScrollCode(scrolls()[1].WParam), SB_THUMBTRACK);
    EXPECT_EQ(ScrollPosition(scrolls()[1].WParam), 54321);
    EXPECT_EQ(bar->value(), 99991);
    EXPECT_EQ(bar->sliderPosition(), 99991);
    EXPECT_EQ(m_control->GetScrollPos(SB_VERT), 99991);

    // A dragged thumb follows the mouse while it is held, whatever the control does with
    // the track messages, and goes back to the control's position on release.
    const QPoint end = BarPart(bar, QStyle::SC_ScrollBarSlider).center();
    SendMouse(bar, QEvent::MouseButtonPress, end, Qt::LeftButton);
    SendMouse(bar, QEvent::MouseMove, QPoint(end.x(), bar->height() / 2), Qt::LeftButton);
    // While the button is held, the thumb follows the mouse even though the control's position
    // stays at 99991.
    EXPECT_LT(bar->sliderPosition(), 90000);
    EXPECT_EQ(m_control->GetScrollPos(SB_VERT), 99991);
    SendMouse(bar, QEvent::MouseButtonRelease, QPoint(end.x(), bar->height() / 2), Qt::NoButton);
    EXPECT_EQ(bar->sliderPosition(), 99991);
    EXPECT_EQ(bar->value(), 99991);
}

TEST_F(CustomControlTest, PaintingGoesThroughTheBackingImage)
{
    Show();
    // Installed after Show, so the first paint is known only from the log, and spy.Rects starts
    // empty.
    PaintSpy spy(Client());
    // The first paint erased, then painted.
    ASSERT_EQ(m_control->Count(kPaint), 1);
    std::vector<unsigned> order;
    for (const Entry& e : m_log)
        order.push_back(e.Msg);
    const auto paint = std::find(order.begin(), order.end(), kPaint);
    ASSERT_NE(paint, order.begin());
    // The erase must come right before the first Paint.
    EXPECT_EQ(*(paint - 1), WM_ERASEBKGND);

    // Drawing outside a paint reaches the screen without a Paint; Update paints it now.
    m_control->Canvas().SetBrushColor(clBlue);
    // Rect(10, 20, 30, 25) covers right minus left by bottom minus top, so the paint event covers
    // only QRect(10, 20, 20, 5), not the whole client.
    m_control->Canvas().FillRect(Rect(10, 20, 30, 25));
    m_control->Update();
    ASSERT_EQ(spy.Rects.size(), 1u);
    EXPECT_EQ(spy.Rects[0], QRect(10, 20, 20, 5));
    EXPECT_EQ(m_control->Count(kPaint), 1);
    // The grab paints the widget once more, which is why the spy later holds two rectangles.
    EXPECT_EQ(Client()->grab().toImage().pixel(15, 22), Rgb(clBlue));
    m_control->Update();  // nothing pending
    EXPECT_EQ(spy.Rects.size(), 2u);  // the grab's own
    // Without Update the event loop brings it.
    m_control->Canvas().FillRect(Rect(40, 40, 50, 45));
    QApplication::processEvents();
    ASSERT_EQ(spy.Rects.size(), 3u);
    // The second fill, from 40 to 50 and 40 to 45, arrives as QRect(40, 40, 10, 5) through the
    // event loop alone.
    EXPECT_EQ(spy.Rects[2], QRect(40, 40, 10, 5));
    EXPECT_EQ(m_control->Count(kPaint), 1);

    // Invalidate: one Paint at the next paint, or at once with Update.
    m_control->Invalidate();
    m_control->Invalidate();
    QApplication::processEvents();
    EXPECT_EQ(m_control->Count(kPaint), 2);
    m_control->Invalidate();
    // Update paints at once, so the later processEvents finds nothing left and the count stays 3.
    m_control->Update();
    EXPECT_EQ(m_control->Count(kPaint), 3);
    QApplication::processEvents();
    EXPECT_EQ(m_control->Count(kPaint), 3);
}

TEST_F(CustomControlTest, AnUnhandledEraseFillsWithTheColour)
{
    struct Case {
        std::intptr_t EraseResult;
        QRgb Want;
    };
    // The override never passes erase to the base, so only Result decides. With 0 the client is
    // filled with Color, red. With 1 the blue fill survives.
    const Case cases[] = {{0, Rgb(clRed)}, {1, Rgb(clBlue)}};
    Show();
    m_control->PaintFills = false;
    for (const Case& c : cases) {
        m_control->EraseResult = c.EraseResult;
        m_control->Canvas().SetBrushColor(clBlue);
        m_control->Canvas().FillRect(m_control->ClientRect());
        // Three colour changes that end at red. One Update then shows red, provided the erase step
        // runs.
        m_control->SetColor(clRed);  // invalidates
        m_control->SetColor(clGreen);
        m_control->SetColor(clRed);
        m_control->Update();
        EXPECT_EQ(Image().pixel(5, 5), c.Want);
        // The erase fill must not change the canvas brush the test set.
        EXPECT_EQ(m_control->Canvas().BrushColor(), clBlue);
    }
}

TEST_F(CustomControlTest, ScrollWindowExMovesPixelsAndReportsWhatItUncovered)
{
    struct Case {
        int Dx, Dy;
        TRect Scroll, Clip;
        TRect Uncovered;
        QPoint Probe;  // a pixel and the band it should show now
        TColor Shows;
    };
    // Bands of 10 rows: red 0..9, green 10..19, blue 20..29, white below; a black column at
    // x 100..109 through the bands.
    const Case cases[] = {
        {0, -10, Rect(0, 0, 200, 150), Rect(0, 0, 200, 150), Rect(0, 140, 200, 150), {5, 5}, clGreen},
        {0, 10, Rect(0, 0, 200, 150), Rect(0, 0, 200, 150), Rect(0, 0, 200, 10), {5, 25}, clGreen},
        {0, 20, Rect(10, 0, 200, 150), Rect(10, 0, 200, 150), Rect(10, 0, 200, 20), {5, 25}, clBlue},
        {0, -10, Rect(0, 10, 200, 150), Rect(0, 10, 200, 150), Rect(0, 140, 200, 150), {5, 12}, clBlue},
        {-20, 0, Rect(0, 0, 200, 150), Rect(0, 0, 200, 150), Rect(180, 0, 200, 150), {85, 5}, clBlack},
        {5, 0, Rect(0, 0, 200, 150), Rect(0, 0, 200, 150), Rect(0, 0, 5, 150), {112, 5}, clBlack},
        {0, 200, Rect(0, 0, 200, 150), Rect(0, 0, 200, 150), Rect(0, 0, 200, 150), {5, 5}, clRed},
        {0, 0, Rect(0, 0, 200, 150), Rect(0, 0, 200, 150), TRect(), {5, 5}, clRed},
    };
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.Dx << " dy " << c.Dy << " left " << c.Scroll.Left);
        TCanvas& canvas = m_control->Canvas();
        canvas.SetBrushColor(clWhite);
        canvas.FillRect(m_control->ClientRect());
        const TColor bands[] = {clRed, clGreen, clBlue};
        for (int i = 0; i < 3; ++i) {
            canvas.SetBrushColor(bands[i]);
            canvas.FillRect(Rect(0, i * 10, 200, i * 10 + 10));
        }
        canvas.SetBrushColor(clBlack);
        canvas.FillRect(Rect(100, 0, 110, 30));
        const int paints = m_control->Count(kPaint);
        // The -1 values show whether uncovered was written, including the empty TRect case.
        TRect uncovered{-1, -1, -1, -1};
        ASSERT_TRUE(m_control->ScrollWindowEx(c.Dx, c.Dy, c.Scroll, c.Clip, &uncovered));
        EXPECT_EQ(uncovered, c.Uncovered);
        EXPECT_EQ(Image().pixel(c.Probe), Rgb(c.Shows));
        if (c.Scroll.Left == 10) {
            EXPECT_EQ(Image().pixel(5, 5), Rgb(clRed));  // outside the clip
        }
        m_control->Update();
        EXPECT_EQ(Client()->grab().toImage().pixel(c.Probe), Rgb(c.Shows));
        // Scrolling moves pixels in the image and Update pushes them to the screen without a
        // Paint. The uncovered part is left for the caller.
        EXPECT_EQ(m_control->Count(kPaint), paints);
    }
}

TEST_F(CustomControlTest, RecreateWndAppliesNewParamsAndKeepsTheState)
{
    // Without a window, RecreateWnd does nothing and logs nothing.
    m_control->RecreateWnd();  // nothing before the window
    EXPECT_TRUE(m_log.empty());
    Show();
    m_control->SetScrollInfo(SB_VERT, TScrollInfo{SIF_ALL, 1, 100, 10, 30, 0}, true);
    m_control->SetFocus();
    ASSERT_TRUE(m_control->Focused());
    QApplication::processEvents();
    m_log.clear();

    m_control->Params = TCreateParams{WS_VSCROLL, WS_EX_CLIENTEDGE};
    m_control->RecreateWnd();
    std::vector<unsigned> order;
    for (const Entry& e : m_log)
        order.push_back(e.Msg);
    const std::vector<unsigned> want = {WM_KILLFOCUS, kDestroyWnd, kCreateWnd, WM_SIZE, WM_SETFOCUS};
    EXPECT_EQ(order, want);
    // Client edge takes 2 pixels on each side, so 200 - 4 - bar wide and 150 - 4 = 146 high.
    const int width = 200 - 4 - BarExtent();
    EXPECT_EQ(m_log[3].LParam, SizeLParam(width, 146));
    EXPECT_EQ(m_control->ClientWidth(), width);
    // The position set before the recreate, 30, survives the new window, both in the control and
    // in the new bar.
    EXPECT_EQ(m_control->GetScrollPos(SB_VERT), 30);
    EXPECT_TRUE(m_control->ScrollBarShown(SB_VERT));
    EXPECT_EQ(Bar(SB_VERT)->value(), 30);
    EXPECT_TRUE(m_control->Focused());

    // The new image is painted whole.
    QApplication::processEvents();
    EXPECT_EQ(m_control->Count(kPaint), 1);
    // The bottom-right client pixel must be the erase colour, so the whole new image was painted.
    EXPECT_EQ(Client()->grab().toImage().pixel(width - 1, 145), Rgb(m_control->Color()));

    m_log.clear();
    // Focus is elsewhere before this recreate, so no WM_SETFOCUS is sent afterward.
    m_other->setFocus();
    m_control->RecreateWnd();
    EXPECT_EQ(m_control->Count(WM_SETFOCUS), 0);
    EXPECT_EQ(m_control->Count(kCreateWnd), 1);
}

TEST_F(CustomControlTest, FocusMessagesFollowTheClientWidget)
{
    m_control->SetTabStop(true);
    m_control->SetCursor(TCursor::crIBeam);
    Show();
    // TabStop true maps to StrongFocus. False maps to ClickFocus, so the later click still gives
    // focus.
    EXPECT_EQ(Client()->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(Client()->cursor().shape(), Qt::IBeamCursor);
    m_control->SetTabStop(false);
    EXPECT_EQ(Client()->focusPolicy(), Qt::ClickFocus);

    m_log.clear();
    m_control->SetFocus();
    EXPECT_TRUE(m_control->Focused());
    m_other->setFocus();
    EXPECT_FALSE(m_control->Focused());
    QTest::mouseClick(Client(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(m_control->Focused());
    std::vector<unsigned> order;
    for (const Entry& e : m_log)
        if (e.Msg == WM_SETFOCUS || e.Msg == WM_KILLFOCUS)
            order.push_back(e.Msg);
    // Set by code, lost to the line edit, regained by a click: each change produces one message in
    // turn.
    const std::vector<unsigned> want = {WM_SETFOCUS, WM_KILLFOCUS, WM_SETFOCUS};
    EXPECT_EQ(order, want);
}

TEST_F(CustomControlTest, FontChangesArriveAsCmFontChanged)
{
    m_control->Font().SetName("Courier New");
    // Setting the same name again sends nothing, so two names and a size give 2 CM_FONTCHANGED.
    m_control->Font().SetName("Courier New");
    m_control->Font().SetSize(10);
    EXPECT_EQ(m_control->Count(CM_FONTCHANGED), 2);
}

}  // namespace
