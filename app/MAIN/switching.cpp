// Switching between documents, the order of the document windows, and the document
// commands' enabled state. (skeleton)

#include "app/MAIN.h"

#include "app/CHILDWIN.h"

int TMainForm::MDIChildCount() const { return 0; }
TMDIChild* TMainForm::MDIChildren(int /*index*/) const { return nullptr; }
TMDIChild* TMainForm::ActiveMDIChild() const { return nullptr; }
void TMainForm::ActivateChild(TMDIChild* /*child*/) {}
void TMainForm::NoteActivation(TMDIChild* /*child*/) {}
void TMainForm::WindowItemClick(const TRunTimeItem& /*item*/) {}
void TMainForm::pg1Change(TObject* /*Sender*/) {}
void TMainForm::UpdateCommands(int /*limit*/) {}
int TMainForm::DocumentItemIndex(const std::string& /*id*/) const { return -1; }
int TMainForm::TabIndex(const std::string& /*id*/) const { return -1; }
void TMainForm::RemoveDocumentItem(const std::string& /*id*/) {}
void TMainForm::RemoveTab(const std::string& /*id*/) {}
void TMainForm::RemovePath(const TMDIChild* /*child*/) {}
void TMainForm::CheckDocumentItem(const std::string& /*id*/) {}
void TMainForm::SetActiveTab(const std::string& /*id*/) {}
