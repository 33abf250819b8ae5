// The key-down handler and its two key tables: one for an editable control, one for a
// read-only control, whose keys only scroll the view.
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"

#include <algorithm>

namespace {

constexpr TShiftState NoKeys;
constexpr TShiftState ShiftAlone(TShiftFlag::ssShift);
constexpr TShiftState CtrlAlone(TShiftFlag::ssCtrl);
constexpr TShiftState AltAlone(TShiftFlag::ssAlt);
constexpr TShiftState ShiftAlt = TShiftFlag::ssShift + TShiftFlag::ssAlt;

constexpr unsigned short KeyC = 'C';
constexpr unsigned short KeyV = 'V';
constexpr unsigned short KeyX = 'X';
constexpr unsigned short KeyZ = 'Z';

} // namespace

void TMemoComponent::WMKeyDown(TMessage& message)
{
    // OnKeyDown may change the key or set it to 0; the message carries what it left.
    TCustomControl::WMKeyDown(message);
    const unsigned short key = CharCode(message.WParam);
    const TShiftState shift = KeyDataToShiftState(message.LParam);
    if (key == 0)
        return;

    // A running drag owns the text: an edit, a move of the caret, an undo or a paste now
    // would work on text that is only passing through. Only Escape and Ctrl reach it.
    if (m_dragMoving) {
        if (m_readOnly)
            return;
        if (key == VK_ESCAPE && m_dragOrigin)
            CancelDrag();
        else if (key == VK_CONTROL)
            RetrackDrag(shift);
        return;
    }

    if (m_readOnly)
        ReadOnlyKey(key, shift);
    else
        EditingKey(key, shift);

    if (shift.Keys() == CtrlAlone) {
        if (key == KeyC)
            CopyToClipboard();
        else if (key == KeyV && !m_readOnly)
            PasteFromClipboard();
        else if (key == KeyX && !m_readOnly)
            CutToClipboard();
    }

    if (!m_readOnly && key == KeyZ && shift.Contains(TShiftFlag::ssCtrl)) {
        if (shift.Contains(TShiftFlag::ssShift))
            Redo();
        else
            Undo();
    }
}

void TMemoComponent::EditingKey(unsigned short key, TShiftState shift)
{
    const TShiftState keys = shift.Keys();
    const bool ctrl = shift.Contains(TShiftFlag::ssCtrl);
    // A view of one line pages by none; before the view is counted, by none either.
    const int pageLines = std::max(m_visibleLines - 1, 0);
    switch (key) {
    case VK_BACK:
        if (keys == NoKeys || keys == ShiftAlone) {
            DeleteBackward();
            m_selection->ScrollIntoView(TCustomRange::EditMargin);
        } else if (keys == AltAlone) {
            Undo();
        } else if (keys == ShiftAlt) {
            Redo();
        }
        break;
    case VK_TAB:
        if (keys == NoKeys) {
            m_selection->SetText("\t");
            m_selection->ScrollIntoView(TCustomRange::EditMargin);
        }
        break;
    case VK_CLEAR:
        m_selection->DeleteText();
        StepOutOfPair();
        m_selection->ScrollIntoView(TCustomRange::EditMargin);
        break;
    case VK_PRIOR:
        VerticalMove(pageLines, true, false, shift);
        break;
    case VK_NEXT:
        VerticalMove(pageLines, false, false, shift);
        break;
    case VK_END: {
        const int line = ctrl ? LineCount() : OffsetToPoint(m_selection->CaretOffset()).Line;
        MoveCaret(PointToOffset(MakePoint(line, LineLength(line) + 1)), shift, -1);
        break;
    }
    case VK_HOME:
        MoveCaret(ctrl ? 1 : PointToOffset(MakePoint(OffsetToPoint(m_selection->CaretOffset()).Line, 1)),
                  shift, -1);
        break;
    case VK_LEFT:
        HorizontalMove(true, shift);
        break;
    case VK_UP:
        VerticalMove(1, true, true, shift);
        break;
    case VK_RIGHT:
        HorizontalMove(false, shift);
        break;
    case VK_DOWN:
        VerticalMove(1, false, true, shift);
        break;
    case VK_INSERT:
        if (keys == ShiftAlone)
            PasteFromClipboard();
        else if (keys == CtrlAlone)
            CopyToClipboard();
        break;
    case VK_DELETE:
        if (keys == NoKeys) {
            DeleteForward();
            m_selection->ScrollIntoView(TCustomRange::EditMargin);
        } else if (keys == ShiftAlone) {
            CutToClipboard();
        }
        break;
    default:
        // Escape acts only while a drag runs, which WMKeyDown has taken already.
        break;
    }
}

void TMemoComponent::ReadOnlyKey(unsigned short key, TShiftState shift)
{
    // The keys scroll as the bars do; the caret stays where it is.
    const auto vertical = [this](int code) { Perform(WM_VSCROLL, MakeScrollWParam(code, 0), 0); };
    const auto horizontal = [this](int code) { Perform(WM_HSCROLL, MakeScrollWParam(code, 0), 0); };
    const bool ctrl = shift.Contains(TShiftFlag::ssCtrl);
    switch (key) {
    case VK_PRIOR:
        vertical(SB_PAGEUP);
        break;
    case VK_NEXT:
        vertical(SB_PAGEDOWN);
        break;
    case VK_END:
        // The vertical end keeps the horizontal position.
        if (ctrl)
            vertical(SB_BOTTOM);
        else
            horizontal(SB_BOTTOM);
        break;
    case VK_HOME:
        if (ctrl)
            vertical(SB_TOP);
        horizontal(SB_TOP);
        break;
    case VK_LEFT:
        horizontal(SB_LINEUP);
        break;
    case VK_UP:
        vertical(SB_LINEUP);
        break;
    case VK_RIGHT:
        horizontal(SB_LINEDOWN);
        break;
    case VK_DOWN:
        vertical(SB_LINEDOWN);
        break;
    case VK_INSERT:
        if (shift.Keys() == CtrlAlone)
            CopyToClipboard();
        break;
    default:
        break;
    }
}
