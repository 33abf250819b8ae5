// Random edits against full parses: after every edit the re-parsed list tiles the text, its
// levels are those of a walk from the front, and every byte is coloured as a full parse of
// the same text in a second edit colours it.
#include "tests/editor/TokenizerFixture.h"

#include "editor/MemoComponentUnit/MCRange.h"

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The pieces texts are built of. Left out: the full stop and the two signs. Whether they
// join a number reads the token's first word character or the two characters before them,
// and the restart at the range before an edit begins a new token where a full parse may be
// inside an older one (" 1" followed by a typed full stop keeps it in the number), so the
// two parses differ for them by design. SplitOnFly stays off for the same reason: its cut
// after 128 characters counts from the token's start.
const std::vector<std::string> Pieces{
    "a", "b", "e", "x", "1", "2", "begin", "end", " ", " ", "\r\n", "(", ")", "*", "/", "\"", "\\", "{",
    "}", "#", "[", "@", "\xB0", "\xB0" "a", "\xB0" "[", "\xB0\xB0", "?\?/", ";"};

void Styles(TSyntaxColoring& coloring)
{
    coloring.BeginUpdate();
    AddList(coloring, "keys", {"begin", "end", "ab"});
    AddStyle(coloring, "block", "/*", "*/");
    AddStyle(coloring, "line", "//", "#13");
    AddStyle(coloring, "string", "\"", "\"", "\\", true);
    AddStyle(coloring, "brace", "{", "}", "\\");
    AddStyle(coloring, "directive", "#", "#13", "", true, true);
    coloring.EndUpdate();
}

std::string Printable(const std::string& text)
{
    std::ostringstream out;
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\\')
            out << c;
        else
            out << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    }
    return out.str();
}

class Fuzz {
public:
    explicit Fuzz(unsigned seed) : m_random(seed)
    {
        StartEdit(m_edit, "", CaretAt(1));
        StartEdit(m_fresh, "", CaretAt(1));
        Styles(*m_edit.SyntaxColoring());
        Styles(*m_fresh.SyntaxColoring());
    }

    // One random replacement: a deletion, an insertion or both, somewhere in the text.
    std::string Edit()
    {
        const int length = m_edit.TextLength();
        const int start = Between(1, length + 1);
        const int maxCut = length > 300 ? 12 : 4;
        const int cut = std::min(Between(0, maxCut), length + 1 - start);
        std::string insert;
        const int pieces = length > 300 ? Between(0, 1) : Between(0, 4);
        for (int i = 0; i < pieces; ++i)
            insert += Pieces[static_cast<std::size_t>(Between(0, static_cast<int>(Pieces.size()) - 1))];
        TMCRange range;
        range.SetMemo(&m_edit);
        range.SetRStart(start);
        range.SetRLength(cut);
        m_edit.ReplaceRangeText(&range, insert);
        std::ostringstream what;
        what << "replaced " << cut << " at " << start << " by \"" << Printable(insert) << "\"";
        return what.str();
    }

    // Empty when the list is right; else what is wrong.
    std::string Check()
    {
        const std::string text = m_edit.TextSpan(1, m_edit.TextLength());
        if (text.empty())
            return m_edit.FirstRange() ? "ranges on an empty text" : "";
        if (m_edit.FindGap())
            return "a gap";
        if (m_edit.FindOverlap())
            return "an overlap";
        if (WrongLevel(m_edit))
            return "a wrong level";
        m_fresh.SetText(text);
        m_fresh.RescanAll();
        if (m_fresh.TextSpan(1, m_fresh.TextLength()) != text)
            return "the second edit holds another text";
        const auto colours = ByteColours(m_edit);
        const auto expected = ByteColours(m_fresh);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            if (colours[i] != expected[i])
                return "offset " + std::to_string(i + 1) + " is " + colours[i] + ", a full parse makes it " +
                       expected[i];
        }
        return "";
    }

    std::string Text() const { return Printable(m_edit.TextSpan(1, m_edit.TextLength())); }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::mt19937 m_random;
    TestSourceEdit m_edit;
    TestSourceEdit m_fresh;
};

class TokenizerFuzz : public testing::TestWithParam<unsigned> {};

TEST_P(TokenizerFuzz, EveryEditColoursAsAFullParse)
{
    Fuzz fuzz(GetParam());
    for (int step = 0; step < 800; ++step) {
        const std::string before = fuzz.Text();
        const std::string edit = fuzz.Edit();
        const std::string fault = fuzz.Check();
        ASSERT_EQ(fault, "") << "step " << step << ": " << edit << "\nbefore: " << before
                             << "\nafter:  " << fuzz.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(Tokenizer, TokenizerFuzz, testing::Values(1u, 2u, 3u, 4u, 5u));

} // namespace
