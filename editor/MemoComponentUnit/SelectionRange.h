#pragma once
// The selection of a memo, possibly empty, with the caret at one of its ends: at RStart
// when Backwards, otherwise right after REnd. The other end is the anchor.

#include "editor/MemoComponentUnit/MCRange.h"

#include <memory>

class TSelectionRange : public TMCRange {
public:
    explicit TSelectionRange(TFastObjectContainer* container);
    ~TSelectionRange() override;

    bool Backwards() const { return m_backwards; }
    void SetBackwards(bool value) { m_backwards = value; }
    bool Hidden() const { return m_hidden; }
    void SetHidden(bool value);
    bool CaretShown() const { return m_caretShown; }
    int PreferredColumn() const { return m_preferredColumn; }
    void SetPreferredColumn(int value) { m_preferredColumn = value; }

    int CaretOffset() const;
    // Collapses to an empty range at P with the caret there, in one change cycle.
    void SetCaret(int p);
    // Moves the caret end to P and keeps the anchor; each write is its own change cycle.
    void ExtendTo(int p);
    int GetPreferredColumn();
    // The character column on Line that vertical caret moves go to.
    int ColumnForLine(int line);

    // The caret operations do nothing while the memo has no window or no caret.
    void HideEditCaret();
    void UpdateCaretVisibility();
    void UpdateCaretPos();

    // The snapshot of the open update, dropped by a replacement so that the closing Changed
    // neither strips a line nor repaints a difference.
    void DiscardSnapshot() { m_snapshot.reset(); }

    void SetText(const std::string& s) override;

protected:
    void AssignTo(TPersistent* dest) const override;
    void BeforeChange() override;
    void Changed() override;
    void ChangeCancelled() override;

private:
    void RepaintDifference(TMCRange& snapshot);

    bool m_backwards = false;
    bool m_hidden = false;
    bool m_caretShown = false;
    int m_preferredColumn = 0;
    std::unique_ptr<TMCRange> m_snapshot;
};
