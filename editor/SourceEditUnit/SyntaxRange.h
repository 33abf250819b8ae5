#pragma once
// The base of the syntax ranges: a run of the edit's text that is also a paintable run,
// linked in text order into the edit's syntax range list and owned by the edit's range
// container. Each kind of token is a class of its own below this one.

#include "editor/MemoComponentUnit/CustomFormattedRange.h"

class TCollectionItem;
class TSourceEdit;

enum class TParenthesisStyle : unsigned char { psOpening, psClosing };

class TSyntaxRange : public TCustomFormattedRange {
public:
    explicit TSyntaxRange(TFastObjectContainer* container = nullptr);
    // Leaves the edit's list (and its paint cursor) unless the container is being destroyed.
    ~TSyntaxRange() override;

    // The edit's background: syntax ranges have none of their own.
    TColor GetColor() const override;

    // Recomputes ParenthesisLevel from the previous range.
    virtual void UpdateLevel();
    // The level this range hands to the next one.
    virtual int LevelAfter() const;
    // Files this new range into the list through the edit's CommitSyntaxRange.
    virtual bool Commit(TSyntaxRange*& cursor);
    // Whether an old range and a new one are the same token; the base compares the ends.
    virtual bool SameAs(const TSyntaxRange* other) const;
    // Recomputes the level after a change further up.
    virtual void RefreshLevel();
    // Whether the range paints with Item (a keyword list or a style), so that it must go
    // when Item goes.
    virtual bool RefersTo(const TCollectionItem* item) const;

    int ParenthesisLevel() const { return m_parenthesisLevel; }
    void SetParenthesisLevel(int value) { m_parenthesisLevel = value; }
    TSyntaxRange* Next() const { return m_next; }
    TSyntaxRange* Prev() const { return m_prev; }

    // The edit this range belongs to, or nil when its memo is no source edit.
    TSourceEdit* Edit() const;

private:
    friend class TSourceEdit;
    int m_parenthesisLevel = 0;
    TSyntaxRange* m_next = nullptr;
    TSyntaxRange* m_prev = nullptr;
};
