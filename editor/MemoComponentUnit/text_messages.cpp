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
    // The text as a C string ends at its first NUL. Copied piece by piece from the store.
    const std::size_t room = static_cast<std::size_t>(message.WParam - 1);
    std::size_t length = 0;
    while (length < room) {
        const std::string_view piece = TextPiece(static_cast<int>(length) + 1).substr(0, room - length);
        const std::size_t take = std::min(piece.find('\0'), piece.size());
        if (take > 0)
            std::memcpy(buffer + length, piece.data(), take);
        length += take;
        if (take < piece.size() || piece.empty())
            break;
    }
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
