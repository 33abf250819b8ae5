/*
 * Works out which text to repaint when a selection's bounds change: only the strip between the
 * moved ends, or, when both ends moved, all of the old span plus the new selection.
 */
#include "editor/MemoComponentUnit/SelectionDifference.h"

TSelectionDifference SelectionDifference(int oldStart, int oldEnd, int newStart, int newEnd)
{
    TSelectionDifference difference;
    if (newStart == oldStart) {
        // With a shared start, old 5..10 and new 5..14 give 11..14.
        difference.Start = newEnd > oldEnd ? oldEnd + 1 : newEnd + 1;
        difference.End = newEnd > oldEnd ? newEnd : oldEnd;
    } else if (newEnd == oldEnd) {
        difference.Start = newStart < oldStart ? newStart : oldStart;
        difference.End = newStart < oldStart ? oldStart - 1 : newStart - 1;
    } else {
        // False for an empty new selection, where End is Start - 1.
        difference.PaintSelection = newEnd >= newStart;
        difference.Start = oldStart;
        difference.End = oldEnd;
    }
    return difference;
}
