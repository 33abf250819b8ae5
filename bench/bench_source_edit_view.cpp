// Speed of the colouring control in a shown window (offscreen platform, real Qt canvas, a
// 1200 by 900 control) holding a coloured C-like source of 1, 10 and 50 MB: one key typed
// in the middle and one line deleted there, each timed with its re-colouring and the event
// loop that brings its repaint to the screen; a full repaint of the coloured view, and of
// the same view with the colouring off.
// The figures the control aims at are printed beside them as target_* counters.

#include "bench/CLikeColouring.h"
#include "bench/CLikeSource.h"
#include "bench/ShownDocument.h"
#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// One view at a time: the benchmarks of one size run together, and a view of another size
// replaces it.
std::unique_ptr<ShownDocument> g_view;
TSourceEdit* g_edit = nullptr;
int g_viewLines = 0;

TSourceEdit& ViewOf(int lines)
{
    if (!g_view || g_viewLines != lines) {
        g_view.reset();
        auto edit = std::make_unique<TSourceEdit>();
        ColourAsC(*edit);
        g_edit = edit.get();
        g_view = std::make_unique<ShownDocument>(std::move(edit), CLikeSource::Make(lines), true);
        g_edit->ClearUndo();
        g_viewLines = lines;
    }
    return *g_edit;
}

// Line near the top of the view, which starts at column 1.
void ShowLine(TSourceEdit& edit, int line)
{
    edit.VisibleRange()->SetLeftCol(1);
    edit.VisibleRange()->SetTopRow(line - 5);
    QApplication::processEvents();
}

void ReportRanges(benchmark::State& state, const TSourceEdit& edit)
{
    const long ranges = CountRanges(edit);
    state.counters["ranges"] = static_cast<double>(ranges);
    state.counters["text_MB"] = static_cast<double>(edit.TextLength()) / 1e6;
    if (ranges == 0)
        state.SetLabel("no syntax ranges made: nothing was coloured");
}

// A letter typed inside the first word of a line of code in the middle, then Backspace, in
// turn: each iteration is one keystroke and the text keeps its size.
void BM_TypeOneKeyInTheMiddle(benchmark::State& state)
{
    TSourceEdit& edit = ViewOf(static_cast<int>(state.range(0)));
    const int line = CodeLineInTheMiddle(edit);
    ShowLine(edit, line);
    edit.SetSelStart(edit.PointToOffset(MakePoint(line, FirstNonBlankColumn(edit, line) + 1)) - 1);
    QApplication::processEvents();
    const int length = edit.TextLength();
    QWidget* client = g_view->Client();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            QTest::keyClick(client, Qt::Key_Backspace);
        else
            QTest::keyClick(client, 'x');
        QApplication::processEvents();
        typed = !typed;
    }
    if (typed) {
        QTest::keyClick(client, Qt::Key_Backspace);
        QApplication::processEvents();
    }
    if (edit.TextLength() != length)
        state.SkipWithError("the keys did not type and take back one letter");
    state.SetItemsProcessed(state.iterations());
    ReportRanges(state, edit);
    state.counters["target_us"] = 150;
}

// Selects Line whole, with its line break.
void SelectLine(TSourceEdit& edit, int line)
{
    edit.SetSelStart(edit.PointToOffset(MakePoint(line, 1)) - 1);
    edit.SetSelLength(edit.LineLength(line) + 2);
}

// A line of code in the middle deleted with the Delete key; it is put back by an undo
// outside the timing, so every iteration deletes the same line.
void BM_DeleteALineInTheMiddle(benchmark::State& state)
{
    TSourceEdit& edit = ViewOf(static_cast<int>(state.range(0)));
    const int line = CodeLineInTheMiddle(edit);
    ShowLine(edit, line);
    const int lines = edit.LineCount();
    QWidget* client = g_view->Client();
    for (auto _ : state) {
        state.PauseTiming();
        SelectLine(edit, line);
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(client, Qt::Key_Delete);
        QApplication::processEvents();
        state.PauseTiming();
        const bool deleted = edit.LineCount() == lines - 1;
        edit.Undo();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!deleted) {
            state.SkipWithError("the key deleted no line");
            break;
        }
    }
    ReportRanges(state, edit);
    state.counters["target_us"] = 150;
}

// The whole coloured view in the middle painted again (into the control's bitmap).
void BM_FullRepaint(benchmark::State& state)
{
    TSourceEdit& edit = ViewOf(static_cast<int>(state.range(0)));
    ShowLine(edit, edit.LineCount() / 2);
    for (auto _ : state)
        edit.VisibleRange()->PaintRange();
    ReportRanges(state, edit);
    state.counters["target_us"] = 5000;
}

// The same, and copied to the screen.
void BM_FullRepaintToScreen(benchmark::State& state)
{
    TSourceEdit& edit = ViewOf(static_cast<int>(state.range(0)));
    ShowLine(edit, edit.LineCount() / 2);
    for (auto _ : state) {
        edit.Invalidate();
        edit.Update();
    }
    ReportRanges(state, edit);
    state.counters["target_us"] = 5000;
}

// The same view with the colouring off, painted as plain text: what the colours cost is
// the difference. The colouring is back on afterwards.
void BM_FullRepaintColouringOff(benchmark::State& state)
{
    TSourceEdit& edit = ViewOf(static_cast<int>(state.range(0)));
    ShowLine(edit, edit.LineCount() / 2);
    edit.SyntaxColoring()->SetEnabled(false);
    QApplication::processEvents();
    for (auto _ : state)
        edit.VisibleRange()->PaintRange();
    edit.SyntaxColoring()->SetEnabled(true);
    QApplication::processEvents();
}

// In order of size, so that each view is made once.
BENCHMARK(BM_TypeOneKeyInTheMiddle)->Arg(CLikeSource::LinesOf1MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteALineInTheMiddle)->Arg(CLikeSource::LinesOf1MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeOneKeyInTheMiddle)->Arg(CLikeSource::LinesOf10MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteALineInTheMiddle)->Arg(CLikeSource::LinesOf10MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaint)->Arg(CLikeSource::LinesOf10MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaintToScreen)->Arg(CLikeSource::LinesOf10MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRepaintColouringOff)->Arg(CLikeSource::LinesOf10MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeOneKeyInTheMiddle)->Arg(CLikeSource::LinesOf50MB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteALineInTheMiddle)->Arg(CLikeSource::LinesOf50MB)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunViewBenchmarks(argc, argv, [] {
        g_edit = nullptr;
        g_view.reset();
    });
}
