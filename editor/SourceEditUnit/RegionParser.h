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
    // Parses from Start; new ranges go in front of Cursor (at the tail for nil).
    RegionParser(TSourceEdit& edit, int start, TSyntaxRange* cursor);
    RegionParser(const RegionParser&) = delete;
    RegionParser& operator=(const RegionParser&) = delete;

    // Runs to the end of the text, or stops once a new range matched an old one more than
    // two characters after RegionEnd. Gives the last offset parsed.
    int Run(int regionEnd);
    // The old range after the last one committed over.
    TSyntaxRange* Cursor() const { return m_cursor; }

private:
    // The loop, one character at a time.
    void Step();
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
    void EmitWord(int first, int after, int& plainStart);
    void EmitPlain(int first, int after);
    template <typename Range>
    Range* NewRange(int first, int length);
    void Commit(TSyntaxRange* range);

    // Characters.
    char At(int pos) const { return m_edit.CharAt(pos); }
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
    const TCustomStyles& m_styles;
    const TWordLists& m_wordLists;
    std::bitset<256> m_styleFirstBytes;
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
    // Characters examined, for the edit's OnParseProgress.
    unsigned m_steps = 0;
    mutable std::string m_scratch;
};
