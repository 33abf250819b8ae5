/*
 * Keeps the application's single caret in one static object; the free functions check the owner
 * and then call into it. A new caret starts with a hide count of 1, so it stays unseen until its
 * owner calls ShowCaret once. Each change asks the owner to refresh the old rectangle on screen
 * while the count is 0. Blinking flips a phase flag on a timer that is parented to the owner's
 * widget.
 */
#include "platform/widgets/Caret.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>

// The one caret of the application, and what its owner must repaint when it changes.
class CaretDisplay {
public:
    static CaretDisplay& Instance()
    {
        static CaretDisplay caret;
        return caret;
    }

    bool Exists() const { return m_owner != nullptr; }
    TCaretOwner* Owner() const { return m_owner; }
    bool Visible() const { return m_owner && m_hideCount == 0 && m_blinkOn; }
    TCaretState State() const
    {
        return TCaretState{m_owner, m_x, m_y, m_width, m_height, m_hideCount, Visible()};
    }

    void Create(TCaretOwner* owner, int width, int height)
    {
        // Replacing an existing caret keeps its position; a first caret starts at 0, 0, because
        // Destroy resets it.
        const bool replaces = Exists();
        const int x = m_x;
        const int y = m_y;
        Destroy();
        if (replaces) {
            m_x = x;
            m_y = y;
        }
        m_owner = owner;
        m_width = width;
        m_height = height;
        // Created hidden: the owner's first ShowCaret brings the count to 0.
        m_hideCount = 1;
        m_blinkOn = true;
        // Only a caret that is seen blinks.
        if (QObject* timerParent = owner->CaretTimerParent()) {
            m_timer = new QTimer(timerParent);
            QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { Blink(); });
        }
    }

    void Destroy()
    {
        // Repaint runs before the owner is cleared, so the old caret's pixels are refreshed.
        Repaint();
        // The QPointer is null when the owner's widget has already deleted the timer, and deleting
        // null does nothing.
        delete m_timer.data();
        m_timer = nullptr;
        m_owner = nullptr;
        m_x = m_y = m_width = m_height = 0;
        m_hideCount = 0;
        m_blinkOn = true;
    }

    void Show()
    {
        --m_hideCount;
        if (m_hideCount == 0)
            Restart();
    }

    void Hide()
    {
        // Repaint comes before the count rises, since Repaint does nothing unless the count is 0.
        Repaint();
        ++m_hideCount;
        if (m_timer)
            m_timer->stop();
    }

    void MoveTo(int x, int y)
    {
        Repaint();
        m_x = x;
        m_y = y;
        // A caret that moves shows at once.
        if (m_hideCount == 0)
            Restart();
    }

private:
    // The visible phase from now, then blinking at the platform's rate (half on, half off).
    void Restart()
    {
        m_blinkOn = true;
        Repaint();
        if (!m_timer)
            return;
        // A flash time of 1000 ms gives a 500 ms timer, one toggle per half. A time of 0 or less
        // stops blinking in the visible phase.
        const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        if (flashTime > 0)
            m_timer->start(flashTime / 2);
        else
            m_timer->stop();
    }

    void Blink()
    {
        m_blinkOn = !m_blinkOn;
        Repaint();
    }

    // Shown or not, the screen of the caret's rectangle is brought up to date.
    void Repaint()
    {
        if (m_owner && m_hideCount == 0)
            m_owner->ScreenChanged(Rect(m_x, m_y, m_x + m_width, m_y + m_height));
    }

    TCaretOwner* m_owner = nullptr;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_hideCount = 0;
    bool m_blinkOn = true;
    // Belongs to the owner's widget, so it never outlives the window system.
    QPointer<QTimer> m_timer;
};

bool CreateCaret(TCaretOwner* owner, int width, int height)
{
    if (!owner || owner->RefusesCaret())
        return false;
    CaretDisplay::Instance().Create(owner, width, height);
    return true;
}

bool DestroyCaret()
{
    CaretDisplay& caret = CaretDisplay::Instance();
    if (!caret.Exists())
        return false;
    caret.Destroy();
    return true;
}

bool ShowCaret(TCaretOwner* owner)
{
    CaretDisplay& caret = CaretDisplay::Instance();
    // A show at count 0 is refused, so the count never drops below 0.
    if (!owner || caret.Owner() != owner || caret.State().HideCount == 0)
        return false;
    caret.Show();
    return true;
}

bool HideCaret(TCaretOwner* owner)
{
    CaretDisplay& caret = CaretDisplay::Instance();
    if (!owner || caret.Owner() != owner)
        return false;
    caret.Hide();
    return true;
}

bool SetCaretPos(int x, int y)
{
    CaretDisplay& caret = CaretDisplay::Instance();
    if (!caret.Exists())
        return false;
    caret.MoveTo(x, y);
    return true;
}

TCaretState CaretState()
{
    return CaretDisplay::Instance().State();
}
