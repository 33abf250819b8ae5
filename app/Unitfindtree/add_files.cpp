// Adding the files selected in the file list box, then ticking the list by extension.

#include "app/Unitfindtree.h"

#include "platform/core/StringRoutines.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/DirectoryListBox.h"
#include "platform/widgets/FileListBox.h"

#include <QLabel>

// A path the list already holds is skipped and not counted, so the label shows only the files this
// click added.
void Tfrmfindtree::Button5Click(TObject* /*Sender*/)
{
    if (Busy())
        return;
    const TBusyScope busy(*this);
    const std::string prefix = IncludeTrailingPathDelimiter(dlb1->Directory());
    int count = 0;
    for (int i = 0; i < flb1->Count(); ++i) {
        if (!flb1->Selected(i))
            continue;
        const std::string path = prefix + flb1->Items(i);
        if (clbfile->IndexOf(path) >= 0)
            continue;
        ++count;
        Label5->setText(QString::number(count));
        clbfile->SetItemIndex(clbfile->Add(path));
    }
    const std::string extension = TickExtension();
    // Ticks are reset across the whole list, earlier entries included: an entry is ticked only if
    // its extension equals the one TickExtension gives, and every other entry is unticked.
    for (int i = 0; i < clbfile->Count(); ++i)
        clbfile->SetChecked(i, ExtractFileExt(clbfile->Items(i)) == extension);
}
