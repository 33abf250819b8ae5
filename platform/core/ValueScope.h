#pragma once
// Gives a variable a value for a scope and puts back the value it had however the scope
// ends, so a flag or a setting that an operation changes never outlives the operation.
// Nested scopes on one variable unwind in order: each puts back what the one outside set.

#include <type_traits>
#include <utility>

template <typename Value>
class ValueScope {
public:
    ValueScope(Value& variable, std::type_identity_t<Value> value)
        : m_variable(variable), m_before(variable)
    {
        m_variable = std::move(value);
    }
    ~ValueScope() { m_variable = std::move(m_before); }
    ValueScope(const ValueScope&) = delete;
    ValueScope& operator=(const ValueScope&) = delete;

private:
    Value& m_variable;
    Value m_before;
};
