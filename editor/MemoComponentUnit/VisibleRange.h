#pragma once
// The viewport: the first visible line TopRow and the first visible display column LeftCol.
// Its text bounds are computed from them. Edits never adjust it; ReplaceRangeText shifts
// TopRow itself so the view stays on the same lines.

#include "editor/MemoComponentUnit/CustomRange.h"

struct TViewRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const TViewRect&, const TViewRect&) = default;
};

class TVisibleRange : public TCustomRange {
public:
    explicit TVisibleRange(TFastObjectContainer* container);

    int TopRow() const { return m_topRow; }
    int LeftCol() const { return m_leftCol; }
    void SetTopRow(int value);
    void SetLeftCol(int value);
    int RightCol() const;
    int BottomRow() const;
    void SetRightCol(int value);
    void SetBottomRow(int value);

    // Clamps TopRow and LeftCol to what the text and the view allow and, with a window,
    // sets the scroll-bar positions. Opens no update of its own.
    void Validate();

    // Store a position as it is, without an update or a clamp: the replacement's own shift
    // of TopRow, and the scroll handlers, which clamp before they store.
    void StoreTopRow(int value) { m_topRow = value; }
    void StoreLeftCol(int value) { m_leftCol = value; }

    const TViewRect& ViewSnapshot() const { return m_viewSnapshot; }

    void SetRStart(int value) override;
    void SetREnd(int) override {}
    void SetRLength(int) override {}
    int GetRStart() const override;
    int GetREnd() const override;
    TTextPoint GetStartPoint() const override;
    // The end of the partly visible line, its line break included, or the end of the text.
    TTextPoint GetEndPoint() const override;
    void SetStartPoint(const TTextPoint& point) override;
    void SetEndPoint(const TTextPoint&) override {}

protected:
    void BeforeChange() override;
    void Changed() override;

private:
    TViewRect CurrentView() const;

    int m_leftCol = 1;
    int m_topRow = 1;
    TViewRect m_viewSnapshot;
};
