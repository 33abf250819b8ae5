#include "platform/widgets/CustomControl/ScrollBarGlue.h"

#include "platform/core/Exceptions.h"
#include "platform/widgets/CustomControl.h"
#include "platform/widgets/CustomControl/ScrollBarWidget.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

ScrollBarGlue::ScrollBarGlue(TCustomControl* control, int bar, QWidget* parent)
    : m_control(control),
      m_bar(bar),
      m_scrollBar(new ScrollBarWidget(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, parent))
{
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->hide();
    QObject::connect(m_scrollBar, &QAbstractSlider::actionTriggered, m_scrollBar,
                     [this](int action) { Action(action); });
    QObject::connect(m_scrollBar, &QAbstractSlider::sliderPressed, m_scrollBar, [this] {
        if (m_control)
            m_control->m_scrollInfo[m_bar].TrackPos = m_control->m_scrollInfo[m_bar].Pos;
    });
    QObject::connect(m_scrollBar, &QAbstractSlider::sliderReleased, m_scrollBar,
                     [this] { Released(); });
}

ScrollBarGlue::~ScrollBarGlue()
{
    // The bar outlives this object by a moment (its parent deletes it).
    QObject::disconnect(m_scrollBar, nullptr, m_scrollBar, nullptr);
}

bool ScrollBarGlue::Sync(bool wanted)
{
    if (!m_control)
        return false;
    const TScrollInfo& info = m_control->m_scrollInfo[m_bar];
    const SyncedState state{info.Min, std::max(info.Min, info.Max - std::max(info.Page - 1, 0)), info.Page,
                            info.Pos, m_control->BarCanScroll(m_bar)};
    // The bar is touched only when what it shows changed: every edit and scroll syncs it.
    // The user may have moved the slider since: then it is put back.
    if (!m_synced || !(*m_synced == state) || m_scrollBar->sliderPosition() != state.Pos ||
        m_scrollBar->value() != state.Pos) {
        {
            const QSignalBlocker blocker(m_scrollBar);
            m_scrollBar->setRange(state.Min, state.Max);
            m_scrollBar->setPageStep(state.Page);
            m_scrollBar->setValue(state.Pos);
        }
        m_scrollBar->setEnabled(state.Enabled);
        m_synced = state;
    }
    if (wanted == m_shown)
        return false;
    m_shown = wanted;
    m_scrollBar->setVisible(wanted);
    return true;
}

void ScrollBarGlue::Action(int action)
{
    if (!m_control)
        return;
    const int pos = m_scrollBar->sliderPosition();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: Send(SB_LINEDOWN, pos); break;
    case QAbstractSlider::SliderSingleStepSub: Send(SB_LINEUP, pos); break;
    case QAbstractSlider::SliderPageStepAdd: Send(SB_PAGEDOWN, pos); break;
    case QAbstractSlider::SliderPageStepSub: Send(SB_PAGEUP, pos); break;
    case QAbstractSlider::SliderToMinimum: Send(SB_TOP, pos); break;
    case QAbstractSlider::SliderToMaximum: Send(SB_BOTTOM, pos); break;
    case QAbstractSlider::SliderMove:
        m_control->m_scrollInfo[m_bar].TrackPos = pos;
        Send(SB_THUMBTRACK, pos);
        // A move without a drag (the wheel) ends at once; a drag ends on release.
        if (m_control && !m_scrollBar->isSliderDown()) {
            Send(SB_THUMBPOSITION, pos);
            Send(SB_ENDSCROLL, 0);
        }
        break;
    default: return;
    }
    // Qt's way of overriding an action from its slot: the thumb stands where the control
    // put it, not where the user's action would take it. A dragged thumb follows the mouse
    // until it is released.
    if (m_control && !(action == QAbstractSlider::SliderMove && m_scrollBar->isSliderDown()))
        m_scrollBar->setSliderPosition(m_control->m_scrollInfo[m_bar].Pos);
}

void ScrollBarGlue::Released()
{
    if (!m_control)
        return;
    Send(SB_THUMBPOSITION, m_control->m_scrollInfo[m_bar].TrackPos);
    Send(SB_ENDSCROLL, 0);
    // Outside an action a new slider position would be a move of its own.
    if (m_control) {
        const QSignalBlocker blocker(m_scrollBar);
        m_scrollBar->setValue(m_control->m_scrollInfo[m_bar].Pos);
    }
}

void ScrollBarGlue::Send(int code, int pos)
{
    if (!m_control)
        return;
    const unsigned msg = m_bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    CallHandled([&] { m_control->Perform(msg, MakeScrollWParam(code, pos), 0); });
}
