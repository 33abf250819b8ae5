#pragma once
// An edit of any stretch of a memo's text, as one replace of a range, without the selection.

#include "editor/MemoComponentUnit.h"

#include <string>

// Start..End (End = Start - 1: nothing) by S.
inline void Replace(TMemoComponent& memo, int start, int end, const std::string& s)
{
    TMCRange range;
    range.SetMemo(&memo);
    range.SetRStart(start);
    range.SetREnd(end);
    range.SetText(s);
}
