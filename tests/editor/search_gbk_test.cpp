// Find and replace over double-byte (GBK) text: matches begin and end at character
// boundaries, case folding never touches a trail byte, long runs of double-byte characters
// in both directions, and a randomised run held against a search from the text's start.
#include "tests/editor/SearchFixture.h"

#include "platform/core/CodePage.h"
#include "tests/editor/Randomness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// 啊 and 阿; the trail byte of the first and the lead byte of the second make 0xA1B0.
const std::string Ah = "\xB0\xA1";
const std::string A2 = "\xB0\xA2";
const std::string Straddle = "\xA1\xB0";
// 丂: its trail byte is the letter A.
const std::string Kao = "\x81\x41";
// 乤: the same lead byte with the trail byte a.
const std::string KaoLower = "\x81\x61";

// The starts of the matches that repeated FindNext calls select until one fails.
std::vector<int> AllFound(TSourceEdit& edit, const std::string& pattern)
{
    std::vector<int> found;
    while (edit.FindNext(pattern) && found.size() <= static_cast<std::size_t>(edit.TextLength()))
        found.push_back(edit.SelStart());
    return found;
}

struct GbkCase {
    const char* name;
    std::string text;
    std::string pattern;
    bool caseSensitive;
    std::vector<int> found;
};

class GbkFind : public ::testing::TestWithParam<GbkCase> {};

TEST_P(GbkFind, FindsWholeCharactersOnlyInBothDirections)
{
    const GbkCase& c = GetParam();
    for (TSearchOption direction : {soForward, soBackward}) {
        TestSourceEdit edit;
        Load(edit, c.text);
        if (c.caseSensitive)
            BuildOptions(edit, {soCaseSensitive, direction, soAllText});
        else
            BuildOptions(edit, {direction, soAllText});
        std::vector<int> expected = c.found;
        if (direction == soBackward)
            expected.assign(c.found.rbegin(), c.found.rend());
        EXPECT_EQ(AllFound(edit, c.pattern), expected) << (direction == soBackward ? "backward" : "forward");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GbkFind,
    ::testing::Values(
        GbkCase{"ATrailAndTheNextLeadAreNoCharacter", Ah + A2 + Ah, Straddle, false, {}},
        GbkCase{"ATrailAndTheNextLeadAreNoCharacterCaseSensitive", Ah + A2 + Ah, Straddle, true, {}},
        GbkCase{"WholeCharacters", Ah + A2 + Ah, Ah, false, {0, 4}},
        GbkCase{"ACharacterWhoseTrailIsALetterIgnoringCase", "x" + Kao + "y" + Kao, Kao, false, {1, 4}},
        GbkCase{"AroundItTheLettersFold", "x" + Kao + "y", "X" + Kao + "Y", false, {0}},
        GbkCase{"FoldingNeverChangesATrailByte", "x" + Kao + KaoLower, KaoLower, false, {3}},
        GbkCase{"ATrailByteIsNoLetter", Kao + "a" + Kao, "a", false, {2}},
        GbkCase{"ATrailByteIsNoLetterCaseSensitive", Kao + "A" + Kao, "A", true, {2}},
        GbkCase{"NoMatchEndsOnALeadByte", "x" + Kao + "x\x81 ", "x\x81", false, {3}},
        // A lone lead byte before a line break stays a character of its own.
        GbkCase{"ALeadByteBeforeALineBreak", "a\x81\r\n\x81", "\x81", true, {1, 4}},
        GbkCase{"ALongRunOfPairs",
                [] {
                    std::string text = "x";
                    for (int i = 0; i < 2000; ++i)
                        text += Ah;
                    return text + "x";
                }(),
                Straddle, false, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(GbkFind, EveryCharacterOfALongRunOnce)
{
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += i % 2 ? A2 : Ah;
    std::vector<int> forward;
    for (int i = 0; i < 3000; i += 2)
        forward.push_back(2 * i);
    for (TSearchOption direction : {soForward, soBackward}) {
        TestSourceEdit edit;
        Load(edit, text);
        BuildOptions(edit, {direction, soAllText});
        std::vector<int> expected = forward;
        if (direction == soBackward)
            expected.assign(forward.rbegin(), forward.rend());
        EXPECT_EQ(AllFound(edit, Ah), expected);
    }
}

TEST(GbkReplace, ReplaceAllLeavesEveryOtherByteAsItWas)
{
    const std::string text = Ah + "a" + Kao + "A" + Ah + A2 + "\x81" "a" + KaoLower + "xa\r\n" + A2 + "A";
    const std::string result = Ah + "@@" + Kao + "@@" + Ah + A2 + "\x81" "a" + KaoLower + "x@@\r\n" + A2 + "@@";
    for (TSearchOption direction : {soForward, soBackward}) {
        TestSourceEdit edit;
        Load(edit, text);
        BuildOptions(edit, {direction, soAllText});
        edit.Replace("a", "@@", true);
        EXPECT_EQ(edit.Text(), result);
        BuildOptions(edit, {direction, soAllText});
        edit.Replace(Straddle, "!", true);
        EXPECT_EQ(edit.Text(), result);
    }
}

TEST(GbkReplace, ASelectionThatIsNoMatchOfWholeCharactersIsNotReplaced)
{
    TestSourceEdit edit;
    Load(edit, Ah + A2 + "a" + Straddle, 1, 2);
    BuildOptions(edit, {soForward, soAllText});
    edit.Replace(Straddle, "!", false);
    EXPECT_EQ(edit.Text(), Ah + A2 + "a!");
}

// The matches a plain reading finds: the boundaries from a walk from the text's start, a
// candidate compared character by character.
std::vector<int> ReferenceMatches(const std::string& text, const std::string& pattern, bool backward)
{
    std::vector<bool> boundary(text.size() + 1, false);
    std::vector<bool> unit(text.size(), false);
    for (std::size_t i = 0; i < text.size();) {
        boundary[i] = true;
        const bool two = i + 1 < text.size() &&
                         ((text[i] == '\r' && text[i + 1] == '\n') || CodePage::MakesPair(text[i], text[i + 1]));
        unit[i] = two;
        i += two ? 2 : 1;
    }
    boundary[text.size()] = true;
    const auto fold = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; };
    const auto matchAt = [&](std::size_t c) {
        if (!boundary[c] || !boundary[c + pattern.size()])
            return false;
        for (std::size_t j = 0; j < pattern.size(); ++j) {
            const bool inPair = unit[c + j] || (j > 0 && unit[c + j - 1] && boundary[c + j - 1]);
            if (inPair ? text[c + j] != pattern[j] : fold(text[c + j]) != fold(pattern[j]))
                return false;
        }
        return true;
    };
    std::vector<int> found;
    if (pattern.size() > text.size())
        return found;
    const std::size_t last = text.size() - pattern.size();
    if (!backward) {
        for (std::size_t c = 0; c <= last;)
            c = matchAt(c) ? (found.push_back(static_cast<int>(c)), c + pattern.size()) : c + 1;
    } else {
        for (long long c = static_cast<long long>(last); c >= 0;) {
            if (matchAt(static_cast<std::size_t>(c))) {
                found.push_back(static_cast<int>(c));
                c -= static_cast<long long>(pattern.size());
            } else {
                --c;
            }
        }
    }
    return found;
}

TEST(GbkFind, RandomTextsFindWhatAReadingFromTheStartFindsWhereverTheGapIs)
{
    static const char* const pieces[] = {"a", "A", "b", "\x81", "\xB0", "\xA1", "\x41", "\x61", "\r\n", " ",
                                         "\xB0\xA1", "\x81\x41"};
    Randomness random(18);
    for (int run = 0; run < 400; ++run) {
        const std::string text = random.Pieces(pieces, 1, 40);
        const int from = random.Int(0, static_cast<int>(text.size()) - 1);
        const int count = random.Int(1, std::min(4, static_cast<int>(text.size()) - from));
        // A piece of the text mostly, with its letters in the other case now and then.
        std::string pattern = text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
        if (random.Chance(30))
            pattern = CodePage::ToUpperAscii(pattern);
        const bool backward = random.Chance(50);
        // The text made of two insertions, so that the store's gap lies at a random place
        // and candidates straddle it.
        std::size_t cut = static_cast<std::size_t>(random.Int(0, static_cast<int>(text.size())));
        if (cut > 0 && cut < text.size() && text[cut - 1] == '\r')
            ++cut;
        TestSourceEdit edit;
        Load(edit, text.substr(cut));
        edit.Selection()->SetText(text.substr(0, cut));
        ASSERT_EQ(edit.Text(), text);
        BuildOptions(edit, {backward ? soBackward : soForward, soAllText});
        EXPECT_EQ(AllFound(edit, pattern), ReferenceMatches(text, pattern, backward))
            << "run " << run << (backward ? " backward" : " forward");
    }
}

}  // namespace
