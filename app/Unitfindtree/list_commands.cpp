// The file list's popup commands, and the filter box choosing the file box's mask.

#include "app/Unitfindtree.h"

#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/FileListBox.h"
#include "platform/widgets/FilterComboBox.h"

namespace {

void TickAll(TCheckListBox& list, bool ticked)
{
    for (int i = 0; i < list.Count(); ++i)
        list.SetChecked(i, ticked);
}

}  // namespace

void Tfrmfindtree::N2Click(TObject* /*Sender*/)
{
    if (!Busy())
        TickAll(*clbfile, true);
}

void Tfrmfindtree::N3Click(TObject* /*Sender*/)
{
    if (!Busy())
        TickAll(*clbfile, false);
}

void Tfrmfindtree::N4Click(TObject* /*Sender*/)
{
    if (!Busy())
        clbfile->DeleteWhereChecked(true);
}

void Tfrmfindtree::N5Click(TObject* /*Sender*/)
{
    if (!Busy())
        clbfile->DeleteWhereChecked(false);
}

void Tfrmfindtree::N6Click(TObject* /*Sender*/)
{
    if (!Busy())
        clbfile->Clear();
}

void Tfrmfindtree::fcb1Change(TObject* /*Sender*/)
{
    flb1->SetMask(fcb1->Mask());
}
