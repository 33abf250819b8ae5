/*
 * Maps Qt keys to the control's key codes and typed bytes. VirtualKey turns a Qt key into a
 * virtual-key code, trying keypad keys, then digits and letters, function keys, named keys and
 * last punctuation, and returns 0 for a key none of them knows. ModifierShiftState and
 * KeyShiftState turn Qt modifiers into a TShiftState. TypedBytes gives the bytes a key types: Alt
 * chords and a few special keys are decided here, Ctrl chords become control codes, and everything
 * else goes through PrintableBytes to the code page, with unconvertible characters reported to the
 * caller.
 */
#include "platform/widgets/CustomControl/KeyTranslation.h"

#include "platform/core/QtCodePage.h"
#include "platform/widgets/KeyCodes.h"

namespace {

unsigned short KeypadKey(int qtKey)
{
    // Keypad digits are contiguous: Key_7 with KeypadModifier gives VK_NUMPAD0 + 7.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<unsigned short>(VK_NUMPAD0 + (qtKey - Qt::Key_0));
    switch (qtKey) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Comma: return VK_SEPARATOR;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    // 0 means the key is not a keypad key, and VirtualKey goes on to the other tables.
    default: return 0;
    }
}

// The keys that have no letter or digit code of their own.
unsigned short NamedKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Key_Backtab but still names the Tab key; KeyShiftState adds the Shift.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Clear: return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_Meta:
    // Meta and the left Super key both give VK_LWIN.
    case Qt::Key_Super_L: return VK_LWIN;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    default: return 0;
    }
}

// What a US layout types with Shift is reported by Qt as its own key; the message names
// the key that was pressed.
unsigned short PunctuationKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_Semicolon:
    // Each pair is one key's unshifted and shifted character, and both give that key's VK_OEM
    // code.
    case Qt::Key_Colon: return VK_OEM_1;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less: return VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater: return VK_OEM_PERIOD;
    case Qt::Key_Slash:
    case Qt::Key_Question: return VK_OEM_2;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return VK_OEM_3;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return VK_OEM_4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return VK_OEM_5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return VK_OEM_6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return VK_OEM_7;
    default: return 0;
    }
}

// Ctrl with one of these types the control code of its character.
int CtrlCharacter(int qtKey)
{
    // Qt's letter keys carry the uppercase ASCII code, so Ctrl+A gives 0x41 & 0x1F = 1 and Ctrl+Z
    // gives 26.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey & 0x1F;
    switch (qtKey) {
    case Qt::Key_At: return 0x00;
    case Qt::Key_BracketLeft: return 0x1B;
    case Qt::Key_Backslash: return 0x1C;
    case Qt::Key_BracketRight: return 0x1D;
    case Qt::Key_AsciiCircum: return 0x1E;
    case Qt::Key_Underscore: return 0x1F;
    // -1 means Ctrl with this key types nothing.
    default: return -1;
    }
}

}  // namespace

unsigned short VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The keypad comes first, so keypad plus gives VK_ADD rather than VK_OEM_PLUS; a keypad key
    // with no keypad code, such as Enter, falls through to the other tables.
    if (modifiers & Qt::KeypadModifier) {
        if (const unsigned short key = KeypadKey(qtKey))
            return key;
    }
    // Qt's codes for digits and letters equal their virtual-key codes, so they pass through
    // unchanged.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<unsigned short>(qtKey);
    // F1 to F24 are contiguous in both: Key_F5 gives VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<unsigned short>(VK_F1 + (qtKey - Qt::Key_F1));
    if (const unsigned short key = NamedKey(qtKey))
        return key;
    // PunctuationKey's 0 ends the chain, so a key that no table knows has code 0.
    return PunctuationKey(qtKey);
}

TShiftState ModifierShiftState(Qt::KeyboardModifiers modifiers)
{
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier)
        shift += TShiftFlag::ssShift;
    if (modifiers & Qt::ControlModifier)
        shift += TShiftFlag::ssCtrl;
    if (modifiers & Qt::AltModifier)
        shift += TShiftFlag::ssAlt;
    return shift;
}

TShiftState KeyShiftState(int qtKey, Qt::KeyboardModifiers modifiers, bool press)
{
    // A modifier key's own flag follows the event, not Qt's modifiers: it is set on the key's
    // press and cleared on its release.
    TShiftState shift = ModifierShiftState(modifiers);
    auto own = [&](TShiftFlag flag) {
        if (press)
            shift += flag;
        else
            shift -= flag;
    };
    switch (qtKey) {
    case Qt::Key_Shift: own(TShiftFlag::ssShift); break;
    case Qt::Key_Control: own(TShiftFlag::ssCtrl); break;
    case Qt::Key_Alt: own(TShiftFlag::ssAlt); break;
    // Backtab always implies Shift, on press and release alike.
    case Qt::Key_Backtab: shift += TShiftFlag::ssShift; break;
    default: break;
    }
    return shift;
}

std::string TypedBytes(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text, QString* dropped)
{
    // Alt chords type nothing at all.
    if (modifiers & Qt::AltModifier)
        return {};
    const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
    switch (qtKey) {
    case Qt::Key_Return:
    // Ctrl+Enter types a line feed and Enter a carriage return; Ctrl+Tab types nothing;
    // Ctrl+Backspace types DEL (0x7F) in place of backspace.
    case Qt::Key_Enter: return ctrl ? "\n" : "\r";
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return ctrl ? "" : "\t";
    case Qt::Key_Backspace: return ctrl ? "\x7f" : "\b";
    case Qt::Key_Escape: return "\x1b";
    default: break;
    }
    if (ctrl) {
        // Ctrl with a key that CtrlCharacter does not know types nothing, even when Qt's text
        // holds a character.
        const int code = CtrlCharacter(qtKey);
        return code < 0 ? std::string() : std::string(1, static_cast<char>(code));
    }
    // Otherwise the event's text, not the key code, gives the bytes, so the layout's character is
    // what gets typed.
    return PrintableBytes(text, dropped);
}

std::string PrintableBytes(QStringView text, QString* dropped)
{
    std::string bytes;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is converted as one character; a lone surrogate is taken by itself.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QStringView character = text.mid(i, pair ? 2 : 1);
        const char16_t first = text[i].unicode();
        i += character.size();
        // Qt's text of Delete, and the control characters of other keys, are no input.
        if (first < 0x20 || first == 0x7F)
            continue;
        qsizetype unmapped = -1;
        const std::string converted = CodePage::FromUnicode(character, &unmapped);
        // A negative unmapped means the character converted; any other value leaves it out of the
        // bytes and, when dropped is given, appends it there.
        if (unmapped < 0)
            bytes += converted;
        else if (dropped)
            *dropped += character;
    }
    // Empty text, or text made only of control characters, gives an empty string.
    return bytes;
}
