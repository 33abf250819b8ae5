#pragma once
// One delimited style: a region of text that opens with BeginText and closes with EndText
// (comments, strings and the like), with its own colour, style, escape character and
// placement rules. Every change but the caption and CaseSensitive rescans the edit.

#include "platform/core/Collection.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Font.h"

#include <memory>
#include <string>

// An escape character: empty, or one character.
using TIgnoreChar = std::string;

class TCustomStyle : public TCollectionItem {
public:
    TCustomStyle();
    ~TCustomStyle() override;

    void Assign(const TPersistent* source) override;
    // Tells the coloring of the collection, when there is one.
    virtual void Changed();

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
    const std::string& BeginText() const { return m_beginText; }
    // The three characters "#13" alone stand for one CR.
    void SetBeginText(const std::string& value);
    // A single CR: the region runs to the end of its line, line break included.
    const std::string& EndText() const { return m_endText; }
    void SetEndText(const std::string& value);
    const TIgnoreChar& IgnoreChar() const { return m_ignoreChar; }
    // Cut to its first character.
    void SetIgnoreChar(const std::string& value);
    bool Switchable() const { return m_switchable; }
    void SetSwitchable(bool value);
    bool LineStartOnly() const { return m_lineStartOnly; }
    void SetLineStartOnly(bool value);
    // Stored as it is: how BeginText is compared changes no colouring already made.
    bool CaseSensitive() const { return m_caseSensitive; }
    void SetCaseSensitive(bool value) { m_caseSensitive = value; }

    // Rebuilt by the coloring from the edit's font.
    TFont* Font() const { return m_font.get(); }

protected:
    std::string GetDisplayName() const override;
    // Stores the caption and tells nobody: a caption paints nothing.
    void SetDisplayName(const std::string& value) override;

private:
    template <typename Value>
    void Store(Value& field, Value value);

    bool m_caseSensitive = false;
    bool m_customStyle = false;
    bool m_customColor = true;
    std::string m_endText;
    std::string m_beginText;
    TColor m_color = clMaroon;
    TFontStyles m_style;
    TIgnoreChar m_ignoreChar;
    std::string m_caption;
    bool m_switchable = false;
    bool m_lineStartOnly = false;
    std::unique_ptr<TFont> m_font;
};
