// The bounds of a syntax range: stored behind the text by the edit's pending shift while the
// edit has not applied it to the range yet.
#include "editor/SourceEditUnit/SyntaxRange.h"

#include "editor/MemoComponentUnit/MoveForReplace.h"
#include "editor/MemoComponentUnit/SaturatingInt.h"
#include "editor/SourceEditUnit/SourceEdit.h"

#include <algorithm>

namespace {

// The bounds as they are in the text, over the stored ones and the shift they lag by.
struct ShiftedBounds {
    int& start;
    int& end;
    int shift;
    int S() const { return start + shift; }
    int E() const { return end + shift; }
    void SetS(int v) { start = v - shift; }
    void SetE(int v) { end = v - shift; }
};

} // namespace

int TSyntaxRange::EditShift() const
{
    // Only a linked range is ever shifted, and only a source edit links ranges.
    return static_cast<const TSourceEdit*>(Memo())->m_pendingShift;
}

int TSyntaxRange::GetRStart() const
{
    return TextStart();
}

int TSyntaxRange::GetREnd() const
{
    return TextEnd();
}

void TSyntaxRange::SetRStart(int value)
{
    if (!Heard()) {
        PlaceStart(value);
        return;
    }
    RangeUpdate update(*this);
    PlaceStart(value);
    update.Commit();
}

void TSyntaxRange::SetREnd(int value)
{
    if (!Heard()) {
        PlaceEnd(value);
        return;
    }
    RangeUpdate update(*this);
    PlaceEnd(value);
    update.Commit();
}

void TSyntaxRange::PlaceStart(int value)
{
    KeepOwnTextApart();
    int start = std::max(value, 1);
    if (Memo())
        start = std::min(start, Memo()->TextLength() + 1);
    StoredStart = start - Shift();
    // The end follows a start moved past it; the length is not kept.
    SetREnd(REnd());
}

void TSyntaxRange::PlaceEnd(int value)
{
    KeepOwnTextApart();
    int end = std::max(value, TextStart() - 1);
    if (Memo())
        end = std::min(end, Memo()->TextLength());
    StoredEnd = end - Shift();
}

void TSyntaxRange::SetBounds(int first, int length)
{
    // A range that someone hears takes the two writers one after the other, brackets and all.
    if (Heard()) {
        SetRStart(first);
        SetRLength(length);
        return;
    }
    // What PlaceStart and then PlaceEnd leave, clamped once: nobody hears the steps between.
    KeepOwnTextApart();
    const TMemoComponent* memo = Memo();
    int start = std::max(first, 1);
    if (memo)
        start = std::min(start, memo->TextLength() + 1);
    int end = std::max(SaturatingInt(static_cast<long long>(start) + length - 1), start - 1);
    if (memo)
        end = std::min(end, memo->TextLength());
    const int shift = Shift();
    StoredStart = start - shift;
    StoredEnd = end - shift;
}

void TSyntaxRange::AdjustForReplace(int a, int b, int d)
{
    // The edit keeps the texts under the ranges its text change reaches before it makes it;
    // a call of any other caller moves the bounds over text that stays.
    if (m_textKeeping == TextKeeping::UnderRange && !Edit()->m_movingRanges)
        KeepTextUnderRangeApart();
    RangeUpdate update(*this);
    ShiftedBounds bounds{StoredStart, StoredEnd, Shift()};
    FinishAdjust(update, MoveForReplace(bounds, a, b, d));
}

void TSyntaxRange::Settle(int delta)
{
    StoredStart += delta;
    StoredEnd += delta;
    m_shifted = false;
}

void TSyntaxRange::Unsettle(int delta)
{
    StoredStart -= delta;
    StoredEnd -= delta;
    m_shifted = true;
}

void TSyntaxRange::BeforeChange()
{
    TCustomFormattedRange::BeforeChange();
}

void TSyntaxRange::Changed()
{
    TCustomFormattedRange::Changed();
}
