// The About command.

#include "app/MAIN.h"

void TMainForm::HelpAboutItemClick(TObject* /*Sender*/) {}
