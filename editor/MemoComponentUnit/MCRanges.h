#pragma once
// A memo's range container: the viewport, the selection, the syntax ranges and the cursors
// that an operation registers while it runs. It owns what it holds.

#include "editor/ObjList/FastObjectContainer.h"

class TCustomRange;
class TMemoComponent;

class TMCRanges : public TFastObjectContainer {
public:
    explicit TMCRanges(TMemoComponent* memo);
    // Sets Destroying, then frees every range still held, the last registered first.
    ~TMCRanges() override;

    TMemoComponent* GetMemo() const { return m_memo; }
    TCustomRange* GetItem(int index) const;
    // True from the start of destruction: a range's destructor may skip work on other ranges.
    bool Destroying() const { return m_destroying; }

private:
    TMemoComponent* m_memo;
    bool m_destroying = false;
};
