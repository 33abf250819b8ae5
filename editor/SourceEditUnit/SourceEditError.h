#pragma once
// The error of a source edit that is misused from inside: a syntax range made without an edit.

#include "platform/core/Exceptions.h"

class ESourceEdit : public Exception {
public:
    using Exception::Exception;
};
