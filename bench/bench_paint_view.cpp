// Speed of the editing control on screen (offscreen platform, real Qt canvas) with a
// document of about 10 MB in 200,000 lines: a full repaint of the view at the top, in the
// middle and scrolled far to the right; a line-down scroll; placing the caret on a line of
// 200 KB.

#include "editor/MemoComponentUnit.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string MakeDocument()
{
    std::string text;
    text.reserve(10'500'000);
    unsigned state = 7;
    for (int line = 0; line < 200000; ++line) {
        const std::size_t start = text.size();
        state = state * 1664525u + 1013904223u;
        const std::size_t length = 20 + (state >> 8) % 59;
        if (line % 1000 == 500)
            text.append(2000, 'w');  // a few lines wider than any view
        while (text.size() - start < length) {
            state = state * 1664525u + 1013904223u;
            const unsigned kind = (state >> 8) % 16;
            text += kind == 0 ? '\t' : kind < 4 ? ' ' : static_cast<char>('a' + kind);
        }
        text += "\r\n";
    }
    return text;
}

// One shown control holding the document, 1000 by 700 pixels.
class View {
public:
    View()
    {
        m_parent = std::make_unique<QWidget>();
        m_memo = std::make_unique<TMemoComponent>();
        m_memo->SetBounds(0, 0, 1000, 700);
        m_memo->Widget()->setParent(m_parent.get());
        m_parent->resize(1000, 700);
        m_parent->show();
        m_memo->SetText(MakeDocument());
        m_memo->Update();
    }
    TMemoComponent& Memo() { return *m_memo; }

private:
    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<TMemoComponent> m_memo;
};

// The views live in main's scope: widgets must go before the application does.
std::unique_ptr<View> g_view;
std::unique_ptr<View> g_longLineView;

View& TheView()
{
    if (!g_view)
        g_view = std::make_unique<View>();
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

// The caret moved about on one line of 200 KB, the view following it.
void BM_CaretOnLongLine(benchmark::State& state)
{
    static TMemoComponent* memo = [] {
        g_longLineView = std::make_unique<View>();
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

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_longLineView.reset();
    g_view.reset();
    return 0;
}
