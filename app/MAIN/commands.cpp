// The commands of the menus and the tool bar. (skeleton)

#include "app/MAIN.h"

#include "app/CHILDWIN.h"

void TMainForm::FileNew1Execute(TObject* /*Sender*/) {}
void TMainForm::FileOpen1Execute(TObject* /*Sender*/) {}
void TMainForm::FileCloseItemClick(TObject* /*Sender*/) {}
void TMainForm::mnucloseallClick(TObject* /*Sender*/) {}
void TMainForm::clearrepenClick(TObject* /*Sender*/) {}
void TMainForm::mnureadonlyClick(TObject* /*Sender*/) {}
void TMainForm::findcurrentClick(TObject* /*Sender*/) {}
void TMainForm::replacecurrentClick(TObject* /*Sender*/) {}
void TMainForm::piliangfindClick(TObject* /*Sender*/) {}
void TMainForm::HelpAboutItemClick(TObject* /*Sender*/) {}
void TMainForm::EditCut1Execute(TObject* /*Sender*/) {}
void TMainForm::EditCopy1Execute(TObject* /*Sender*/) {}
void TMainForm::EditPaste1Execute(TObject* /*Sender*/) {}
