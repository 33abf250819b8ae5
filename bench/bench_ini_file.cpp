// Reading and writing a keyword file of many sections, key by key, as the programs do.
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"
#include "platform/core/StringRoutines.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int Sections = 20;
constexpr int KeysPerSection = 1000;

std::string KeywordFile()
{
    // Built once per process by the static initializer, so both benchmarks read and write the same
    // file.
    static const std::string path = [] {
        char folder[] = "/tmp/bench_ini_XXXXXX";
        const std::string dir = ::mkdtemp(folder);
        std::string bytes;
        for (int s = 0; s < Sections; ++s) {
            // Sections .ext0 to .ext19, each a count line followed by keys 0 to 999 with CR LF
            // breaks: 20,000 key lines in all.
            bytes += "[.ext" + IntToStr(s) + "]\r\ncount=" + IntToStr(KeysPerSection) + "\r\n";
            for (int k = 0; k < KeysPerSection; ++k)
                bytes += IntToStr(k) + "=keyword" + IntToStr(k) + "\r\n";
        }
        WriteFileAtomic(dir + "/reservedword.txt", bytes);
        return dir + "/reservedword.txt";
    }();
    return path;
}

void BM_ReadLastSectionKeyByKey(benchmark::State& state)
{
    const std::string path = KeywordFile();
    for (auto _ : state) {
        // A fresh TIniFile each iteration, so opening and parsing the file are part of the timed
        // read.
        TIniFile ini(path);
        const std::string section = ".ext" + IntToStr(Sections - 1);
        // Falls back to 0 if the count is missing, and then no key is read.
        const int count = ini.ReadInteger(section, "count", 0);
        for (int i = 0; i < count; ++i)
            benchmark::DoNotOptimize(ini.ReadString(section, IntToStr(i), ""));
    }
}
BENCHMARK(BM_ReadLastSectionKeyByKey)->Unit(benchmark::kMillisecond);

void BM_WriteSectionKeyByKey(benchmark::State& state)
{
    const std::string path = KeywordFile();
    for (auto _ : state) {
        TIniFile ini(path);
        // Section .ext10, rewritten with 1,100 keys, 100 more than it was made with; from the
        // second iteration on, the writes give the same values again.
        const std::string section = ".ext" + IntToStr(Sections / 2);
        ini.WriteInteger(section, "count", KeysPerSection + 100);
        for (int i = 0; i < KeysPerSection + 100; ++i)
            ini.WriteString(section, IntToStr(i), "word" + IntToStr(i));
        // Writes the file to disk in every iteration, so the save is part of the timing.
        ini.UpdateFile();
    }
}
BENCHMARK(BM_WriteSectionKeyByKey)->Unit(benchmark::kMillisecond);

}  // namespace
