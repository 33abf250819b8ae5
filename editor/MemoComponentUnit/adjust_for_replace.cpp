#include "editor/MemoComponentUnit/CustomRange.h"
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MoveForReplace.h"
#include "platform/core/ValueScope.h"

namespace {

// Through the range's readers and writers.
struct RangeBounds {
    TCustomRange& range;
    int S() const { return range.RStart(); }
    int E() const { return range.REnd(); }
    void SetS(int v) { range.SetRStart(v); }
    void SetE(int v) { range.SetREnd(v); }
};

// On the stored fields, without the writers' clamps.
struct StoredBounds {
    int& start;
    int& end;
    int S() const { return start; }
    int E() const { return end; }
    void SetS(int v) { start = v; }
    void SetE(int v) { end = v; }
};

} // namespace

void TCustomRange::AdjustForReplace(int a, int b, int d)
{
    RangeUpdate update(*this);
    RangeBounds bounds{*this};
    FinishAdjust(update, MoveForReplace(bounds, a, b, d));
}

void TMCRange::AdjustForReplace(int a, int b, int d)
{
    RangeUpdate update(*this);
    StoredBounds bounds{StoredStart, StoredEnd};
    FinishAdjust(update, MoveForReplace(bounds, a, b, d));
}

void TCustomRange::FinishAdjust(RangeUpdate& update, bool overwritten)
{
    FreeWatch watch{this, false, s_freeWatches};
    const ValueScope watching(s_freeWatches, &watch);
    update.Commit();
    // The last thing done here: the handler may free the range.
    if (!watch.freed && overwritten && REnd() < RStart())
        Overwritten();
}
