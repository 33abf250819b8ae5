#pragma once
// The control's popup menu, watched so that a deleted menu is forgotten.

#include "platform/widgets/CustomControl.h"

#include <QMenu>
#include <QPointer>

struct TCustomControl::PopupMenuRef {
    QPointer<QMenu> Menu;
};
