// Speed of opening a document in plovrant's shown main window (offscreen platform): a 10 MB
// C-like ".cpp" file, in a temporary program folder whose reservedword.txt holds a section
// ".cpp" of 300 keywords and the shipped lists of the other extensions; and a page of
// 100 MB in one line, ".htm", coloured with the shipped list. Timed from the call of OpenDocument until the status bar says
// "加载完毕!" (both pages loaded, the line numbers filled, the coloured page tokenized with
// the keywords), and the close of that unmodified document until its window is gone.
// Then the steps of an open one by one, on a document window that is never shown: the file
// read, the window's whole load, the plain page, the coloured page's text, the keywords,
// the tokenizing with and without them; and the peak memory of a fresh process of this
// program after one open.
// Beside them, where it was found, the Scintilla component for Qt opening the same files in
// a shown window: its time and its peak.
// The figures aimed at are printed beside them as target_* counters.

#include "app/CHILDWIN.h"
#include "app/MAIN.h"
#include "bench/CLikeColouring.h"
#include "bench/CLikeSource.h"
#include "bench/ColouredPeer.h"
#include "bench/FreshProcess.h"
#include "bench/ShowForBenchmark.h"
#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"
#include "platform/core/Files.h"
#include "platform/core/FromUtf8.h"
#include "platform/core/ProgramDir.h"
#include "platform/widgets/MessageBox.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// The program folder with its two lists and the document, made once and removed at exit.
class ProgramFolder {
public:
    ProgramFolder()
    {
        char pattern[] = "/tmp/bench_open_document_XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        m_dir = pattern;
        std::string keywords = "[.cpp]\r\ncount=" + std::to_string(CLikeSource::Keywords().size()) + "\r\n";
        for (std::size_t i = 0; i < CLikeSource::Keywords().size(); ++i)
            keywords += std::to_string(i) + "=" + CLikeSource::Keywords()[i] + "\r\n";
        keywords += ShippedListsBut(".cpp");
        WriteFileAtomic(m_dir + "/reservedword.txt", keywords);
        WriteFileAtomic(m_dir + "/extention.txt",
                        "[real]\r\ncount=3\r\n0=.cpp\r\n1=.txt\r\n2=.htm\r\n"
                        "[disp]\r\n0=C++|*\r\n1=Text|*\r\n2=Page|*\r\n");
        m_text = CLikeSource::Make(CLikeSource::LinesOf10MB);
        WriteFileAtomic(Document(), m_text);
    }
    ~ProgramFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    const std::string& Dir() const { return m_dir; }
    std::string Document() const { return m_dir + "/document.cpp"; }
    const std::string& Text() const { return m_text; }

    // A page of about Megabytes MB in one line, written on first use.
    std::string OneLinePage(int megabytes = 100)
    {
        const std::string path = m_dir + "/page" + std::to_string(megabytes) + ".htm";
        if (m_pageBytes.count(megabytes) == 0) {
            const std::string page = MakeOneLinePage(static_cast<std::size_t>(megabytes) * 1'000'000);
            m_pageBytes[megabytes] = page.size();
            WriteFileAtomic(path, page);
        }
        return path;
    }
    std::size_t OneLinePageBytes(int megabytes = 100) const { return m_pageBytes.at(megabytes); }

private:
    // The sections of the shipped reservedword.txt but that of Ext.
    static std::string ShippedListsBut(const std::string& ext)
    {
        std::ifstream in(BENCH_SHIPPED_DATA_DIR "/reservedword.txt", std::ios::binary);
        std::string lists;
        std::string line;
        bool kept = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line.front() == '[')
                kept = line.rfind("[" + ext + "]", 0) != 0;
            if (kept)
                lists += line + "\n";
        }
        return lists;
    }

    // A page with no line break, as a minified one is: nested tags with attributes, words
    // and numbers between them, entities, an inline script now and then.
    static std::string MakeOneLinePage(std::size_t bytes)
    {
        static constexpr const char* tags[] = {"div", "span", "a", "p", "li", "td", "b", "em"};
        static constexpr const char* words[] = {"alpha", "beta", "gamma", "delta", "item",
            "value", "Table", "Header", "content", "footer", "nav", "main"};
        std::string page = "<!DOCTYPE html><html><head><title>page</title></head><body>";
        page.reserve(bytes + 256);
        unsigned state = 7;
        const auto next = [&state](unsigned bound) {
            state = state * 1664525u + 1013904223u;
            return (state >> 8) % bound;
        };
        while (page.size() < bytes) {
            const char* tag = tags[next(8)];
            page += "<";
            page += tag;
            page += " class=\"c" + std::to_string(next(500)) + "\" id=\"n" + std::to_string(next(100000)) + "\">";
            for (unsigned w = next(6) + 1; w > 0; --w) {
                page += words[next(12)];
                page += next(4) == 0 ? "&nbsp;" : " ";
                if (next(5) == 0)
                    page += std::to_string(next(10000)) + "." + std::to_string(next(100));
            }
            if (next(40) == 0)
                page += "<script>var x=f(" + std::to_string(next(99)) + ",[1,2,3]);</script>";
            page += "</";
            page += tag;
            page += ">";
        }
        page += "</body></html>";
        return page;
    }

    std::string m_dir;
    std::string m_text;
    std::map<int, std::size_t> m_pageBytes;
};

std::unique_ptr<ProgramFolder> g_folder;
std::unique_ptr<TMainForm> g_form;
int g_questions = 0;

const std::string& LoadedText()
{
    static const std::string text = CodePage::FromUtf8("加载完毕!");
    return text;
}

// The main window over the program folder, shown and exposed, made on first use.
TMainForm& Form()
{
    if (!g_form) {
        g_form = std::make_unique<TMainForm>();
        ShowForBenchmark(*g_form, 1200, 900);
        QApplication::processEvents();
    }
    return *g_form;
}

// What a finished open holds; empty when all is there, else what is missing.
std::string WhatIsMissing(TMainForm& form)
{
    if (form.StatusText() != LoadedText())
        return "the status bar does not say the load is complete";
    TMDIChild* child = form.MDIChildCount() == 1 ? form.MDIChildren(0) : nullptr;
    if (!child)
        return "no document window opened";
    const int size = static_cast<int>(g_folder->Text().size());
    if (child->Memo1->TextLength() != size || child->Memohun->TextLength() != size)
        return "a page does not hold the whole file";
    // One number per line, the empty one after the last break not counted.
    if (child->memohang.Count() != CLikeSource::LinesOf10MB)
        return "the line numbers are not filled";
    TWordLists* lists = child->Memohun->SyntaxColoring()->WordLists();
    if (lists->Count() < 1 || lists->GetItem(0)->Words()->Count() != static_cast<int>(CLikeSource::Keywords().size()))
        return "the coloured page does not hold the keywords";
    if (CountRanges(*child->Memohun) == 0)
        return "the coloured page was not tokenized";
    return {};
}

// Runs the deletions the close left to the event loop until the window is gone; false
// when it is still there after a while.
bool WaitUntilGone(const QPointer<TMDIChild>& child)
{
    for (int i = 0; child && i < 1000; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    return !child;
}

// Closes the active document with the command "关闭当前" and waits until its window is
// gone; what went wrong, or empty.
std::string CloseTheDocument(TMainForm& form)
{
    const QPointer<TMDIChild> child = form.ActiveMDIChild();
    if (!child)
        return "no active document window to close";
    const int questions = g_questions;
    form.FileCloseItemClick(nullptr);
    if (!WaitUntilGone(child))
        return "the document window did not close";
    if (g_questions != questions)
        return "closing asked a question: the open marked the document modified";
    if (form.MDIChildCount() != 0 || !form.lbfile.empty())
        return "the document is still registered";
    return {};
}

// Each iteration opens the file into a main window that holds no document; the close
// after it is not timed. paint_ms is the event loop's first round after the open, which
// brings the new window to the screen.
void BM_OpenDocument(benchmark::State& state)
{
    TMainForm& form = Form();
    const std::string path = g_folder->Document();
    double paintMs = 0;
    for (auto _ : state) {
        form.OpenDocument(path);
        state.PauseTiming();
        const std::string missing = WhatIsMissing(form);
        const auto start = std::chrono::steady_clock::now();
        QApplication::processEvents();
        paintMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const std::string closeError = form.MDIChildCount() > 0 ? CloseTheDocument(form) : "";
        state.ResumeTiming();
        if (!missing.empty() || !closeError.empty()) {
            state.SkipWithError((missing.empty() ? closeError : missing).c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_folder->Text().size()));
    state.counters["paint_ms"] = paintMs / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["target_ms"] = 600;
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a finished open of the one-line page holds; empty when all is there.
std::string WhatTheOpenPageMisses(TMainForm& form, std::size_t bytes)
{
    if (form.StatusText() != LoadedText())
        return "the status bar does not say the load is complete";
    TMDIChild* child = form.MDIChildCount() == 1 ? form.MDIChildren(0) : nullptr;
    if (!child)
        return "no document window opened";
    const auto size = static_cast<int>(bytes);
    if (child->Memo1->TextLength() != size || child->Memohun->TextLength() != size)
        return "a page does not hold the whole file";
    TWordLists* lists = child->Memohun->SyntaxColoring()->WordLists();
    if (lists->Count() < 1 || lists->GetItem(0)->Words()->Count() == 0)
        return "the coloured page does not hold the shipped keywords";
    if (CountRanges(*child->Memohun) == 0)
        return "the coloured page was not tokenized";
    return {};
}

// The page of 100 MB in one line opened with the shipped list of ".htm" until it is loaded,
// coloured and shown, as BM_OpenDocument opens the 10 MB source: its time should be that of
// the 10 MB source per syntax range (ns_per_range beside that of BM_ColouredLoad), and the
// window must not stay frozen meanwhile (longest_freeze_ms: the longest wait of the event
// loop's next round).
void OpenOneLinePage(benchmark::State& state, int megabytes)
{
    TMainForm& form = Form();
    const std::string path = g_folder->OneLinePage(megabytes);
    long ranges = 0;
    double longestFreezeMs = 0;
    for (auto _ : state) {
        // The longest time the event loop did not come round during the open, by a zero
        // timer's rounds.
        auto lastRound = std::chrono::steady_clock::now();
        double longest = 0;
        const auto round = [&] {
            const auto now = std::chrono::steady_clock::now();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(now - lastRound).count());
            lastRound = now;
        };
        QTimer rounds;
        rounds.setInterval(0);
        QObject::connect(&rounds, &QTimer::timeout, round);
        rounds.start();
        form.OpenDocument(path);
        round();
        rounds.stop();
        longestFreezeMs = std::max(longestFreezeMs, longest);
        QApplication::processEvents();
        state.PauseTiming();
        const std::string missing = WhatTheOpenPageMisses(form, g_folder->OneLinePageBytes(megabytes));
        ranges = missing.empty() ? CountRanges(*form.MDIChildren(0)->Memohun) : 0;
        const std::string closeError = form.MDIChildCount() > 0 ? CloseTheDocument(form) : "";
        state.ResumeTiming();
        if (!missing.empty() || !closeError.empty()) {
            state.SkipWithError((missing.empty() ? closeError : missing).c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_folder->OneLinePageBytes(megabytes)));
    state.counters["ranges"] = static_cast<double>(ranges);
    state.counters["ns_per_range"] = benchmark::Counter(
        static_cast<double>(ranges) * static_cast<double>(state.iterations()) / 1e9,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["longest_freeze_ms"] = longestFreezeMs;
}

void BM_OpenOneLinePage(benchmark::State& state)
{
    OpenOneLinePage(state, 100);
}
BENCHMARK(BM_OpenOneLinePage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The same page of 10 and 30 MB (the argument): how the time per range grows with the line.
void BM_OpenOneLinePageOfMB(benchmark::State& state)
{
    OpenOneLinePage(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_OpenOneLinePageOfMB)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef HAVE_QSCINTILLA
// The shown window the peer's documents open in, of the main window's size, made on first
// use.
std::unique_ptr<QWidget> g_peerWindow;

QWidget& PeerWindow()
{
    if (!g_peerWindow) {
        g_peerWindow = std::make_unique<QWidget>();
        ShowForBenchmark(*g_peerWindow, 1200, 900);
        QApplication::processEvents();
    }
    return *g_peerWindow;
}

// The peer's open of a file, as an editor built on it opens one: a component made in the
// shown window and set up as the peers are, Colour's lexer set, the file read into it and
// styled to its end, and the component shown; the event loop paints it after.
std::unique_ptr<QsciScintilla> PeerOpen(const std::string& path, const std::function<void(QsciScintilla&)>& colour)
{
    auto w = std::make_unique<QsciScintilla>(&PeerWindow());
    w->setGeometry(0, 0, 1200, 900);
    w->setFont(PeerFont());
    SetUpScintilla(*w);
    colour(*w);
    LoadAndColour(*w, ReadFileBytes(path));
    w->show();
    return w;
}

// The 10 MB source coloured by the C++ lexer with the 300 keywords that the ".cpp" section
// gives our coloured page.
void ColourTheSource(QsciScintilla& w)
{
    ColourScintillaAsCpp(w, PeerKeywords::Project);
}

// The component freed and its deferred deletions run.
void ClosePeer(std::unique_ptr<QsciScintilla>& w)
{
    w.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The peer's open of the 10 MB source, timed as BM_OpenDocument times ours: the open until
// the whole text is styled and the component shown; paint_ms is the event loop until it
// painted the component, its close is not timed.
void BM_OpenDocumentScintillaPeer(benchmark::State& state)
{
    PeerWindow();
    const std::string path = g_folder->Document();
    const auto size = static_cast<long>(g_folder->Text().size());
    double paintMs = 0;
    for (auto _ : state) {
        std::unique_ptr<QsciScintilla> w = PeerOpen(path, ColourTheSource);
        state.PauseTiming();
        std::string missing = WhatTheColouringMisses(*w, size);
        const auto start = std::chrono::steady_clock::now();
        if (!ProcessEventsUntilPainted(*w) && missing.empty())
            missing = "the component was never painted";
        paintMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ClosePeer(w);
        state.ResumeTiming();
        if (!missing.empty()) {
            state.SkipWithError(missing.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_folder->Text().size()));
    state.counters["paint_ms"] = paintMs / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_OpenDocumentScintillaPeer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer's open of the page of 100 MB in one line with its HTML lexer, timed as
// BM_OpenOneLinePage times ours: until the whole text is styled and painted. styled_ms is
// the open until the component is shown, paint_ms the event loop until it painted.
void BM_OpenOneLinePageScintillaPeer(benchmark::State& state)
{
    PeerWindow();
    const std::string path = g_folder->OneLinePage();
    std::chrono::duration<double, std::milli> styled{};
    std::chrono::duration<double, std::milli> paint{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<QsciScintilla> w = PeerOpen(path, ColourScintillaAsHtml);
        const auto shown = std::chrono::steady_clock::now();
        const bool painted = ProcessEventsUntilPainted(*w);
        styled += shown - start;
        paint += std::chrono::steady_clock::now() - shown;
        state.PauseTiming();
        std::string missing = WhatTheColouringMisses(*w, static_cast<long>(g_folder->OneLinePageBytes()));
        if (!painted && missing.empty())
            missing = "the component was never painted";
        ClosePeer(w);
        state.ResumeTiming();
        if (!missing.empty()) {
            state.SkipWithError(missing.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_folder->OneLinePageBytes()));
    const auto iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["styled_ms"] = styled.count() / iterations;
    state.counters["paint_ms"] = paint.count() / iterations;
}
BENCHMARK(BM_OpenOneLinePageScintillaPeer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

// Each iteration closes the document that an untimed open made, through "关闭当前",
// until its window is destroyed.
void BM_CloseDocument(benchmark::State& state)
{
    TMainForm& form = Form();
    const std::string path = g_folder->Document();
    for (auto _ : state) {
        state.PauseTiming();
        form.OpenDocument(path);
        QApplication::processEvents();
        const std::string missing = WhatIsMissing(form);
        state.ResumeTiming();
        const std::string closeError = form.MDIChildCount() > 0 ? CloseTheDocument(form) : "";
        if (!missing.empty() || !closeError.empty()) {
            state.SkipWithError((missing.empty() ? closeError : missing).c_str());
            break;
        }
    }
}
BENCHMARK(BM_CloseDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

// The steps one by one, on a document window of its own that is never shown, so that
// its pages have the settings of a real one. Each iteration takes a new window, made and
// freed outside the timing.

std::unique_ptr<TMDIChild> NewWindow()
{
    auto child = std::make_unique<TMDIChild>();
    child->edtfilename = g_folder->Document();
    return child;
}

void AddKeywords(TMDIChild& child)
{
    TWordList& list = *child.Memohun->SyntaxColoring()->WordLists()->GetItem(0);
    list.SetCaseSensitive(true);
    for (const std::string& word : CLikeSource::Keywords())
        list.Words()->Add(word);
}

// Runs Step in every iteration on a new window that Prepare has set up, both untimed.
void TimeOnNewWindows(benchmark::State& state, const std::function<void(TMDIChild&)>& prepare,
                      const std::function<void(TMDIChild&)>& step)
{
    long ranges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TMDIChild> child = NewWindow();
        prepare(*child);
        state.ResumeTiming();
        step(*child);
        state.PauseTiming();
        ranges = CountRanges(*child->Memohun);
        child.reset();
        state.ResumeTiming();
    }
    state.counters["ranges"] = static_cast<double>(ranges);
}

void Nothing(TMDIChild&) {}

void HoldColouring(TMDIChild& child)
{
    child.Memohun->SyntaxColoring()->BeginUpdate();
}

void BM_StepReadFile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFileBytes(g_folder->Document()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_folder->Text().size()));
}
BENCHMARK(BM_StepReadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The document window's whole load: both pages, the line numbers and the keywords, the
// colouring held over them and released at the end. What the open adds to it is the
// window, its registrations and the status bar.
void BM_StepLoadFile(benchmark::State& state)
{
    TimeOnNewWindows(state, Nothing, [](TMDIChild& child) { child.LoadFile(g_folder->Document()); });
}
BENCHMARK(BM_StepLoadFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StepPlainPage(benchmark::State& state)
{
    TimeOnNewWindows(state, Nothing, [](TMDIChild& child) { child.Memo1->SetText(g_folder->Text()); });
}
BENCHMARK(BM_StepPlainPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The text of the coloured page, its colouring held: no tokenizing.
void BM_StepColouredPageText(benchmark::State& state)
{
    TimeOnNewWindows(state, HoldColouring, [](TMDIChild& child) { child.Memohun->SetText(g_folder->Text()); });
}
BENCHMARK(BM_StepColouredPageText)->Unit(benchmark::kMillisecond)->UseRealTime();

// The keywords of the extension read from reservedword.txt into the held colouring, each
// shown on the main window's status bar at once, and the line numbers filled.
void BM_StepKeywords(benchmark::State& state)
{
    Form();
    TimeOnNewWindows(
        state,
        [](TMDIChild& child) {
            HoldColouring(child);
            child.Memo1->SetText(g_folder->Text());
            child.Memohun->SetText(g_folder->Text());
        },
        [](TMDIChild& child) { child.LoadKeywords(); });
}
BENCHMARK(BM_StepKeywords)->Unit(benchmark::kMillisecond)->UseRealTime();

// The held colouring released over the loaded coloured page, with the 300 keywords or
// with none: the tokenizing, and what the keywords add to it.
void StepTokenize(benchmark::State& state, bool keywords)
{
    TimeOnNewWindows(
        state,
        [keywords](TMDIChild& child) {
            HoldColouring(child);
            child.Memohun->SetText(g_folder->Text());
            if (keywords)
                AddKeywords(child);
        },
        [](TMDIChild& child) { child.Memohun->SyntaxColoring()->EndUpdate(); });
}

void BM_StepTokenizeWithKeywords(benchmark::State& state)
{
    StepTokenize(state, true);
}
BENCHMARK(BM_StepTokenizeWithKeywords)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StepTokenizeWithoutKeywords(benchmark::State& state)
{
    StepTokenize(state, false);
}
BENCHMARK(BM_StepTokenizeWithoutKeywords)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr const char* ChildOutVariable = "BENCH_OPEN_DOCUMENT_OUT";
// When set, the path of the one-line page that the child opens instead of the source.
constexpr const char* ChildPageVariable = "BENCH_OPEN_DOCUMENT_PAGE";

std::string PageTheChildOpens()
{
    const char* page = std::getenv(ChildPageVariable);
    return page ? page : "";
}

// Runs only in a process that BM_PeakMemoryAfterOpen starts: opens the document once and
// writes the resident size before the open, the peak after it, the resident size after
// its close and after the heap gave back its free memory (KiB), and the time of the open
// (ms); "-1" when the open was not complete.
void OpenOnlyChild(benchmark::State& state)
{
    for (auto _ : state) {
        TMainForm& form = Form();
        const std::string page = PageTheChildOpens();
        const std::string document = page.empty() ? g_folder->Document() : page;
        const long before = StatusKiB("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        form.OpenDocument(document);
        const std::chrono::duration<double, std::milli> open = std::chrono::steady_clock::now() - start;
        QApplication::processEvents();
        const long peak = StatusKiB("VmHWM");
        const bool complete =
            (page.empty() ? WhatIsMissing(form) : WhatTheOpenPageMisses(form, std::filesystem::file_size(page))).empty();
        const bool closed = complete && CloseTheDocument(form).empty();
        std::ofstream out(std::getenv(ChildOutVariable));
        if (complete) {
            const long afterClose = closed ? StatusKiB("VmRSS") : -1;
            // What the heap keeps of the freed document, apart from what is still in use.
            ::malloc_trim(0);
            out << before << ' ' << peak << ' ' << afterClose << ' ' << (closed ? StatusKiB("VmRSS") : -1)
                << ' ' << open.count() << '\n';
        } else {
            out << "-1\n";
        }
    }
}

#ifdef HAVE_QSCINTILLA
// The same for the peer's open (PeerOpen), in a process that BM_PeakMemoryAfterOpenScintillaPeer
// starts; its resident size before is that of the process with its shown window.
void ScintillaOpenOnlyChild(benchmark::State& state)
{
    for (auto _ : state) {
        PeerWindow();
        const std::string page = PageTheChildOpens();
        const long before = StatusKiB("VmRSS");
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<QsciScintilla> w = page.empty() ? PeerOpen(g_folder->Document(), ColourTheSource)
                                                        : PeerOpen(page, ColourScintillaAsHtml);
        const std::chrono::duration<double, std::milli> open = std::chrono::steady_clock::now() - start;
        const bool painted = ProcessEventsUntilPainted(*w);
        const long peak = StatusKiB("VmHWM");
        const auto size = static_cast<long>(page.empty() ? g_folder->Text().size() : std::filesystem::file_size(page));
        const bool complete = painted && WhatTheColouringMisses(*w, size).empty();
        ClosePeer(w);
        std::ofstream out(std::getenv(ChildOutVariable));
        if (complete) {
            const long afterClose = StatusKiB("VmRSS");
            ::malloc_trim(0);
            out << before << ' ' << peak << ' ' << afterClose << ' ' << StatusKiB("VmRSS") << ' ' << open.count() << '\n';
        } else {
            out << "-1\n";
        }
    }
}
#endif

const bool ChildRegistered = [] {
    if (std::getenv(ChildOutVariable)) {
        benchmark::RegisterBenchmark("OpenOnlyChild", OpenOnlyChild)->Iterations(1);
#ifdef HAVE_QSCINTILLA
        benchmark::RegisterBenchmark("ScintillaOpenOnlyChild", ScintillaOpenOnlyChild)->Iterations(1);
#endif
    }
    return true;
}();

// The peak resident memory of a fresh process of this program after one open, and its
// resident size before the open and after the close; after the trim it is what the
// closed document still holds. Measured in that process, since the
// peak of this one holds every benchmark before it.
void PeakMemoryAfterOpen(benchmark::State& state, bool page, const std::string& child = "OpenOnlyChild")
{
    long before = 0;
    long peak = 0;
    long afterClose = 0;
    long afterTrim = 0;
    double openMs = 0;
    for (auto _ : state) {
        const std::string out = g_folder->Dir() + "/peak.out";
        if (!RunThisProgramAgain(child, {std::string(ChildOutVariable) + "=" + out,
                                                   std::string(ChildPageVariable) + "=" + (page ? g_folder->OneLinePage() : ""),
                                                   "QT_QPA_PLATFORM=offscreen"})) {
            state.SkipWithError("the opening process did not start");
            return;
        }
        std::ifstream in(out);
        const bool read = static_cast<bool>(in >> before) && before >= 0 &&
                          static_cast<bool>(in >> peak >> afterClose >> afterTrim >> openMs);
        ::unlink(out.c_str());
        if (!read) {
            state.SkipWithError("the opening process did not open the document");
            return;
        }
    }
    state.counters["rss_before_MiB"] = static_cast<double>(before) / 1024;
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
    state.counters["rss_after_close_MiB"] = static_cast<double>(afterClose) / 1024;
    state.counters["rss_after_trim_MiB"] = static_cast<double>(afterTrim) / 1024;
    state.counters["open_ms"] = openMs;
}

void BM_PeakMemoryAfterOpen(benchmark::State& state)
{
    PeakMemoryAfterOpen(state, false);
}
BENCHMARK(BM_PeakMemoryAfterOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same for the one-line page of 100 MB.
void BM_PeakMemoryAfterOpenOneLinePage(benchmark::State& state)
{
    PeakMemoryAfterOpen(state, true);
}
BENCHMARK(BM_PeakMemoryAfterOpenOneLinePage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

#ifdef HAVE_QSCINTILLA
// The same two for the peer's opens (BM_OpenDocumentScintillaPeer,
// BM_OpenOneLinePageScintillaPeer).
void BM_PeakMemoryAfterOpenScintillaPeer(benchmark::State& state)
{
    PeakMemoryAfterOpen(state, false, "ScintillaOpenOnlyChild");
}
BENCHMARK(BM_PeakMemoryAfterOpenScintillaPeer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PeakMemoryAfterOpenOneLinePageScintillaPeer(benchmark::State& state)
{
    PeakMemoryAfterOpen(state, true, "ScintillaOpenOnlyChild");
}
BENCHMARK(BM_PeakMemoryAfterOpenOneLinePageScintillaPeer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
#endif

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_folder = std::make_unique<ProgramFolder>();
    SetApplicationExeName(g_folder->Dir() + "/plovrant");
    // A question would wait for a user; it is counted and answered No.
    SetMessageBoxHook([](const MessageBoxRequest&) {
        ++g_questions;
        return IDNO;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_form.reset();
#ifdef HAVE_QSCINTILLA
    g_peerWindow.reset();
#endif
    SetMessageBoxHook(nullptr);
    SetApplicationExeName("");
    g_folder.reset();
    return 0;
}
