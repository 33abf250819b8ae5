#pragma once
// A run in the memo's own colour and font, read at every call.

#include "editor/MemoComponentUnit/CustomFormattedRange.h"

class TNormalFormattedRange : public TCustomFormattedRange {
public:
    explicit TNormalFormattedRange(TFastObjectContainer* container = nullptr);

    // The memo's Color; clWindow without a memo.
    TColor GetColor() const override;
    // The memo's Font object itself; nil without a memo.
    TFont* GetFont() const override;
};
