// A control's scroll bar skips the repaints of changes that leave its picture as it is: what
// the screen shows of it after any run of changes is what a bar set to the end state draws.
#include "platform/widgets/CustomControl/ScrollBarWidget.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// What the window system holds of Widget (the offscreen platform keeps the window's
// backing store).
QImage ScreenOf(QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

struct BarState {
    int Max;
    int Page;
    int Value;
};

class ScrollBarWidgetTest : public testing::TestWithParam<Qt::Orientation> {};

TEST_P(ScrollBarWidgetTest, TheScreenShowsTheLastStateAfterEveryRunOfChanges)
{
    const Qt::Orientation orientation = GetParam();
    const QSize size = orientation == Qt::Vertical ? QSize(16, 300) : QSize(300, 16);
    QWidget window;
    window.resize(size + QSize(20, 20));
    auto* bar = new ScrollBarWidget(orientation, &window);
    bar->setGeometry(QRect(QPoint(10, 10), size));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Long ranges, where most steps leave the thumb where it stands, thumbs that shrink by
    // less than a pixel, and both ends.
    const BarState runs[][3] = {
        {{200000, 50, 1}, {200000, 50, 2}, {200000, 50, 3}},
        {{200000, 50, 100}, {200000, 50, 101}, {200000, 50, 99}},
        {{1000, 150, 1}, {1001, 150, 1}, {1002, 150, 2}},
        {{1002, 150, 852}, {1003, 150, 853}, {1003, 150, 854}},
        {{1003, 150, 1}, {1003, 150, 854}, {1003, 150, 1}},
        {{40, 40, 1}, {41, 40, 1}, {41, 40, 2}},
    };
    for (const auto& run : runs) {
        for (const BarState& state : run) {
            bar->setRange(1, state.Max - state.Page + 1);
            bar->setPageStep(state.Page);
            bar->setValue(state.Value);
            QApplication::processEvents();
        }
        QScrollBar fresh(orientation);
        fresh.resize(size);
        fresh.setRange(bar->minimum(), bar->maximum());
        fresh.setPageStep(bar->pageStep());
        fresh.setValue(bar->value());
        const QImage expected = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(ScreenOf(bar) == expected)
            << "after max " << run[2].Max << " page " << run[2].Page << " value " << run[2].Value;
    }
}

// The bar draws through a style of its own: its pixels are those of the application's style,
// at the sizes of a small and a large control, enabled or not, at both ends and between.
TEST_P(ScrollBarWidgetTest, DrawsWhatTheApplicationsStyleDraws)
{
    const Qt::Orientation orientation = GetParam();
    struct Case {
        int Length;
        bool Enabled;
        BarState State;
    };
    const Case cases[] = {
        {120, true, {1000, 50, 1}},      {882, true, {200000, 52, 100000}},
        {882, true, {200000, 52, 199949}}, {882, false, {52, 52, 1}},
        {1182, true, {3000, 140, 700}},  {300, false, {2000, 100, 1}},
    };
    for (const Case& c : cases) {
        const QSize size = orientation == Qt::Vertical ? QSize(14, c.Length) : QSize(c.Length, 14);
        QWidget window;
        window.resize(size + QSize(20, 20));
        auto* bar = new ScrollBarWidget(orientation, &window);
        bar->setGeometry(QRect(QPoint(10, 10), size));
        bar->setRange(1, std::max(1, c.State.Max - c.State.Page + 1));
        bar->setPageStep(c.State.Page);
        bar->setValue(c.State.Value);
        bar->setEnabled(c.Enabled);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();

        QScrollBar plain(orientation);
        plain.resize(size);
        plain.setRange(bar->minimum(), bar->maximum());
        plain.setPageStep(bar->pageStep());
        plain.setValue(bar->value());
        plain.setEnabled(c.Enabled);
        const QImage expected = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(ScreenOf(bar) == expected) << "length " << c.Length << " enabled " << c.Enabled
                                               << " value " << c.State.Value;
        EXPECT_TRUE(bar->grab().toImage().convertToFormat(QImage::Format_RGB32) == expected)
            << "length " << c.Length << " enabled " << c.Enabled << " value " << c.State.Value;
    }
}

INSTANTIATE_TEST_SUITE_P(Orientations, ScrollBarWidgetTest, testing::Values(Qt::Horizontal, Qt::Vertical),
                         [](const testing::TestParamInfo<Qt::Orientation>& param) {
                             return param.param == Qt::Horizontal ? std::string("Horizontal")
                                                                  : std::string("Vertical");
                         });

}  // namespace
