#pragma once
// The roots of the object model: an object that knows its class name, and a persistent
// object that can be assigned from another.

#include <functional>
#include <string>

class TObject {
public:
    virtual ~TObject() = default;
    // The name of the most derived class, as written in the code ("TStringList").
    std::string ClassName() const;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

class TPersistent : public TObject {
public:
    // Copies Source into this object: Source's AssignTo decides; nil cannot be assigned.
    virtual void Assign(const TPersistent* source);
    // The object this one belongs to, when it knows one.
    virtual TPersistent* GetOwner() const { return nullptr; }

protected:
    // Copies this object into Dest; the base knows no way and raises the assignment error.
    virtual void AssignTo(TPersistent* dest) const;
    // EConvertError "Cannot assign a <source class> to a <this class>" (nil for no source).
    [[noreturn]] void AssignError(const TPersistent* source) const;
};
