#pragma once
// An event handler held in one pointer: objects that exist by the million (the ranges) carry
// several events that are almost never set, and a std::function in each would cost four
// words apiece. The function is allocated when a handler is first assigned.
//
// It reads like the std::function it replaces: `event = handler;`, `event = nullptr;`,
// `if (event)`, `event(args...)`, `const std::function<...> copy = event;`.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

template <typename Signature>
class TCompactEvent;

template <typename Result, typename... Args>
class TCompactEvent<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    TCompactEvent() noexcept = default;
    ~TCompactEvent() { delete m_function; }
    // Not copy-constructible, so that no std::function can be made to hold the event itself
    // (it would then count as set while the event is empty); copies go through Function.
    TCompactEvent(const TCompactEvent&) = delete;

    TCompactEvent& operator=(const TCompactEvent& other)
    {
        if (this == &other)
            return *this;
        if (other.m_function)
            return *this = *other.m_function;
        Reset();
        return *this;
    }

    TCompactEvent& operator=(std::nullptr_t) noexcept
    {
        Reset();
        return *this;
    }

    // Any handler a Function takes; an empty one (a null function pointer, an empty
    // Function) leaves the event unset.
    template <typename Handler>
        requires(!std::is_same_v<std::remove_cvref_t<Handler>, TCompactEvent> &&
                 std::is_constructible_v<Function, Handler>)
    TCompactEvent& operator=(Handler&& handler)
    {
        Function function(std::forward<Handler>(handler));
        if (!function)
            Reset();
        else if (m_function)
            *m_function = std::move(function);
        else
            m_function = new Function(std::move(function));
        return *this;
    }

    explicit operator bool() const noexcept { return m_function != nullptr; }
    friend bool operator==(const TCompactEvent& event, std::nullptr_t) noexcept { return !event; }

    // Calling an unset event throws std::bad_function_call, as an empty Function does.
    Result operator()(Args... args) const
    {
        if (!m_function)
            throw std::bad_function_call();
        return (*m_function)(std::forward<Args>(args)...);
    }

    // A copy of the handler (empty when unset). One overload per kind of object expression,
    // so that copy-initialising a Function from the event always takes this conversion
    // rather than Function's constructor from any callable.
    operator Function() const& { return Copy(); }
    operator Function() & { return Copy(); }
    operator Function() && { return Copy(); }

private:
    Function Copy() const { return m_function ? *m_function : Function(); }

    void Reset() noexcept
    {
        delete m_function;
        m_function = nullptr;
    }

    Function* m_function = nullptr;
};
