#pragma once
// Counts a scope in: the counter goes up when the scope opens and down however it ends,
// so "is anything of this kind running" is a test of the counter against 0, nested runs
// included.

template <typename Counter>
class CountScope {
public:
    explicit CountScope(Counter& counter) : m_counter(counter) { ++m_counter; }
    ~CountScope() { --m_counter; }
    CountScope(const CountScope&) = delete;
    CountScope& operator=(const CountScope&) = delete;

private:
    Counter& m_counter;
};
