// Typed characters, and the keys the control claims from its form's navigation.
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"

#include <string>

void TMemoComponent::KeyPress(char& key)
{
    // OnKeyPress may change the character or set it to 0.
    TCustomControl::KeyPress(key);
    // A running drag owns the text, and a read-only control takes no typing.
    if (m_dragMoving || m_readOnly)
        return;
    // The two bytes of a double-byte character come as two calls and go in one by one.
    // Tab and Backspace act on key-down; the other control codes type nothing, DEL (what
    // Ctrl+Backspace sends) among them, which would put an invisible character in the text.
    const auto code = static_cast<unsigned char>(key);
    if (key == '\r')
        m_selection->SetText("\r\n");
    else if (code >= 32 && code != 0x7F)
        m_selection->SetText(std::string(1, key));
    else
        return;
    m_selection->ScrollIntoView(TCustomRange::EditMargin);
}

void TMemoComponent::CMWantSpecialKey(TMessage& message)
{
    DefaultHandler(message);
    switch (CharCode(message.WParam)) {
    case VK_TAB:
    case VK_CLEAR:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
        message.Result = 1;
        break;
    default:
        break;
    }
}
