#pragma once
// The base of controls that paint themselves and answer window messages by number.
// The object lives without a window; "the window exists" (HandleAllocated) only from the
// moment it is shown inside a parent. Until then painting, the caret, scroll bars and
// timers of a control do nothing, so its model runs without a display.

#include "platform/core/Persistent.h"
#include "platform/widgets/Messages.h"

#include <cstdint>

class TCustomControl : public TPersistent {
public:
    TCustomControl() = default;
    ~TCustomControl() override;
    TCustomControl(const TCustomControl&) = delete;
    TCustomControl& operator=(const TCustomControl&) = delete;

    // Sends a message straight to the control's own handling and gives its result.
    // Needs no window. Once destruction has begun nothing is dispatched: the result is 0.
    std::intptr_t Perform(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam);

    bool HandleAllocated() const { return m_handleAllocated; }
    bool Destroying() const { return m_destroying; }

protected:
    // Every message passes here first; the base hands it to Dispatch.
    virtual void WndProc(TMessage& message);
    // Handlers by message number; a derived control handles its own and passes the rest on.
    virtual void Dispatch(TMessage& message);
    // What is left unhandled: result 0.
    virtual void DefaultHandler(TMessage& message);

    // A derived destructor calls this first, so no message reaches a half-destroyed object.
    void BeginDestruction() { m_destroying = true; }

private:
    bool m_handleAllocated = false;
    bool m_destroying = false;
};
