#pragma once
// A control that logs the input it gets, shown with the focus inside an active window,
// beside a line edit that can take the focus away.

#include "platform/widgets/CustomControl.h"
#include "platform/widgets/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The dynamic methods in the log.
constexpr unsigned kMouseDown = 0xFFFF0101;
constexpr unsigned kMouseMove = 0xFFFF0102;
constexpr unsigned kMouseUp = 0xFFFF0103;
constexpr unsigned kClick = 0xFFFF0104;
constexpr unsigned kDblClick = 0xFFFF0105;

struct Input {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    // Of the mouse methods.
    TMouseButton Button = TMouseButton::mbLeft;
    TShiftState Shift;
    int X = 0;
    int Y = 0;

    static Input Message(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam)
    {
        Input e;
        e.Msg = msg;
        e.WParam = wParam;
        e.LParam = lParam;
        return e;
    }
    static Input Method(unsigned method) { return Message(method, 0, 0); }
    static Input Mouse(unsigned method, TMouseButton button, TShiftState shift, int x, int y)
    {
        Input e = Method(method);
        e.Button = button;
        e.Shift = shift;
        e.X = x;
        e.Y = y;
        return e;
    }
};

class ProbeControl : public TCustomControl {
public:
    ~ProbeControl() override { BeginDestruction(); }

    std::vector<Input> Log;
    // The keys it answers CM_WANTSPECIALKEY for.
    std::set<unsigned short> Wanted;
    std::intptr_t WheelResult = 1;
    // Runs after a message is logged and before the base handles it.
    std::function<void(TMessage&)> OnMessage;

    using TCustomControl::RecreateWnd;

    // The entries whose Msg is one of Msgs, in order.
    std::vector<Input> Only(std::initializer_list<unsigned> msgs) const
    {
        std::vector<Input> result;
        for (const Input& e : Log)
            for (unsigned m : msgs)
                if (e.Msg == m)
                    result.push_back(e);
        return result;
    }
    int Count(unsigned msg) const { return static_cast<int>(Only({msg}).size()); }
    // The bytes of the character messages.
    std::string Chars() const
    {
        std::string bytes;
        for (const Input& e : Only({WM_CHAR}))
            bytes += static_cast<char>(e.WParam);
        return bytes;
    }

protected:
    void WndProc(TMessage& message) override
    {
        Log.push_back(Input::Message(message.Msg, message.WParam, message.LParam));
        if (message.Msg == CM_WANTSPECIALKEY) {
            message.Result = Wanted.count(CharCode(message.WParam)) ? 1 : 0;
            return;
        }
        if (message.Msg == CM_MOUSEWHEEL) {
            message.Result = WheelResult;
            return;
        }
        if (OnMessage)
            OnMessage(message);
        if (!Destroying())
            TCustomControl::WndProc(message);
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Log.push_back(Input::Mouse(kMouseDown, button, shift, x, y));
        TCustomControl::MouseDown(button, shift, x, y);
    }
    void MouseMove(TShiftState shift, int x, int y) override
    {
        Log.push_back(Input::Mouse(kMouseMove, TMouseButton::mbLeft, shift, x, y));
        TCustomControl::MouseMove(shift, x, y);
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override
    {
        Log.push_back(Input::Mouse(kMouseUp, button, shift, x, y));
        TCustomControl::MouseUp(button, shift, x, y);
    }
    void Click() override
    {
        Log.push_back(Input::Method(kClick));
        TCustomControl::Click();
    }
    void DblClick() override
    {
        Log.push_back(Input::Method(kDblClick));
        TCustomControl::DblClick();
    }
};

// The control's client area is 200 by 150 at (50, 40) of a 400 by 300 window and has the
// focus; the line edit follows it in the focus chain.
class InputTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A box would wait for a click: each is kept for the test to look at.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            m_told.push_back(request);
            return IDOK;
        });
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(400, 300);
        m_control = std::make_unique<ProbeControl>();
        m_control->Widget()->setParent(m_parent.get());
        m_control->SetBounds(50, 40, 200, 150);
        m_other = new QLineEdit(m_parent.get());
        m_other->setGeometry(300, 250, 90, 20);
        m_parent->show();
        m_parent->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_parent.get()));
        m_control->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(m_control->Focused());
        m_client = m_control->Widget()->focusProxy();
        m_control->Log.clear();
    }
    void TearDown() override
    {
        m_control.reset();
        m_parent.reset();
        SetMessageBoxHook({});
    }

    // A client point in the coordinates of the window.
    QPoint InWindow(QPoint client) const { return m_client->mapTo(m_parent.get(), client); }
    QWindow* Window() const { return m_parent->windowHandle(); }

    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<ProbeControl> m_control;
    QLineEdit* m_other = nullptr;
    QWidget* m_client = nullptr;
    std::vector<MessageBoxRequest> m_told;
};
