#pragma once
// The colouring settings of one source edit: whether colouring is on, the colours and
// styles of symbols, numbers and parentheses, the keyword lists, the delimited styles and
// the colours of the parenthesis levels. It owns the fonts the syntax ranges paint with;
// every effective change rebuilds them from the edit's font and rescans the edit's text.

#include "editor/ObjList/OwnedPersistent.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Font.h"

#include <memory>

class TCustomStyles;
class TStringList;
class TStrings;
class TWordLists;

class TSyntaxColoring : public TOwnedPersistent {
public:
    // The owner is the edit; an owner of another class (or none) never rebuilds or rescans.
    explicit TSyntaxColoring(TPersistent* AOwner);
    ~TSyntaxColoring() override;
    TSyntaxColoring(const TSyntaxColoring&) = delete;
    TSyntaxColoring& operator=(const TSyntaxColoring&) = delete;

    // Copies every setting from another coloring inside one update bracket: one rebuild.
    void Assign(const TPersistent* source) override;

    // Rebuilds the fonts and rescans the owner edit, unless an update is open.
    virtual void Changed();
    virtual void BeginUpdate();
    // Only the EndUpdate that brings the counter back to exactly 0 calls Changed.
    virtual void EndUpdate();

    // The colour of 0-based level entry Level, used cyclically; clWindowText for a negative
    // level, an empty list or a line that is no number.
    TColor ParenthesisColor(int level) const;

    // Published settings, in the order a form stores them.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    TColor SymbolColor() const { return m_symbolColor; }
    void SetSymbolColor(TColor value);
    TFontStyles SymbolStyle() const { return m_symbolStyle; }
    void SetSymbolStyle(TFontStyles value);
    bool SymbolCustomStyle() const { return m_symbolCustomStyle; }
    void SetSymbolCustomStyle(bool value);
    TColor NumberColor() const { return m_numberColor; }
    void SetNumberColor(TColor value);
    TFontStyles NumberStyle() const { return m_numberStyle; }
    void SetNumberStyle(TFontStyles value);
    bool NumberCustomStyle() const { return m_numberCustomStyle; }
    void SetNumberCustomStyle(bool value);
    TWordLists* WordLists() const { return m_wordLists.get(); }
    // Copies V and rescans, whatever V holds.
    void SetWordLists(const TWordLists* value);
    TCustomStyles* CustomStyles() const { return m_customStyles.get(); }
    void SetCustomStyles(const TCustomStyles* value);
    TStringList* ParenthesisColors() const { return m_parenthesisColors.get(); }
    // Copies V; the list's own change event rescans once.
    void SetParenthesisColors(const TStrings* value);
    TFontStyles ParenthesisStyle() const { return m_parenthesisStyle; }
    void SetParenthesisStyle(TFontStyles value);
    bool ParenthesisCustomStyle() const { return m_parenthesisCustomStyle; }
    void SetParenthesisCustomStyle(bool value);

    // Any value but 0 blocks Changed; the tokenizer raises it while it parses, and the
    // edit's destructor sets it straight to 100.
    int UpdateCounter() const { return m_updateCounter; }
    void SetUpdateCounter(int value) { m_updateCounter = value; }

    // Read by the syntax ranges; a parenthesis range recolours ParenthesisFont for its level.
    TFont* SymbolFont() const { return m_symbolFont.get(); }
    TFont* NumberFont() const { return m_numberFont.get(); }
    TFont* ParenthesisFont() const { return m_parenthesisFont.get(); }

private:
    void ParenthesisColorsChanged(TObject* sender);
    // Stores Value and calls Changed when it differs from Field.
    template <typename Value>
    void Store(Value& field, Value value);
    void RebuildFonts(const TFont& editFont);

    TColor m_numberColor = clGreen;
    TColor m_symbolColor = 0x008080;
    std::unique_ptr<TCustomStyles> m_customStyles;
    std::unique_ptr<TWordLists> m_wordLists;
    bool m_enabled = true;
    int m_updateCounter = 0;
    std::unique_ptr<TStringList> m_parenthesisColors;
    bool m_symbolCustomStyle = false;
    bool m_numberCustomStyle = false;
    TFontStyles m_numberStyle;
    TFontStyles m_symbolStyle;
    bool m_parenthesisCustomStyle = false;
    TFontStyles m_parenthesisStyle;
    std::unique_ptr<TFont> m_symbolFont;
    std::unique_ptr<TFont> m_numberFont;
    std::unique_ptr<TFont> m_parenthesisFont;
};
