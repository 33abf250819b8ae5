#pragma once
// Qt's keys as the control's key messages: the virtual-key code, the modifier state a
// message carries, and the code-page bytes a key press or an input method types.

#include "platform/widgets/ShiftState.h"

#include <QString>
#include <QStringView>
#include <Qt>

#include <string>

// The virtual-key code of a Qt key; 0 for a key that has none. Shifted punctuation counts
// as the key of a US layout that types it; keypad digits and operators (KeypadModifier)
// are the keypad's own codes, the keypad's navigation keys the navigation codes.
unsigned short VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift, Ctrl and Alt as they stand once the key event has happened: a modifier key's
// own press holds it and its release no longer does, whatever Qt reported. Backtab is
// Tab with Shift.
TShiftState KeyShiftState(int qtKey, Qt::KeyboardModifiers modifiers, bool press);

// Shift, Ctrl and Alt of a mouse or wheel event, without the buttons.
TShiftState ModifierShiftState(Qt::KeyboardModifiers modifiers);

// The bytes a key press types, one character message each: the control codes of Enter,
// Tab, Backspace, Escape and Ctrl with a letter or [ \ ] ^ _ @, else the printable text
// when neither Ctrl nor Alt is held. Nothing at all while Alt is held.
// Dropped (when given) gets the characters the code page could not hold.
std::string TypedBytes(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text, QString* dropped = nullptr);

// The code-page bytes of the printable characters of Text. Control characters type
// nothing, and a character the code page cannot hold is dropped rather than written as
// something else.
std::string PrintableBytes(QStringView text, QString* dropped = nullptr);
