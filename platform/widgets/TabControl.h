#pragma once
// A tab control that tells only of the user's choices: OnChange fires when the user picks
// another tab (mouse or keyboard), never while code adds, removes or selects tabs, so a
// handler that loads the chosen tab does not run while the tabs are being filled. Each tab keeps its name as code-page bytes, apart from the text
// it displays, so a name comes back exactly as it was given.

#include "platform/core/Persistent.h"
#include "platform/core/StringList.h"

#include <QTabBar>

#include <memory>
#include <string>
#include <vector>

class TTabControl;

// The tabs' names; adding one adds a tab.
class TTabStrings : public TStrings {
public:
    explicit TTabStrings(TTabControl& control) : m_control(control) {}

    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

protected:
    std::string Get(int index) const override;
    int GetCount() const override;
    void Put(int index, const std::string& s) override;

private:
    TTabControl& m_control;
    std::vector<std::string> m_names;  // one per tab, in tab order
};

class TTabControl : public QTabBar, public TObject {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);
    ~TTabControl() override;

    TStrings* Tabs() { return m_tabs.get(); }
    const TStrings* Tabs() const { return m_tabs.get(); }

    // Names are code-page text unless they are set to be file names (file-system bytes),
    // which show as the file system names them. Set before tabs are added.
    void SetFileNames(bool value) { m_fileNames = value; }

    // The current tab, -1 when there is none. Setting it fires nothing.
    int TabIndex() const { return currentIndex(); }
    void SetTabIndex(int index);

    TNotifyEvent OnChange;

protected:
    // The wheel passes over the tabs to the window: choosing a tab drops unsaved edits in
    // the programs, so it takes a click or a key.
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class TTabStrings;

    void CurrentChanged();
    QString DisplayText(const std::string& name) const;

    std::unique_ptr<TTabStrings> m_tabs;
    // Changes made by code that are running (a CountScope each): the tab bar's own signal
    // is not passed on while one runs.
    int m_codeChanges = 0;
    bool m_fileNames = false;
};
