// Speed of tessick with a long keyword list (offscreen platform): 50,000 keywords in the
// first tab, shown when the window opens, saved with 保存, and loaded again when that tab is
// chosen after another. Everything runs through tessick's own window and its files in a
// temporary program folder.

#include "keywords/Unit1.h"

#include "platform/core/ProgramDir.h"
#include "platform/widgets/MessageBox.h"
#include "platform/widgets/TabControl.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int KeywordCount = 50000;

// The program folder: extention.txt with two tabs, reservedword.txt with the long list in
// the first and a short one in the second. Removed at the end.
class ProgramFolder {
public:
    ProgramFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessick_bench_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        m_dir = pattern;
        Write("extention.txt", "[real]\r\ncount=2\r\n0=.cpp\r\n1=.htm\r\n");
        std::string keywords = "[.cpp]\r\ncount=" + std::to_string(KeywordCount) + "\r\n";
        for (int i = 0; i < KeywordCount; ++i) {
            // Every tenth keyword is Chinese ("关键字" in the code page).
            const std::string word = i % 10 == 0 ? "\xB9\xD8\xBC\xFC\xD7\xD6" : "keyword_";
            keywords += std::to_string(i) + "=" + word + std::to_string(i) + "\r\n";
        }
        keywords += "[.htm]\r\ncount=2\r\n0=body\r\n1=head\r\n";
        Write("reservedword.txt", keywords);
        SetApplicationExeName(m_dir + "/tessick");
    }
    ~ProgramFolder()
    {
        SetApplicationExeName("");
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

private:
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_dir + "/" + name, std::ios::binary) << bytes;
    }

    std::string m_dir;
};

std::unique_ptr<ProgramFolder> g_folder;

void UseFolder()
{
    if (!g_folder)
        g_folder = std::make_unique<ProgramFolder>();
    // The notice after saving is answered at once.
    SetMessageBoxHook([](const MessageBoxRequest& request) { return request.defaultButton; });
}

// The window made and shown as the program shows it, until it has painted.
void BM_ShowTheWindowWithTheLongList(benchmark::State& state)
{
    UseFolder();
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>();
        form->resize(800, 600);
        form->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form->Memo1);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowTheWindowWithTheLongList)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

// 保存 in a window that has just shown the list (its first save).
void BM_SaveTheLongList(benchmark::State& state)
{
    UseFolder();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>();
        form->resize(800, 600);
        form->show();
        QApplication::processEvents();
        state.ResumeTiming();
        form->Button1Click(nullptr);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveTheLongList)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

// The long list's tab chosen again after the short one.
void BM_ChooseTheLongListsTab(benchmark::State& state)
{
    UseFolder();
    TForm1 form;
    form.resize(800, 600);
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseClick(form.tc1, Qt::LeftButton, {}, form.tc1->tabRect(1).center());
        QApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(form.tc1, Qt::LeftButton, {}, form.tc1->tabRect(0).center());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ChooseTheLongListsTab)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageBoxHook(nullptr);
    g_folder.reset();
    return 0;
}
