#pragma once
// Holds a string list's update bracket open for a scope.

#include "platform/core/StringList.h"

#include <exception>

// Closes the bracket however the scope ends. When the scope ends by an exception and
// closing fires a handler that throws too, the first exception is the one that flies.
class UpdateGuard {
public:
    explicit UpdateGuard(TStrings& strings) : m_strings(strings)
    {
        m_strings.BeginUpdate();
    }
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

    ~UpdateGuard() noexcept(false)
    {
        if (std::uncaught_exceptions() == m_exceptionsAtStart) {
            m_strings.EndUpdate();
            return;
        }
        try {
            m_strings.EndUpdate();
        } catch (...) {
        }
    }

private:
    TStrings& m_strings;
    int m_exceptionsAtStart = std::uncaught_exceptions();
};
