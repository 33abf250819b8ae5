// Speed of the editing control on screen (offscreen platform, real Qt canvas) with a
// document of about 10 MB in 200,000 lines: a full repaint of the view at the top, in the
// middle and scrolled far to the right, and to the screen; 1,000 line-down scrolls, with and
// without the event loop after each; placing the caret on a line of 200 KB. The first paint
// of a shown control after that document was loaded into it, beside Qt's plain text widget
// and, where found, the Scintilla component doing the same; three bands of the view changed
// apart from each other and copied to the screen in one paint.

#include "bench/PeerEditors.h"
#include "bench/ShownDocument.h"
#include "editor/MemoComponentUnit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The views live in main's scope: widgets must go before the application does.
std::unique_ptr<ShownDocument> g_view;
std::unique_ptr<ShownDocument> g_longLineView;

ShownDocument& TheView()
{
    if (!g_view)
        g_view = std::make_unique<ShownDocument>(MakeDocument(7, true), false);
    return *g_view;
}

void FullRepaint(benchmark::State& state, int topRow, int leftCol)
{
    TMemoComponent& memo = TheView().Memo();
    memo.VisibleRange()->SetTopRow(topRow);
    memo.VisibleRange()->SetLeftCol(leftCol);
    for (auto _ : state)
        memo.VisibleRange()->PaintRange();
}

void BM_FullRepaintAtTop(benchmark::State& state)
{
    FullRepaint(state, 1, 1);
}
BENCHMARK(BM_FullRepaintAtTop)->Unit(benchmark::kMicrosecond);

void BM_FullRepaintInTheMiddle(benchmark::State& state)
{
    FullRepaint(state, 100000, 1);
}
BENCHMARK(BM_FullRepaintInTheMiddle)->Unit(benchmark::kMicrosecond);

void BM_FullRepaintScrolledFarRight(benchmark::State& state)
{
    FullRepaint(state, 100490, 1500);
}
BENCHMARK(BM_FullRepaintScrolledFarRight)->Unit(benchmark::kMicrosecond);

// 1,000 line-down scrolls, each moving the pixels and painting the uncovered line.
void BM_ThousandLineDownScrolls(benchmark::State& state)
{
    TMemoComponent& memo = TheView().Memo();
    memo.VisibleRange()->SetLeftCol(1);
    for (auto _ : state) {
        memo.VisibleRange()->SetTopRow(50000);
        for (int i = 0; i < 1000; ++i)
            memo.Perform(WM_VSCROLL, MakeScrollWParam(SB_LINEDOWN, 0), 0);
    }
}
BENCHMARK(BM_ThousandLineDownScrolls)->Unit(benchmark::kMillisecond);

// The same with the event loop run after each scroll: each one reaches the screen.
void BM_ThousandLineDownScrollsEventLoop(benchmark::State& state)
{
    TMemoComponent& memo = TheView().Memo();
    memo.VisibleRange()->SetLeftCol(1);
    for (auto _ : state) {
        memo.VisibleRange()->SetTopRow(50000);
        QApplication::processEvents();
        for (int i = 0; i < 1000; ++i) {
            memo.Perform(WM_VSCROLL, MakeScrollWParam(SB_LINEDOWN, 0), 0);
            QApplication::processEvents();
        }
    }
}
BENCHMARK(BM_ThousandLineDownScrollsEventLoop)->Unit(benchmark::kMillisecond);

// The whole view painted again and copied to the screen.
void BM_FullRepaintToScreen(benchmark::State& state)
{
    TMemoComponent& memo = TheView().Memo();
    memo.VisibleRange()->SetTopRow(100000);
    memo.VisibleRange()->SetLeftCol(1);
    QApplication::processEvents();
    for (auto _ : state) {
        memo.Invalidate();
        memo.Update();
    }
}
BENCHMARK(BM_FullRepaintToScreen)->Unit(benchmark::kMicrosecond);

// Three bands of the view, changed apart from each other, reach the screen in one paint:
// three quarters of the view copied in three rectangles.
void BM_ThreeChangedBandsToScreen(benchmark::State& state)
{
    TMemoComponent& memo = TheView().Memo();
    memo.VisibleRange()->SetTopRow(100000);
    memo.VisibleRange()->SetLeftCol(1);
    QApplication::processEvents();
    const int width = memo.ClientWidth();
    const int height = memo.ClientHeight();
    TCanvas& canvas = memo.Canvas();
    for (auto _ : state) {
        canvas.SetBrushColor(memo.Color());
        canvas.FillRect(Rect(0, 0, width, height / 4));
        canvas.FillRect(Rect(0, height * 3 / 8, width, height * 5 / 8));
        canvas.FillRect(Rect(0, height * 3 / 4, width, height));
        memo.Update();
    }
    memo.Invalidate();
    memo.Update();
}
BENCHMARK(BM_ThreeChangedBandsToScreen)->Unit(benchmark::kMicrosecond);

// The caret moved about on one line of 200 KB, the view following it.
void BM_CaretOnLongLine(benchmark::State& state)
{
    static TMemoComponent* memo = [] {
        g_longLineView = std::make_unique<ShownDocument>(std::string(), false);
        TMemoComponent& m = g_longLineView->Memo();
        m.SetText(std::string(100, 'a') + "\r\n" + std::string(200'000, 'b') + "\r\nend");
        m.Perform(WM_SETFOCUS, 0, 0);
        return &m;
    }();
    int offset = 1000;
    for (auto _ : state) {
        offset = offset * 7 % 199'000 + 1;
        memo->SetSelStart(102 + offset);
        memo->ScrollCaretIntoView();
    }
}
BENCHMARK(BM_CaretOnLongLine)->Unit(benchmark::kMicrosecond);

const std::string& TenMegabytes()
{
    static const std::string text = MakeDocument(7, true);
    return text;
}

// A control shown empty, the document loaded into it untimed; timed is what brings it to the
// screen.
void BM_FirstPaintAfterLoad(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<ShownDocument>(std::string(), false);
        view->Memo().SetText(TenMegabytes());
        state.ResumeTiming();
        view->Memo().Update();
        QApplication::processEvents();
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPaintAfterLoad)->Unit(benchmark::kMillisecond)->Iterations(20);

template <class Peer>
void FirstPaintOfPeer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto peer = std::make_unique<Peer>(false);
        peer->SetText(TenMegabytes());
        state.ResumeTiming();
        QApplication::processEvents();
        state.PauseTiming();
        peer.reset();
        state.ResumeTiming();
    }
}

void BM_FirstPaintAfterLoadPlainTextPeer(benchmark::State& state)
{
    FirstPaintOfPeer<PlainTextPeer>(state);
}
BENCHMARK(BM_FirstPaintAfterLoadPlainTextPeer)->Unit(benchmark::kMillisecond)->Iterations(20);

#ifdef HAVE_QSCINTILLA
void BM_FirstPaintAfterLoadScintillaPeer(benchmark::State& state)
{
    FirstPaintOfPeer<ScintillaPeer>(state);
}
BENCHMARK(BM_FirstPaintAfterLoadScintillaPeer)->Unit(benchmark::kMillisecond)->Iterations(20);
#endif

}  // namespace

int main(int argc, char** argv)
{
    return RunViewBenchmarks(argc, argv, [] {
        g_longLineView.reset();
        g_view.reset();
    });
}
