// The scan behind the find and replace: a one-byte prefilter over the pieces in place, a full
// comparison at the positions it passes, and boundaries judged from known ones.
#include "editor/SourceEditUnit/PatternScan.h"

#include "platform/core/CodePage.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr unsigned char FoldBit = 0x20;

bool IsAsciiLower(unsigned char b)
{
    return b >= 'a' && b <= 'z';
}

unsigned char FoldAscii(unsigned char b)
{
    return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b | FoldBit) : b;
}

bool Passes(unsigned char b, unsigned char key, unsigned char fold)
{
    return static_cast<unsigned char>(b | fold) == key;
}

// The first index in [From, To) of Data whose byte, or'ed with Fold, is Key; npos if none.
// With Fold 0x20 and a lower-case key, both cases of the letter pass.
std::size_t FindForward(const char* data, std::size_t from, std::size_t to, unsigned char key,
                        unsigned char fold)
{
    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i keys = _mm_set1_epi8(static_cast<char>(key));
    const __m128i folds = _mm_set1_epi8(static_cast<char>(fold));
    for (; i + 16 <= to; i += 16) {
        const __m128i bytes = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)), folds);
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, keys));
        if (mask != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; i < to; ++i) {
        if (Passes(static_cast<unsigned char>(data[i]), key, fold))
            return i;
    }
    return npos;
}

// The last such index in [From, To).
std::size_t FindBackward(const char* data, std::size_t from, std::size_t to, unsigned char key,
                         unsigned char fold)
{
    std::size_t i = to;
#if defined(__SSE2__)
    const __m128i keys = _mm_set1_epi8(static_cast<char>(key));
    const __m128i folds = _mm_set1_epi8(static_cast<char>(fold));
    for (; i >= from + 16; i -= 16) {
        const __m128i bytes =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i - 16)), folds);
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, keys));
        if (mask != 0)
            return i - 1 - static_cast<std::size_t>(__builtin_clz(static_cast<unsigned>(mask)) - 16);
    }
#endif
    while (i > from) {
        --i;
        if (Passes(static_cast<unsigned char>(data[i]), key, fold))
            return i;
    }
    return npos;
}

// Whether the byte at Index of Pattern is the second byte of a double-byte character, the
// pattern read from its own start.
bool EndsPair(std::string_view pattern, std::size_t index)
{
    return CodePage::ByteKindAt(pattern, index) == CodePage::ByteKind::Trail;
}

} // namespace

PatternScan::PatternScan(std::string_view first, std::string_view second, std::string_view pattern,
                         bool caseSensitive)
    : m_first(first),
      m_second(second),
      m_length(first.size() + second.size()),
      m_pattern(caseSensitive ? std::string(pattern) : CodePage::ToLowerAscii(pattern)),
      m_caseSensitive(caseSensitive)
{
    m_firstKey = static_cast<unsigned char>(m_pattern.front());
    m_firstFolds = !caseSensitive && IsAsciiLower(m_firstKey);
    m_lastKey = static_cast<unsigned char>(m_pattern.back());
    // A trail byte is compared as it stands, even when it is a letter.
    m_lastFolds = !caseSensitive && IsAsciiLower(m_lastKey) && !EndsPair(m_pattern, m_pattern.size() - 1);
}

long long PatternScan::Forward(long long from, long long last)
{
    const long long count = static_cast<long long>(m_pattern.size());
    from = std::max(from, 0LL);
    last = std::min(last, static_cast<long long>(m_length) - 1);
    // Candidates begin in [From..End].
    const long long end = last - count + 1;
    for (long long c = from; c <= end;) {
        const std::size_t key = NextKey(static_cast<std::size_t>(c), static_cast<std::size_t>(end) + 1);
        if (key == npos)
            return -1;
        if (MatchAt(key))
            return static_cast<long long>(key);
        c = static_cast<long long>(key) + 1;
    }
    return -1;
}

long long PatternScan::Backward(long long first, long long last)
{
    const long long count = static_cast<long long>(m_pattern.size());
    first = std::max(first, 0LL);
    last = std::min(last, static_cast<long long>(m_length) - 1);
    // Candidates end in [Lowest..Q].
    const long long lowest = first + count - 1;
    for (long long q = last; q >= lowest;) {
        const std::size_t key = PrevKey(static_cast<std::size_t>(lowest), static_cast<std::size_t>(q) + 1);
        if (key == npos)
            return -1;
        const std::size_t start = key + 1 - m_pattern.size();
        if (MatchAt(start))
            return static_cast<long long>(start);
        q = static_cast<long long>(key) - 1;
    }
    return -1;
}

bool PatternScan::MatchAt(std::size_t index)
{
    const std::size_t count = m_pattern.size();
    if (index >= m_length || count > m_length - index || !IsBoundary(index))
        return false;
    const auto* pattern = reinterpret_cast<const unsigned char*>(m_pattern.data());
    // Character by character from a boundary: a pair or a line break is one unit, compared
    // exactly, and the pattern may not end between its bytes.
    for (std::size_t j = 0; j < count;) {
        const std::size_t i = index + j;
        const unsigned char b = At(i);
        const bool hasNext = i + 1 < m_length;
        const unsigned char next = hasNext ? At(i + 1) : 0;
        if (hasNext && ((b == '\r' && next == '\n') ||
                        CodePage::MakesPair(static_cast<char>(b), static_cast<char>(next)))) {
            if (j + 1 >= count || b != pattern[j] || next != pattern[j + 1])
                return false;
            j += 2;
            continue;
        }
        if ((m_caseSensitive ? b : FoldAscii(b)) != pattern[j])
            return false;
        ++j;
    }
    return true;
}

bool PatternScan::IsBoundary(std::size_t index)
{
    if (index == 0)
        return true;
    const unsigned char b = At(index);
    if (b == '\n' && At(index - 1) == '\r')
        return false;
    // Lead-range bytes pair off two by two from the first byte after one that is not of
    // that range (a line start is such a place: CR and LF are not): an odd run before a
    // trail byte makes it the second byte of a pair.
    return LeadRunBefore(index) % 2 == 0 || !CodePage::IsTrailByte(b);
}

std::size_t PatternScan::LeadRunBefore(std::size_t index)
{
    const std::size_t j = index - 1;
    if (!CodePage::IsLeadByte(At(j)))
        return 0;
    if (m_runKnown && j >= m_runStart && j <= m_runLast)
        return j - m_runStart + 1;
    // Walked back to the first byte of the run, or only to the known run when this one
    // joins it: every byte is walked about once over a scan in either direction.
    std::size_t start = j;
    const bool joins = m_runKnown && j > m_runLast;
    while (start > 0 && CodePage::IsLeadByte(At(start - 1))) {
        if (joins && start - 1 == m_runLast) {
            start = m_runStart;
            break;
        }
        --start;
    }
    m_runStart = start;
    m_runLast = j;
    m_runKnown = true;
    return j - start + 1;
}

std::size_t PatternScan::NextKey(std::size_t from, std::size_t to) const
{
    const unsigned char fold = m_firstFolds ? FoldBit : 0;
    const std::size_t split = m_first.size();
    if (from < split) {
        const std::size_t found = FindForward(m_first.data(), from, std::min(to, split), m_firstKey, fold);
        if (found != npos || to <= split)
            return found;
    }
    const std::size_t found =
        FindForward(m_second.data(), std::max(from, split) - split, to - split, m_firstKey, fold);
    return found == npos ? npos : found + split;
}

std::size_t PatternScan::PrevKey(std::size_t from, std::size_t to) const
{
    const unsigned char fold = m_lastFolds ? FoldBit : 0;
    const std::size_t split = m_first.size();
    if (to > split) {
        const std::size_t found =
            FindBackward(m_second.data(), std::max(from, split) - split, to - split, m_lastKey, fold);
        if (found != npos)
            return found + split;
        if (from >= split)
            return npos;
    }
    return FindBackward(m_first.data(), from, std::min(to, split), m_lastKey, fold);
}
