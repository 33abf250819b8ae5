#pragma once
// A seeded source of numbers and of texts strung from a table of pieces, so that a random
// run draws the same steps every time and a failure can be replayed.

#include <cstddef>
#include <random>
#include <string>

class Randomness {
public:
    explicit Randomness(unsigned seed) : m_rng(seed) {}

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }

    // From fewest to most pieces of the table, each drawn at random, one after another.
    template <std::size_t N>
    std::string Pieces(const char* const (&pieces)[N], int fewest, int most)
    {
        std::string s;
        for (int n = Int(fewest, most); n > 0; --n)
            s += pieces[Int(0, static_cast<int>(N) - 1)];
        return s;
    }

private:
    std::mt19937 m_rng;
};
