/*
 * Keeps a range's start between 1 and one past the text. Keeps its end between one before the
 * start and the text length. Without a memo only the lower bounds apply.
 */
#include "editor/MemoComponentUnit/MCRange.h"

#include "editor/MemoComponentUnit/MemoComponent.h"

TMCRange::TMCRange(TFastObjectContainer* container) : TCustomRange(container)
{
}

void TMCRange::SetRStart(int value)
{
    RangeUpdate update(*this);
    StoredStart = value;
    if (StoredStart < 1)
        StoredStart = 1;
    if (Memo() && StoredStart > Memo()->TextLength() + 1)
        StoredStart = Memo()->TextLength() + 1;
    // The end follows a start moved past it; the length is not kept.
    SetREnd(REnd());
    update.Commit();
}

void TMCRange::SetREnd(int value)
{
    RangeUpdate update(*this);
    StoredEnd = value;
    if (StoredEnd < RStart() - 1)
        StoredEnd = RStart() - 1;
    if (Memo() && StoredEnd > Memo()->TextLength())
        StoredEnd = Memo()->TextLength();
    update.Commit();
}
