#pragma once
// A run of one colour and one font: what the painter draws a line stretch as. A run made for
// one paint has FreeAfterPaint set and is freed by the painter; a run that lives elsewhere
// (a syntax range) is handed over as it is and left to its owner.

#include "editor/MemoComponentUnit/MCRange.h"
#include "platform/widgets/Color.h"

#include <vector>

class TFont;

class TCustomFormattedRange : public TMCRange {
public:
    using TMCRange::TMCRange;

    bool FreeAfterPaint() const { return m_freeAfterPaint; }
    void SetFreeAfterPaint(bool value) { m_freeAfterPaint = value; }

    // The background of the run's cells.
    virtual TColor GetColor() const = 0;
    // The font of its characters; its colour is the text colour. May be shared.
    virtual TFont* GetFont() const = 0;
    virtual void SetColor(TColor) {}
    virtual void SetFont(const TFont*) {}
    // Drops from the font the styles that would change the width of a cell.
    virtual void PrepareFont();

protected:
    // Bounds first; then colour and font, when Dest is a run too.
    void AssignTo(TPersistent* dest) const override;

private:
    bool m_freeAfterPaint = false;
};

// The runs of one stretch in order; the array owns none of them.
using TFormattedRangeArray = std::vector<TCustomFormattedRange*>;
