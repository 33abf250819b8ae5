#pragma once
// The base of the syntax ranges: a run of the edit's text that is also a paintable run,
// linked in text order into the edit's syntax range list and owned by the edit's range
// container. Each kind of token is a class of its own below this one.

#include "editor/MemoComponentUnit/CustomFormattedRange.h"

#include <cstddef>
#include <new>
#include <string>
#include <string_view>

class TCollectionItem;
class SlabPool;
class TSourceEdit;

enum class TParenthesisStyle : unsigned char { psOpening, psClosing };

class TSyntaxRange : public TCustomFormattedRange {
public:
    explicit TSyntaxRange(TFastObjectContainer* container = nullptr);
    // How CreateSyntaxRange makes a range: the edit moves its linked ranges itself.
    TSyntaxRange(TMCRanges* ranges, OutOfWalksTag tag) : TCustomFormattedRange(ranges, tag) {}
    // Leaves the edit's list (and its paint cursor) unless the container is being destroyed.
    ~TSyntaxRange() override;

    // The edit's background: syntax ranges have none of their own.
    TColor GetColor() const override;

    // The bounds of a linked range may lag behind the edits by the edit's pending shift
    // (see TSourceEdit::AdjustOwnedRanges); these readers and writers give and take the
    // bounds as they are in the text, with the clamps of a TMCRange. The writers skip the
    // update bracket when it would tell nobody: no update is open and no OnChange is set.
    int GetRStart() const override;
    int GetREnd() const override;
    void SetRStart(int value) override;
    void SetREnd(int value) override;
    // The rule of a TMCRange, on the bounds as they are in the text.
    void AdjustForReplace(int a, int b, int d) override;
    // What SetRStart(First) and then SetRLength(Length) do, in one step, for a class that
    // keeps the bounds' readers and writers of this one (the tokenizer's seven do).
    void SetBounds(int first, int length);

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

    // Whether an edit that swallows the range frees it through the edit's
    // SyntaxRangeOverwritten while the range has no OnOverwrite of its own: every range the
    // tokenizer makes shares that one behaviour instead of holding a handler each.
    bool FreedWhenOverwritten() const { return m_freedWhenOverwritten; }
    void SetFreedWhenOverwritten(bool value) { m_freedWhenOverwritten = value; }

    // Syntax ranges of every class, the tests' own included, come from one pool of slabs
    // (GUI thread only). Under AddressSanitizer they come from operator new instead, so that
    // leaks and uses after free are still found.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;
    // The pool; nil when the ranges come from operator new.
    static const SlabPool* Pool();

protected:
    // The text a symbol or a number range was given, kept in no field of its own: while it
    // is the text under the linked range it is read from the edit; an edit of that text or a
    // move of the bounds first keeps it apart, in a table beside the ranges.
    std::string OwnText() const;
    void SetOwnText(std::string_view text);
    bool SameOwnText(const TSyntaxRange& other) const;

    // Final: the writers leave the bracket out when no OnChange is set, so these hooks must
    // do no more than the base ones.
    void BeforeChange() final;
    void Changed() final;

    // OnOverwrite when set; otherwise the edit's handler when FreedWhenOverwritten.
    void Overwritten() override;

private:
    friend class TSourceEdit;
    // What the stored bounds lag behind the text: the edit's pending shift when this range
    // is one of those it has not applied yet, else 0.
    int Shift() const { return m_shifted ? EditShift() : 0; }
    int EditShift() const;
    // The bounds as they are in the text, as this class reads them; for the edit's own
    // walks over the ranges it made.
    int TextStart() const { return StoredStart + Shift(); }
    int TextEnd() const { return StoredEnd + Shift(); }
    // Whether a write must run the update protocol: it would call OnChange.
    bool Heard() const { return UpdateCounter() == 0 && OnChange; }
    // The clamped writes of the bounds as they are in the text.
    void PlaceStart(int value);
    void PlaceEnd(int value);
    // Takes the pending shift Delta into the stored bounds, or out of them.
    void Settle(int delta);
    void Unsettle(int delta);

    // Where the own text is: none given (or empty), the text under the range, or apart.
    enum class TextKeeping : unsigned char { None, UnderRange, Apart };
    // Keeps the text under the range apart before that text or the bounds change.
    void KeepOwnTextApart()
    {
        if (m_textKeeping == TextKeeping::UnderRange)
            KeepTextUnderRangeApart();
    }
    void KeepTextUnderRangeApart();
    void DropOwnText()
    {
        if (m_textKeeping == TextKeeping::Apart)
            DropTextApart();
        m_textKeeping = TextKeeping::None;
    }
    void DropTextApart();
    bool Linked() const;

    // Whether the edit's pending shift still applies to this range. With the flag below, in
    // the padding the base leaves; the level last, so that a derived class's field of four
    // bytes or less fills the word it leaves.
    bool m_shifted = false;
    bool m_freedWhenOverwritten = false;
    TextKeeping m_textKeeping = TextKeeping::None;
    TSyntaxRange* m_next = nullptr;
    TSyntaxRange* m_prev = nullptr;
    int m_parenthesisLevel = 0;
};
