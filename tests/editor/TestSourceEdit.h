#pragma once
// A source edit whose view size can be set without a window and which counts its whole-text
// rescans and the clearing of its syntax ranges.

#include "editor/SourceEditUnit.h"
#include "tests/editor/KeySelection.h"
#include "tests/editor/MemoTestSeam.h"

#include <string>

class TestSourceEdit : public TSourceEdit {
public:
    void RescanAll() override
    {
        ++rescans;
        TSourceEdit::RescanAll();
    }
    void ClearSyntaxRanges() override
    {
        ++clears;
        TSourceEdit::ClearSyntaxRanges();
    }

    int rescans = 0;
    int clears = 0;
};

// An edit holding Text with no history, a view of 10 lines by 40 columns, and Selection;
// the counts start at 0.
inline void StartEdit(TestSourceEdit& edit, const std::string& text, const Sel& selection)
{
    MemoTestSeam::SetView(edit, 10, 40);
    edit.SetText(text);
    edit.ClearUndo();
    Select(edit, selection);
    edit.rescans = 0;
    edit.clears = 0;
}

// Empties the syntax range list and holds the parse, for tests that lay syntax ranges out by
// hand: no later edit re-tokenizes them or frees them by a commit.
inline void HoldParse(TestSourceEdit& edit)
{
    edit.ClearSyntaxRanges();
    edit.SyntaxColoring()->SetUpdateCounter(1);
}
