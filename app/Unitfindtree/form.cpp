// The batch window's layout and its file side.

#include "app/Unitfindtree.h"

Tfrmfindtree* frmfindtree = nullptr;

Tfrmfindtree::Tfrmfindtree(QWidget* parent) : QWidget(parent)
{
    BuildFileSide();
    BuildFindSide();
}

Tfrmfindtree::~Tfrmfindtree() = default;

void Tfrmfindtree::BuildFileSide() {}
void Tfrmfindtree::showEvent(QShowEvent* /*event*/) {}
void Tfrmfindtree::closeEvent(QCloseEvent* /*event*/) {}
void Tfrmfindtree::resizeEvent(QResizeEvent* /*event*/) {}
void Tfrmfindtree::UpdateBusyControls() {}
void Tfrmfindtree::FormShow(TObject* /*Sender*/) {}
void Tfrmfindtree::FormClose(TObject* /*Sender*/) {}
void Tfrmfindtree::LoadBatchSettings() {}
void Tfrmfindtree::SaveBatchSettings() {}
void Tfrmfindtree::AddDirectory(const std::string& /*dir*/) {}
void Tfrmfindtree::Button6Click(TObject* /*Sender*/) {}
void Tfrmfindtree::Button5Click(TObject* /*Sender*/) {}
void Tfrmfindtree::cb3Click(TObject* /*Sender*/) {}
void Tfrmfindtree::N2Click(TObject* /*Sender*/) {}
void Tfrmfindtree::N3Click(TObject* /*Sender*/) {}
void Tfrmfindtree::N4Click(TObject* /*Sender*/) {}
void Tfrmfindtree::N5Click(TObject* /*Sender*/) {}
void Tfrmfindtree::N6Click(TObject* /*Sender*/) {}
void Tfrmfindtree::fcb1Change(TObject* /*Sender*/) {}
void Tfrmfindtree::FormResize(TObject* /*Sender*/) {}
