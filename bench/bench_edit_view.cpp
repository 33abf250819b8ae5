// Speed of edits in the middle of a shown editing control (offscreen platform, real Qt
// canvas, a document of about 10 MB in 200,000 lines, a 1200 by 900 control), each timed
// with the event loop that brings its repaint to the screen: one key typed, a line deleted,
// 10,000 lines pasted, one undo step. The line deletion also in Qt's plain text widget and,
// where found, the Scintilla component, in the same run: both repaint the whole view below
// the deleted line in their paint events, where ours moves those lines as pixels and paints
// the changed line and the new bottom rows.

#include "bench/PeerEditors.h"
#include "bench/ShownDocument.h"
#include "editor/MemoComponentUnit.h"
#include "platform/widgets/Clipboard.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <chrono>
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

// The part of a row's time spent in the key's own handling, before the event loop runs: the
// edit, and for ours also the drawing, which the peers leave to their paint events. Shown as
// the counter key_us beside the row's time, which takes in the paint that brings the edit to
// the screen.
class KeyTime {
public:
    void Start() { m_start = std::chrono::steady_clock::now(); }
    void Stop() { m_total += std::chrono::steady_clock::now() - m_start; }
    void Report(benchmark::State& state) const
    {
        state.counters["key_us"] = benchmark::Counter(
            std::chrono::duration<double, std::micro>(m_total).count(), benchmark::Counter::kAvgIterations);
    }

private:
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::duration m_total{};
};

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
    KeyTime key;
    for (auto _ : state) {
        state.PauseTiming();
        SelectLine(memo, 100000);
        QApplication::processEvents();
        state.ResumeTiming();
        key.Start();
        QTest::keyClick(view.Client(), Qt::Key_Delete);
        key.Stop();
        QApplication::processEvents();
    }
    key.Report(state);
    if (memo.LineCount() == lines)
        state.SkipWithError("the key deleted no line");
    // Every deletion was a record of its own.
    while (memo.LineCount() < lines)
        memo.Undo();
    QApplication::processEvents();
}
BENCHMARK(BM_DeleteALineInTheMiddle)->Unit(benchmark::kMicrosecond);

// The same in a peer widget holding the same document, the line near the top of its view.
template <class Peer>
void DeleteALineInPeer(benchmark::State& state, Peer& peer)
{
    peer.ShowLineAtTop(99995);
    QApplication::processEvents();
    const int lines = peer.LineCount();
    KeyTime key;
    for (auto _ : state) {
        state.PauseTiming();
        peer.SelectLine(100000);
        QApplication::processEvents();
        state.ResumeTiming();
        key.Start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        key.Stop();
        QApplication::processEvents();
    }
    key.Report(state);
    if (peer.LineCount() == lines)
        state.SkipWithError("the key deleted no line");
    while (peer.LineCount() < lines)
        peer.Undo();
    QApplication::processEvents();
}

std::unique_ptr<PlainTextPeer> g_plainTextPeer;

void BM_DeleteALineInTheMiddlePlainTextPeer(benchmark::State& state)
{
    if (!g_plainTextPeer) {
        g_plainTextPeer = std::make_unique<PlainTextPeer>(true);
        g_plainTextPeer->SetText(MakeDocument(13, false));
    }
    DeleteALineInPeer(state, *g_plainTextPeer);
}
BENCHMARK(BM_DeleteALineInTheMiddlePlainTextPeer)->Unit(benchmark::kMicrosecond);

#ifdef HAVE_QSCINTILLA
std::unique_ptr<ScintillaPeer> g_scintillaPeer;

void BM_DeleteALineInTheMiddleScintillaPeer(benchmark::State& state)
{
    if (!g_scintillaPeer) {
        g_scintillaPeer = std::make_unique<ScintillaPeer>(true);
        g_scintillaPeer->SetText(MakeDocument(13, false));
    }
    DeleteALineInPeer(state, *g_scintillaPeer);
}
BENCHMARK(BM_DeleteALineInTheMiddleScintillaPeer)->Unit(benchmark::kMicrosecond);
#endif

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
#ifdef HAVE_QSCINTILLA
        g_scintillaPeer.reset();
#endif
        g_plainTextPeer.reset();
        g_view.reset();
    });
}
