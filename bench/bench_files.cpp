// Saving a small file with WriteFileAtomic in folders of more and more other files: each
// save looks through its folder for leftovers of its own killed writers.
#include "platform/core/Files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void BM_WriteFileAtomicAmongOtherFiles(benchmark::State& state)
{
    char folder[] = "/tmp/bench_files_XXXXXX";
    const std::string dir = ::mkdtemp(folder);
    for (int i = 0; i < state.range(0); ++i)
        std::ofstream(dir + "/other" + std::to_string(i) + ".txt") << "x";
    const std::string path = dir + "/doc.txt";
    const std::string bytes(4096, 'd');
    for (auto _ : state)
        WriteFileAtomic(path, bytes);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteFileAtomicAmongOtherFiles)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
