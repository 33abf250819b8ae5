#pragma once
// Holds an update bracket (BeginUpdate ... EndUpdate) of a list or collection open for a
// scope, and closes it however the scope ends.

#include <exception>

// When the scope ends normally, an error of the closing notification goes on to the caller.
// When it ends by an exception and closing throws too, the first exception is the one that flies.
template <typename Bracketed>
class UpdateGuard {
public:
    explicit UpdateGuard(Bracketed& target) : m_target(target)
    {
        m_target.BeginUpdate();
    }
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

    ~UpdateGuard() noexcept(false)
    {
        if (std::uncaught_exceptions() == m_exceptionsAtStart) {
            m_target.EndUpdate();
            return;
        }
        try {
            m_target.EndUpdate();
        } catch (...) {
        }
    }

private:
    Bracketed& m_target;
    int m_exceptionsAtStart = std::uncaught_exceptions();
};
