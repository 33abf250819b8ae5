#pragma once
// Small bases under the editing control: an owner-aware persistent object, and an owning
// container whose items register and unregister themselves.

#include "editor/ObjList/OwnedPersistent.h"
#include "editor/ObjList/ObjectList.h"
#include "editor/ObjList/FastContainerItem.h"
#include "editor/ObjList/FastObjectContainer.h"
