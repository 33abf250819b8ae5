#pragma once
// One parenthesis. An opening one raises the level it stands at; a closing one stands at the
// level of its opening one and hands on one less. Levels are not clamped: an unmatched
// closing parenthesis hands on -1.

#include "editor/SourceEditUnit/SyntaxRange.h"

class TParenthesisRange : public TSyntaxRange {
public:
    using TSyntaxRange::TSyntaxRange;

    // While colouring is on, the colouring's parenthesis font recoloured for this level: the
    // one font object serves every parenthesis, so a caller uses it before asking the next.
    TFont* GetFont() const override;
    bool SameAs(const TSyntaxRange* other) const override;
    void UpdateLevel() override;
    int LevelAfter() const override;
    // Repaints the parenthesis when its level, and so its colour, changed.
    void RefreshLevel() override;

    TParenthesisStyle Style() const { return m_style; }
    void SetStyle(TParenthesisStyle value) { m_style = value; }

private:
    TParenthesisStyle m_style = TParenthesisStyle::psOpening;
};
