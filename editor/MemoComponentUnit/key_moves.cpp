// Caret moves of the keyboard: the move step, the arrows and page keys, the word moves.
// A line break and a double-byte character are each one step: no move ends between their
// two bytes.
#include "editor/MemoComponentUnit/CharSteps.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"

namespace {

bool IsAsciiWordChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// A word character stands at Offset. A byte of a double-byte character never is one, even
// a trail byte that looks like a letter: the pair counts as one other character.
bool IsWordCharAt(const std::string& text, int offset)
{
    if (offset < 1 || offset > static_cast<int>(text.size()))
        return false;
    return !IsPairByteAt(text, offset) && IsAsciiWordChar(text[offset - 1]);
}

} // namespace

void TMemoComponent::MoveCaret(int p, TShiftState shift, int kept)
{
    if (shift.Contains(TShiftFlag::ssShift))
        m_selection->ExtendTo(p);
    else
        m_selection->SetCaret(p);
    // After the move: the selection's own change cycle has just forgotten the column.
    m_selection->SetPreferredColumn(kept);
    m_selection->ScrollIntoView(0);
}

void TMemoComponent::HorizontalMove(bool left, TShiftState shift)
{
    const bool ctrl = shift.Contains(TShiftFlag::ssCtrl);
    if (!shift.Contains(TShiftFlag::ssShift) && m_selection->RLength() > 0 && !m_alwaysShowCaret) {
        // Without a caret to show, the first press only drops the selection at its near end.
        if (left)
            m_selection->SetREnd(m_selection->RStart() - 1);
        else
            m_selection->SetRStart(m_selection->REnd() + 1);
        return;
    }
    const int caret = m_selection->CaretOffset();
    int p = 0;
    if (ctrl)
        p = left ? WordLeft(caret) : WordRight(caret);
    else
        p = left ? CharStepLeft(m_text, caret) : CharStepRight(m_text, caret);
    // Past either end of the text the writers clamp P, so the caret stays.
    MoveCaret(p, shift, -1);
}

void TMemoComponent::VerticalMove(int lines, bool up, bool collapses, TShiftState shift)
{
    if (collapses && !shift.Contains(TShiftFlag::ssShift) && m_selection->RLength() > 0 &&
        !m_alwaysShowCaret) {
        if (up)
            m_selection->SetREnd(m_selection->RStart() - 1);
        else
            m_selection->SetRStart(m_selection->REnd() + 1);
        return;
    }
    const int kept = m_selection->GetPreferredColumn();
    TTextPoint point = OffsetToPoint(m_selection->CaretOffset());
    point.Line = up ? point.Line - lines : point.Line + lines;
    // Above the first line and below the last the column comes out as -1: the offset then
    // clamps to the start or the end of the text.
    point.Col = m_selection->ColumnForLine(point.Line);
    int p = PointToOffset(point);
    // The column may fall on the second cell of a double-byte character: the caret goes
    // before the character.
    if (InsidePair(m_text, p))
        --p;
    MoveCaret(p, shift, kept);
}

int TMemoComponent::WordLeft(int offset) const
{
    int p = offset;
    const bool word = IsWordCharAt(m_text, p - 1);
    while (p > 1 && IsWordCharAt(m_text, p - 1) == word)
        p = CharStepLeft(m_text, p);
    return p;
}

int TMemoComponent::WordRight(int offset) const
{
    int p = offset;
    const bool word = IsWordCharAt(m_text, p);
    while (p <= m_textLength && IsWordCharAt(m_text, p) == word)
        p = CharStepRight(m_text, p);
    return p;
}
