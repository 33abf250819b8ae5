// The scan behind the find and replace: a prefilter of the first and the last byte over the
// pieces in place, a full comparison where it passes, and boundaries judged from known ones.
#include "editor/SourceEditUnit/PatternScan.h"

#include "platform/core/CodePage.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The two bytes a candidate must have, at its start and Gap bytes further: each, or'ed with
// its fold (0x20 for a lower-case letter, which lets both cases pass), is its key.
struct PatternScan::Keys {
    unsigned char first;
    unsigned char firstFold;
    unsigned char last;
    unsigned char lastFold;
    std::size_t gap;

    bool Pass(unsigned char a, unsigned char b) const
    {
        return static_cast<unsigned char>(a | firstFold) == first && static_cast<unsigned char>(b | lastFold) == last;
    }
};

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

#if defined(__SSE2__)
// The candidates among the 16 from Data + I, one bit each. The keys are a template
// parameter only because their type is private to the scan.
template <class Keys>
unsigned PassMask(const char* data, std::size_t i, const Keys& keys)
{
    const auto load = [data](std::size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at)); };
    const __m128i a = _mm_or_si128(load(i), _mm_set1_epi8(static_cast<char>(keys.firstFold)));
    const __m128i b = _mm_or_si128(load(i + keys.gap), _mm_set1_epi8(static_cast<char>(keys.lastFold)));
    const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(a, _mm_set1_epi8(static_cast<char>(keys.first))),
                                       _mm_cmpeq_epi8(b, _mm_set1_epi8(static_cast<char>(keys.last))));
    return static_cast<unsigned>(_mm_movemask_epi8(both));
}
#endif

// The first candidate in [From, To) of Data; every C < To has C + Gap inside Data.
template <class Keys>
std::size_t FindForward(const char* data, std::size_t from, std::size_t to, const Keys& keys)
{
    std::size_t i = from;
#if defined(__SSE2__)
    for (; i + 16 <= to; i += 16) {
        if (const unsigned mask = PassMask(data, i, keys))
            return i + static_cast<std::size_t>(__builtin_ctz(mask));
    }
#endif
    for (; i < to; ++i) {
        if (keys.Pass(static_cast<unsigned char>(data[i]), static_cast<unsigned char>(data[i + keys.gap])))
            return i;
    }
    return npos;
}

// The last candidate in [From, To) of Data.
template <class Keys>
std::size_t FindBackward(const char* data, std::size_t from, std::size_t to, const Keys& keys)
{
    std::size_t i = to;
#if defined(__SSE2__)
    for (; i >= from + 16; i -= 16) {
        if (const unsigned mask = PassMask(data, i - 16, keys))
            return i - 16 + static_cast<std::size_t>(31 - __builtin_clz(mask));
    }
#endif
    while (i > from) {
        --i;
        if (keys.Pass(static_cast<unsigned char>(data[i]), static_cast<unsigned char>(data[i + keys.gap])))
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
        const std::size_t found = NextCandidate(static_cast<std::size_t>(c), static_cast<std::size_t>(end) + 1);
        if (found == npos)
            return -1;
        if (MatchAt(found))
            return static_cast<long long>(found);
        c = static_cast<long long>(found) + 1;
    }
    return -1;
}

long long PatternScan::Backward(long long first, long long last)
{
    const long long count = static_cast<long long>(m_pattern.size());
    first = std::max(first, 0LL);
    last = std::min(last, static_cast<long long>(m_length) - 1);
    // Candidates begin in [First..C], the highest first.
    for (long long c = last - count + 1; c >= first;) {
        const std::size_t found = PrevCandidate(static_cast<std::size_t>(first), static_cast<std::size_t>(c) + 1);
        if (found == npos)
            return -1;
        if (MatchAt(found))
            return static_cast<long long>(found);
        c = static_cast<long long>(found) - 1;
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

PatternScan::Keys PatternScan::KeysOf() const
{
    return Keys{m_firstKey, static_cast<unsigned char>(m_firstFolds ? FoldBit : 0), m_lastKey,
                static_cast<unsigned char>(m_lastFolds ? FoldBit : 0), m_pattern.size() - 1};
}

std::size_t PatternScan::WholeInFirst() const
{
    const std::size_t gap = m_pattern.size() - 1;
    return m_first.size() > gap ? m_first.size() - gap : 0;
}

bool PatternScan::PassesAt(std::size_t c) const
{
    return KeysOf().Pass(At(c), At(c + m_pattern.size() - 1));
}

std::size_t PatternScan::NextCandidate(std::size_t from, std::size_t to) const
{
    const Keys keys = KeysOf();
    const std::size_t split = m_first.size();
    const std::size_t whole = WholeInFirst();
    if (from < whole) {
        const std::size_t found = FindForward(m_first.data(), from, std::min(to, whole), keys);
        if (found != npos)
            return found;
    }
    // The candidates that begin before the gap and end after it.
    for (std::size_t c = std::max(from, whole); c < std::min(to, split); ++c) {
        if (PassesAt(c))
            return c;
    }
    if (to <= split)
        return npos;
    const std::size_t found = FindForward(m_second.data(), std::max(from, split) - split, to - split, keys);
    return found == npos ? npos : found + split;
}

std::size_t PatternScan::PrevCandidate(std::size_t from, std::size_t to) const
{
    const Keys keys = KeysOf();
    const std::size_t split = m_first.size();
    const std::size_t whole = WholeInFirst();
    if (to > split) {
        const std::size_t found = FindBackward(m_second.data(), std::max(from, split) - split, to - split, keys);
        if (found != npos)
            return found + split;
        if (from >= split)
            return npos;
    }
    for (std::size_t c = std::min(to, split); c > std::max(from, whole);) {
        --c;
        if (PassesAt(c))
            return c;
    }
    if (from >= std::min(to, whole))
        return npos;
    return FindBackward(m_first.data(), from, std::min(to, whole), keys);
}
