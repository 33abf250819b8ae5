// The batch find and replace command: a new batch window each time.

#include "app/MAIN.h"

#include "app/Unitfindtree.h"

void TMainForm::piliangfindClick(TObject* /*Sender*/)
{
    // Owned by the main window, which outlives every other window of the program: a
    // closed batch window stays hidden until then and is freed with it.
    frmfindtree = new Tfrmfindtree(this);
    frmfindtree->show();
}
