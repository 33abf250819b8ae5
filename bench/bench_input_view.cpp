// Speed of the editing control driven as a user drives it (offscreen platform, real Qt
// canvas, a document of about 10 MB in 200,000 lines, a 1200 by 900 control): typing 10,000
// characters one key at a time in the middle of the text, and one mouse move while a word
// is dragged there.

#include "bench/ShownDocument.h"
#include "editor/MemoComponentUnit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<ShownDocument> g_view;

ShownDocument& TheView()
{
    if (!g_view)
        g_view = std::make_unique<ShownDocument>(MakeDocument(11, false), true);
    return *g_view;
}

void BM_TypeTenThousandKeysInTheMiddle(benchmark::State& state)
{
    ShownDocument& view = TheView();
    TMemoComponent& memo = view.Memo();
    const int middle = memo.PointToOffset(MakePoint(100000, 10));
    for (auto _ : state) {
        state.PauseTiming();
        memo.SetSelStart(middle - 1);
        memo.ScrollCaretIntoView();
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i)
            QTest::keyClick(view.Client(), static_cast<char>('a' + i % 26));
        state.PauseTiming();
        // The typing is one undo record: the document is back as it was.
        memo.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypeTenThousandKeysInTheMiddle)->Unit(benchmark::kMillisecond);

// The same with the event loop run after every key, so that each key's repaint reaches the
// screen before the next key.
void BM_TypeTenThousandKeysRepaintingEach(benchmark::State& state)
{
    ShownDocument& view = TheView();
    TMemoComponent& memo = view.Memo();
    const int middle = memo.PointToOffset(MakePoint(100000, 10));
    for (auto _ : state) {
        state.PauseTiming();
        memo.SetSelStart(middle - 1);
        memo.ScrollCaretIntoView();
        QApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) {
            QTest::keyClick(view.Client(), static_cast<char>('a' + i % 26));
            QApplication::processEvents();
        }
        state.PauseTiming();
        memo.Undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypeTenThousandKeysRepaintingEach)->Unit(benchmark::kMillisecond);

void SendMouse(QWidget* client, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, client->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(client, &event);
}

// The word moves to and fro by ten columns at every move.
void BM_MouseMoveWhileDraggingAWord(benchmark::State& state)
{
    ShownDocument& view = TheView();
    TMemoComponent& memo = view.Memo();
    memo.SetDragDropEditing(true);
    memo.VisibleRange()->SetTopRow(100000);
    memo.VisibleRange()->SetLeftCol(1);
    const int start = memo.PointToOffset(MakePoint(100005, 3));
    memo.SetSelStart(start - 1);
    memo.SetSelLength(5);
    const int y = 5 * memo.LineHeight() + memo.LineHeight() / 2;
    auto x = [&](int col) { return memo.LeftMargin() + (col - 1) * memo.CharWidth() + 1; };
    QWidget* client = view.Client();
    SendMouse(client, QEvent::MouseButtonPress, QPoint(x(4), y), Qt::LeftButton);
    bool right = false;
    for (auto _ : state) {
        right = !right;
        SendMouse(client, QEvent::MouseMove, QPoint(x(right ? 14 : 4), y), Qt::LeftButton);
    }
    SendMouse(client, QEvent::MouseButtonRelease, QPoint(x(right ? 14 : 4), y), Qt::NoButton);
    memo.Undo();
}
BENCHMARK(BM_MouseMoveWhileDraggingAWord)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunViewBenchmarks(argc, argv, [] {
        g_view.reset();
    });
}
