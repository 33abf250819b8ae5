#include "editor/MemoComponentUnit/MCRanges.h"

#include "editor/MemoComponentUnit/CustomRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"

TMCRanges::TMCRanges(TMemoComponent* memo) : TFastObjectContainer(memo), m_memo(memo)
{
    // A range of this container reads its memo from here.
    SetItemContext(memo);
}

TMCRanges::~TMCRanges()
{
    // Freed here rather than in the base destructor, so a range's destructor still finds a
    // whole TMCRanges that says it is going away.
    m_destroying = true;
    Clear();
}

TCustomRange* TMCRanges::GetItem(int index) const
{
    return dynamic_cast<TCustomRange*>(TFastObjectContainer::GetItem(index));
}
