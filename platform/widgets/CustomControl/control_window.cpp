/*
 * Hosts a control's Qt widget: a frame that places the client area and up to two scroll bars
 * inside an optional border, and reports its own size, position, show and deletion back to the
 * TCustomControl. Relayout is where all geometry is computed; the constructor, ApplyParams,
 * SyncBar and resizeEvent all end in it, and it passes the client size on through ClientResized.
 * The first show inside a parent creates the control's window. Detach clears the control pointer
 * here and asks the client area and both bar glues to detach as well, after which nothing in this
 * file calls the control.
 */
#include "platform/widgets/CustomControl/ControlWindow.h"

#include "platform/core/Exceptions.h"
#include "platform/widgets/CustomControl/ClientArea.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>

ControlWindow::ControlWindow(TCustomControl* control)
    : m_control(control),
      m_client(new ClientArea(control, this)),
      m_bars{ScrollBarGlue(control, SB_HORZ, this), ScrollBarGlue(control, SB_VERT, this)}
{
    // Focus given to the frame goes on to the client area, the widget that takes key and mouse
    // input.
    setFocusProxy(m_client);
    Relayout();
}

ControlWindow::~ControlWindow()
{
    // Qt deletes the widget first (its parent goes): the control learns of it while this
    // object is still whole; the children that follow reach nothing.
    TCustomControl* control = m_control;
    // m_control is read before Detach clears it, so WindowDestroyed can still be called below.
    Detach();
    if (control)
        control->WindowDestroyed();
}

void ControlWindow::Detach()
{
    m_control = nullptr;
    m_client->Detach();
    for (ScrollBarGlue& bar : m_bars)
        bar.Detach();
}

void ControlWindow::ApplyParams(const TCreateParams& params)
{
    m_params = params;
    update();
    // New params can change the border width, so the client area and bars are placed again.
    Relayout();
}

void ControlWindow::SyncBar(int bar, bool wanted)
{
    // Relayout runs only when Sync returns true.
    if (m_bars[bar].Sync(wanted))
        Relayout();
}

QSize ControlWindow::sizeHint() const
{
    // Once detached, the widget falls back to Qt's own hint.
    return m_control ? QSize(m_control->Width(), m_control->Height()) : QWidget::sizeHint();
}

int ControlWindow::BorderWidth() const
{
    // A client edge wins over WS_BORDER: with both set the width is 2.
    if (m_params.ExStyle & WS_EX_CLIENTEDGE)
        return 2;
    return (m_params.Style & WS_BORDER) ? 1 : 0;
}

void ControlWindow::Relayout()
{
    const int border = BorderWidth();
    // For a 100x50 frame with a client edge, inner is 96x46, starting at (2,2).
    const QRect inner = rect().adjusted(border, border, -border, -border);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool vertical = m_bars[SB_VERT].Shown();
    const bool horizontal = m_bars[SB_HORZ].Shown();
    // Each shown bar takes extent pixels from the other axis, and the clamp keeps a tiny frame
    // from giving negative sizes. With inner 96 wide and an extent of 16, the client is 80 wide
    // and the vertical bar sits at x = 2 + 80.
    const int clientWidth = std::max(0, inner.width() - (vertical ? extent : 0));
    const int clientHeight = std::max(0, inner.height() - (horizontal ? extent : 0));
    if (vertical)
        Bar(SB_VERT)->setGeometry(inner.left() + clientWidth, inner.top(), extent, clientHeight);
    if (horizontal)
        Bar(SB_HORZ)->setGeometry(inner.left(), inner.top() + clientHeight, clientWidth, extent);
    m_client->setGeometry(inner.left(), inner.top(), clientWidth, clientHeight);
    // Called on every relayout; ClientResized itself returns early when the size did not change.
    if (m_control)
        m_control->ClientResized(clientWidth, clientHeight);
}

void ControlWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window exists from the first show inside a parent.
    if (m_control && !m_control->Destroying() && !m_control->HandleAllocated() && parentWidget())
        CallHandled([this] {
            // Later shows skip this, since HandleAllocated is then true.
            m_control->CreateWnd();
            // Qt may have given the focus to the widget before it was shown; the control
            // heard nothing of it then.
            if (m_control && m_control->HandleAllocated() && m_control->Focused())
                m_control->Perform(WM_SETFOCUS, 0, 0);
        });
}

void ControlWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_control) {
        // The stored size follows the widget, so Width and Height report what Qt actually gave,
        // minimum size included.
        m_control->m_width = width();
        m_control->m_height = height();
    }
    CallHandled([this] { Relayout(); });
}

void ControlWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Only inside a parent: a top-level widget's position is in screen coordinates.
    if (m_control && parentWidget()) {
        m_control->m_left = x();
        m_control->m_top = y();
    }
}

void ControlWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With both bars shown, the square where they meet belongs to neither and is filled with the
    // window colour.
    if (m_bars[SB_VERT].Shown() && m_bars[SB_HORZ].Shown()) {
        const QRect vertical = Bar(SB_VERT)->geometry();
        const QRect horizontal = Bar(SB_HORZ)->geometry();
        painter.fillRect(QRect(vertical.left(), horizontal.top(), vertical.width(), horizontal.height()),
                         palette().window());
    }
    if (m_params.ExStyle & WS_EX_CLIENTEDGE) {
        qDrawWinPanel(&painter, rect(), palette(), true);
    } else if (m_params.Style & WS_BORDER) {
        painter.setPen(palette().windowText().color());
        // The -1 keeps the one-pixel outline inside the right and bottom edges.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
