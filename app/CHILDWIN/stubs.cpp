// (skeleton)

#include "app/CHILDWIN.h"

// These definitions return at once and do nothing else.
void TMDIChild::LoadFile(const std::string& /*path*/) {}
// An empty string, so a save based on this result writes no bytes.
std::string TMDIChild::SaveBytes() const { return {}; }
void TMDIChild::SaveTo(const std::string& /*path*/) {}
void TMDIChild::LoadKeywords() {}
void TMDIChild::MemohunChange(TObject* /*Sender*/) {}
void TMDIChild::Memo1Change(TObject* /*Sender*/) {}
void TMDIChild::FormActivate(TObject* /*Sender*/) {}
// Answers true without asking anything, so no close is refused here.
bool TMDIChild::FormCloseQuery() { return true; }
void TMDIChild::FormClose(TObject* /*Sender*/) {}
void TMDIChild::FormShow(TObject* /*Sender*/) {}
void TMDIChild::N1Click(TObject* /*Sender*/) {}
void TMDIChild::N2Click(TObject* /*Sender*/) {}
void TMDIChild::N3Click(TObject* /*Sender*/) {}
