// The About command.

#include "app/MAIN.h"

#include "app/about.h"

// A new box for each showing, with no owner, freed when the modal showing ends.
void TMainForm::HelpAboutItemClick(TObject* /*Sender*/)
{
    TAboutBox box;
    box.exec();
}
