#pragma once
// A persistent object that knows the object it belongs to.

#include "platform/core/Persistent.h"

class TOwnedPersistent : public TPersistent {
public:
    explicit TOwnedPersistent(TPersistent* AOwner);
    // Forgets the owner first.
    ~TOwnedPersistent() override;

    TPersistent* Owner() const { return m_owner; }
    virtual void SetOwner(TPersistent* AOwner);
    TPersistent* GetOwner() const override { return m_owner; }

private:
    TPersistent* m_owner = nullptr;
};
