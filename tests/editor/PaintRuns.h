#pragma once
// The runs a source edit gives for one stretch, freed as the painter frees them, and syntax
// ranges laid out by hand.

#include "editor/SourceEditUnit.h"

#include <string>

// Owns the runs of the calls made through it: those with FreeAfterPaint are freed at the end.
class PaintRuns {
public:
    PaintRuns() = default;
    PaintRuns(const PaintRuns&) = delete;
    PaintRuns& operator=(const PaintRuns&) = delete;
    ~PaintRuns()
    {
        for (TCustomFormattedRange* run : items)
            if (run->FreeAfterPaint())
                delete run;
    }

    // Appends the runs of the stretch [Start .. End] of Edit.
    void Of(TSourceEdit& edit, int start, int end)
    {
        TMCRange stretch;
        stretch.SetMemo(&edit);
        stretch.SetRStart(start);
        stretch.SetREnd(end);
        edit.GetFormattedRanges(&stretch, items);
    }

    TFormattedRangeArray items;
};

// A syntax range of class Range over [Start .. End], linked at the tail of Edit's list.
template <typename Range>
Range* LayRange(TSourceEdit& edit, int start, int end)
{
    auto* range = CreateSyntaxRange<Range>(nullptr, &edit);
    range->SetRStart(start);
    range->SetREnd(end);
    return range;
}
