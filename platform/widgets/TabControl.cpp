/*
 * A tab bar whose names are kept as raw strings in TTabStrings, one per tab at the same index.
 * Each name is shown converted to Unicode with '&' doubled. Changes made by code run with
 * m_codeChanges counted through CountScope, so the currentChanged signal they cause does not reach
 * OnChange.
 */
#include "platform/widgets/TabControl.h"

#include "platform/core/QtCodePage.h"
#include "platform/core/QtFileName.h"
#include "platform/core/CountScope.h"
#include "platform/core/Exceptions.h"

#include <QWheelEvent>

TTabControl::TTabControl(QWidget* parent)
    : QTabBar(parent), m_tabs(std::make_unique<TTabStrings>(*this))
{
    setExpanding(false);
    setDrawBase(true);
    connect(this, &QTabBar::currentChanged, this, [this] { CurrentChanged(); });
}

TTabControl::~TTabControl() = default;

void TTabControl::wheelEvent(QWheelEvent* event)
{
    // Skipping the base handler keeps the wheel from switching tabs.
    event->ignore();
}

void TTabControl::SetTabIndex(int index)
{
    // Selecting by code counts as a code change, so OnChange is not called.
    CountScope change(m_codeChanges);
    setCurrentIndex(index);
}

QString TTabControl::DisplayText(const std::string& name) const
{
    QString text = m_fileNames ? FileNameToUnicode(name) : CodePage::ToUnicode(name);
    // '&' would otherwise mark a shortcut and vanish from the tab.
    return text.replace(u'&', QStringLiteral("&&"));
}

void TTabControl::CurrentChanged()
{
    // Fires only for changes the user makes, and only when a handler is set.
    if (m_codeChanges > 0 || !OnChange)
        return;
    CallHandled([this] { OnChange(this); });
}

std::string TTabStrings::Get(int index) const
{
    if (index < 0 || index >= GetCount())
        IndexError(index);
    return m_names[static_cast<std::size_t>(index)];
}

int TTabStrings::GetCount() const
{
    return static_cast<int>(m_names.size());
}

void TTabStrings::Put(int index, const std::string& s)
{
    if (index < 0 || index >= GetCount())
        IndexError(index);
    m_names[static_cast<std::size_t>(index)] = s;
    // m_names keeps the raw string, while the tab shows its display form.
    m_control.setTabText(index, m_control.DisplayText(s));
}

void TTabStrings::Insert(int index, const std::string& s)
{
    // Index equal to the count is allowed here, and it appends a tab.
    if (index < 0 || index > GetCount())
        IndexError(index);
    CountScope change(m_control.m_codeChanges);
    m_names.insert(m_names.begin() + index, s);
    m_control.insertTab(index, m_control.DisplayText(s));
}

void TTabStrings::Delete(int index)
{
    if (index < 0 || index >= GetCount())
        IndexError(index);
    CountScope change(m_control.m_codeChanges);
    m_names.erase(m_names.begin() + index);
    m_control.removeTab(index);
}

void TTabStrings::Clear()
{
    CountScope change(m_control.m_codeChanges);
    // Tabs are removed from the end, inside the scope, because each removal may move the current
    // tab.
    while (m_control.count() > 0)
        m_control.removeTab(m_control.count() - 1);
    m_names.clear();
}
