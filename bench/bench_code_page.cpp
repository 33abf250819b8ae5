// Speed of the GBK conversions over a large document and of finding a character start
// in long lines.

#include "platform/core/CodePage.h"
#include "platform/core/QtCodePage.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// About 10 MB of lines mixing ASCII words with Chinese text, a few bytes that are no
// character, and line breaks.
std::string MixedText(std::size_t size)
{
    static const char* const pieces[] = {
        "int main(void) { return 0; }", "\xD6\xD0\xCE\xC4", "\xB0\xA1\xB0\xA2", " ", "// ",
        "\xC4\xE3\xBA\xC3\xCA\xC0\xBD\xE7", "value = 42;", "\xA1\xA1", "\r\n", "\xFF", "\x81\x41",
    };
    std::mt19937 rng(7);
    std::string text;
    text.reserve(size + 64);
    while (text.size() < size) {
        text += pieces[rng() % std::size(pieces)];
    }
    return text;
}

const std::string& Document()
{
    static const std::string text = MixedText(10 * 1024 * 1024);
    return text;
}

void BM_ToUnicode(benchmark::State& state)
{
    const std::string& text = Document();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CodePage::ToUnicode(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ToUnicode)->Unit(benchmark::kMillisecond);

void BM_FromUnicode(benchmark::State& state)
{
    const std::string& bytes = Document();
    const QString text = CodePage::ToUnicode(bytes);
    for (auto _ : state) {
        qsizetype first = 0;
        benchmark::DoNotOptimize(CodePage::FromUnicode(text, &first));
        benchmark::DoNotOptimize(first);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_FromUnicode)->Unit(benchmark::kMillisecond);

// CharStart at random places of one long line; Arg(1) makes the line entirely of
// double-byte characters, the worst case for the backward scan.
void BM_CharStartLongLine(benchmark::State& state)
{
    const bool allHigh = state.range(0) == 1;
    std::string line;
    if (allHigh) {
        for (int i = 0; i < 50000; ++i) {
            line += "\xD6\xD0";
        }
    } else {
        line = MixedText(100000);
        for (char& c : line) {
            if (c == '\r' || c == '\n') {
                c = ' ';
            }
        }
    }
    std::mt19937 rng(11);
    std::size_t sum = 0;
    for (auto _ : state) {
        sum += CodePage::CharStart(line, rng() % line.size());
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_CharStartLongLine)->Arg(0)->Arg(1);

}  // namespace
