// Speed of the colouring control's find and replace in a shown window (offscreen platform,
// real Qt canvas, a 1200 by 900 control) holding the coloured C-like source of about 10 MB:
// Replace all of a word with 50,000 matches, timed with its re-colouring and the event loop
// that brings its one repaint to the screen; and searches through the whole text that find
// nothing, without regard to case and with it.
// The figures the control aims at are printed beside them as target_* counters.

#include "bench/CLikeColouring.h"
#include "bench/CLikeSource.h"
#include "bench/ShownDocument.h"
#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace {

using enum TSearchOption;

constexpr int Matches = 50000;
// Of no identifier of the source: the word every match becomes.
constexpr const char* Word = "zeta";
constexpr const char* Replacement = "renamed";

// The 10 MB source with its first 50,000 words "item", "line" and "text" (often parts of
// longer names) made the word, so that it has exactly that many matches spread over the
// whole text.
std::string SourceWithTheWord()
{
    std::string text = CLikeSource::Make(CLikeSource::LinesOf10MB);
    int renamed = 0;
    for (std::size_t i = 0; i + 4 <= text.size() && renamed < Matches; ++i) {
        const std::string_view four(text.data() + i, 4);
        if (four == "item" || four == "line" || four == "text") {
            text.replace(i, 4, Word);
            ++renamed;
        }
    }
    return text;
}

std::unique_ptr<ShownDocument> g_view;
TSourceEdit* g_edit = nullptr;

TSourceEdit& View()
{
    if (!g_view) {
        auto edit = std::make_unique<TSourceEdit>();
        ColourAsC(*edit);
        g_edit = edit.get();
        g_view = std::make_unique<ShownDocument>(std::move(edit), SourceWithTheWord(), true);
        g_edit->ClearUndo();
    }
    return *g_edit;
}

// The options as the find and replace dialog builds them.
void BuildOptions(TSourceEdit& edit, std::initializer_list<TSearchOption> options)
{
    TSearchOptions set;
    edit.SetSearchOptions(set);
    for (TSearchOption option : options) {
        set += option;
        edit.SetSearchOptions(set);
    }
}

// The syntax ranges of A and B are the same ranges with the same levels.
bool SameColouring(const TSourceEdit& a, const TSourceEdit& b)
{
    const TSyntaxRange* x = a.FirstRange();
    const TSyntaxRange* y = b.FirstRange();
    for (; x && y; x = x->Next(), y = y->Next()) {
        if (x->RStart() != y->RStart() || x->REnd() != y->REnd() ||
            x->ParenthesisLevel() != y->ParenthesisLevel() || x->ClassName() != y->ClassName())
            return false;
    }
    return !x && !y;
}

// Every match of the whole text replaced from the top, forwards, with the view at the top
// of the text; the replacements are taken back by one undo outside the timing.
void BM_ReplaceAllOf50000Matches(benchmark::State& state)
{
    TSourceEdit& edit = View();
    const int length = edit.TextLength();
    const int grown = length + Matches * static_cast<int>(std::string(Replacement).size() - std::string(Word).size());
    for (auto _ : state) {
        state.PauseTiming();
        edit.SetSelStart(0);
        edit.VisibleRange()->SetTopRow(1);
        QApplication::processEvents();
        state.ResumeTiming();
        BuildOptions(edit, {soForward, soAllText, soEntireText});
        edit.Replace(Word, Replacement, true);
        QApplication::processEvents();
        state.PauseTiming();
        const bool replaced = edit.TextLength() == grown;
        edit.Undo();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!replaced || edit.TextLength() != length) {
            state.SkipWithError("the replacements did not give the text they should, or the undo did not take them back");
            break;
        }
    }
    // Once more, outside the timing: the colouring is what a rescan of the new text makes.
    edit.Replace(Word, Replacement, true);
    TSourceEdit reference;
    ColourAsC(reference);
    reference.SetText(edit.Text());
    if (!SameColouring(edit, reference))
        state.SkipWithError("the colouring after the replacements differs from a rescan");
    edit.Undo();
    QApplication::processEvents();
    state.counters["matches"] = Matches;
    state.counters["text_MB"] = static_cast<double>(length) / 1e6;
    state.counters["target_ms"] = 200;
}

// A word that is nowhere in the text searched for through all of it, from its top.
void Search(benchmark::State& state, bool caseSensitive)
{
    TSourceEdit& edit = View();
    // An edit in the middle leaves the text in two pieces, as it is after typing.
    edit.SetSelStart(edit.TextLength() / 2);
    edit.Selection()->SetText("x");
    edit.Undo();
    QApplication::processEvents();
    for (auto _ : state) {
        if (caseSensitive)
            BuildOptions(edit, {soCaseSensitive, soForward, soAllText, soEntireText});
        else
            BuildOptions(edit, {soForward, soAllText, soEntireText});
        if (edit.FindNext("NoSuchName")) {
            state.SkipWithError("the search found what is not there");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * edit.TextLength());
    state.counters["target_ms"] = 20;
}

void BM_SearchIgnoringCaseFindsNothing(benchmark::State& state)
{
    Search(state, false);
}

void BM_SearchCaseSensitiveFindsNothing(benchmark::State& state)
{
    Search(state, true);
}

BENCHMARK(BM_ReplaceAllOf50000Matches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchIgnoringCaseFindsNothing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCaseSensitiveFindsNothing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunViewBenchmarks(argc, argv, [] {
        g_edit = nullptr;
        g_view.reset();
    });
}
