// The batch find and replace command: a new batch window each time.

#include "app/MAIN.h"

#include "app/Unitfindtree.h"

void TMainForm::piliangfindClick(TObject* /*Sender*/)
{
    // Without a parent: a child of the main window would be kept in front of it. A closed
    // batch window stays hidden until the main window, which lasts as long as the
    // program, frees it.
    frmfindtree = new Tfrmfindtree;
    m_batchWindows.emplace_back(frmfindtree);
    frmfindtree->show();
}
