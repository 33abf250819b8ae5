// A finished token becomes syntax ranges: one range for a symbol run, a parenthesis or a
// region; plain text, numbers and keywords for a text token.
#include "editor/SourceEditUnit/RegionParser.h"

#include "editor/SourceEditUnit/CharClasses.h"
#include "editor/SourceEditUnit/CreateSyntaxRange.h"
#include "editor/SourceEditUnit/CustomStyleRange.h"
#include "editor/SourceEditUnit/CustomTextRange.h"
#include "editor/SourceEditUnit/NormalTextRange.h"
#include "editor/SourceEditUnit/NumberRange.h"
#include "editor/SourceEditUnit/ParenthesisRange.h"
#include "editor/SourceEditUnit/SymbolRange.h"
#include "editor/SourceEditUnit/WordListRange.h"
#include "editor/SourceEditUnit/WordLists.h"

void RegionParser::EmitToken()
{
    if (m_tokenLength <= 0)
        return;
    switch (m_tokenKind) {
    case TTokenType::ttSymbol: {
        auto* range = NewRange<TSymbolRange>(m_tokenStart, m_tokenLength);
        range->SetSymbol(Span(m_tokenStart, m_tokenLength));
        return Commit(range);
    }
    case TTokenType::ttParenthesis: {
        auto* range = NewRange<TParenthesisRange>(m_tokenStart, m_tokenLength);
        const char c = At(m_tokenStart);
        const bool closing = c == ')' || c == ']' || c == '}';
        range->SetStyle(closing ? TParenthesisStyle::psClosing : TParenthesisStyle::psOpening);
        return Commit(range);
    }
    case TTokenType::ttCustomStyle: {
        auto* range = NewRange<TCustomStyleRange>(m_tokenStart, m_tokenLength);
        range->SetStyle(m_currentStyle);
        return Commit(range);
    }
    case TTokenType::ttText:
        if (m_splitOnFly)
            return Commit(NewRange<TCustomTextRange>(m_tokenStart, m_tokenLength));
        return SplitWords();
    }
}

void RegionParser::SplitWords()
{
    const int after = m_tokenStart + m_tokenLength;
    // The token's bytes in place when they lie in one piece of the text.
    if (const char* bytes = Direct(m_tokenStart, after))
        return SplitWordsOf(std::string_view(bytes, static_cast<std::size_t>(m_tokenLength)));
    int plainStart = m_tokenStart;
    int wordStart = 0;
    for (int i = m_tokenStart;;) {
        if (i < after && IsWordPartByte(At(i))) {
            if (wordStart == 0)
                wordStart = i;
            ++i;
            continue;
        }
        if (wordStart != 0)
            EmitWord(Span(wordStart, i - wordStart), wordStart, plainStart);
        wordStart = 0;
        if (i >= after)
            break;
        // A GBK pair is one character and part of no word.
        i += CharLength(i);
    }
    if (plainStart < after)
        EmitPlain(plainStart, after);
}

void RegionParser::SplitWordsOf(std::string_view token)
{
    const int size = static_cast<int>(token.size());
    int plainStart = m_tokenStart;
    for (int i = 0; i < size;) {
        if (IsWordPartByte(token[i])) {
            const int first = i;
            while (++i < size && IsWordPartByte(token[i])) {
            }
            EmitWord(token.substr(first, i - first), m_tokenStart + first, plainStart);
            continue;
        }
        // A GBK pair is one character and part of no word. The token ends on a character
        // boundary, so a pair's trail byte lies inside it.
        i += i + 1 < size && CodePage::MakesPair(token[i], token[i + 1]) ? 2 : 1;
    }
    const int after = m_tokenStart + size;
    if (plainStart < after)
        EmitPlain(plainStart, after);
}

void RegionParser::EmitWord(std::string_view word, int first, int& plainStart)
{
    const int after = first + static_cast<int>(word.size());
    if (IsNumber(word)) {
        EmitPlain(plainStart, first);
        auto* range = NewRange<TNumberRange>(first, after - first);
        range->SetNumber(word);
        Commit(range);
        plainStart = after;
        return;
    }
    TWordList* list = m_wordLists.Count() > 0 ? m_wordLists.FindList(word) : nullptr;
    if (!list)
        return;
    EmitPlain(plainStart, first);
    auto* range = NewRange<TWordListRange>(first, after - first);
    range->SetWordList(list);
    Commit(range);
    plainStart = after;
}

void RegionParser::EmitPlain(int first, int after)
{
    if (first < after)
        Commit(NewRange<TNormalTextRange>(first, after - first));
}

template <typename Range>
Range* RegionParser::NewRange(int first, int length)
{
    auto* range = CreateSyntaxRange<Range>(m_cursor, &m_edit);
    range->SetBounds(first, length);
    return range;
}

void RegionParser::Commit(TSyntaxRange* range)
{
    // What the range's Commit does for a range of this edit, without finding the edit again.
    m_matched = m_edit.CommitSyntaxRange(range, m_cursor);
}
