// The wheel scrolls the view by three lines per message; the caret stays.
#include "editor/MemoComponentUnit/MemoComponent.h"

namespace {

constexpr int WheelLines = 3;

} // namespace

void TMemoComponent::CMMouseWheel(TMessage& message)
{
    // Only the sign counts; a message without vertical movement scrolls nothing.
    const int delta = WheelDelta(message.WParam);
    if (delta != 0) {
        const int code = delta > 0 ? SB_LINEUP : SB_LINEDOWN;
        for (int step = 0; step < WheelLines; ++step)
            Perform(WM_VSCROLL, MakeScrollWParam(code, 0), 0);
    }
    // Handled, so the parent does not scroll as well.
    message.Result = 1;
}
