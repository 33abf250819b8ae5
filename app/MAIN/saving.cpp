// Saving documents. (skeleton)

#include "app/MAIN.h"

#include "app/CHILDWIN.h"

bool TMainForm::SaveDocument(TMDIChild* /*child*/) { return false; }
bool TMainForm::SaveDocumentAs(TMDIChild* /*child*/) { return false; }
void TMainForm::FileSaveItemClick(TObject* /*Sender*/) {}
void TMainForm::FileSaveAsItemClick(TObject* /*Sender*/) {}
void TMainForm::menusaveallClick(TObject* /*Sender*/) {}
