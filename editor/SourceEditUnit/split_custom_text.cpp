// A text token kept whole by the tokenizer, cut while it is painted into the pieces the
// tokenizer would otherwise have made: plain text, numbers, keywords and symbol runs.
#include "editor/SourceEditUnit/PaintSplitter.h"

#include "editor/MemoComponentUnit/CharWalker.h"
#include "editor/SourceEditUnit/CharClasses.h"
#include "editor/SourceEditUnit/CustomTextRange.h"
#include "editor/SourceEditUnit/NormalTextRange.h"
#include "editor/SourceEditUnit/NumberRange.h"
#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/SymbolRange.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"
#include "editor/SourceEditUnit/WordListRange.h"
#include "editor/SourceEditUnit/WordLists.h"
#include "platform/core/CodePage.h"

#include <algorithm>
#include <memory>
#include <string>

template <typename Range, typename Setup>
void PaintSplitter::EmitPiece(int start, int end, Setup setup)
{
    if (end < start || end <= m_handed)
        return;
    // No container: the piece is not in the edit's ranges, and it goes when this scope does.
    auto piece = std::make_unique<Range>();
    piece->SetMemo(&m_edit);
    piece->SetRStart(start);
    piece->SetREnd(end);
    setup(*piece);
    Emit(*piece, true);
}

template <typename Range>
void PaintSplitter::EmitPiece(int start, int end)
{
    EmitPiece<Range>(start, end, [](Range&) {});
}

void PaintSplitter::EndWord(int wordStart, int j, int& plainStart)
{
    const std::string word = m_edit.TextSpan(wordStart, j - wordStart);
    if (IsNumber(word)) {
        EmitPiece<TNormalTextRange>(plainStart, wordStart - 1);
        EmitPiece<TNumberRange>(wordStart, j - 1, [&word](TNumberRange& n) { n.SetNumber(word); });
        plainStart = j;
        return;
    }
    TWordList* list = m_edit.SyntaxColoring()->WordLists()->FindList(word);
    if (!list)
        return;
    EmitPiece<TNormalTextRange>(plainStart, wordStart - 1);
    EmitPiece<TWordListRange>(wordStart, j - 1, [list](TWordListRange& w) { w.SetWordList(list); });
    plainStart = j;
}

void PaintSplitter::Split(const TCustomTextRange& text)
{
    const int first = text.RStart();
    const int last = std::min(text.REnd(), m_textLength);
    int plainStart = first;
    int wordStart = 0;  // 0 while no word is being collected
    // Both bytes of a double-byte character are one character of no class, whatever the
    // trail byte would be on its own; the kind of the first byte is looked up once and the
    // pairs are followed from there.
    bool trailNext = first >= 1 && first <= last && PairKindAt(m_text, first) == CodePage::ByteKind::Trail;
    for (int j = first; j <= last + 1 && !Done(); ++j) {
        const char c = j <= last ? m_edit.CharAt(j) : '\0';
        const bool isTrail = trailNext;
        const bool isLead = !isTrail && j < m_textLength && CodePage::MakesPair(c, m_edit.CharAt(j + 1));
        trailNext = isLead;
        // A byte of the token that is a character of its own.
        const bool inside = j <= last && !isTrail && !isLead;

        if (inside && IsWordChar(c)) {
            if (!wordStart)
                wordStart = j;
            continue;
        }
        // A "." goes on with a number: 1.5 and 1.2.3 stay one word, while .5 and a.b do not.
        if (inside && c == '.' && wordStart && IsNumberStart(m_edit.CharAt(wordStart)))
            continue;
        if (wordStart) {
            EndWord(wordStart, j, plainStart);
            wordStart = 0;
        }
        if (inside && IsSymbolChar(c)) {
            EmitPiece<TNormalTextRange>(plainStart, j - 1);
            int k = j;
            while (k < last && IsSymbolChar(m_edit.CharAt(k + 1)))
                ++k;
            const std::string symbol = m_edit.TextSpan(j, k - j + 1);
            EmitPiece<TSymbolRange>(j, k, [&symbol](TSymbolRange& s) { s.SetSymbol(symbol); });
            plainStart = k + 1;
            j = k;
            continue;
        }
        if (j > last)
            EmitPiece<TNormalTextRange>(plainStart, j - 1);
    }
}
