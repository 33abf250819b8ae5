// While a scan or a run goes, nothing may change the file list under it: only Stop acts.

#include "app/Unitfindtree.h"

#include "platform/widgets/CheckListBox.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

Tfrmfindtree::TBusyScope::TBusyScope(Tfrmfindtree& form) : m_refresh{form}, m_busy(form.m_busy, true)
{
    form.UpdateBusyControls();
}

void Tfrmfindtree::UpdateBusyControls()
{
    const bool enabled = !m_busy;
    for (QWidget* control : std::initializer_list<QWidget*>{clbfile, cb3, Button5, Button6, Button2, Button3}) {
        if (control)
            control->setEnabled(enabled);
    }
    for (QAction* command : {N2, N3, N4, N5, N6}) {
        if (command)
            command->setEnabled(enabled);
    }
}
