// Caret moves of the keyboard: the move step, the arrows and page keys, the word moves.
// A line break and a double-byte character are each one step: no move ends between their
// two bytes.
#include "editor/MemoComponentUnit/CharWalker.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"

namespace {

bool IsAsciiWordChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// A word character starts at boundary Offset, or ends just before it. A double-byte
// character never is one, even when its trail byte looks like a letter.
bool WordCharAt(TextView text, const CharWalker& walker, int offset)
{
    return walker.LengthAt(offset) == 1 && IsAsciiWordChar(text[offset - 1]);
}

bool WordCharBefore(TextView text, CharWalker& walker, int offset)
{
    if (offset <= 1 || offset - 1 > static_cast<int>(text.Length()))
        return false;
    return walker.LengthBefore(offset) == 1 && IsAsciiWordChar(text[offset - 2]);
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
    m_selection->ScrollIntoView(TCustomRange::MoveMargin);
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
        p = left ? CharStepLeft(m_text.View(), caret) : CharStepRight(m_text.View(), caret);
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
    if (InsidePair(m_text.View(), p))
        --p;
    MoveCaret(p, shift, kept);
}

// A step passes a run of one class: word characters, or everything else (blanks,
// punctuation, line breaks, double-byte characters).
int TMemoComponent::WordLeft(int offset) const
{
    int p = offset;
    if (p <= 1)
        return p;
    const TextView text = m_text.View();
    CharWalker walker(text);
    // A caret that code put inside a double-byte character steps out of it first.
    if (InsidePair(text, p)) {
        --p;
        while (p > 1 && !WordCharBefore(text, walker, p))
            p -= walker.LengthBefore(p);
        return p;
    }
    const bool word = p <= m_textLength + 1 && WordCharBefore(text, walker, p);
    while (p > 1 && WordCharBefore(text, walker, p) == word)
        p -= walker.LengthBefore(p);
    return p;
}

int TMemoComponent::WordRight(int offset) const
{
    int p = offset;
    if (p < 1 || p > m_textLength)
        return p;
    const TextView text = m_text.View();
    const CharWalker walker(text);
    bool word = false;
    if (InsidePair(text, p))
        ++p;
    else
        word = WordCharAt(text, walker, p);
    while (p <= m_textLength && WordCharAt(text, walker, p) == word)
        p += walker.LengthAt(p);
    return p;
}
