// The levels of a parenthesis.
#include "editor/SourceEditUnit/ParenthesisRange.h"

void TParenthesisRange::UpdateLevel()
{
    // A parenthesis starts from the level left after the one before it, or 0 when it is first; an
    // opening one adds one, so "((" gets levels 1 and 2.
    const int before = Prev() ? Prev()->LevelAfter() : 0;
    SetParenthesisLevel(m_style == TParenthesisStyle::psOpening ? before + 1 : before);
}

int TParenthesisRange::LevelAfter() const
{
    // A closing one keeps its opening's level, so what follows it is one lower.
    return m_style == TParenthesisStyle::psClosing ? ParenthesisLevel() - 1 : ParenthesisLevel();
}

void TParenthesisRange::RefreshLevel()
{
    const int before = ParenthesisLevel();
    UpdateLevel();
    if (ParenthesisLevel() != before)
        PaintRange();
}
