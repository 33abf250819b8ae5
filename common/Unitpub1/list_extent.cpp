/*
 * Forwards a horizontal scroll extent to a list box; a null box is ignored.
 */
#include "common/Unitpub1.h"

#include "platform/widgets/ListBox.h"

void SetListHorizontalExtent(TListBox* listBox, int width)
{
    if (listBox)
        listBox->SetHorizontalExtent(width);
}
