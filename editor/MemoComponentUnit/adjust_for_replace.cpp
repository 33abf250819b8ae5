#include "editor/MemoComponentUnit/CustomRange.h"
#include "editor/MemoComponentUnit/MCRange.h"
#include "platform/core/ValueScope.h"

namespace {

// How a range [S..E] moves when the span [A..B] (as it was; B = A - 1 for an insertion)
// was replaced by a text D characters longer. Bounds reads and writes S and E; the rule
// reads them again at each test. Gives whether the replacement swallowed the range's start
// or end; the caller tells the range once its update is closed and it ended empty.
template <typename Bounds>
bool MoveForReplace(Bounds& r, int a, int b, int d)
{
    bool overwritten = false;
    if (d > 0) {
        if (a <= r.E() && r.E() <= b) {
            if (a < r.S())
                r.SetS(a);
            r.SetE(a - 1);
            overwritten = true;
        } else if (r.E() > b) {
            r.SetE(r.E() + d);
        }
        if (a <= r.S() && r.S() <= b) {
            r.SetS(a);
            overwritten = true;
        } else if (r.S() > b && r.S() <= r.E()) {
            // An empty range at the insertion point stays before the new text.
            r.SetS(r.S() + d);
        }
        return overwritten;
    }

    const int e0 = r.E();
    // An empty range right after the span moves with the text after it.
    bool emptyRightAfter = false;
    if (a <= r.S() && r.S() <= b) {
        r.SetS(a);
        overwritten = true;
    } else if (r.S() > b) {
        if (e0 < r.S() && e0 == b)
            emptyRightAfter = true;
        r.SetS(r.S() + d);
    }
    if (!emptyRightAfter && a <= e0 && e0 <= b) {
        if (a < r.S())
            r.SetS(a);
        r.SetE(a - 1);
        overwritten = true;
    } else if (emptyRightAfter || e0 > b) {
        r.SetE(e0 + d);
    }
    return overwritten;
}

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
