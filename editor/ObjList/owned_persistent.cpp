#include "editor/ObjList/OwnedPersistent.h"

// Inside the constructor and the destructor these calls reach this class's own SetOwner:
// a derived class that keeps more state about its owner sets it up in its own constructor.
TOwnedPersistent::TOwnedPersistent(TPersistent* AOwner)
{
    SetOwner(AOwner);
}

TOwnedPersistent::~TOwnedPersistent()
{
    SetOwner(nullptr);
}

void TOwnedPersistent::SetOwner(TPersistent* AOwner)
{
    m_owner = AOwner;
}
