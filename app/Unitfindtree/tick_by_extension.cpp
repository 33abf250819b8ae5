// Ticking exactly the entries whose extension is the chosen one, byte for byte.

#include "app/Unitfindtree.h"

#include "platform/core/StringRoutines.h"
#include "platform/widgets/CheckListBox.h"

#include <QComboBox>
#include <QLabel>

std::string Tfrmfindtree::TickExtension() const
{
    // The entry's own bytes: its shown text went through the code page.
    if (cb3->currentIndex() < 0)
        return {};
    return cb3->currentData().toByteArray().toStdString();
}

void Tfrmfindtree::cb3Click(TObject* /*Sender*/)
{
    if (Busy())
        return;
    const std::string extension = TickExtension();
    int count = 0;
    for (int i = 0; i < clbfile->Count(); ++i) {
        const bool ticked = ExtractFileExt(clbfile->Items(i)) == extension;
        clbfile->SetChecked(i, ticked);
        if (ticked)
            ++count;
    }
    // With no match the count of the last choice stays.
    if (count > 0)
        Label3->setText(QString::number(count));
}
