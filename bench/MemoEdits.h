#pragma once
// Edits of a memo's text for the benchmarks: any stretch replaced as one range, and the
// keystroke a timed loop repeats.

#include "editor/MemoComponentUnit.h"

#include <string>

// Start..End (End = Start - 1: nothing) by S, without the selection.
inline void Replace(TMemoComponent& memo, int start, int end, const std::string& s)
{
    TMCRange range;
    range.SetMemo(&memo);
    range.SetRStart(start);
    range.SetREnd(end);
    range.SetText(s);
}

// An "x" typed at the caret, or, when Typed, the character before the caret taken back; then
// Typed flips. Called in turn, the text keeps its length however many iterations run.
inline void TypeOrTakeBack(TMemoComponent& memo, bool& typed)
{
    if (typed) {
        const int caret = memo.Selection()->CaretOffset();
        Replace(memo, caret - 1, caret - 1, "");
    } else {
        memo.Selection()->SetText("x");
    }
    typed = !typed;
}
