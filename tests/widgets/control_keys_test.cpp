// Keys, characters and the input method reach a custom control as messages.
#include "tests/widgets/InputProbe.h"

#include "platform/widgets/Caret.h"
#include "platform/widgets/MessageBox.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

constexpr TShiftState kNone;
constexpr TShiftState kShift = TShiftFlag::ssShift;
constexpr TShiftState kCtrl = TShiftFlag::ssCtrl;
constexpr TShiftState kAlt = TShiftFlag::ssAlt;

using KeyInputTest = InputTest;

// Delivers the key event synchronously with sendEvent, so the control's messages are in its log
// when this returns. Only the repeat test passes autoRepeat as true.
void SendKey(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text,
             bool autoRepeat = false)
{
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(widget, &event);
}

// Each row is one press and then one release of the same key to the client widget. A row with a
// nonzero Vk expects exactly one WM_KEYDOWN before any WM_CHAR, with key data built from Down, and
// exactly one WM_KEYUP with key data built from Up. A row with Vk 0 expects no key messages at
// all. In both cases the row's characters must come only on the press.
TEST_F(KeyInputTest, EachKeyIsAKeyDownItsCharactersAndAKeyUp)
{
    // Chars is every WM_CHAR byte of the press joined together, in the document code page. For
    // example, the first Key_unknown row has three UTF-8 bytes of text, and they must arrive as
    // the two bytes \xD6\xD0.
    struct Case {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Text;  // what Qt on X11 gives
        unsigned short Vk;  // 0: no key message
        TShiftState Down;
        TShiftState Up;
        std::string Chars;
    };
    // These are Qt's modifier flags, kept apart from the TShiftState ones above. The keypad rows
    // show that KeypadModifier never appears in the shift state.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // The rows set out the typing rules. With Alt held, nothing is typed. Ctrl+Return types "\n"
    // and Ctrl+Backspace types "\x7f". Ctrl+Space, Ctrl+Tab, Ctrl+2 and Ctrl+Minus type nothing.
    // Ctrl+Shift+@ types a NUL byte although Qt's text is empty. Delete types nothing although Qt
    // gives it "\x7f".
    const Case cases[] = {
        {Qt::Key_A, none, "a", 'A', kNone, kNone, "a"},
        {Qt::Key_A, shift, "A", 'A', kShift, kShift, "A"},
        {Qt::Key_A, ctrl, "\x01", 'A', kCtrl, kCtrl, "\x01"},
        {Qt::Key_Z, ctrl | shift, "\x1a", 'Z', kCtrl + kShift, kCtrl + kShift, "\x1a"},
        {Qt::Key_F, alt, "f", 'F', kAlt, kAlt, ""},
        {Qt::Key_F, ctrl | alt, "\x06", 'F', kCtrl + kAlt, kCtrl + kAlt, ""},
        {Qt::Key_7, none, "7", '7', kNone, kNone, "7"},
        {Qt::Key_Exclam, shift, "!", '1', kShift, kShift, "!"},
        {Qt::Key_ParenRight, shift, ")", '0', kShift, kShift, ")"},
        {Qt::Key_Colon, shift, ":", VK_OEM_1, kShift, kShift, ":"},
        {Qt::Key_Semicolon, none, ";", VK_OEM_1, kNone, kNone, ";"},
        {Qt::Key_Question, shift, "?", VK_OEM_2, kShift, kShift, "?"},
        {Qt::Key_BraceRight, shift, "}", VK_OEM_6, kShift, kShift, "}"},
        {Qt::Key_QuoteDbl, shift, "\"", VK_OEM_7, kShift, kShift, "\""},
        {Qt::Key_Asterisk, shift, "*", '8', kShift, kShift, "*"},
        {Qt::Key_Space, none, " ", VK_SPACE, kNone, kNone, " "},
        {Qt::Key_Space, ctrl, " ", VK_SPACE, kCtrl, kCtrl, ""},
        {Qt::Key_Return, none, "\r", VK_RETURN, kNone, kNone, "\r"},
        {Qt::Key_Return, shift, "\r", VK_RETURN, kShift, kShift, "\r"},
        {Qt::Key_Return, ctrl, "\r", VK_RETURN, kCtrl, kCtrl, "\n"},
        {Qt::Key_Enter, keypad, "\r", VK_RETURN, kNone, kNone, "\r"},
        {Qt::Key_Return, alt, "\r", VK_RETURN, kAlt, kAlt, ""},
        {Qt::Key_Tab, none, "\t", VK_TAB, kNone, kNone, "\t"},
        {Qt::Key_Tab, ctrl, "\t", VK_TAB, kCtrl, kCtrl, ""},
        {Qt::Key_Backspace, none, "\b", VK_BACK, kNone, kNone, "\b"},
        {Qt::Key_Backspace, ctrl, "\b", VK_BACK, kCtrl, kCtrl, "\x7f"},
        {Qt::Key_Backspace, alt, "\b", VK_BACK, kAlt, kAlt, ""},
        {Qt::Key_Escape, none, "\x1b", VK_ESCAPE, kNone, kNone, "\x1b"},
        {Qt::Key_BracketLeft, ctrl, "\x1b", VK_OEM_4, kCtrl, kCtrl, "\x1b"},
        {Qt::Key_Backslash, ctrl, "\x1c", VK_OEM_5, kCtrl, kCtrl, "\x1c"},
        {Qt::Key_BracketRight, ctrl, "\x1d", VK_OEM_6, kCtrl, kCtrl, "\x1d"},
        {Qt::Key_AsciiCircum, ctrl | shift, "\x1e", '6', kCtrl + kShift, kCtrl + kShift, "\x1e"},
        {Qt::Key_Underscore, ctrl | shift, "\x1f", VK_OEM_MINUS, kCtrl + kShift, kCtrl + kShift, "\x1f"},
        {Qt::Key_At, ctrl | shift, "", '2', kCtrl + kShift, kCtrl + kShift, std::string(1, '\0')},
        {Qt::Key_2, ctrl, "", '2', kCtrl, kCtrl, ""},
        {Qt::Key_Minus, ctrl, "", VK_OEM_MINUS, kCtrl, kCtrl, ""},
        // AltGr types without Qt's Alt.
        {Qt::Key_At, Qt::GroupSwitchModifier, "@", '2', kNone, kNone, "@"},
        {Qt::Key_Delete, none, "\x7f", VK_DELETE, kNone, kNone, ""},
        {Qt::Key_Delete, shift, "\x7f", VK_DELETE, kShift, kShift, ""},
        {Qt::Key_Insert, none, "", VK_INSERT, kNone, kNone, ""},
        {Qt::Key_Clear, keypad, "", VK_CLEAR, kNone, kNone, ""},
        {Qt::Key_PageUp, none, "", VK_PRIOR, kNone, kNone, ""},
        {Qt::Key_PageDown, none, "", VK_NEXT, kNone, kNone, ""},
        {Qt::Key_End, shift, "", VK_END, kShift, kShift, ""},
        {Qt::Key_Home, ctrl, "", VK_HOME, kCtrl, kCtrl, ""},
        {Qt::Key_Left, none, "", VK_LEFT, kNone, kNone, ""},
        {Qt::Key_Up, none, "", VK_UP, kNone, kNone, ""},
        {Qt::Key_Right, none, "", VK_RIGHT, kNone, kNone, ""},
        {Qt::Key_Down, none, "", VK_DOWN, kNone, kNone, ""},
        {Qt::Key_Home, keypad, "", VK_HOME, kNone, kNone, ""},
        {Qt::Key_Delete, keypad, "\x7f", VK_DELETE, kNone, kNone, ""},
        {Qt::Key_0, keypad, "0", VK_NUMPAD0, kNone, kNone, "0"},
        {Qt::Key_9, keypad, "9", VK_NUMPAD0 + 9, kNone, kNone, "9"},
        {Qt::Key_Asterisk, keypad, "*", VK_MULTIPLY, kNone, kNone, "*"},
        {Qt::Key_Plus, keypad, "+", VK_ADD, kNone, kNone, "+"},
        {Qt::Key_Minus, keypad, "-", VK_SUBTRACT, kNone, kNone, "-"},
        {Qt::Key_Period, keypad, ".", VK_DECIMAL, kNone, kNone, "."},
        {Qt::Key_Slash, keypad, "/", VK_DIVIDE, kNone, kNone, "/"},
        {Qt::Key_Plus, shift, "+", VK_OEM_PLUS, kShift, kShift, "+"},
        {Qt::Key_F1, none, "", VK_F1, kNone, kNone, ""},
        {Qt::Key_F12, shift, "", VK_F1 + 11, kShift, kShift, ""},
        {Qt::Key_F24, none, "", VK_F1 + 23, kNone, kNone, ""},
        {Qt::Key_Menu, none, "", VK_APPS, kNone, kNone, ""},
        {Qt::Key_Pause, none, "", VK_PAUSE, kNone, kNone, ""},
        {Qt::Key_CapsLock, none, "", VK_CAPITAL, kNone, kNone, ""},
        // A modifier key's own event: held after its press, no longer after its release,
        // whether Qt reported it with or without its own modifier.
        {Qt::Key_Control, none, "", VK_CONTROL, kCtrl, kNone, ""},
        {Qt::Key_Control, ctrl, "", VK_CONTROL, kCtrl, kNone, ""},
        {Qt::Key_Control, shift, "", VK_CONTROL, kCtrl + kShift, kShift, ""},
        {Qt::Key_Shift, none, "", VK_SHIFT, kShift, kNone, ""},
        {Qt::Key_Shift, shift, "", VK_SHIFT, kShift, kNone, ""},
        {Qt::Key_Alt, none, "", VK_MENU, kAlt, kNone, ""},
        {Qt::Key_Alt, alt, "", VK_MENU, kAlt, kNone, ""},
        // Keys without a code: no key messages, but what they type still comes.
        {Qt::Key_unknown, none, "\xe4\xb8\xad", 0, kNone, kNone, "\xD6\xD0"},
        {Qt::Key_Adiaeresis, none, "", 0, kNone, kNone, ""},
        // GBK has no Hangul: the character is dropped, not typed as '?', and the user is told.
        {Qt::Key_unknown, none, "\xed\x95\x9c", 0, kNone, kNone, ""},
    };
    // Tab has to be wanted here, or the Tab rows would move Qt's focus instead of reaching the
    // control.
    m_control->Wanted = {VK_TAB};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << c.Key << " modifiers 0x" << c.Modifiers.toInt());
        // The log is cleared per row, so Only and Chars see only this row's press.
        m_control->Log.clear();
        const QString text = QString::fromUtf8(c.Text);
        SendKey(m_client, QEvent::KeyPress, c.Key, c.Modifiers, text);
        const std::vector<Input> downs = m_control->Only({WM_KEYDOWN});
        EXPECT_EQ(downs.size(), c.Vk ? 1u : 0u);
        if (c.Vk && downs.size() == 1) {
            EXPECT_EQ(downs[0].WParam, c.Vk);
            EXPECT_EQ(downs[0].LParam, MakeKeyData(c.Down));
            // The first key message or character in the log must be the keydown, so no character
            // comes before its key.
            EXPECT_EQ(m_control->Only({WM_KEYDOWN, WM_CHAR}).front().Msg, static_cast<unsigned>(WM_KEYDOWN));
        }
        EXPECT_EQ(m_control->Chars(), c.Chars);
        // Every character carries the same key data as the keydown that typed it.
        for (const Input& ch : m_control->Only({WM_CHAR}))
            EXPECT_EQ(ch.LParam, MakeKeyData(c.Down));

        m_control->Log.clear();
        SendKey(m_client, QEvent::KeyRelease, c.Key, c.Modifiers, text);
        const std::vector<Input> ups = m_control->Only({WM_KEYUP});
        EXPECT_EQ(ups.size(), c.Vk ? 1u : 0u);
        if (c.Vk && ups.size() == 1) {
            EXPECT_EQ(ups[0].WParam, c.Vk);
            // The modifier rows show that Up drops the released modifier's own flag. For example,
            // Control pressed with Shift already held gives kShift on the release.
            EXPECT_EQ(ups[0].LParam, MakeKeyData(c.Up, false, true));
        }
        // A release never types.
        EXPECT_EQ(m_control->Count(WM_CHAR), 0);
    }
    // Only the Hangul row had something to tell.
    ASSERT_EQ(m_told.size(), 1u);
    // m_told gathers the message box requests. Across all rows only one is expected, and it names
    // the dropped character by its U+ code point.
    EXPECT_NE(m_told[0].text.find("U+D55C"), std::string::npos);
}

// X11 auto-repeat arrives as release and press pairs marked autoRepeat. The repeated releases must
// vanish and the repeated presses become keydowns with the repeat form of the key data. So two
// presses in the loop plus the first press and last release give four key messages, and each of
// the three presses types an "x".
TEST_F(KeyInputTest, AHeldKeyRepeatsItsPressAndIsReleasedOnce)
{
    SendKey(m_client, QEvent::KeyPress, Qt::Key_X, {}, "x");
    // X11 repeats with release and press pairs.
    for (int i = 0; i < 2; ++i) {
        SendKey(m_client, QEvent::KeyRelease, Qt::Key_X, {}, "x", true);
        SendKey(m_client, QEvent::KeyPress, Qt::Key_X, {}, "x", true);
    }
    SendKey(m_client, QEvent::KeyRelease, Qt::Key_X, {}, "x");
    const std::vector<Input> keys = m_control->Only({WM_KEYDOWN, WM_KEYUP});
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].LParam, MakeKeyData(kNone));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(keys[i].Msg, static_cast<unsigned>(WM_KEYDOWN));
        EXPECT_EQ(keys[i].LParam, MakeKeyData(kNone, true));
    }
    EXPECT_EQ(keys[3].Msg, static_cast<unsigned>(WM_KEYUP));
    EXPECT_EQ(keys[3].LParam, MakeKeyData(kNone, false, true));
    EXPECT_EQ(m_control->Chars(), "xxx");
}

// Setting the key to 0 in OnKeyDown swallows only the key. The WM_CHAR for the same press still
// comes.
TEST_F(KeyInputTest, ZeroingTheKeyInOnKeyDownStillTypesItsCharacter)
{
    m_control->OnKeyDown = [](TObject*, unsigned short& key, TShiftState) { key = 0; };
    QTest::keyClick(m_client, Qt::Key_Q);
    EXPECT_EQ(m_control->Chars(), "q");
}

TEST_F(KeyInputTest, TabStaysInAControlThatWantsIt)
{
    m_control->Wanted = {VK_TAB};
    QTest::keyClick(m_client, Qt::Key_Tab);
    EXPECT_TRUE(m_control->Focused());
    // Shift+Tab arrives as Tab with Shift.
    QTest::keyClick(m_client, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(m_control->Focused());
    const std::vector<Input> tabs = m_control->Only({WM_KEYDOWN});
    // Only the VK_TAB keydowns are kept, because QTest's click with Shift can also log a keydown
    // for the Shift key itself.
    std::vector<Input> tabDowns;
    for (const Input& e : tabs)
        if (e.WParam == VK_TAB)
            tabDowns.push_back(e);
    ASSERT_EQ(tabDowns.size(), 2u);
    EXPECT_EQ(tabDowns[0].LParam, MakeKeyData(kNone));
    EXPECT_EQ(tabDowns[1].LParam, MakeKeyData(kShift));
    EXPECT_EQ(m_control->Chars(), "\t\t");

    // One that does not keeps Qt's focus chain, and hears nothing of the Tab.
    m_control->Wanted.clear();
    // The log is cleared here so that the check below looks only at the Tab that moves focus to
    // m_other.
    m_control->Log.clear();
    QTest::keyClick(m_client, Qt::Key_Tab);
    EXPECT_TRUE(m_other->hasFocus());
    for (const Input& e : m_control->Only({WM_KEYDOWN, WM_CHAR}))
        EXPECT_NE(e.WParam, VK_TAB);
}

// A shortcut on the parent window fires only for keys the control does not claim. Ctrl letters,
// Return, Escape, Ctrl+Tab and F3 fire, and so does Right, which is not in Wanted. Wanted keys
// take precedence over the shortcut and reach the control as a keydown: Left, Ctrl+Home, Delete.
// So do typing keys, Backspace and Alt+Backspace. In every row the control keeps the focus.
TEST_F(KeyInputTest, WindowShortcutsKeepCtrlLettersButNotTheKeysTheControlClaims)
{
    // The key presses that are not of a modifier key.
    auto MainKeyDowns = [&] {
        int n = 0;
        for (const Input& e : m_control->Only({WM_KEYDOWN}))
            n += e.WParam != VK_SHIFT && e.WParam != VK_CONTROL && e.WParam != VK_MENU;
        return n;
    };
    m_control->Wanted = {VK_LEFT, VK_HOME, VK_INSERT, VK_DELETE, VK_TAB};
    struct Shortcut {
        QKeySequence Keys;
        bool Fires;  // else the control gets the key
    };
    const Shortcut shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_C), true},
        {QKeySequence(Qt::CTRL | Qt::Key_V), true},
        {QKeySequence(Qt::Key_Return), true},
        {QKeySequence(Qt::Key_Escape), true},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), true},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), true},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), true},
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), true},
        {QKeySequence(Qt::ALT | Qt::Key_Left), true},
        {QKeySequence(Qt::Key_F3), true},
        {QKeySequence(Qt::Key_Right), true},  // not wanted
        {QKeySequence(Qt::Key_Left), false},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), false},
        {QKeySequence(Qt::Key_Delete), false},
        {QKeySequence(Qt::Key_A), false},
        {QKeySequence(Qt::SHIFT | Qt::Key_A), false},
        {QKeySequence(Qt::Key_Backspace), false},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), false},
    };
    for (const Shortcut& s : shortcuts) {
        SCOPED_TRACE(s.Keys.toString().toStdString());
        // The action is owned by m_parent, so deleting it below takes its shortcut away for the
        // second click.
        auto* action = new QAction(m_parent.get());
        action->setShortcut(s.Keys);
        m_parent->addAction(action);
        int fired = 0;
        QObject::connect(action, &QAction::triggered, [&] { ++fired; });
        m_control->Log.clear();
        // Only the sequence's first combination is sent, split into the key and the modifiers that
        // keyClick takes.
        const QKeyCombination key = s.Keys[0];
        QTest::keyClick(m_client, key.key(), key.keyboardModifiers());
        EXPECT_EQ(fired, s.Fires ? 1 : 0);
        EXPECT_EQ(MainKeyDowns(), s.Fires ? 0 : 1);
        EXPECT_TRUE(m_control->Focused());

        // Without the shortcut the key reaches the control as usual.
        delete action;
        m_control->Log.clear();
        QTest::keyClick(m_client, key.key(), key.keyboardModifiers());
        EXPECT_EQ(MainKeyDowns(), 1);
        // Each row starts again with the control focused.
        m_control->SetFocus();
    }
}

// An input method commit sends no keydowns. It reaches the control only as WM_CHARs of code page
// bytes, each carrying key data for an empty shift state. Characters GBK cannot hold are dropped,
// and one message lists their code points. Control characters in a commit type nothing, and a
// preedit with no commit types nothing either.
TEST_F(KeyInputTest, AnInputMethodCommitIsTypedAsCodePageBytes)
{
    EXPECT_TRUE(m_client->testAttribute(Qt::WA_InputMethodEnabled));
    struct Case {
        const char* Commit;
        const char* Preedit;
        std::string Chars;
        // The message that tells what was not typed.
        const char* Told;
    };
    const Case cases[] = {
        {"\xe4\xb8\xad", "", "\xD6\xD0", nullptr},
        {"a\xe4\xb8\xad" "b", "", "a\xD6\xD0" "b", nullptr},
        // What GBK cannot hold is dropped, and the user is told; control characters type nothing.
        {"x\xed\x95\x9cy\xf0\x9f\x98\x80z", "", "xyz", "U+D55C U+1F600"},
        {"\r\t", "", "", nullptr},
        {"", "zhong", "", nullptr},
    };
    // The alias is only for readability. Clearing told per row clears the fixture's list.
    std::vector<MessageBoxRequest>& told = m_told;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Commit);
        told.clear();
        m_control->Log.clear();
        // The preedit has no attributes, and the commit is set on the same event, so both arrive
        // in one delivery.
        QInputMethodEvent event(QString::fromUtf8(c.Preedit), {});
        event.setCommitString(QString::fromUtf8(c.Commit));
        QApplication::sendEvent(m_client, &event);
        EXPECT_EQ(m_control->Count(WM_KEYDOWN), 0);
        EXPECT_EQ(m_control->Chars(), c.Chars);
        for (const Input& ch : m_control->Only({WM_CHAR}))
            EXPECT_EQ(ch.LParam, MakeKeyData(kNone));
        ASSERT_EQ(told.size(), c.Told ? 1u : 0u);
        if (c.Told) {
            EXPECT_NE(told[0].text.find(c.Told), std::string::npos) << told[0].text;
        }
    }
}

// The rectangle the client reports to the input method follows the caret. Before any caret exists
// it is (0, 0, 1, 1). After a 2 by 16 caret is moved to (30, 48) it is (30, 48, 2, 16), in the
// control's client coordinates.
TEST_F(KeyInputTest, TheInputMethodIsPlacedAtTheCaret)
{
    EXPECT_TRUE(m_client->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_EQ(m_client->inputMethodQuery(Qt::ImCursorRectangle).toRect(), QRect(0, 0, 1, 1));
    ASSERT_TRUE(CreateCaret(m_control.get(), 2, 16));
    ASSERT_TRUE(SetCaretPos(30, 48));
    EXPECT_EQ(m_client->inputMethodQuery(Qt::ImCursorRectangle).toRect(), QRect(30, 48, 2, 16));
    DestroyCaret();
}

// A context menu asked for from the keyboard becomes WM_CONTEXTMENU with the point (-1, -1) in
// lParam, not the event's point (5, 5). The control has no popup menu, so the event must stay
// unaccepted.
TEST_F(KeyInputTest, TheKeyboardsContextMenuAsksForThePlaceOfTheControl)
{
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(5, 5), m_client->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_client, &fromKeyboard);
    const std::vector<Input> menus = m_control->Only({WM_CONTEXTMENU});
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].LParam, MakePointLParam(-1, -1));
    // Without a menu of its own the event goes on to the parent.
    EXPECT_FALSE(fromKeyboard.isAccepted());
}

// m_parent is destroyed from inside the WM_KEYDOWN handler. The press must then stop, so the
// control loses its handle and no WM_CHAR for "w" follows.
TEST_F(KeyInputTest, AWindowThatGoesInsideAKeyHandlerHearsNoMore)
{
    m_control->OnMessage = [&](TMessage& m) {
        if (m.Msg == WM_KEYDOWN && m.WParam == 'W')
            m_parent.reset();
    };
    SendKey(m_client, QEvent::KeyPress, Qt::Key_W, {}, "w");
    EXPECT_FALSE(m_control->HandleAllocated());
    EXPECT_EQ(m_control->Count(WM_CHAR), 0);
}

}  // namespace
