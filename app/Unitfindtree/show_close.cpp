// The batch window's life: its state when first shown, its history written when closed
// (it is then hidden, not freed), and the file list following the window's size.

#include "app/Unitfindtree.h"

#include "common/Unitpub1.h"
#include "platform/core/Exceptions.h"
#include "platform/core/QtCodePage.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/FilterComboBox.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSplitter>

namespace {

constexpr int FileSideWidth = 286;

}  // namespace

void Tfrmfindtree::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window restored from the task bar is shown again: the state is set up once.
    if (!m_shown) {
        m_shown = true;
        // The splitter knows its width only once the window is laid out for showing.
        Splitter2->setSizes({FileSideWidth, Splitter2->width() - FileSideWidth});
        CallHandled([&] { FormShow(this); });
    }
}

void Tfrmfindtree::closeEvent(QCloseEvent* event)
{
    CallHandled([&] { FormClose(this); });
    // Hidden and kept with its contents; its owner frees it.
    event->accept();
}

void Tfrmfindtree::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CallHandled([&] { FormResize(this); });
}

void Tfrmfindtree::FormShow(TObject* /*Sender*/)
{
    AddedCount = 0;
    Stop = false;
    for (QLabel* label : {Label5, Label6, Label7}) {
        if (label)
            label->clear();
    }
    for (QFrame* panel : {static_cast<QFrame*>(Panel2), Panel5, Panel6})
        panel->setFrameShape(QFrame::NoFrame);
    SetListHorizontalExtent(clbfile, 600);
    fcb1->SetFilter(FileFilter);
    Label3->clear();
    cb3->clear();
    if (ExtensionList) {
        for (int i = 0; i < ExtensionList->Count(); ++i) {
            const std::string extension = ExtensionList->Strings(i);
            cb3->addItem(CodePage::ToUnicode(extension), QByteArray::fromStdString(extension));
        }
    }
    cb3->setCurrentIndex(cb3->count() > 0 ? 0 : -1);
    LoadBatchSettings();
}

void Tfrmfindtree::FormClose(TObject* /*Sender*/)
{
    SaveBatchSettings();
}

void Tfrmfindtree::FormResize(TObject* /*Sender*/)
{
    // The layout of Panel5 already gives clbfile the height under cb3; nothing to add.
}
