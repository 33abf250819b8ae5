#pragma once
// What a change of the selection from [OldStart..OldEnd] to [NewStart..NewEnd] must repaint:
// when one end stayed, only the characters between the old and the new other end; when
// both moved, the new selection and the old one.

struct TSelectionDifference {
    // The new selection is painted whole (only when both ends moved and it is not empty).
    bool PaintSelection = false;
    // The stretch that is painted besides, when it is not empty (End < Start).
    int Start = 1;
    int End = 0;
};

TSelectionDifference SelectionDifference(int oldStart, int oldEnd, int newStart, int newEnd);
