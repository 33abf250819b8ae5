#pragma once
// Small bases under the editing control: an owner-aware persistent object, an owning
// container whose items register and unregister themselves, and the one-pointer event
// that items and ranges carry.

#include "editor/ObjList/CompactEvent.h"
#include "editor/ObjList/OwnedPersistent.h"
#include "editor/ObjList/ObjectList.h"
#include "editor/ObjList/FastContainerItem.h"
#include "editor/ObjList/FastObjectContainer.h"
