#pragma once
// One undo or redo record: undoing it puts Text back in place of [StartPos..EndPos].
// A group mark (both positions -1, no text) brackets the records of one compound edit.

#include <string>

struct TUndoOperation {
    int StartPos = -1;
    int EndPos = -1;
    std::string Text;
    // The record below this one on its list.
    TUndoOperation* Next = nullptr;
};
