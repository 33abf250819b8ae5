// Speed of the editing control's model on a large document (about 10 MB in 200,000 lines):
// loading it, a keystroke in the middle (also at 1 and 50 MB), deleting a line, pasting
// many lines, undoing a long typing session, and the peak memory of a process that loads
// the document. No window: painting and the caret do nothing, as in the tests.

#include "bench/FreshProcess.h"
#include "bench/MemoEdits.h"
#include "editor/MemoComponentUnit.h"
#include "platform/core/Files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int DocumentLines = 200000;

// Deterministic text: indented lines of lowercase words, a TAB inside some of them, of 20
// to 78 characters, each followed by Break.
std::string MakeLines(int count, const std::string& lineBreak, unsigned seed)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * (50 + lineBreak.size()));
    unsigned state = seed;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int line = 0; line < count; ++line) {
        const std::size_t start = text.size();
        const std::size_t length = 20 + next() % 59;
        for (unsigned tabs = next() % 4; tabs > 0; --tabs)
            text += '\t';
        while (text.size() - start < length) {
            const unsigned kind = next() % 16;
            if (kind == 0)
                text += '\t';
            else if (kind < 4)
                text += ' ';
            else
                text += static_cast<char>('a' + next() % 26);
        }
        text += lineBreak;
    }
    return text;
}

// The document, written once to a temporary file (with LF or with CR LF breaks) and
// removed at exit.
class Document {
public:
    explicit Document(const std::string& lineBreak)
    {
        char pattern[] = "/tmp/bench_memo_XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0)
            std::abort();
        ::close(fd);
        m_path = pattern;
        m_text = MakeLines(DocumentLines, lineBreak, 17);
        WriteFileAtomic(m_path, m_text);
    }
    ~Document() { ::unlink(m_path.c_str()); }

    const std::string& Path() const { return m_path; }
    std::size_t Size() const { return m_text.size(); }

private:
    std::string m_path;
    std::string m_text;
};

const Document& LfDocument()
{
    static const Document document("\n");
    return document;
}

const Document& CrLfDocument()
{
    static const Document document("\r\n");
    return document;
}

// A memo holding the document, loaded as the document window loads it.
std::unique_ptr<TMemoComponent> LoadedMemo()
{
    auto memo = std::make_unique<TMemoComponent>();
    memo->Lines()->LoadFromFile(CrLfDocument().Path());
    memo->ClearUndo();
    return memo;
}

// A memo holding Lines generated lines with CR LF breaks (about 51 bytes each).
std::unique_ptr<TMemoComponent> MemoOfLines(int lines)
{
    auto memo = std::make_unique<TMemoComponent>();
    memo->SetText(MakeLines(lines, "\r\n", 17));
    memo->ClearUndo();
    return memo;
}

void Load(benchmark::State& state, const Document& document)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto memo = std::make_unique<TMemoComponent>();
        state.ResumeTiming();
        memo->Lines()->LoadFromFile(document.Path());
        benchmark::DoNotOptimize(memo->LineCount());
        state.PauseTiming();
        memo.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.Size()));
    state.counters["file_MB"] = static_cast<double>(document.Size()) / 1e6;
}

void BM_LoadFile(benchmark::State& state)
{
    Load(state, LfDocument());
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

void BM_LoadFileCrLf(benchmark::State& state)
{
    Load(state, CrLfDocument());
}
BENCHMARK(BM_LoadFileCrLf)->Unit(benchmark::kMillisecond);

// One key typed at the caret in the middle, then one Backspace, in turn: each iteration
// is one keystroke and the text keeps its size.
void BM_KeystrokeInTheMiddle(benchmark::State& state)
{
    auto memo = LoadedMemo();
    const int middle = memo->PointToOffset(MakePoint(DocumentLines / 2, 10));
    memo->Selection()->SetCaret(middle);
    bool typed = false;
    for (auto _ : state)
        TypeOrTakeBack(*memo, typed);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeystrokeInTheMiddle)->Unit(benchmark::kMicrosecond);

// The same keystroke in documents of 20,000, 200,000 and 1,000,000 lines (1, 10 and 50 MB):
// it should cost nearly the same in all three. One key is typed and taken back before the
// timing, so that the one-time cost of the first edit after the load (BM_FirstKeystroke)
// is not spread over however many iterations the run happens to choose.
void BM_KeystrokeBySize(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    auto memo = MemoOfLines(lines);
    memo->Selection()->SetCaret(memo->PointToOffset(MakePoint(lines / 2, 10)));
    memo->Selection()->SetText("x");
    Replace(*memo, memo->Selection()->CaretOffset() - 1, memo->Selection()->CaretOffset() - 1, "");
    bool typed = false;
    for (auto _ : state)
        TypeOrTakeBack(*memo, typed);
    state.SetItemsProcessed(state.iterations());
    state.counters["text_MB"] = static_cast<double>(memo->TextLength()) / 1e6;
}
BENCHMARK(BM_KeystrokeBySize)->Arg(20000)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The first key typed in the middle right after the 10 MB document was loaded: the store
// makes room there once (the gap travels from the end of the text to the caret).
void BM_FirstKeystrokeAfterLoad(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto memo = LoadedMemo();
        memo->Selection()->SetCaret(memo->PointToOffset(MakePoint(DocumentLines / 2, 10)));
        state.ResumeTiming();
        memo->Selection()->SetText("x");
        state.PauseTiming();
        memo.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstKeystrokeAfterLoad)->Unit(benchmark::kMicrosecond)->Iterations(10);

// Lines.Delete of the middle line, which is put back outside the timing.
void BM_DeleteLineInTheMiddle(benchmark::State& state)
{
    auto memo = LoadedMemo();
    const int line = DocumentLines / 2;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string saved = memo->Lines()->Strings(line);
        state.ResumeTiming();
        memo->Lines()->Delete(line);
        state.PauseTiming();
        memo->Lines()->Insert(line, saved);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DeleteLineInTheMiddle)->Unit(benchmark::kMicrosecond);

// 10,000 lines pasted at the caret in the middle; removed again outside the timing, with
// the undo lists emptied so that memory does not grow.
void BM_Paste10000LinesInTheMiddle(benchmark::State& state)
{
    auto memo = LoadedMemo();
    const std::string clip = MakeLines(10000, "\r\n", 99);
    const int middle = memo->PointToOffset(MakePoint(DocumentLines / 2, 1));
    for (auto _ : state) {
        state.PauseTiming();
        memo->Selection()->SetCaret(middle);
        state.ResumeTiming();
        memo->Selection()->SetText(clip);
        state.PauseTiming();
        memo->SetAllowUndo(false);
        Replace(*memo, middle, middle + static_cast<int>(clip.size()) - 1, "");
        memo->SetAllowUndo(true);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * clip.size()));
}
BENCHMARK(BM_Paste10000LinesInTheMiddle)->Unit(benchmark::kMillisecond);

// A typing session of 10,000 single keys at scattered places (one record each), then every
// step undone until nothing is left. The time is for the whole undo; items are undo steps.
void BM_UndoLongTypingSession(benchmark::State& state)
{
    constexpr int Keys = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        auto memo = LoadedMemo();
        unsigned place = 12345;
        for (int key = 0; key < Keys; ++key) {
            place = place * 1664525u + 1013904223u;
            const int at = 1 + static_cast<int>((place >> 4) % static_cast<unsigned>(memo->TextLength()));
            memo->Selection()->SetCaret(at);
            memo->Selection()->SetText(std::string(1, static_cast<char>('a' + key % 26)));
        }
        state.ResumeTiming();
        int steps = 0;
        while (memo->CanUndo()) {
            memo->Undo();
            ++steps;
        }
        state.PauseTiming();
        if (steps != Keys)
            state.SkipWithError("the typing session did not come back one key per step");
        memo.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Keys);
}
BENCHMARK(BM_UndoLongTypingSession)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr const char* ChildFileVariable = "BENCH_MEMO_LOAD_FILE";
constexpr const char* ChildOutVariable = "BENCH_MEMO_LOAD_OUT";

// Runs only in the process that BM_PeakMemoryAfterLoad starts: loads the file named in the
// environment and writes the resident size before the load and the peak after it (KiB).
void LoadOnlyChild(benchmark::State& state)
{
    for (auto _ : state) {
        const long before = StatusKiB("VmRSS");
        auto memo = std::make_unique<TMemoComponent>();
        memo->Lines()->LoadFromFile(std::getenv(ChildFileVariable));
        benchmark::DoNotOptimize(memo->LineCount());
        std::ofstream out(std::getenv(ChildOutVariable));
        out << before << ' ' << StatusKiB("VmHWM") << '\n';
    }
}

// Registered only in that process, so that a normal run does not list it.
const bool ChildRegistered = [] {
    if (std::getenv(ChildFileVariable) && std::getenv(ChildOutVariable))
        benchmark::RegisterBenchmark("LoadOnlyChild", LoadOnlyChild)->Iterations(1);
    return true;
}();

// The peak resident memory of a fresh process of this program that loads the 10 MB CR LF
// document and does nothing else; measured in that process, since the peak of this one
// holds every benchmark before it. The time is that of the whole process.
void BM_PeakMemoryAfterLoad(benchmark::State& state)
{
    const std::string file = CrLfDocument().Path();
    const std::string out = file + ".peak";
    long before = 0;
    long peak = 0;
    for (auto _ : state) {
        if (!RunThisProgramAgain("LoadOnlyChild", {std::string(ChildFileVariable) + "=" + file,
                                                   std::string(ChildOutVariable) + "=" + out})) {
            state.SkipWithError("could not start the loading process");
            break;
        }
        std::ifstream in(out);
        if (!(in >> before >> peak)) {
            state.SkipWithError("the loading process reported nothing");
            break;
        }
    }
    ::unlink(out.c_str());
    state.counters["rss_before_MiB"] = static_cast<double>(before) / 1024;
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_PeakMemoryAfterLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
