#pragma once
// Syntax ranges laid over a colouring edit's text by a few plain rules, with the parse held,
// so that the view tests do not depend on the tokenizer: "{" to "}" is a comment region,
// each parenthesis a range of its own, words keywords or plain text, digits numbers, runs of
// other punctuation symbols, and blanks, line breaks and double-byte characters plain text.
// With WholeTokens, the text between regions, parentheses and line breaks is one text token
// that the painter splits.

#include "editor/SourceEditUnit.h"
#include "platform/core/StringList.h"

#include <cctype>
#include <string>

struct HandColouring {
    TWordList* Keywords = nullptr;
    TCustomStyle* Comments = nullptr;
};

// Keywords in blue, comments in grey italics, numbers green, symbols maroon, and three
// colours for the parenthesis levels.
inline HandColouring SetUpHandColouring(TSourceEdit& edit)
{
    TSyntaxColoring& c = *edit.SyntaxColoring();
    c.BeginUpdate();
    HandColouring h;
    h.Keywords = c.WordLists()->Add();
    h.Keywords->SetColor(clBlue);
    for (const char* word : {"if", "begin", "end", "while"})
        h.Keywords->Words()->Add(word);
    h.Comments = c.CustomStyles()->Add();
    h.Comments->SetColor(clGray);
    h.Comments->SetCustomStyle(true);
    h.Comments->SetStyle(TFontStyle::fsItalic);
    c.SetNumberColor(clGreen);
    c.SetSymbolColor(clMaroon);
    c.ParenthesisColors()->Clear();
    for (const char* colour : {"$0000FF", "$008000", "$FF00FF"})
        c.ParenthesisColors()->Add(colour);
    c.EndUpdate();
    return h;
}

class HandLayout {
public:
    HandLayout(TSourceEdit& edit, const HandColouring& colouring) : m_edit(edit), m_colouring(colouring) {}

    // Replaces the list by ranges laid over the current text; the parse stays held.
    void LayOut(bool wholeTokens)
    {
        m_edit.ClearSyntaxRanges();
        m_edit.SyntaxColoring()->SetUpdateCounter(1);
        m_text = m_edit.Text();
        const int length = static_cast<int>(m_text.size());
        for (int p = 0; p < length;) {
            const int start = p;
            const char c = m_text[p];
            if (c == '{') {
                const std::size_t close = m_text.find('}', p);
                p = close == std::string::npos ? length : static_cast<int>(close) + 1;
                Lay<TCustomStyleRange>(start, p)->SetStyle(m_colouring.Comments);
            } else if (c == '(' || c == ')') {
                ++p;
                Lay<TParenthesisRange>(start, p)->SetStyle(c == '(' ? TParenthesisStyle::psOpening
                                                                    : TParenthesisStyle::psClosing);
            } else if (IsBreak(c)) {
                while (p < length && IsBreak(m_text[p]))
                    ++p;
                Lay<TNormalTextRange>(start, p);
            } else if (wholeTokens) {
                while (p < length && !IsBreak(m_text[p]) && !IsOwnRange(m_text[p]))
                    ++p;
                Lay<TCustomTextRange>(start, p);
            } else {
                LayToken(p);
            }
        }
        for (TSyntaxRange* range = m_edit.FirstRange(); range; range = range->Next())
            range->UpdateLevel();
    }

private:
    static bool IsBreak(char c) { return c == '\r' || c == '\n'; }
    // Opens a region or is a parenthesis: always a range of its own.
    static bool IsOwnRange(char c) { return c == '{' || c == '(' || c == ')'; }
    static bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }
    static bool IsPunct(char c)
    {
        return std::ispunct(static_cast<unsigned char>(c)) && !IsOwnRange(c) && c != '}' && c != '_' && c != '.';
    }

    void LayToken(int& p)
    {
        const int length = static_cast<int>(m_text.size());
        const int start = p;
        const char c = m_text[p];
        if (IsWord(c)) {
            while (p < length && IsWord(m_text[p]))
                ++p;
            const std::string word = m_text.substr(start, p - start);
            if (std::isdigit(static_cast<unsigned char>(c)))
                Lay<TNumberRange>(start, p)->SetNumber(word);
            else if (TWordList* list = m_edit.SyntaxColoring()->WordLists()->FindList(word))
                Lay<TWordListRange>(start, p)->SetWordList(list);
            else
                Lay<TNormalTextRange>(start, p);
        } else if (IsPunct(c)) {
            while (p < length && IsPunct(m_text[p]))
                ++p;
            Lay<TSymbolRange>(start, p)->SetSymbol(m_text.substr(start, p - start));
        } else {
            // Blanks, a stray "}" and bytes of 128 and above. A letter after a lead byte
            // starts a word, so a range may end inside a double-byte character.
            while (p < length && !IsWord(m_text[p]) && !IsPunct(m_text[p]) && !IsBreak(m_text[p]) &&
                   !IsOwnRange(m_text[p]))
                ++p;
            Lay<TNormalTextRange>(start, p);
        }
    }

    // A range over the 0-based [From, To).
    template <typename Range>
    Range* Lay(int from, int to)
    {
        auto* range = CreateSyntaxRange<Range>(nullptr, &m_edit);
        range->SetRStart(from + 1);
        range->SetREnd(to);
        return range;
    }

    TSourceEdit& m_edit;
    HandColouring m_colouring;
    std::string m_text;
};
