#pragma once
// A run that owns its look: a font of its own and a colour (black until set).

#include "editor/MemoComponentUnit/CustomFormattedRange.h"
#include "platform/widgets/Font.h"

class TFormattedRange : public TCustomFormattedRange {
public:
    explicit TFormattedRange(TFastObjectContainer* container = nullptr);

    TColor GetColor() const override { return m_storedColor; }
    TFont* GetFont() const override { return &m_storedFont; }
    void SetColor(TColor value) override { m_storedColor = value; }
    // Copies V's settings; nil is ignored.
    void SetFont(const TFont* value) override;

private:
    mutable TFont m_storedFont;
    TColor m_storedColor = clBlack;
};
