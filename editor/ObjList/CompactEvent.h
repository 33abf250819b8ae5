#pragma once
// An event handler held in one byte: objects that exist by the million (the ranges) carry
// several events that are almost never set, and a std::function in each would cost four
// words apiece. The byte says whether a handler is set; the handlers themselves live in one
// table per signature, keyed by the event's address (GUI thread only, as the ranges are).
//
// It reads like the std::function it replaces: `event = handler;`, `event = nullptr;`,
// `if (event)`, `event(args...)`, `const std::function<...> copy = event;`.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>

template <typename Signature>
class TCompactEvent;

template <typename Result, typename... Args>
class TCompactEvent<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    TCompactEvent() noexcept = default;
    ~TCompactEvent() { Reset(); }
    // Not copy-constructible, so that no std::function can be made to hold the event itself
    // (it would then count as set while the event is empty); copies go through Function.
    TCompactEvent(const TCompactEvent&) = delete;

    TCompactEvent& operator=(const TCompactEvent& other)
    {
        if (this == &other)
            return *this;
        if (other.m_set)
            return *this = Function(other.Stored());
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
        if (!function) {
            Reset();
        } else if (m_set) {
            Stored() = std::move(function);
        } else {
            Handlers().insert_or_assign(this, std::move(function));
            m_set = true;
        }
        return *this;
    }

    explicit operator bool() const noexcept { return m_set; }
    friend bool operator==(const TCompactEvent& event, std::nullptr_t) noexcept { return !event; }

    // Calling an unset event throws std::bad_function_call, as an empty Function does.
    Result operator()(Args... args) const
    {
        if (!m_set)
            throw std::bad_function_call();
        return Stored()(std::forward<Args>(args)...);
    }

    // A copy of the handler (empty when unset). One overload per kind of object expression,
    // so that copy-initialising a Function from the event always takes this conversion
    // rather than Function's constructor from any callable.
    operator Function() const& { return Copy(); }
    operator Function() & { return Copy(); }
    operator Function() && { return Copy(); }

private:
    // Never destroyed: events may still go while other static objects go at exit. Its nodes
    // stay where they are as it grows, so a handler running keeps its place.
    static std::unordered_map<const TCompactEvent*, Function>& Handlers()
    {
        static auto* const handlers = new std::unordered_map<const TCompactEvent*, Function>;
        return *handlers;
    }
    Function& Stored() const { return Handlers().find(this)->second; }
    Function Copy() const { return m_set ? Stored() : Function(); }

    void Reset() noexcept
    {
        if (!m_set)
            return;
        m_set = false;
        Handlers().erase(this);
    }

    bool m_set = false;
};
