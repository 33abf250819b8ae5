// The text messages and the size message of the window.
#include "editor/MemoComponentUnit/MemoComponent.h"

#include <algorithm>
#include <cstring>

void TMemoComponent::WMSetText(TMessage& message)
{
    // No string at all sets the empty text.
    const auto* s = reinterpret_cast<const char*>(message.LParam);
    SetText(s ? std::string(s) : std::string());
    message.Result = 1;
}

void TMemoComponent::WMGetText(TMessage& message)
{
    auto* buffer = reinterpret_cast<char*>(message.LParam);
    if (message.WParam == 0 || !buffer) {
        message.Result = 0;
        return;
    }
    // The text as a C string ends at its first NUL.
    const std::size_t length = std::min(std::strlen(m_text.c_str()),
                                        static_cast<std::size_t>(message.WParam - 1));
    std::memcpy(buffer, m_text.data(), length);
    buffer[length] = '\0';
    message.Result = static_cast<std::intptr_t>(length);
}

void TMemoComponent::WMGetTextLength(TMessage& message)
{
    message.Result = m_textLength;
}

void TMemoComponent::WMSize(TMessage& message)
{
    TCustomControl::Dispatch(message);
    UpdateScrollBars();
}
