// Keys, characters and the input method as the control's messages, and which keys the
// control takes before the focus chain and the window's shortcuts.
#include "platform/widgets/CustomControl/ClientArea.h"

#include "platform/core/QtCodePage.h"
#include "platform/widgets/Caret.h"
#include "platform/widgets/CustomControl.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/CustomControl/KeyTranslation.h"
#include "platform/widgets/Unstorable.h"
#include "platform/widgets/UnstorableNotice.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace {

bool IsTabKey(int qtKey)
{
    return qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab;
}

// The keys a control may claim for itself before the window's shortcuts.
bool IsSpecialKey(unsigned short key)
{
    return key == VK_TAB || key == VK_CLEAR || (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT ||
           key == VK_DELETE;
}

// The clipboard keys of Insert and Delete stay with the window's shortcuts, like Ctrl+C.
// So does Ctrl+Tab, with which a window steps through its documents.
bool StaysWithTheWindow(unsigned short key, TShiftState shift)
{
    const TShiftState keys = shift.Keys();
    return (key == VK_INSERT && (keys == TShiftFlag::ssCtrl || keys == TShiftFlag::ssShift)) ||
           (key == VK_DELETE && keys == TShiftFlag::ssShift) || (key == VK_TAB && keys.Contains(TShiftFlag::ssCtrl));
}

// A typed character that no document can hold is not typed as something else: the user
// is told which one it was.
void TellUnstorable(const QString& dropped)
{
    if (dropped.isEmpty())
        return;
    MessageBoxUtf8(UnstorableNotice(UnstorableCharacters(dropped), TRefusal::Typing), "", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

bool ClientArea::WantsKey(unsigned short key, std::intptr_t keyData)
{
    std::intptr_t result = 0;
    return Deliver(CM_WANTSPECIALKEY, key, keyData, &result) && result != 0;
}

bool ClientArea::ClaimsShortcut(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const unsigned short key = VirtualKey(event.key(), modifiers);
    if (key == VK_BACK)
        return !(modifiers & Qt::ControlModifier);
    if (modifiers & Qt::AltModifier)
        return false;
    if (!(modifiers & Qt::ControlModifier) && !PrintableBytes(event.text()).empty())
        return true;
    const TShiftState shift = KeyShiftState(event.key(), modifiers, true);
    if (!IsSpecialKey(key) || StaysWithTheWindow(key, shift))
        return false;
    return WantsKey(key, MakeKeyData(shift));
}

bool ClientArea::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!Live())
            break;
        const QPointer<ClientArea> self(this);
        if (ClaimsShortcut(*key)) {
            key->accept();
            return true;
        }
        if (!self)
            return true;
        break;
    }
    case QEvent::KeyPress: {
        // Tab and Shift+Tab move the focus before the key is pressed, unless the control
        // wants them.
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        if (!IsTabKey(key->key()) || (modifiers & (Qt::ControlModifier | Qt::AltModifier)) || !Live())
            break;
        const QPointer<ClientArea> self(this);
        const bool wanted = WantsKey(VK_TAB, MakeKeyData(KeyShiftState(key->key(), modifiers, true)));
        if (!self)
            return true;
        if (wanted) {
            keyPressEvent(key);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void ClientArea::keyPressEvent(QKeyEvent* event)
{
    if (!Live()) {
        event->ignore();
        return;
    }
    const int qtKey = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const unsigned short key = VirtualKey(qtKey, modifiers);
    const std::intptr_t keyData = MakeKeyData(KeyShiftState(qtKey, modifiers, true), event->isAutoRepeat());
    // The menu key opens the context menu where Qt makes one from a key press it was not
    // given.
    if (qtKey == Qt::Key_Menu)
        event->ignore();
    // A key without a code of its own still types what it types.
    if (key != 0 && !Deliver(WM_KEYDOWN, key, keyData))
        return;
    QString dropped;
    if (!DeliverBytes(TypedBytes(qtKey, modifiers, event->text(), &dropped), keyData))
        return;
    CaretMayHaveMoved();
    TellUnstorable(dropped);
}

void ClientArea::keyReleaseEvent(QKeyEvent* event)
{
    // Qt repeats a held key as release and press pairs; the key is still down.
    if (event->isAutoRepeat() || !Live())
        return;
    const int qtKey = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const unsigned short key = VirtualKey(qtKey, modifiers);
    if (key != 0)
        Deliver(WM_KEYUP, key, MakeKeyData(KeyShiftState(qtKey, modifiers, false), false, true));
}

bool ClientArea::DeliverBytes(const std::string& bytes, std::intptr_t keyData)
{
    for (const char byte : bytes) {
        if (!Deliver(WM_CHAR, static_cast<unsigned char>(byte), keyData))
            return false;
    }
    return true;
}

// Only the committed text is typed; the text being composed is the input method's to show.
void ClientArea::inputMethodEvent(QInputMethodEvent* event)
{
    event->accept();
    QString dropped;
    if (!DeliverBytes(PrintableBytes(event->commitString(), &dropped), MakeKeyData(TShiftState())))
        return;
    CaretMayHaveMoved();
    TellUnstorable(dropped);
}

QVariant ClientArea::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle: {
        const TCaretState caret = CaretState();
        if (m_control && caret.Owner == m_control)
            return QRect(caret.X, caret.Y, std::max(1, caret.Width), caret.Height);
        return QRect(0, 0, 1, 1);
    }
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void ClientArea::CaretMayHaveMoved()
{
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}
