#include "editor/MemoComponentUnit/CustomRange.h"

#include "platform/core/Exceptions.h"

#include <limits>

// The counter moves only once the hook before it has returned, and before the hook after
// it runs, so an exception from a hook or an OnChange handler never leaves an update open.

void TCustomRange::BeginUpdate()
{
    // Only a runaway nesting reaches the counter's limit; wrapping would pair the wrong ends.
    if (m_updateCounter == std::numeric_limits<decltype(m_updateCounter)>::max())
        throw Exception("Range updates nested too deeply");
    if (m_updateCounter == 0)
        BeforeChange();
    ++m_updateCounter;
}

void TCustomRange::EndUpdate()
{
    // An unpaired close would drive the counter below 0 and silence the next BeforeChange.
    if (m_updateCounter == 0)
        return;
    if (--m_updateCounter == 0)
        Changed();
}

void TCustomRange::CancelUpdate()
{
    if (m_updateCounter == 0)
        return;
    if (--m_updateCounter == 0)
        ChangeCancelled();
}

void TCustomRange::AbandonUpdate() noexcept
{
    if (m_updateCounter == 0)
        return;
    if (--m_updateCounter != 0)
        return;
    try {
        ChangeCancelled();
    } catch (...) {
        // Called while another exception is on its way out: that one is the one to report.
    }
}

void TCustomRange::BeforeChange()
{
}

void TCustomRange::Changed()
{
    // A copy: the handler may replace OnChange or free the range while it runs.
    const TNotifyEvent handler = OnChange;
    if (handler)
        handler(this);
}

void TCustomRange::ChangeCancelled()
{
}

void TCustomRange::Overwritten()
{
    // A copy: the handler may free the range, and with it OnOverwrite.
    const TNotifyEvent handler = OnOverwrite;
    if (handler)
        handler(this);
}
