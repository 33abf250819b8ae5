// Speed of plovrant's batch window (offscreen platform) over a generated corpus, beside
// grep and sed run on the same files in the same run.
//
// The corpus, in a temporary folder: 10,000 files of 200 lines each (about 100 MB; lines
// of 40 to 58 bytes of words and Chinese characters, ending in CR LF), in twelve folders
// two levels deep, the sparse word on one line in 1,000; beside it 100 files of the same
// shape with the dense word on every line.
//
// Measured, each iteration timed by hand (UseManualTime) and its command-line counterpart
// timed in the same iteration, the ratio printed as a counter x_<tool>:
// - the scan of the tree into the list (AddDirectory), beside `find -type f` and the
//   sparse `grep -rnF`;
// - a find of the sparse word until the last hit is in the tree and the final notice has
//   been answered, beside `grep -rnF`;
// - a find with a hit on every line of the 100 dense files, beside `grep -rnF`;
// - a replace of the sparse word on a fresh copy of the tree, beside `grep -rlF` feeding
//   `sed -i` the files that hold it (on a fresh copy of its own); the two copies are
//   compared byte for byte afterwards;
// - what the replace cannot go below: the files that hold the word read and written back
//   through WriteFileAtomic, which flushes each to the disk (sed -i flushes nothing).
// The window runs with its options as they start (区别大小写 not ticked); the corpus holds
// no capital letters, so it finds and replaces what grep -F and sed do.

#include "app/MAIN.h"
#include "app/Unitfindtree.h"
#include "bench/ShowForBenchmark.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/FromUtf8.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/QtCodePage.h"
#include "platform/widgets/CheckListBox.h"
#include "platform/widgets/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int TreeFiles = 10000;
constexpr int DenseFiles = 100;
constexpr int LinesPerFile = 200;
constexpr int SparseEvery = 1000;  // lines per sparse hit, on average
constexpr char SparseWord[] = "zq7needle";
constexpr char SparseReplacement[] = "zq7thread2";
constexpr char DenseWord[] = "dx5every";

// The folders of the tree, relative to it: four, each with two below it.
const std::vector<std::string>& Folders()
{
    static const std::vector<std::string> folders = {
        "site", "site/pages", "site/scripts", "src", "src/core", "src/ui",
        "docs", "docs/en", "docs/zh", "conf", "conf/old", "conf/new"};
    return folders;
}

// A line of words (lower-case letters) and GB2312 characters, whose bytes are never
// ASCII, so no trail byte can make a word match; Word, when given, stands among them.
class LineMaker {
public:
    std::string Next(const char* word)
    {
        const std::size_t length = 40 + Random() % 19;
        const std::size_t wordAt = word ? Random() % (length - 10) : std::string::npos;
        std::string line;
        while (line.size() < length) {
            if (line.size() >= wordAt && word) {
                line += word;
                word = nullptr;
            } else if (Random() % 8 == 0) {
                line += static_cast<char>(0xB0 + Random() % 0x48);
                line += static_cast<char>(0xA1 + Random() % 0x5E);
            } else {
                const std::size_t letters = 2 + Random() % 7;
                for (std::size_t i = 0; i < letters; ++i)
                    line += static_cast<char>('a' + Random() % 26);
            }
            line += ' ';
        }
        line.back() = '\r';
        line += '\n';
        return line;
    }
    unsigned Random()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }

private:
    unsigned m_state = 12345;
};

// Fixture data, written plainly: it needs no durability, and 10,000 flushed writes would
// only slow the set-up.
void WritePlain(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    ::close(fd);
}

// The program folder, the tree and the dense folder, made once and removed at exit.
class Corpus {
public:
    Corpus()
    {
        char pattern[] = "/tmp/bench_batch_XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        m_dir = pattern;
        WriteFileAtomic(m_dir + "/extention.txt",
                        "[real]\r\ncount=2\r\n0=.txt\r\n1=.htm\r\n[disp]\r\n0=Text|*\r\n1=Web|*\r\n");
        LineMaker lines;
        for (const std::string& folder : Folders())
            fs::create_directories(Tree() + "/" + folder);
        for (int file = 0; file < TreeFiles; ++file) {
            std::string text;
            bool hit = false;
            for (int line = 0; line < LinesPerFile; ++line) {
                const bool sparse = lines.Random() % SparseEvery == 0;
                text += lines.Next(sparse ? SparseWord : nullptr);
                m_sparseHits += sparse;
                hit = hit || sparse;
            }
            m_bytes += text.size();
            const std::string& folder = Folders()[file % Folders().size()];
            const std::string name = folder + "/f" + std::to_string(file) + ".txt";
            if (hit)
                m_sparseFiles.push_back(name);
            WritePlain(Tree() + "/" + name, text);
        }
        fs::create_directories(Dense());
        for (int file = 0; file < DenseFiles; ++file) {
            std::string text;
            for (int line = 0; line < LinesPerFile; ++line)
                text += lines.Next(DenseWord);
            WritePlain(Dense() + "/d" + std::to_string(file) + ".txt", text);
        }
        ::sync();
    }
    ~Corpus()
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    const std::string& Dir() const { return m_dir; }
    std::string Tree() const { return m_dir + "/tree"; }
    std::string Dense() const { return m_dir + "/dense"; }
    // Where the replaces work: fresh copies of the tree.
    std::string WindowCopy() const { return m_dir + "/replaced_by_window"; }
    std::string SedCopy() const { return m_dir + "/replaced_by_sed"; }
    int SparseHits() const { return m_sparseHits; }
    int SparseFiles() const { return static_cast<int>(m_sparseFiles.size()); }
    // The files of the tree that hold the sparse word, relative to it.
    const std::vector<std::string>& SparseFileNames() const { return m_sparseFiles; }
    std::size_t Bytes() const { return m_bytes; }

    // Target as a fresh copy of the tree, on disk before anything is timed.
    void FreshCopy(const std::string& target) const
    {
        fs::remove_all(target);
        fs::copy(Tree(), target, fs::copy_options::recursive);
        ::sync();
    }

private:
    std::string m_dir;
    int m_sparseHits = 0;
    std::vector<std::string> m_sparseFiles;
    std::size_t m_bytes = 0;
};

std::unique_ptr<Corpus> g_corpus;
std::unique_ptr<TMainForm> g_form;
std::unique_ptr<Tfrmfindtree> g_window;
std::string g_listed;  // the folder whose files the window's list holds
std::vector<std::string> g_notices;
std::vector<std::string> g_errors;

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A shell command of the C locale: its time (ms) and the lines it wrote, read through a
// pipe (grep writing to /dev/null stops at the first match). -1 lines when it failed.
struct CommandRun {
    double ms = 0;
    long lines = -1;
};

CommandRun RunCommand(const std::string& command)
{
    const auto start = std::chrono::steady_clock::now();
    FILE* out = ::popen(("LC_ALL=C " + command).c_str(), "r");
    if (!out)
        return {};
    long lines = 0;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, out)) > 0)
        lines += std::count(buffer, buffer + got, '\n');
    const int status = ::pclose(out);
    CommandRun run;
    run.ms = MsSince(start);
    // grep ends with 1 when nothing matched, which is an answer.
    run.lines = status == 0 || WEXITSTATUS(status) == 1 ? lines : -1;
    return run;
}

// The main window (which loads the extension lists the batch window reads) and one batch
// window, shown and exposed; empty when the batch window lacks its components.
Tfrmfindtree* Window()
{
    if (!g_form) {
        g_form = std::make_unique<TMainForm>();
        g_form->show();
        QApplication::processEvents();
        g_window = std::make_unique<Tfrmfindtree>();
        ShowForBenchmark(*g_window, 626, 466);
        QApplication::processEvents();
    }
    Tfrmfindtree* window = g_window.get();
    const bool built = window->clbfile && window->cb1 && window->cb4 &&
                       window->Button2 && window->Button3 && window->Label6;
    return built ? window : nullptr;
}

// The list holds every file under Folder, all ticked.
void ListFolder(Tfrmfindtree& window, const std::string& folder)
{
    if (g_listed == folder && window.clbfile->Count() > 0)
        return;
    window.N6Click(nullptr);
    window.AddDirectory(folder);
    window.AddedCount = 0;
    window.N2Click(nullptr);
    g_listed = folder;
}

void SetWords(Tfrmfindtree& window, const char* word, const char* replacement)
{
    window.cb1->setEditText(QString::fromUtf8(word));
    window.cb4->setEditText(QString::fromUtf8(replacement));
}

// Clicks Button and gives what went wrong, or empty: an error reached the event loop, or
// the run did not end with Notice.
std::string RunButton(QPushButton* button, const char* notice)
{
    g_notices.clear();
    g_errors.clear();
    button->click();
    if (!g_errors.empty())
        return "the run raised: " + g_errors.front();
    if (g_notices.empty() || g_notices.back() != CodePage::FromUtf8(notice))
        return std::string("the run did not end with ") + notice;
    return {};
}

int NodesLeft(const Tfrmfindtree& window)
{
    return window.Label6->text().toInt();
}

void Skip(benchmark::State& state, const std::string& why)
{
    state.SkipWithError(why.c_str());
}

// Time (ms) of a find of Word over the files of Folder, which must leave Nodes nodes in
// the tree (a file node per file with a hit, and its hits); negative on a fault.
double TimeFind(benchmark::State& state, Tfrmfindtree& window, const char* word, int nodes)
{
    SetWords(window, word, "");
    const auto start = std::chrono::steady_clock::now();
    const std::string fault = RunButton(window.Button2, "查找完毕");
    const double ms = MsSince(start);
    if (!fault.empty()) {
        Skip(state, fault);
        return -1;
    }
    if (NodesLeft(window) != nodes) {
        Skip(state, "the tree holds " + std::to_string(NodesLeft(window)) + " nodes, not " +
                        std::to_string(nodes));
        return -1;
    }
    return ms;
}

// Counter Name_ms of the command and x_Name, the window's time over it.
void Beside(benchmark::State& state, const std::string& name, double windowMs, double commandMs)
{
    state.counters[name + "_ms"] = commandMs;
    state.counters["x_" + name] = commandMs > 0 ? windowMs / commandMs : 0;
}

std::string GrepLines(const std::string& word, const std::string& folder)
{
    return std::string("grep -rnF '") + word + "' '" + folder + "'";
}

void BM_ScanTree(benchmark::State& state)
{
    Tfrmfindtree* window = Window();
    if (!window)
        return Skip(state, "the batch window is not built");
    for (auto _ : state) {
        window->N6Click(nullptr);
        g_listed.clear();
        const auto start = std::chrono::steady_clock::now();
        window->AddDirectory(g_corpus->Tree());
        const double ms = MsSince(start);
        window->AddedCount = 0;
        if (window->clbfile->Count() != TreeFiles)
            return Skip(state, "the list holds " + std::to_string(window->clbfile->Count()) + " files");
        state.SetIterationTime(ms / 1000);
        const CommandRun find = RunCommand("find '" + g_corpus->Tree() + "' -type f");
        const CommandRun grep = RunCommand(GrepLines(SparseWord, g_corpus->Tree()));
        if (find.lines != TreeFiles || grep.lines != g_corpus->SparseHits())
            return Skip(state, "find or grep did not see the corpus");
        Beside(state, "find", ms, find.ms);
        Beside(state, "grep", ms, grep.ms);
    }
    state.counters["files"] = TreeFiles;
}
BENCHMARK(BM_ScanTree)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

void BM_SparseFind(benchmark::State& state)
{
    Tfrmfindtree* window = Window();
    if (!window)
        return Skip(state, "the batch window is not built");
    ListFolder(*window, g_corpus->Tree());
    for (auto _ : state) {
        const double ms = TimeFind(state, *window, SparseWord, g_corpus->SparseFiles() + g_corpus->SparseHits());
        if (ms < 0)
            return;
        state.SetIterationTime(ms / 1000);
        const CommandRun grep = RunCommand(GrepLines(SparseWord, g_corpus->Tree()));
        if (grep.lines != g_corpus->SparseHits())
            return Skip(state, "grep did not find the hits");
        Beside(state, "grep", ms, grep.ms);
    }
    state.counters["hits"] = g_corpus->SparseHits();
    state.counters["target_x_grep"] = 1.5;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_corpus->Bytes()));
}
BENCHMARK(BM_SparseFind)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

void BM_DenseFind(benchmark::State& state)
{
    Tfrmfindtree* window = Window();
    if (!window)
        return Skip(state, "the batch window is not built");
    ListFolder(*window, g_corpus->Dense());
    constexpr int hits = DenseFiles * LinesPerFile;
    for (auto _ : state) {
        const double ms = TimeFind(state, *window, DenseWord, DenseFiles + hits);
        if (ms < 0)
            return;
        state.SetIterationTime(ms / 1000);
        const CommandRun grep = RunCommand(GrepLines(DenseWord, g_corpus->Dense()));
        if (grep.lines != hits)
            return Skip(state, "grep did not find the hits");
        Beside(state, "grep", ms, grep.ms);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_DenseFind)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

// grep -rlF feeding sed -i the files of Folder that hold the sparse word.
std::string SedCommand(const std::string& folder)
{
    return std::string("grep -rlF '") + SparseWord + "' '" + folder + "' | LC_ALL=C xargs -r sed -i 's/" +
           SparseWord + "/" + SparseReplacement + "/g'";
}

// The first file of the two trees that differs, or empty when they hold the same bytes.
std::string FirstDifference(const std::string& left, const std::string& right)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(left)) {
        if (!entry.is_regular_file())
            continue;
        const std::string relative = fs::relative(entry.path(), left).string();
        if (ReadFileBytes(entry.path().string()) != ReadFileBytes(right + "/" + relative))
            return relative;
    }
    return {};
}

void BM_SparseReplace(benchmark::State& state)
{
    Tfrmfindtree* window = Window();
    if (!window)
        return Skip(state, "the batch window is not built");
    g_corpus->FreshCopy(g_corpus->WindowCopy());
    ListFolder(*window, g_corpus->WindowCopy());
    for (auto _ : state) {
        g_corpus->FreshCopy(g_corpus->WindowCopy());
        SetWords(*window, SparseWord, SparseReplacement);
        const auto start = std::chrono::steady_clock::now();
        const std::string fault = RunButton(window->Button3, "替换完毕");
        const double ms = MsSince(start);
        if (!fault.empty())
            return Skip(state, fault);
        state.SetIterationTime(ms / 1000);

        g_corpus->FreshCopy(g_corpus->SedCopy());
        const CommandRun sed = RunCommand(SedCommand(g_corpus->SedCopy()));
        if (sed.lines != 0)
            return Skip(state, "grep and sed failed");
        const std::string differs = FirstDifference(g_corpus->SedCopy(), g_corpus->WindowCopy());
        if (!differs.empty())
            return Skip(state, "the window and sed wrote " + differs + " differently");
        Beside(state, "sed", ms, sed.ms);
    }
    state.counters["files_changed"] = g_corpus->SparseFiles();
    state.counters["target_x_sed"] = 1.0;
}
BENCHMARK(BM_SparseReplace)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

// What a replace cannot go below: the files that hold the sparse word read and written
// back through WriteFileAtomic (flushed to the disk, renamed over the old file), beside
// the same sed, which flushes nothing.
void BM_AtomicWritesOfReplacedFiles(benchmark::State& state)
{
    for (auto _ : state) {
        g_corpus->FreshCopy(g_corpus->WindowCopy());
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& name : g_corpus->SparseFileNames()) {
            const std::string path = g_corpus->WindowCopy() + "/" + name;
            WriteFileAtomic(path, ReadFileBytes(path));
        }
        const double ms = MsSince(start);
        state.SetIterationTime(ms / 1000);
        g_corpus->FreshCopy(g_corpus->SedCopy());
        const CommandRun sed = RunCommand(SedCommand(g_corpus->SedCopy()));
        if (sed.lines != 0)
            return Skip(state, "grep and sed failed");
        Beside(state, "sed", ms, sed.ms);
    }
    state.counters["files"] = g_corpus->SparseFiles();
}
BENCHMARK(BM_AtomicWritesOfReplacedFiles)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_corpus = std::make_unique<Corpus>();
    SetApplicationExeName(g_corpus->Dir() + "/plovrant");
    // The replace's confirmation is answered Yes; a notice is recorded and closed.
    SetMessageBoxHook([](const MessageBoxRequest& request) {
        g_notices.push_back(request.text);
        const bool asks = std::find(request.buttons.begin(), request.buttons.end(), IDYES) != request.buttons.end();
        return asks ? IDYES : request.defaultButton;
    });
    SetExceptionHandler([](const std::exception& error) { g_errors.push_back(error.what()); });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    g_form.reset();
    SetExceptionHandler(nullptr);
    SetMessageBoxHook(nullptr);
    SetApplicationExeName("");
    g_corpus.reset();
    return 0;
}
