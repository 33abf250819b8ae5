#pragma once
// A stretch of one memo's text, [RStart..REnd] in 1-based offsets (an empty range at P is
// [P..P-1]), that follows the text while it is edited. Every change of a range's bounds
// runs inside BeginUpdate/EndUpdate (or CancelUpdate), which call the hooks below once per
// outermost bracket.

#include "editor/MemoComponentUnit/TextPoint.h"
#include "editor/ObjList/CompactEvent.h"
#include "editor/ObjList/FastContainerItem.h"
#include "editor/ObjList/FastObjectContainer.h"
#include "platform/core/Persistent.h"
#include "platform/widgets/Rect.h"

#include <cstdint>
#include <string>

class RangeUpdate;
class TMCRanges;
class TMemoComponent;

class TCustomRange : public TFastContainerItem {
    // The first fields, so that they lie in the tail padding of the base: a range is made by
    // the million. Whether the memo is kept apart (MemoApart), not read from the container
    // or the loose pointer.
    bool m_memoApart = false;
    // Deeper nesting than it counts is refused.
    std::uint16_t m_updateCounter = 0;

public:
    // Registers in Container (when not nil); a container that is a TMCRanges gives its memo.
    explicit TCustomRange(TFastObjectContainer* container);
    // Registers in Ranges out of its walks, with Ranges' memo, without asking what kind of
    // container Ranges is: the way the ranges that their owner moves itself are made.
    TCustomRange(TMCRanges* ranges, OutOfWalksTag);
    ~TCustomRange() override;

    // A range keeps no field for its memo: in a container it is the container's (a range
    // container's memo, nil for any other container), in none the loose pointer; only a
    // memo that differs from the container's is kept apart.
    TMemoComponent* Memo() const
    {
        if (m_memoApart)
            return MemoApart();
        if (TFastObjectContainer* container = Container())
            return static_cast<TMemoComponent*>(container->ItemContext());
        return static_cast<TMemoComponent*>(LoosePointer());
    }
    // A range of no container clamps against this memo's text but is not moved by edits.
    void SetMemo(TMemoComponent* memo);

    int RStart() const { return GetRStart(); }
    int REnd() const { return GetREnd(); }
    int RLength() const { return GetRLength(); }
    TTextPoint StartPoint() const { return GetStartPoint(); }
    TTextPoint EndPoint() const { return GetEndPoint(); }

    virtual void SetRStart(int value);
    virtual void SetREnd(int value);
    virtual void SetRLength(int value);
    virtual int GetRStart() const = 0;
    virtual int GetREnd() const = 0;
    virtual int GetRLength() const;
    // The point of REnd: of the range's last character.
    virtual TTextPoint GetEndPoint() const;
    virtual TTextPoint GetStartPoint() const;
    virtual void SetEndPoint(const TTextPoint& point);
    virtual void SetStartPoint(const TTextPoint& point);
    // Replaces the range's text through the memo's ReplaceRangeText.
    virtual void SetText(const std::string& s);
    virtual std::string GetText() const;
    // Moves the range for a replacement of [A..B] (as it was) that changed the length by D.
    virtual void AdjustForReplace(int a, int b, int d);
    virtual void DeleteText();
    // Repaints the visible part of the range; nothing while the window does not exist.
    virtual void PaintRange();
    // Scrolls the view so that the caret end of the range shows with Margin lines and
    // columns to spare.
    virtual void ScrollIntoView(int margin);
    // The margins the editor asks for. After an edit some text around the caret shows; a
    // paste keeps one line or column; a caret move lets the caret come to the edge.
    static constexpr int EditMargin = 4;
    static constexpr int PasteMargin = 1;
    static constexpr int MoveMargin = 0;

    // Client pixels of the top left corner of the cell at RStart, and of the cell right
    // after REnd; (0, 0) without a memo. Nothing clips them to the view.
    TPoint GetStartPixel() const;
    TPoint GetEndPixel() const;

    bool Contains(int p) const { return RStart() <= p && p <= REnd(); }

    void BeginUpdate();
    void EndUpdate();
    void CancelUpdate();
    int UpdateCounter() const { return m_updateCounter; }

    // Copied into a TNotifyEvent before they are called: a handler may free the range.
    TCompactEvent<void(TObject* sender)> OnChange;
    TCompactEvent<void(TObject* sender)> OnOverwrite;

protected:
    // Keeps the memo across a move to another container.
    void ContainerChanging(TFastObjectContainer* to) override;

    // Copies the bounds into another range, inside its update bracket.
    void AssignTo(TPersistent* dest) const override;

    // Hooks of the update protocol.
    virtual void BeforeChange();
    virtual void Changed();
    virtual void ChangeCancelled();
    virtual void Overwritten();

    // Closes the update of AdjustForReplace, then tells of the overwrite when the range was
    // swallowed, is empty and still exists (an OnChange handler may have freed it).
    void FinishAdjust(RangeUpdate& update, bool overwritten);

private:
    friend class RangeUpdate;
    // Closes an update on the way out of an exception: no Changed, no events.
    void AbandonUpdate() noexcept;

    // A range that FinishAdjust watches while the handlers it calls run. The destructor
    // marks every watch of its range, so FinishAdjust knows the range is gone. Watches nest
    // with the calls, the innermost first; a range keeps no field for them.
    struct FreeWatch {
        const TCustomRange* range;
        bool freed;
        FreeWatch* outer;
    };
    // GUI thread only, as the ranges are.
    static inline FreeWatch* s_freeWatches = nullptr;

    TMemoComponent* MemoApart() const;
    void KeepMemoApart(TMemoComponent* memo);
    void DropMemoApart();
};

// Holds an update of a range open for a scope. Commit() closes it with EndUpdate (or
// CancelUpdate); when the scope ends without a commit, as an exception passes, the update
// is closed quietly so the range is never left open.
class RangeUpdate {
public:
    explicit RangeUpdate(TCustomRange& range) : m_range(&range) { range.BeginUpdate(); }
    RangeUpdate(const RangeUpdate&) = delete;
    RangeUpdate& operator=(const RangeUpdate&) = delete;
    ~RangeUpdate()
    {
        if (m_range)
            m_range->AbandonUpdate();
    }

    void Commit()
    {
        TCustomRange* range = Release();
        range->EndUpdate();
    }
    void Cancel()
    {
        TCustomRange* range = Release();
        range->CancelUpdate();
    }

private:
    TCustomRange* Release()
    {
        TCustomRange* range = m_range;
        m_range = nullptr;
        return range;
    }

    TCustomRange* m_range;
};
