// The character walker steps as the exact boundary search does, on texts full of bytes
// that may pair: runs of lead-range bytes of both parities, lone lead bytes, trail bytes in
// the ASCII range, line breaks.
#include "editor/MemoComponentUnit/CharWalker.h"
#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string RandomText(std::mt19937& rng, int length)
{
    const char pieces[] = {'\xD6', '\xD0', '\x81', '\xFE', 'A', 'z', '@', '\x7F', '\x80', ' ', '_', '1'};
    std::string text;
    while (static_cast<int>(text.size()) < length) {
        const unsigned pick = rng() % 16;
        if (pick == 0)
            text += "\r\n";
        else if (pick < 4)
            text.append(1 + rng() % 7, '\xC4');  // a run of either parity
        else
            text += pieces[rng() % std::size(pieces)];
    }
    return text;
}

// Every boundary of Text, found by the exact search.
std::vector<int> Boundaries(const std::string& text)
{
    std::vector<int> starts;
    int p = 1;
    while (p <= static_cast<int>(text.size())) {
        starts.push_back(p);
        p = CharStepRight(text, p);
    }
    starts.push_back(p);
    return starts;
}

TEST(CharWalker, StepsAsTheExactSearchInBothDirections)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round) {
        const std::string text = RandomText(rng, 1 + static_cast<int>(rng() % 60));
        SCOPED_TRACE(testing::Message() << "round " << round);
        const std::vector<int> starts = Boundaries(text);
        const int size = static_cast<int>(text.size());

        CharWalker forward(text);
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            EXPECT_EQ(forward.LengthAt(starts[i]), std::min(starts[i + 1], size + 1) - starts[i]) << starts[i];
            EXPECT_FALSE(InsidePair(text, starts[i]));
        }
        EXPECT_EQ(forward.LengthAt(size + 1), 0);

        // One walker all the way left, as a word move uses it.
        CharWalker backward(text);
        for (std::size_t i = starts.size() - 1; i > 0; --i) {
            const int p = starts[i] > size + 1 ? size + 1 : starts[i];
            EXPECT_EQ(p - backward.LengthBefore(p), CharStepLeft(text, p)) << p;
        }
        EXPECT_EQ(backward.LengthBefore(1), 0);
    }
}

} // namespace
