#include "platform/widgets/PaintPump.h"

#include "platform/core/ValueScope.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// Often enough that a window being uncovered or resized shows within a moment.
constexpr auto PumpInterval = std::chrono::milliseconds(50);

bool IsUserAction(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        // Keys, mouse, wheel, touch, tablet, hover and context menus.
        return dynamic_cast<const QInputEvent*>(event) != nullptr;
    }
}

// A modal box shown meanwhile (an error's) takes its input as ever: it blocks the other
// windows itself.
bool InActiveModal(const QObject* watched)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    if (const auto* widget = qobject_cast<const QWidget*>(watched))
        return widget->window() == modal;
    return watched == modal->windowHandle();
}

}  // namespace

TPaintPump::TPaintPump() : m_lastPump(std::chrono::steady_clock::now())
{
    qApp->installEventFilter(this);
}

TPaintPump::~TPaintPump()
{
    qApp->removeEventFilter(this);
    for (const QPointer<QWidget>& widget : m_closes) {
        if (widget)
            QTimer::singleShot(0, widget.data(), [w = widget.data()] { w->close(); });
    }
}

void TPaintPump::Pump()
{
    const auto now = std::chrono::steady_clock::now();
    if (m_pumping || now - m_lastPump < PumpInterval)
        return;
    {
        const ValueScope<bool> pumping(m_pumping, true);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    }
    m_lastPump = std::chrono::steady_clock::now();
}

QWidget* TPaintPump::ClosedWidget(QObject* watched)
{
    if (auto* widget = qobject_cast<QWidget*>(watched))
        return widget;
    if (watched->isWindowType()) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.begin(), windows.end(), [watched](const QWidget* window) {
            return window->windowHandle() == watched;
        });
        if (found != windows.end())
            return *found;
    }
    return nullptr;
}

bool TPaintPump::eventFilter(QObject* watched, QEvent* event)
{
    // Only what the pump lets through is held back; the step's own calls go on as ever.
    if (!m_pumping || InActiveModal(watched))
        return false;
    if (event->type() == QEvent::Close) {
        QWidget* widget = ClosedWidget(watched);
        if (!widget)
            return false;
        if (std::find(m_closes.begin(), m_closes.end(), widget) == m_closes.end())
            m_closes.emplace_back(widget);
        event->ignore();
        return true;
    }
    if (IsUserAction(event)) {
        event->ignore();
        return true;
    }
    return false;
}
