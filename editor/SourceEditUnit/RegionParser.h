#pragma once
// One run of the tokenizer over a source edit's text: it reads characters from a start
// offset, groups them into tokens (plain text, a run of symbols, one parenthesis, a region
// of a delimited style) and turns each finished token into syntax ranges, linked in front of
// the old ranges they replace and committed over them. Only TSourceEdit::ParseRegion uses it.
//
// The start is a character boundary, and the parse walks from there a character at a time:
// a GBK lead byte followed by a trail byte is one character, which no range boundary, no
// symbol and no BeginText or EndText ever splits.

#include "editor/SourceEditUnit/SourceEdit.h"
#include "platform/core/CodePage.h"

#include <bitset>
#include <string>
#include <string_view>

class TCustomStyle;
class TCustomStyles;
class TSyntaxRange;
class TWordLists;

enum class TTokenType : unsigned char { ttText, ttSymbol, ttParenthesis, ttCustomStyle };

class RegionParser {
public:
    // How a byte goes on with the token being collected. Word and Other come first: a text
    // run takes every byte up to Other.
    enum class ByteRun : unsigned char { Word, Other, Stop, Lead, FullStop, Sign, Symbol };

    // Parses from Start; new ranges go in front of Cursor (at the tail for nil).
    RegionParser(TSourceEdit& edit, int start, TSyntaxRange* cursor);
    RegionParser(const RegionParser&) = delete;
    RegionParser& operator=(const RegionParser&) = delete;

    // Runs to the end of the text, or stops once a new range matched an old one more than
    // two characters after RegionEnd. Gives the last offset parsed.
    int Run(int regionEnd);
    // The old range after the last one committed over.
    TSyntaxRange* Cursor() const { return m_cursor; }
    // The byte at Pos, 1 <= Pos <= the text's length.
    char ByteAt(int pos) const { return At(pos); }

private:
    // The loop, one character at a time.
    void Step();
    // What Step would do to each of the characters from Pos on that only lengthen the text
    // or symbol token being collected, done for all of them at once; it stops at the first
    // character that may end the token, begin a region or commit a range. Only while the
    // last Step committed nothing, since a commit may stop the parse before the next one.
    void ContinueText();
    void ContinueSymbols();
    // The style whose region begins at Pos. Most characters begin no BeginText: the styles
    // are asked only where one can begin.
    TCustomStyle* StyleAt(int pos) const
    {
        return m_styleFirstBytes[static_cast<unsigned char>(At(pos))] ? StyleBeginningAt(pos) : nullptr;
    }
    TCustomStyle* StyleBeginningAt(int pos) const;
    void BeginRegion(TCustomStyle& style);
    void EndSwitchableRegion();
    void Advance(int count);
    void StartToken(TTokenType kind);

    // The end of a region that is not switchable.
    void FindRegionEnd(const TCustomStyle& style);
    // The first occurrence of What at or after From that begins and ends on character
    // boundaries; 0 when there is none. Floor is a boundary at or before From.
    int FindWhole(int from, std::string_view what, int& floor) const;
    int FindBytes(int from, std::string_view what) const;
    bool BytesAt(int pos, std::string_view what) const;
    // The EndText of the current style begins at boundary Pos and ends on a boundary.
    bool EndTextAt(int pos) const;
    // The escape units of the current style that end at Q.
    int EscapesEndingAt(int q) const;
    bool IgnoreCharAt(int q, char ignoreChar) const;

    // Turning the token into ranges.
    void EmitToken();
    void SplitWords();
    // The same over the token's bytes in one piece.
    void SplitWordsOf(std::string_view token);
    // Word is the text of [First, First + its length).
    void EmitWord(std::string_view word, int first, int& plainStart);
    void EmitPlain(int first, int after);
    template <typename Range>
    Range* NewRange(int first, int length);
    void Commit(TSyntaxRange* range);

    // Characters. The text does not change while the parser runs: it reads the store's two
    // pieces (before and after the gap, the second empty unless an edit left the gap inside
    // the text) straight from memory.
    char At(int pos) const
    {
        const std::size_t i = static_cast<std::size_t>(pos - 1);
        return i < m_firstPieceLength ? m_firstPiece[i] : m_secondPiece[i - m_firstPieceLength];
    }
    // The bytes of [First, After) without a copy when they lie in one piece; null otherwise.
    const char* Direct(int first, int after) const
    {
        const std::size_t a = static_cast<std::size_t>(after - 1);
        const std::size_t f = static_cast<std::size_t>(first - 1);
        if (a <= m_firstPieceLength)
            return m_firstPiece + f;
        if (f >= m_firstPieceLength)
            return m_secondPiece + (f - m_firstPieceLength);
        return nullptr;
    }
    // 2 for a lead and a trail byte at boundary Pos, else 1.
    int CharLength(int pos) const
    {
        return pos < m_textLength && CodePage::MakesPair(At(pos), At(pos + 1)) ? 2 : 1;
    }
    // The first boundary at or after Target, walking from boundary From; never past the text.
    int BoundaryFrom(int from, int target) const;
    // What the byte at Q is, counted from boundary Floor <= Q.
    CodePage::ByteKind KindAt(int q, int floor) const;
    // Count characters from Pos, without a copy when they lie in one piece of the text.
    std::string_view Span(int pos, int count) const;

    TSourceEdit& m_edit;
    const char* m_firstPiece;
    std::size_t m_firstPieceLength;
    const char* m_secondPiece;
    const TCustomStyles& m_styles;
    const TWordLists& m_wordLists;
    std::bitset<256> m_styleFirstBytes;
    // How each byte goes on with a token, for ContinueText and ContinueSymbols.
    ByteRun m_runOf[256];
    bool m_splitOnFly;
    int m_textLength;
    int m_start;

    int m_pos;
    int m_tokenStart;
    int m_tokenLength = 0;
    TTokenType m_tokenKind = TTokenType::ttText;
    int m_wordStart;
    TCustomStyle* m_currentStyle = nullptr;
    TSyntaxRange* m_cursor;
    bool m_matched = false;
    bool m_inRegion = false;
    // Where the parse next tells the edit's OnParseProgress how far it got.
    int m_nextProgress = 0;
    mutable std::string m_scratch;
};
