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
    int plainStart = m_tokenStart;
    int wordStart = 0;
    for (int i = m_tokenStart;;) {
        if (i < after && IsWordPart(At(i))) {
            if (wordStart == 0)
                wordStart = i;
            ++i;
            continue;
        }
        if (wordStart != 0)
            EmitWord(wordStart, i, plainStart);
        wordStart = 0;
        if (i >= after)
            break;
        // A GBK pair is one character and part of no word.
        i += CharLength(i);
    }
    if (plainStart < after)
        EmitPlain(plainStart, after);
}

void RegionParser::EmitWord(int first, int after, int& plainStart)
{
    const std::string_view word = Span(first, after - first);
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
