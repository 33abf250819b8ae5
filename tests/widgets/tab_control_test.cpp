/*
 * Tests that TTabControl fires OnChange only for a choice made by the user, and that it keeps each
 * tab's name as bytes apart from the text it displays. The fixture shows a 400 by 22 control whose
 * OnChange records the current TabIndex, so each test compares that list with the changes it
 * expects. Changes made by code and wheel events must leave the list empty. A click or an arrow
 * key adds one entry, with the new tab already current. An exception thrown by the handler goes to
 * the installed exception handler, and the selection still holds.
 */
#include "platform/widgets/TabControl.h"

#include "platform/core/QtCodePage.h"
#include "platform/core/Exceptions.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TabControlTest : public testing::Test {
protected:
    TabControlTest()
    {
        // TabIndex is read inside the handler, so each entry is the tab that was current when
        // OnChange ran, not the tab that was clicked.
        m_tabs.OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, static_cast<TObject*>(&m_tabs));
            m_changes.push_back(m_tabs.TabIndex());
        };
        m_tabs.resize(400, 22);
        m_tabs.show();
    }

    void Fill(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            m_tabs.Tabs()->Add(name);
    }

    void ClickTab(int index)
    {
        // Presses at the centre of the tab's own rect, so the control sees a real mouse click
        // rather than a SetTabIndex call.
        QTest::mouseClick(&m_tabs, Qt::LeftButton, {}, m_tabs.tabRect(index).center());
    }

    TTabControl m_tabs;
    std::vector<int> m_changes;  // the current tab at each OnChange
};

TEST_F(TabControlTest, ChangesMadeByCodeFireNothing)
{
    Fill({".cpp", ".htm", ".txt"});
    EXPECT_EQ(m_tabs.TabIndex(), 0);
    m_tabs.SetTabIndex(2);
    // Deleting the current tab moves the current index, and still nothing fires.
    m_tabs.Tabs()->Delete(2);  // the current tab: another becomes current
    m_tabs.Tabs()->Insert(0, ".pas");
    m_tabs.Tabs()->SetStrings(0, ".dpr");
    m_tabs.Tabs()->Clear();
    // An emptied control has no current tab, and adding the first tab makes index 0 current again,
    // all without firing.
    EXPECT_EQ(m_tabs.TabIndex(), -1);
    Fill({".c"});
    EXPECT_EQ(m_tabs.TabIndex(), 0);
    EXPECT_TRUE(m_changes.empty());
}

TEST_F(TabControlTest, TheUsersChoiceFiresOnceWithTheNewTabCurrent)
{
    Fill({".cpp", ".htm", ".txt"});
    ClickTab(2);
    EXPECT_EQ(m_changes, std::vector<int>{2});
    // The current tab again is no change.
    ClickTab(2);
    EXPECT_EQ(m_changes, std::vector<int>{2});

    m_tabs.setFocus();
    // Left from tab 2 makes tab 1 current, which counts as one more user change.
    QTest::keyClick(&m_tabs, Qt::Key_Left);
    EXPECT_EQ(m_changes, (std::vector<int>{2, 1}));
}

TEST_F(TabControlTest, TheWheelChoosesNoTab)
{
    Fill({".cpp", ".htm", ".txt"});
    const QPoint at = m_tabs.tabRect(0).center();
    // A notch of -120 and then of 120 turns the wheel one step each way over tab 0, and neither
    // may move the selection.
    for (int notch : {-120, 120}) {
        QWheelEvent wheel(at, m_tabs.mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_tabs, &wheel);
    }
    EXPECT_EQ(m_tabs.TabIndex(), 0);
    EXPECT_TRUE(m_changes.empty());
}

TEST_F(TabControlTest, AnErrorInTheHandlerIsShownAndTheControlGoesOn)
{
    std::vector<std::string> shown;
    SetExceptionHandler([&](const std::exception& error) { shown.push_back(error.what()); });
    m_tabs.OnChange = [](TObject*) { throw EIniFileException("cannot read"); };
    Fill({".cpp", ".htm"});
    ClickTab(1);
    // Resetting the handler matters because the lambda captures the local shown, which ends with
    // this test.
    SetExceptionHandler(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"cannot read"});
    // The click's choice stands even though the handler threw.
    EXPECT_EQ(m_tabs.TabIndex(), 1);
}

// The name is kept as bytes: bytes that are no GBK character and '&' come back exactly,
// whatever the tab displays.
TEST_F(TabControlTest, EachTabKeepsItsNameApartFromItsText)
{
    const std::vector<std::string> names = {".c&c", "\x81", "\xD6\xD0", ""};
    Fill(names);
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        EXPECT_EQ(m_tabs.Tabs()->Strings(i), names[static_cast<std::size_t>(i)]);
    // A '&' is doubled in the displayed text, so Qt does not take it as a shortcut mark.
    EXPECT_EQ(m_tabs.tabText(0), QStringLiteral(".c&&c"));
    EXPECT_EQ(m_tabs.tabText(2), QString::fromUtf8("中"));
    EXPECT_EQ(CodePage::FromUnicode(m_tabs.tabText(1)), "\x81");
    // Index 4 is one past the four names, so Strings throws EListError.
    EXPECT_THROW(m_tabs.Tabs()->Strings(4), EListError);
}

}  // namespace
