#pragma once
// Always the whole text of its memo; its writers do nothing.

#include "editor/MemoComponentUnit/CustomRange.h"

class TWholeTextRange : public TCustomRange {
public:
    explicit TWholeTextRange(TFastObjectContainer* container = nullptr) : TCustomRange(container) {}

    void SetRStart(int) override {}
    void SetREnd(int) override {}
    int GetRStart() const override { return 1; }
    int GetREnd() const override;
};
