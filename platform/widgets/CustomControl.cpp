/*
 * Runs a message at once through WndProc, Dispatch and DefaultHandler; a derived control may
 * override each of them, and the base chain answers 0.
 */
#include "platform/widgets/CustomControl.h"

TCustomControl::~TCustomControl() = default;

std::intptr_t TCustomControl::Perform(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam)
{
    // Checked first, so a control being destroyed never reaches an overridden handler.
    if (m_destroying)
        return 0;
    TMessage message;
    message.Msg = msg;
    message.WParam = wParam;
    message.LParam = lParam;
    WndProc(message);
    return message.Result;
}

void TCustomControl::WndProc(TMessage& message)
{
    Dispatch(message);
}

void TCustomControl::Dispatch(TMessage& message)
{
    DefaultHandler(message);
}

void TCustomControl::DefaultHandler(TMessage& message)
{
    message.Result = 0;
}
