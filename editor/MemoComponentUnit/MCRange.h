#pragma once
// A range that stores its bounds. A new one is the empty range at 1. Its writers clamp to
// the memo's text: 1 <= RStart <= TextLength + 1 and RStart - 1 <= REnd <= TextLength.

#include "editor/MemoComponentUnit/CustomRange.h"

class TMCRange : public TCustomRange {
public:
    explicit TMCRange(TFastObjectContainer* container = nullptr);
    TMCRange(TMCRanges* ranges, OutOfWalksTag tag) : TCustomRange(ranges, tag) {}

    void SetRStart(int value) override;
    void SetREnd(int value) override;
    int GetRStart() const override { return StoredStart; }
    int GetREnd() const override { return StoredEnd; }
    // Works on the stored fields directly, without the writers' clamps.
    void AdjustForReplace(int a, int b, int d) override;

protected:
    int StoredStart = 1;
    int StoredEnd = 0;
};
