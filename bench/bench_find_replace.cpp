// Speed of the colouring control's find and replace in a shown window (offscreen platform,
// real Qt canvas, a 1200 by 900 control) holding the coloured C-like source of about 10 MB:
// Replace all of a word with 50,000 matches, timed with its re-colouring and the event loop
// that brings its one repaint to the screen; and searches through the whole text that find
// nothing, without regard to case and with it. Beside them, where it was found, the
// Scintilla component for Qt doing the same Replace all.
// The figures the control aims at are printed beside them as target_* counters.

#include "bench/CLikeColouring.h"
#include "bench/CLikeSource.h"
#include "bench/ColouredPeer.h"
#include "bench/ShownDocument.h"
#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

#ifdef HAVE_QSCINTILLA
std::unique_ptr<ScintillaPeer> g_peer;

// The peer shown as our view is, coloured by its C++ lexer with the 300 keywords, holding
// the same text styled to its end.
QsciScintilla& PeerView()
{
    if (!g_peer) {
        g_peer = std::make_unique<ScintillaPeer>(true);
        ColourScintillaAsCpp(g_peer->Widget(), PeerKeywords::Project);
        LoadAndColour(g_peer->Widget(), SourceWithTheWord());
        ProcessEventsUntilPainted(g_peer->Widget());
    }
    return g_peer->Widget();
}

// Replace all as an editor built on the component runs it: in one undo action, the next
// match searched for in the target from the last replacement to the end, ignoring case as
// ours does, and replaced there. With StyleAsItGoes the component styles the text as it
// goes, from where its styling stopped (the line of the replacement) to the replacement's
// end, and at the end from there to the end of the text, so that the whole text is styled,
// as ours is coloured; the times of that styling are added to Times, with the bytes styled
// at the end. Without, the styling is left to the component, which styles what it paints.
struct PeerReplaceTimes {
    std::chrono::duration<double, std::milli> StyledAsItWent{};
    std::chrono::duration<double, std::milli> StyledAtTheEnd{};
    long TailBytes = 0;
};

void PeerReplaceAll(QsciScintilla& w, bool styleAsItGoes, PeerReplaceTimes& times)
{
    using Base = QsciScintillaBase;
    const std::string_view word = Word;
    const std::string_view replacement = Replacement;
    // The lexer restarts at the start of a line: from that of the first unstyled character.
    const auto styleTo = [&w](long end) {
        const auto start = std::chrono::steady_clock::now();
        const auto styled = static_cast<unsigned long>(w.SendScintilla(Base::SCI_GETENDSTYLED));
        const auto line = static_cast<unsigned long>(w.SendScintilla(Base::SCI_LINEFROMPOSITION, styled));
        const auto from = static_cast<unsigned long>(w.SendScintilla(Base::SCI_POSITIONFROMLINE, line));
        w.SendScintilla(Base::SCI_COLOURISE, from, end);
        return std::chrono::steady_clock::now() - start;
    };
    w.SendScintilla(Base::SCI_SETSEARCHFLAGS, 0UL);
    w.SendScintilla(Base::SCI_BEGINUNDOACTION);
    long start = 0;
    for (;;) {
        w.SendScintilla(Base::SCI_SETTARGETRANGE, static_cast<unsigned long>(start), ScintillaLength(w));
        if (w.SendScintilla(Base::SCI_SEARCHINTARGET, static_cast<uintptr_t>(word.size()), word.data()) < 0)
            break;
        w.SendScintilla(Base::SCI_REPLACETARGET, static_cast<uintptr_t>(replacement.size()), replacement.data());
        start = w.SendScintilla(Base::SCI_GETTARGETEND);
        if (styleAsItGoes)
            times.StyledAsItWent += styleTo(start);
    }
    if (styleAsItGoes) {
        times.TailBytes = ScintillaLength(w) - start;
        times.StyledAtTheEnd += styleTo(-1);
    }
    w.SendScintilla(Base::SCI_ENDUNDOACTION);
}

// The style of every 97th character.
std::vector<long> SampledStyles(const QsciScintilla& w)
{
    std::vector<long> styles;
    for (long position = 0; position < ScintillaLength(w); position += 97)
        styles.push_back(w.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    return styles;
}

// The text styled to its end again, as the peer's rows find it.
void StyleAll(QsciScintilla& w)
{
    w.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
    QApplication::processEvents();
}

// The peer's Replace all of the same 50,000 matches, from the top with the view at the top,
// timed as BM_ReplaceAllOf50000Matches times ours: the replacements (and with
// StyleAsItGoes their styling), and the event loop until the component painted; taken back
// by one undo outside the timing.
void PeerReplaceAllOf50000Matches(benchmark::State& state, bool styleAsItGoes)
{
    QsciScintilla& w = PeerView();
    const long length = ScintillaLength(w);
    const long grown = length + Matches * static_cast<long>(std::string(Replacement).size() - std::string(Word).size());
    PeerReplaceTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        w.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
        w.setFirstVisibleLine(0);
        QApplication::processEvents();
        state.ResumeTiming();
        PeerReplaceAll(w, styleAsItGoes, times);
        const bool painted = ProcessEventsUntilPainted(w);
        state.PauseTiming();
        std::string wrong = !painted ? "the component was never painted"
                            : styleAsItGoes ? WhatTheColouringMisses(w, grown)
                            : ScintillaLength(w) != grown ? "the replacements did not give the text they should" : "";
        w.SendScintilla(QsciScintillaBase::SCI_UNDO);
        StyleAll(w);
        state.ResumeTiming();
        if (wrong.empty() && ScintillaLength(w) != length)
            wrong = "the undo did not take the replacements back";
        if (!wrong.empty()) {
            state.SkipWithError(wrong.c_str());
            break;
        }
    }
    if (styleAsItGoes) {
        const auto iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["styled_as_it_went_ms"] = times.StyledAsItWent.count() / iterations;
        state.counters["styled_at_the_end_ms"] = times.StyledAtTheEnd.count() / iterations;
        state.counters["tail_MB"] = static_cast<double>(times.TailBytes) / 1e6;
        // Once more, outside the timing: the styles are those of styling the new text afresh.
        PeerReplaceAll(w, true, times);
        const std::vector<long> styled = SampledStyles(w);
        StyleAll(w);
        if (SampledStyles(w) != styled)
            state.SkipWithError("the styles after the replacements differ from styling the text afresh");
        w.SendScintilla(QsciScintillaBase::SCI_UNDO);
        StyleAll(w);
    }
    state.counters["matches"] = Matches;
    state.counters["text_MB"] = static_cast<double>(length) / 1e6;
}

// Styled as it goes: the whole text styled at the end, as ours is coloured.
void BM_ReplaceAllOf50000MatchesScintillaPeer(benchmark::State& state)
{
    PeerReplaceAllOf50000Matches(state, true);
}

// The replacements alone, the component styling only the view it paints: the text below it
// is styled when it is shown, so this one does less than ours.
void BM_ReplaceAllOf50000MatchesScintillaPeerStylingWhatItPaints(benchmark::State& state)
{
    PeerReplaceAllOf50000Matches(state, false);
}
#endif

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
#ifdef HAVE_QSCINTILLA
BENCHMARK(BM_ReplaceAllOf50000MatchesScintillaPeer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAllOf50000MatchesScintillaPeerStylingWhatItPaints)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(BM_SearchIgnoringCaseFindsNothing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCaseSensitiveFindsNothing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunViewBenchmarks(argc, argv, [] {
        g_edit = nullptr;
        g_view.reset();
#ifdef HAVE_QSCINTILLA
        g_peer.reset();
#endif
    });
}
