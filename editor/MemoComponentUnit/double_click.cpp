// A double click selects the word around the selection.
#include "editor/MemoComponentUnit/CharWalker.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"


namespace {

bool IsWordByte(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           c == '_' || c == '#' || c == '$';
}

// The character at Offset is a word character. A trail byte that happens to be a letter or
// the underscore is half of a double-byte character, not a word character; only a byte
// after a possible lead byte can be one, so the scan of its line is rarely needed.
bool IsWordCharAt(TextView text, int offset)
{
    if (!IsWordByte(text[offset - 1]))
        return false;
    const bool afterHighByte = offset >= 2 && static_cast<unsigned char>(text[offset - 2]) >= 0x81;
    if (afterHighByte && IsPairByteAt(text, offset))
        return false;
    return true;
}

} // namespace

void TMemoComponent::DblClick()
{
    TCustomControl::DblClick();
    // Another button holds a selection or a drag: that goes on as it is.
    if (m_mouseSelecting || m_dragPending || m_dragMoving)
        return;
    // The press, the moves and the release of this click only end it.
    m_inDblClick = true;
    m_trackingButton = TMouseButton::mbLeft;
    const TextView text = m_text.View();
    // Grown outward from the selection's own bounds, which never end inside a character.
    int i = m_selection->RStart();
    if (InsidePair(text, i))
        --i;
    while (i > 1 && IsWordCharAt(text, i - 1))
        --i;
    int j = m_selection->REnd();
    if (InsidePair(text, j + 1))
        ++j;
    while (j < m_textLength && IsWordCharAt(text, j + 1))
        ++j;
    m_selection->SetRStart(i);
    m_selection->SetREnd(j);
}
