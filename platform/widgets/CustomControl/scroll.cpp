// The scroll-bar state of a custom control, with the clamping of the system's bars.
#include "platform/widgets/CustomControl.h"

#include "platform/widgets/CustomControl/ControlWindow.h"

#include <algorithm>

namespace {

bool ValidBar(int bar)
{
    return bar == SB_HORZ || bar == SB_VERT;
}

// Page to 0 .. the range's length, the position so that the page stays inside the range.
void Clamp(TScrollInfo& info)
{
    // Length is computed in long long, so Max - Min + 1 cannot overflow int, and Max below Min
    // gives 0. For example, with Min 0, Max 99 and Page 150, the page is cut to 100.
    const long long length = std::max(0LL, static_cast<long long>(info.Max) - info.Min + 1);
    info.Page = static_cast<int>(std::clamp(static_cast<long long>(info.Page), 0LL, length));
    // This is the highest position whose page still ends at Max, with a page of 0 counted as one
    // row. With Min 0, Max 99 and Page 10, last is 90, so a Pos of 95 becomes 90. With Page 0,
    // last is 99.
    const long long last =
        std::max(static_cast<long long>(info.Min),
                 static_cast<long long>(info.Max) - std::max(info.Page - 1, 0));
    info.Pos = static_cast<int>(std::clamp(static_cast<long long>(info.Pos),
                                           static_cast<long long>(info.Min), last));
}

}  // namespace

void TCustomControl::SetScrollInfo(int bar, const TScrollInfo& info, bool)
{
    if (!ValidBar(bar))
        return;
    // Fields left out of Mask keep their stored values, and the clamp runs on the merged state. A
    // position sent without a range is therefore clamped against the range already stored.
    TScrollInfo& state = m_scrollInfo[bar];
    if (info.Mask & SIF_RANGE) {
        state.Min = info.Min;
        state.Max = info.Max;
    }
    if (info.Mask & SIF_PAGE)
        state.Page = info.Page;
    if (info.Mask & SIF_POS)
        state.Pos = info.Pos;
    Clamp(state);
    // The disable-no-scroll choice changes only when a range or page is given, so position-only
    // calls keep the earlier choice.
    if (info.Mask & (SIF_RANGE | SIF_PAGE))
        m_keepDisabledBar[bar] = (info.Mask & SIF_DISABLENOSCROLL) != 0;
    SyncBar(bar);
}

TScrollInfo TCustomControl::GetScrollInfo(int bar) const
{
    if (!ValidBar(bar))
        return TScrollInfo();
    TScrollInfo info = m_scrollInfo[bar];
    // Every field is stored, so the copy reports all of them.
    info.Mask = SIF_ALL;
    return info;
}

int TCustomControl::SetScrollPos(int bar, int pos, bool)
{
    if (!ValidBar(bar))
        return 0;
    TScrollInfo& state = m_scrollInfo[bar];
    // The caller gets the position from before the call, not the clamped new one.
    const int old = state.Pos;
    state.Pos = pos;
    Clamp(state);
    SyncBar(bar);
    return old;
}

int TCustomControl::GetScrollPos(int bar) const
{
    return ValidBar(bar) ? m_scrollInfo[bar].Pos : 0;
}

bool TCustomControl::BarCanScroll(int bar) const
{
    // There is no bar check here. ScrollBarEnabled reaches it only after ScrollBarShown has
    // checked the bar. With Min 0 and Max 99, a Page of 100 gives false and a Page of 50 gives
    // true.
    const TScrollInfo& info = m_scrollInfo[bar];
    return info.Max > info.Min &&
           static_cast<long long>(info.Max) - info.Min + 1 > static_cast<long long>(info.Page);
}

bool TCustomControl::BarWanted(int bar) const
{
    if (!m_handleAllocated)
        return false;
    const std::uint32_t style = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    // The bar shows only when the window style has its scroll style and it either can scroll or
    // SIF_DISABLENOSCROLL asked to keep it.
    return (m_window->Params().Style & style) != 0 && (BarCanScroll(bar) || m_keepDisabledBar[bar]);
}

void TCustomControl::SyncBar(int bar)
{
    // Without a handle, or while destroying, the state is only stored. It reaches the window at
    // the next sync.
    if (m_handleAllocated && !m_destroying)
        m_window->SyncBar(bar, BarWanted(bar));
}

bool TCustomControl::ScrollBarShown(int bar) const
{
    // This asks the window what it shows, not what BarWanted would request.
    return ValidBar(bar) && m_handleAllocated && m_window->BarShown(bar);
}

bool TCustomControl::ScrollBarEnabled(int bar) const
{
    return ScrollBarShown(bar) && BarCanScroll(bar);
}
