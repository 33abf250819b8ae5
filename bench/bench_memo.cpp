// Speed of the editing control's model on a large document (about 10 MB in 200,000 lines):
// loading it, a keystroke in the middle, deleting a line, pasting many lines, and undoing a
// long typing session. No window: painting and the caret do nothing, as in the tests.

#include "editor/MemoComponentUnit.h"
#include "platform/core/Files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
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

void Replace(TMemoComponent& memo, int start, int end, const std::string& s)
{
    TMCRange range;
    range.SetMemo(&memo);
    range.SetRStart(start);
    range.SetREnd(end);
    range.SetText(s);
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
    for (auto _ : state) {
        if (typed) {
            const int caret = memo->Selection()->CaretOffset();
            Replace(*memo, caret - 1, caret - 1, "");
        } else {
            memo->Selection()->SetText("x");
        }
        typed = !typed;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeystrokeInTheMiddle)->Unit(benchmark::kMicrosecond);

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

} // namespace
