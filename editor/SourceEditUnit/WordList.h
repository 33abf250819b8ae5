#pragma once
// One keyword list: a caption, the keywords and the colour and style their ranges paint in.
// The words are kept sorted without regard to case (duplicates held), and the list tells
// its coloring of every change, which rescans the edit.

#include "editor/SourceEditUnit/WordSet.h"
#include "platform/core/Collection.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Font.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TStringList;
class TSyntaxColoring;
class TStrings;

class TWordList : public TCollectionItem {
public:
    TWordList();
    // Frees the words and the font, then leaves the collection (which is told).
    ~TWordList() override;

    void Assign(const TPersistent* source) override;
    // Tells the coloring of the collection, when there is one.
    virtual void Changed();

    // Whether Word is one of the keywords, compared with or without case as CaseSensitive says.
    bool Contains(std::string_view word) const;
    // The same, with Folded the word in upper case (ASCII letters of single-byte characters
    // only), so that a caller asking several lists folds it once.
    bool Contains(std::string_view word, std::string_view folded) const;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& value) { SetDisplayName(value); }
    bool CustomColor() const { return m_customColor; }
    void SetCustomColor(bool value);
    TColor Color() const { return m_color; }
    void SetColor(TColor value);
    bool CustomStyle() const { return m_customStyle; }
    void SetCustomStyle(bool value);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles value);
    bool CaseSensitive() const { return m_caseSensitive; }
    void SetCaseSensitive(bool value);
    TStringList* Words() const { return m_words.get(); }
    // Copies V; the coloring rebuilds once, whatever V holds.
    void SetWords(const TStrings* value);

    // Rebuilt by the coloring from the edit's font.
    TFont* Font() const { return m_font.get(); }

protected:
    // The caption, or the class name when it is empty.
    std::string GetDisplayName() const override;
    // A new caption is stored and the collection is told of this item.
    void SetDisplayName(const std::string& value) override;

private:
    TSyntaxColoring* Coloring() const;
    void WordsChanged(TObject* sender);
    // The lookup by binary search in the words' own order, folding case at each comparison.
    bool ContainsBySearch(std::string_view word) const;
    // Whether the word set below answers for the words as they are, building it when it is
    // stale; false while the words are in no state it can stand for (not sorted without
    // regard to case, or inside an update bracket of their own).
    bool WordSetReady() const;
    template <typename Value>
    void Store(Value& field, Value value);

    bool m_customStyle = false;
    bool m_customColor = true;
    TColor m_color = clBlue;
    TFontStyles m_style;
    std::unique_ptr<TStringList> m_words;
    std::string m_caption;
    bool m_caseSensitive = true;
    std::unique_ptr<TFont> m_font;

    // Every word as it is, and every word in upper case: what Contains looks a word up in,
    // with or without case. Rebuilt on first use after the words changed.
    mutable WordSet m_exactWords;
    mutable WordSet m_foldedWords;
    mutable bool m_wordSetsBuilt = false;
    // The number of words the sets were built from: a change that no event told of still
    // rebuilds them when it changed the count.
    mutable int m_wordSetCount = 0;
};
