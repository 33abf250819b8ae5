// The batch find and replace command: a new batch window each time.

#include "app/MAIN.h"

void TMainForm::piliangfindClick(TObject* /*Sender*/) {}
