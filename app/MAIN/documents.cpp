// Opening documents and their registrations. (skeleton)

#include "app/MAIN.h"

#include "app/CHILDWIN.h"

void TMainForm::OpenDocument(const std::string& /*path*/) {}
void TMainForm::ReopenClick(const TRunTimeItem& /*item*/) {}
void TMainForm::AddDocumentTab(const std::string& /*path*/, int /*id*/) {}
void TMainForm::AddDocumentMenuItem(const std::string& /*path*/, int /*id*/) {}
void TMainForm::AddRecentFile(const std::string& /*path*/) {}
void TMainForm::AppendRecentItem(const std::string& /*caption*/, const std::string& /*path*/) {}
void TMainForm::ClearRecentItems() {}
