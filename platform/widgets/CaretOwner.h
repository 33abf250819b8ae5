#pragma once
// What the caret needs of the control that owns it. The caret knows only this, so it does
// not depend on the control that draws it.

#include "platform/widgets/Rect.h"

class QObject;

class TCaretOwner {
public:
    virtual ~TCaretOwner() = default;

    // A control that is being destroyed takes no caret.
    virtual bool RefusesCaret() const = 0;
    // What the blink timer belongs to: the control's widget while its window exists. Null
    // before: a caret that cannot be seen does not blink.
    virtual QObject* CaretTimerParent() const = 0;
    // Client pixels R changed on screen only (the caret appeared or went there).
    virtual void ScreenChanged(const TRect& r) = 0;
};
