// Speed of edits in the middle of a shown editing control (offscreen platform, real Qt
// canvas, a document of about 10 MB in 200,000 lines, a 1200 by 900 control), each timed
// with the event loop that brings its repaint to the screen: one key typed, a line deleted,
// 10,000 lines pasted, one undo step.

#include "bench/ShownDocument.h"
#include "editor/MemoComponentUnit.h"
#include "platform/widgets/Clipboard.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<ShownDocument> g_view;

ShownDocument& TheView()
{
    if (!g_view)
        g_view = std::make_unique<ShownDocument>(MakeDocument(13, false), true);
    return *g_view;
}

// The caret at column 10 of line 100,000, that line near the top of the view.
TMemoComponent& CaretInTheMiddle()
{
    TMemoComponent& memo = TheView().Memo();
    memo.VisibleRange()->SetLeftCol(1);
    memo.VisibleRange()->SetTopRow(99995);
    memo.SetSelStart(memo.PointToOffset(MakePoint(100000, 10)) - 1);
    QApplication::processEvents();
    return memo;
}

void BM_TypeOneKeyInTheMiddle(benchmark::State& state)
{
    ShownDocument& view = TheView();
    TMemoComponent& memo = CaretInTheMiddle();
    const int length = memo.TextLength();
    int typed = 0;
    for (auto _ : state) {
        QTest::keyClick(view.Client(), 'x');
        QApplication::processEvents();
        // A long line costs more to paint: a new line now and then keeps it short.
        if (++typed % 50 == 0) {
            state.PauseTiming();
            QTest::keyClick(view.Client(), Qt::Key_Return);
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    while (memo.TextLength() > length)
        memo.Undo();
    QApplication::processEvents();
}
BENCHMARK(BM_TypeOneKeyInTheMiddle)->Unit(benchmark::kMicrosecond);

// Selects line Line whole, with its line break.
void SelectLine(TMemoComponent& memo, int line)
{
    const int start = memo.PointToOffset(MakePoint(line, 1));
    memo.SetSelStart(start - 1);
    memo.SetSelLength(memo.LineLength(line) + 2);
}

void BM_DeleteALineInTheMiddle(benchmark::State& state)
{
    ShownDocument& view = TheView();
    TMemoComponent& memo = CaretInTheMiddle();
    const int lines = memo.LineCount();
    for (auto _ : state) {
        state.PauseTiming();
        SelectLine(memo, 100000);
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(view.Client(), Qt::Key_Delete);
        QApplication::processEvents();
    }
    if (memo.LineCount() == lines)
        state.SkipWithError("the key deleted no line");
    // Every deletion was a record of its own.
    while (memo.LineCount() < lines)
        memo.Undo();
    QApplication::processEvents();
}
BENCHMARK(BM_DeleteALineInTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_PasteTenThousandLinesInTheMiddle(benchmark::State& state)
{
    TMemoComponent& memo = CaretInTheMiddle();
    std::string lines;
    for (int i = 0; i < 10000; ++i)
        lines += "pasted line " + std::to_string(i) + "\r\n";
    Clipboard().SetAsText(lines);
    for (auto _ : state) {
        state.PauseTiming();
        memo.SetSelStart(memo.PointToOffset(MakePoint(100000, 10)) - 1);
        QApplication::processEvents();
        state.ResumeTiming();
        memo.PasteFromClipboard();
        QApplication::processEvents();
        state.PauseTiming();
        memo.Undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteTenThousandLinesInTheMiddle)->Unit(benchmark::kMillisecond);

// The undo of a line deleted in the middle: the line comes back and the lines below move
// down.
void BM_UndoOneStep(benchmark::State& state)
{
    ShownDocument& view = TheView();
    TMemoComponent& memo = CaretInTheMiddle();
    const int lines = memo.LineCount();
    for (auto _ : state) {
        state.PauseTiming();
        SelectLine(memo, 100000);
        QTest::keyClick(view.Client(), Qt::Key_Delete);
        QApplication::processEvents();
        state.ResumeTiming();
        memo.Undo();
        QApplication::processEvents();
    }
    if (memo.LineCount() != lines)
        state.SkipWithError("the undo did not bring the line back");
}
BENCHMARK(BM_UndoOneStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunViewBenchmarks(argc, argv, [] {
        g_view.reset();
    });
}
