// Speed of the string lists: loading a large file, building a sorted word list and
// searching it (sorted keyword lists compare without case on every step).

#include "platform/core/Files.h"
#include "platform/core/StringList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Builds a word of 3 to 12 characters: rng() % 10 gives 0..9, which is added to 3.
std::string RandomWord(std::mt19937& rng)
{
    // sizeof letters counts the terminating NUL, so the modulus below uses sizeof - 1 and only the
    // 53 real characters can be picked.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    const std::size_t length = 3 + rng() % 10;
    std::string word;
    for (std::size_t i = 0; i < length; ++i)
        word += letters[rng() % (sizeof letters - 1)];
    return word;
}

std::vector<std::string> Words(std::size_t count)
{
    // The fixed seed makes every call give the same word sequence, so runs measure identical
    // input.
    std::mt19937 rng(11);
    std::vector<std::string> words;
    words.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        words.push_back(RandomWord(rng));
    return words;
}

// A file of about 10 MB in 200,000 lines with CR LF breaks, removed at exit.
class LargeFile {
public:
    LargeFile()
    {
        // mkstemp rewrites the XXXXXX in place, so the pattern must be a writable array. The
        // descriptor is closed at once and the file is then written by its path.
        char pattern[] = "/tmp/bench_string_list_XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0)
            std::abort();
        ::close(fd);
        m_path = pattern;
        std::mt19937 rng(5);
        std::string text;
        text.reserve(10 * 1024 * 1024 + 1024);
        // Each line collects space-terminated words until it holds at least 50 characters, then
        // ends with CR LF.
        for (int line = 0; line < 200000; ++line) {
            std::string content;
            while (content.size() < 50)
                content += RandomWord(rng) + ' ';
            text += content + "\r\n";
        }
        WriteFileAtomic(m_path, text);
    }
    // Removes the file by the path that mkstemp filled in.
    ~LargeFile() { ::unlink(m_path.c_str()); }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

void BM_LoadFromFile(benchmark::State& state)
{
    // Being static, the file is built once, before the first timed iteration, and is deleted at
    // program exit.
    static const LargeFile file;
    for (auto _ : state) {
        TStringList list;
        list.LoadFromFile(file.Path());
        // Passing Count to DoNotOptimize keeps the load from being optimized away.
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

void BM_SortedAdd(benchmark::State& state)
{
    const std::vector<std::string> words = Words(100000);
    for (auto _ : state) {
        TStringList list;
        list.SetSorted(true);
        // Accepting duplicates lets repeated random words in, so each Add is an insertion into
        // sorted order and is never rejected.
        list.SetDuplicates(TDuplicates::dupAccept);
        for (const std::string& word : words)
            list.Add(word);
        benchmark::DoNotOptimize(list.Count());
    }
    // Reports a rate per added word across all iterations.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words.size()));
}
BENCHMARK(BM_SortedAdd)->Unit(benchmark::kMillisecond);

void BM_Find(benchmark::State& state)
{
    const std::vector<std::string> words = Words(100000);
    TStringList list;
    list.SetSorted(true);
    // BeginUpdate and EndUpdate bracket the untimed build. Only Find runs inside the timed loop.
    list.BeginUpdate();
    for (const std::string& word : words)
        list.Add(word);
    list.EndUpdate();
    std::size_t next = 0;
    for (auto _ : state) {
        int index = 0;
        benchmark::DoNotOptimize(list.Find(words[next], index));
        benchmark::DoNotOptimize(index);
        // Advances by a fixed stride that wraps at the word count, so successive searches look up
        // scattered keys.
        next = (next + 7919) % words.size();
    }
}
BENCHMARK(BM_Find);

}  // namespace
