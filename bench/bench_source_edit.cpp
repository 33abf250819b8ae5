// Speed and memory of the colouring control on a C-like source of about 10 MB in 200,000
// lines, with no window: the load that colours the whole text (also at 1 and 50 MB, and
// with an empty keyword list), the same load with the colouring off, a rescan of the whole
// text, a keystroke and its re-colouring (also at 1 and 50 MB), and the peak memory of a
// fresh process after the coloured load (also at 1 and 50 MB) with the bytes each syntax
// range costs.
// Beside them, where it was found, the Scintilla component for Qt doing the same: its load
// coloured by its C++ lexer, and its peak in a fresh process.
// The figures the control aims at are printed beside them as target_* counters.

#include "bench/CLikeColouring.h"
#include "bench/CLikeSource.h"
#include "bench/ColouredPeer.h"
#include "bench/FreshProcess.h"
#include "bench/MemoEdits.h"
#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"
#include "platform/core/Files.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A source of so many lines, written once to a temporary file and removed at exit.
class SourceFile {
public:
    explicit SourceFile(int lines = CLikeSource::LinesOf10MB)
    {
        char pattern[] = "/tmp/bench_source_edit_XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0)
            std::abort();
        ::close(fd);
        m_path = pattern;
        const std::string text = CLikeSource::Make(lines);
        m_size = text.size();
        WriteFileAtomic(m_path, text);
    }
    ~SourceFile() { ::unlink(m_path.c_str()); }

    const std::string& Path() const { return m_path; }
    std::size_t Size() const { return m_size; }

private:
    std::string m_path;
    std::size_t m_size = 0;
};

const SourceFile& TheFile()
{
    static const SourceFile file;
    return file;
}

// The source of 1, 10 or 50 MB; the 10 MB one is TheFile.
const SourceFile& FileOfLines(int lines)
{
    if (lines == CLikeSource::LinesOf10MB)
        return TheFile();
    static std::map<int, std::unique_ptr<SourceFile>> files;
    std::unique_ptr<SourceFile>& file = files[lines];
    if (!file)
        file = std::make_unique<SourceFile>(lines);
    return *file;
}

// Counters of the ranges the parse made; a label when it made none, so that a figure of a
// parse that coloured nothing is not taken for a real one.
void ReportRanges(benchmark::State& state, const TSourceEdit& edit)
{
    const long ranges = CountRanges(edit);
    state.counters["ranges"] = static_cast<double>(ranges);
    state.counters["ranges_per_line"] = static_cast<double>(ranges) / edit.LineCount();
    if (ranges == 0 && edit.SyntaxColoring()->Enabled())
        state.SetLabel("no syntax ranges made: nothing was coloured");
}

std::unique_ptr<TSourceEdit> ColouredEdit(bool enabled, bool keywords = true)
{
    auto edit = std::make_unique<TSourceEdit>();
    ColourAsC(*edit, enabled, keywords);
    return edit;
}

// The file opened in an edit whose colouring is set: the load parses the whole text. One
// load before the timing, so that every timed one finds the heap as a load left it: the
// first load of a process also pays for the pages the heap maps (load_ms of
// BM_PeakMemoryColouredLoad shows that one).
void Load(benchmark::State& state, bool enabled, const SourceFile& file = TheFile(), bool keywords = true)
{
    std::unique_ptr<TSourceEdit> edit = ColouredEdit(enabled, keywords);
    edit->Lines()->LoadFromFile(file.Path());
    for (auto _ : state) {
        state.PauseTiming();
        edit.reset();
        edit = ColouredEdit(enabled, keywords);
        state.ResumeTiming();
        edit->Lines()->LoadFromFile(file.Path());
        benchmark::DoNotOptimize(edit->FirstRange());
    }
    ReportRanges(state, *edit);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.Size()));
    state.counters["file_MB"] = static_cast<double>(file.Size()) / 1e6;
}

void BM_ColouredLoad(benchmark::State& state)
{
    Load(state, true);
    state.counters["target_ms"] = 500;
}
BENCHMARK(BM_ColouredLoad)->Unit(benchmark::kMillisecond);

// The coloured load of the sources of 1, 10 and 50 MB: the time should grow with the size
// and no faster.
void BM_ColouredLoadAtSize(benchmark::State& state)
{
    Load(state, true, FileOfLines(static_cast<int>(state.range(0))));
    state.counters["ns_per_range"] = benchmark::Counter(
        state.counters["ranges"] * static_cast<double>(state.iterations()) / 1e9,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ColouredLoadAtSize)
    ->Arg(CLikeSource::LinesOf1MB)
    ->Arg(CLikeSource::LinesOf10MB)
    ->Arg(CLikeSource::LinesOf50MB)
    ->Unit(benchmark::kMillisecond);

// The coloured load of the 10 MB source with its list of 300 keywords (BM_ColouredLoad) and
// with an empty list: what looking up every word in the list costs is the difference.
void BM_ColouredLoadWithoutKeywords(benchmark::State& state)
{
    Load(state, true, TheFile(), false);
}
BENCHMARK(BM_ColouredLoadWithoutKeywords)->Unit(benchmark::kMillisecond);

// The same load with the colouring off: what the colouring adds is the difference.
void BM_UncolouredLoad(benchmark::State& state)
{
    Load(state, false);
}
BENCHMARK(BM_UncolouredLoad)->Unit(benchmark::kMillisecond);

// Every syntax range freed and the whole loaded text parsed again, as after any change of
// the colouring settings.
void BM_RescanAll(benchmark::State& state)
{
    const auto edit = ColouredEdit(true);
    edit->Lines()->LoadFromFile(TheFile().Path());
    edit->ClearUndo();
    for (auto _ : state)
        edit->RescanAll();
    ReportRanges(state, *edit);
}
BENCHMARK(BM_RescanAll)->Unit(benchmark::kMillisecond);

#ifdef HAVE_QSCINTILLA
// The peer's coloured load: the file read and set in a component that is never shown,
// coloured by its C++ lexer with Keywords, and styled to its end, as our load colours the
// whole text. The component is made and set up outside the timing, as our edit is, and
// one load goes before the timing, as in Load.
void PeerLoad(benchmark::State& state, PeerKeywords keywords, const SourceFile& file = TheFile())
{
    EnsurePeerApplication();
    auto peer = std::make_unique<UnshownScintilla>(true, keywords);
    LoadAndColour(peer->Widget(), ReadFileBytes(file.Path()));
    for (auto _ : state) {
        state.PauseTiming();
        peer.reset();
        peer = std::make_unique<UnshownScintilla>(true, keywords);
        state.ResumeTiming();
        LoadAndColour(peer->Widget(), ReadFileBytes(file.Path()));
    }
    const std::string missing = WhatTheColouringMisses(peer->Widget(), static_cast<long>(file.Size()));
    if (!missing.empty())
        state.SkipWithError(missing.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.Size()));
    state.counters["file_MB"] = static_cast<double>(file.Size()) / 1e6;
}

// The 10 MB source with the keyword set the lexer comes with.
void BM_ColouredLoadScintillaPeer(benchmark::State& state)
{
    PeerLoad(state, PeerKeywords::Own);
}
BENCHMARK(BM_ColouredLoadScintillaPeer)->Unit(benchmark::kMillisecond);

// The sources of 1, 10 and 50 MB, the same keyword set.
void BM_ColouredLoadAtSizeScintillaPeer(benchmark::State& state)
{
    PeerLoad(state, PeerKeywords::Own, FileOfLines(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ColouredLoadAtSizeScintillaPeer)
    ->Arg(CLikeSource::LinesOf1MB)
    ->Arg(CLikeSource::LinesOf10MB)
    ->Arg(CLikeSource::LinesOf50MB)
    ->Unit(benchmark::kMillisecond);

// The same with the 300 keywords our colouring is given (BM_ColouredLoad,
// BM_ColouredLoadAtSize) as the lexer's keyword set.
void BM_ColouredLoadWithProjectKeywordsScintillaPeer(benchmark::State& state)
{
    PeerLoad(state, PeerKeywords::Project, FileOfLines(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ColouredLoadWithProjectKeywordsScintillaPeer)
    ->Arg(CLikeSource::LinesOf1MB)
    ->Arg(CLikeSource::LinesOf10MB)
    ->Arg(CLikeSource::LinesOf50MB)
    ->Unit(benchmark::kMillisecond);

// The 10 MB source with an empty keyword set, as BM_ColouredLoadWithoutKeywords.
void BM_ColouredLoadWithoutKeywordsScintillaPeer(benchmark::State& state)
{
    PeerLoad(state, PeerKeywords::None);
}
BENCHMARK(BM_ColouredLoadWithoutKeywordsScintillaPeer)->Unit(benchmark::kMillisecond);
#endif

// One key typed in the first word of a line of code in the middle, then taken back, in
// turn, in sources of 1, 10 and 50 MB with no window: the edit and its re-colouring alone,
// which should cost nearly the same at every size. One key is typed and taken back before
// the timing, so that the first edit's move of the text's gap is not timed.
void BM_KeystrokeNoView(benchmark::State& state)
{
    const auto edit = ColouredEdit(true);
    edit->SetText(CLikeSource::Make(static_cast<int>(state.range(0))));
    edit->ClearUndo();
    const int line = CodeLineInTheMiddle(*edit);
    const int column = FirstNonBlankColumn(*edit, line) + 1;
    edit->Selection()->SetCaret(edit->PointToOffset(MakePoint(line, column)));
    edit->Selection()->SetText("x");
    Replace(*edit, edit->Selection()->CaretOffset() - 1, edit->Selection()->CaretOffset() - 1, "");
    bool typed = false;
    for (auto _ : state)
        TypeOrTakeBack(*edit, typed);
    state.SetItemsProcessed(state.iterations());
    ReportRanges(state, *edit);
    state.counters["text_MB"] = static_cast<double>(edit->TextLength()) / 1e6;
}
BENCHMARK(BM_KeystrokeNoView)
    ->Arg(CLikeSource::LinesOf1MB)
    ->Arg(CLikeSource::LinesOf10MB)
    ->Arg(CLikeSource::LinesOf50MB)
    ->Unit(benchmark::kMicrosecond);

constexpr const char* ChildFileVariable = "BENCH_SOURCE_EDIT_LOAD_FILE";
constexpr const char* ChildOutVariable = "BENCH_SOURCE_EDIT_LOAD_OUT";
constexpr const char* ChildColouredVariable = "BENCH_SOURCE_EDIT_COLOURED";

// Runs only in a process that BM_PeakMemoryColouredLoad starts: loads the file named in the
// environment into an edit coloured or not, and writes the resident size before the load,
// the peak after it (KiB), the number of syntax ranges and the time of the load (ms).
void LoadOnlyChild(benchmark::State& state)
{
    for (auto _ : state) {
        const bool coloured = std::string(std::getenv(ChildColouredVariable)) == "1";
        auto edit = ColouredEdit(coloured);
        const long before = StatusKiB("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        edit->Lines()->LoadFromFile(std::getenv(ChildFileVariable));
        const std::chrono::duration<double, std::milli> load =
            std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(edit->FirstRange());
        std::ofstream out(std::getenv(ChildOutVariable));
        out << before << ' ' << StatusKiB("VmHWM") << ' ' << CountRanges(*edit) << ' '
            << load.count() << '\n';
    }
}

#ifdef HAVE_QSCINTILLA
// The same for the peer, in a process that BM_PeakMemoryColouredLoadAtSizeScintillaPeer
// starts: its coloured load as PeerLoad times it, or its load with no lexer. The resident
// size before is that of the process with its Qt application and the component made;
// "-1" when the component did not hold the whole text, coloured if it should be.
void ScintillaLoadOnlyChild(benchmark::State& state)
{
    for (auto _ : state) {
        const bool coloured = std::string(std::getenv(ChildColouredVariable)) == "1";
        EnsurePeerApplication();
        UnshownScintilla peer(coloured, PeerKeywords::Own);
        const long before = StatusKiB("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        LoadAndColour(peer.Widget(), ReadFileBytes(std::getenv(ChildFileVariable)));
        const std::chrono::duration<double, std::milli> load =
            std::chrono::steady_clock::now() - start;
        const long peak = StatusKiB("VmHWM");
        const auto size = static_cast<long>(std::filesystem::file_size(std::getenv(ChildFileVariable)));
        const bool complete = coloured ? WhatTheColouringMisses(peer.Widget(), size).empty()
                                       : ScintillaLength(peer.Widget()) == size;
        std::ofstream out(std::getenv(ChildOutVariable));
        if (complete)
            out << before << ' ' << peak << " 0 " << load.count() << '\n';
        else
            out << "-1\n";
    }
}
#endif

// Registered only in that process, so that a normal run does not list them.
const bool ChildRegistered = [] {
    if (std::getenv(ChildFileVariable) && std::getenv(ChildOutVariable) &&
        std::getenv(ChildColouredVariable)) {
        benchmark::RegisterBenchmark("LoadOnlyChild", LoadOnlyChild)->Iterations(1);
#ifdef HAVE_QSCINTILLA
        benchmark::RegisterBenchmark("ScintillaLoadOnlyChild", ScintillaLoadOnlyChild)->Iterations(1);
#endif
    }
    return true;
}();

struct ChildFigures {
    long BeforeKiB = 0;
    long PeakKiB = 0;
    long Ranges = 0;
    double LoadMs = 0;
};

// Starts this program again to load the file, coloured or not, in the benchmark Child;
// false when it could not run or reported nothing.
bool RunLoadingProcess(bool coloured, ChildFigures& figures, const SourceFile& source = TheFile(),
                       const std::string& child = "LoadOnlyChild")
{
    const std::string file = source.Path();
    const std::string out = file + ".peak";
    if (!RunThisProgramAgain(child, {std::string(ChildFileVariable) + "=" + file,
                                               std::string(ChildOutVariable) + "=" + out,
                                               std::string(ChildColouredVariable) + (coloured ? "=1" : "=0")}))
        return false;
    std::ifstream in(out);
    const bool read = static_cast<bool>(
        in >> figures.BeforeKiB >> figures.PeakKiB >> figures.Ranges >> figures.LoadMs);
    ::unlink(out.c_str());
    return read;
}

// The peaks of a coloured and an uncoloured load, and what each syntax range cost between them.
void ReportPeakFigures(benchmark::State& state, const ChildFigures& coloured, const ChildFigures& plain)
{
    state.counters["peak_MiB"] = static_cast<double>(coloured.PeakKiB) / 1024;
    state.counters["peak_uncoloured_MiB"] = static_cast<double>(plain.PeakKiB) / 1024;
    state.counters["ranges"] = static_cast<double>(coloured.Ranges);
    state.counters["load_ms"] = coloured.LoadMs;
    if (coloured.Ranges > 0) {
        const double bytes = static_cast<double>(coloured.PeakKiB - plain.PeakKiB) * 1024;
        state.counters["bytes_per_range"] = bytes / static_cast<double>(coloured.Ranges);
    } else {
        state.SetLabel("no syntax ranges made: no bytes per range");
    }
}

// The peak resident memory of a fresh process of this program after it loaded the 10 MB
// source into a coloured edit, and of one whose colouring is off; the difference over the
// number of syntax ranges is what one range costs. Measured in those processes, since the
// peak of this one holds every benchmark before it. The time is that of both processes;
// load_ms is the coloured load in the fresh process, whose heap has never held ranges.
void BM_PeakMemoryColouredLoad(benchmark::State& state)
{
    ChildFigures coloured;
    ChildFigures plain;
    for (auto _ : state) {
        if (!RunLoadingProcess(true, coloured) || !RunLoadingProcess(false, plain)) {
            state.SkipWithError("a loading process did not report");
            return;
        }
    }
    state.counters["rss_before_MiB"] = static_cast<double>(coloured.BeforeKiB) / 1024;
    ReportPeakFigures(state, coloured, plain);
    state.counters["target_MiB"] = 150;
}
BENCHMARK(BM_PeakMemoryColouredLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same at 1, 10 and 50 MB: the peak of a fresh process after the coloured load, beside
// that of the load with the colouring off.
void BM_PeakMemoryColouredLoadAtSize(benchmark::State& state)
{
    const SourceFile& file = FileOfLines(static_cast<int>(state.range(0)));
    ChildFigures coloured;
    ChildFigures plain;
    for (auto _ : state) {
        if (!RunLoadingProcess(true, coloured, file) || !RunLoadingProcess(false, plain, file)) {
            state.SkipWithError("a loading process did not report");
            return;
        }
    }
    state.counters["file_MB"] = static_cast<double>(file.Size()) / 1e6;
    ReportPeakFigures(state, coloured, plain);
}
BENCHMARK(BM_PeakMemoryColouredLoadAtSize)
    ->Arg(CLikeSource::LinesOf1MB)
    ->Arg(CLikeSource::LinesOf10MB)
    ->Arg(CLikeSource::LinesOf50MB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

#ifdef HAVE_QSCINTILLA
// The peak resident memory of a fresh process of this program after the peer's coloured
// load of the source of 1, 10 and 50 MB (PeerLoad's work, the lexer's own keywords),
// beside that of its load with no lexer; measured as BM_PeakMemoryColouredLoadAtSize
// measures ours. Its process holds a Qt application, which ours does not: rss_before_MiB
// is the process with it and the component made, before the load.
void BM_PeakMemoryColouredLoadAtSizeScintillaPeer(benchmark::State& state)
{
    const SourceFile& file = FileOfLines(static_cast<int>(state.range(0)));
    ChildFigures coloured;
    ChildFigures plain;
    for (auto _ : state) {
        if (!RunLoadingProcess(true, coloured, file, "ScintillaLoadOnlyChild") ||
            !RunLoadingProcess(false, plain, file, "ScintillaLoadOnlyChild")) {
            state.SkipWithError("a loading process did not report, or did not hold the whole text coloured");
            return;
        }
    }
    state.counters["file_MB"] = static_cast<double>(file.Size()) / 1e6;
    state.counters["rss_before_MiB"] = static_cast<double>(coloured.BeforeKiB) / 1024;
    state.counters["peak_MiB"] = static_cast<double>(coloured.PeakKiB) / 1024;
    state.counters["peak_uncoloured_MiB"] = static_cast<double>(plain.PeakKiB) / 1024;
    state.counters["load_ms"] = coloured.LoadMs;
}
BENCHMARK(BM_PeakMemoryColouredLoadAtSizeScintillaPeer)
    ->Arg(CLikeSource::LinesOf1MB)
    ->Arg(CLikeSource::LinesOf10MB)
    ->Arg(CLikeSource::LinesOf50MB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
#endif

} // namespace
