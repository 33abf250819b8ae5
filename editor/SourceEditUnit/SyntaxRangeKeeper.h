#pragma once
// Lists the syntax ranges of an edit for its range container, which keeps them out of its
// walks and so gives them no slot: the edit's list of ranges is the list. Once the edit part
// of the object is gone, the keeper holds the two ends of the list itself, for the container
// to free the ranges from the last.

#include "editor/ObjList/FastObjectContainer.h"

class TSourceEdit;
class TSyntaxRange;

class SyntaxRangeKeeper : public TOutOfWalksKeeper {
public:
    explicit SyntaxRangeKeeper(const TSourceEdit& edit) : m_edit(&edit) {}

    TFastContainerItem* KeptItem(int index) const override;
    TFastContainerItem* LastKept() const override;
    TFastContainerItem* KeptBefore(const TFastContainerItem* item) const override;
    void ForgetLast(const TFastContainerItem* item) override;

    // The edit goes: from here on the list is First..Last, and no range unlinks itself.
    void HandOver(TSyntaxRange* first, TSyntaxRange* last);

private:
    TSyntaxRange* First() const;

    const TSourceEdit* m_edit;
    TSyntaxRange* m_first = nullptr;
    TSyntaxRange* m_last = nullptr;
};
