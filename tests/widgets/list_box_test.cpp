#include "platform/widgets/ListBox.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown list box 200 pixels wide with a few short file names.
class ListBoxExtent : public testing::Test {
protected:
    void SetUp() override
    {
        for (TListBox* list : {&m_list, &m_plain}) {
            list->addItems({"a.txt", "b.txt", "c.txt"});
            list->resize(200, 150);
            list->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
        }
    }

    void Settle()
    {
        m_list.resize(200, 160);
        m_plain.resize(200, 160);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    TListBox m_list;
    TListBox m_plain;  // no extent: what Qt does alone
};

TEST_F(ListBoxExtent, ScrollsSidewaysOverTheExtent)
{
    m_list.SetHorizontalExtent(600);
    Settle();
    QScrollBar* bar = m_list.horizontalScrollBar();
    const int viewportWidth = m_list.viewport()->width();
    EXPECT_EQ(m_list.HorizontalExtent(), 600);
    EXPECT_GE(bar->maximum(), 400);
    EXPECT_EQ(bar->maximum(), 600 - viewportWidth);
    EXPECT_EQ(bar->pageStep(), viewportWidth);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(m_list.horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);

    // The items move by as many pixels as the bar, beyond what they alone would allow.
    const int left = m_list.visualItemRect(m_list.item(0)).left();
    bar->setValue(350);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 350);
    EXPECT_EQ(m_list.visualItemRect(m_list.item(0)).left(), left - 350);
}

TEST_F(ListBoxExtent, ExtentOfZeroGivesQtItsOwnBarBack)
{
    const auto qtMode = m_plain.horizontalScrollMode();
    m_list.SetHorizontalExtent(600);
    Settle();
    m_list.SetHorizontalExtent(0);
    Settle();
    EXPECT_EQ(m_list.horizontalScrollBar()->maximum(), m_plain.horizontalScrollBar()->maximum());
    EXPECT_EQ(m_list.horizontalScrollMode(), qtMode);
    EXPECT_FALSE(m_list.horizontalScrollBar()->isVisible());
}

TEST_F(ListBoxExtent, NeverNarrowsWhatTheItemsNeed)
{
    const QString wide(200, QLatin1Char('W'));
    m_list.addItem(wide);
    m_plain.addItem(wide);
    m_plain.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Narrower than the view: nothing to add.
    m_list.SetHorizontalExtent(150);
    Settle();
    const int needed = m_plain.horizontalScrollBar()->maximum();
    ASSERT_GT(needed, 0);
    EXPECT_EQ(m_list.horizontalScrollBar()->maximum(), needed);
    // Wider than the view but narrower than the wide item: the item still decides.
    m_list.SetHorizontalExtent(250);
    Settle();
    EXPECT_EQ(m_list.horizontalScrollBar()->maximum(), needed);
}

TEST_F(ListBoxExtent, NegativeExtentIsNone)
{
    m_list.SetHorizontalExtent(-5);
    Settle();
    EXPECT_EQ(m_list.HorizontalExtent(), 0);
    EXPECT_EQ(m_list.horizontalScrollBar()->maximum(), m_plain.horizontalScrollBar()->maximum());
}

}  // namespace
