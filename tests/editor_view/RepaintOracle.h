#pragma once
// The pieces of a repaint oracle: a control on a real canvas, its backing image, the same
// control painted whole to compare against, the random steps every oracle run takes, and the
// loop that takes steps and compares every few of them.

#include "tests/editor/Randomness.h"
#include "tests/editor_view/ShownMemo.h"

#include "platform/widgets/QtCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

inline ShownMemoOptions RealCanvas(int width, int height)
{
    ShownMemoOptions options;
    options.Recording = false;
    options.ScrollBars = TScrollStyle::ssBoth;
    options.BorderStyle = TBorderStyle::bsSingle;
    options.ClientWidth = width;
    options.ClientHeight = height;
    return options;
}

inline const QImage& BackingImage(TMemoComponent& memo)
{
    memo.Update();
    return dynamic_cast<QtCanvas&>(memo.Canvas()).Image();
}

// The same control painted whole: with Bitmapped a new bitmap is made, so nothing drawn
// before survives. (A fresh control cannot stand in: the widest-line width that bounds
// LeftCol depends on the edit history.)
inline QImage FullPaintOf(TMemoComponent& memo)
{
    if (memo.Bitmapped()) {
        memo.SetBitmapped(false);
        memo.SetBitmapped(true);
    }
    memo.Invalidate();
    return BackingImage(memo).copy();
}

// A scroll message of any code, mostly vertical, to a position that may lie past either end.
inline void ScrollAtRandom(TMemoComponent& memo, Randomness& rnd, std::ostream& log)
{
    const unsigned msg = rnd.Chance(70) ? WM_VSCROLL : WM_HSCROLL;
    const int code = rnd.Int(SB_LINEUP, SB_ENDSCROLL);
    const int pos = rnd.Int(-3, memo.LineCount() + 3);
    log << (msg == WM_VSCROLL ? "vscroll " : "hscroll ") << code << " " << pos << "; ";
    memo.Perform(msg, MakeScrollWParam(code, pos), 0);
}

// A repaint of any range up to Longest characters, empty ones and ones past the end too.
inline void RepaintAtRandom(TMemoComponent& memo, Randomness& rnd, int longest, std::ostream& log)
{
    TMCRange range;
    range.SetMemo(&memo);
    range.SetRStart(rnd.Int(1, memo.TextLength() + 1));
    range.SetREnd(range.RStart() + rnd.Int(-1, longest));
    log << "repaint " << range.RStart() << ".." << range.REnd() << "; ";
    range.PaintRange();
}

// Steps a run, checking it after every Every steps with the steps since the last check as the
// log; false as soon as a check failed.
template <class Run>
bool StepsAddUpToFullPaints(Run& run, int steps, int every)
{
    std::ostringstream log;
    for (int step = 1; step <= steps; ++step) {
        run.Step(log);
        if (step % every == 0) {
            run.Check(log);
            if (testing::Test::HasFatalFailure())
                return false;
            log.str({});
        }
    }
    return true;
}
