// Finding the lines that may hold a hit by searching the whole buffer.

#include "app/BatchSearch/CandidateLines.h"

#include "platform/core/CodePage.h"

#include <algorithm>
#include <cstring>

namespace {

bool HasLetter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

}  // namespace

TCandidateLines::TCandidateLines(std::string_view bytes, std::string_view word, bool matchCase, std::string_view also)
    : m_bytes(bytes)
{
    const bool fold = !matchCase && HasLetter(word);
    // Folded exactly as the line rules fold each line: a trail byte that looks like a
    // capital stays, or a word ending in one would never match. Pairs never span a break,
    // so folding the whole buffer at once gives each line's folding.
    if (fold)
        m_folded = CodePage::ToLowerAscii(bytes);
    if (!word.empty())
        m_patterns[m_patternCount++] = {fold ? BatchSearch::LowerCase(word) : std::string(word),
                                        fold ? std::string_view(m_folded) : bytes};
    if (!also.empty())
        m_patterns[m_patternCount++] = {std::string(also), bytes};
}

void TCandidateLines::Advance(Pattern& pattern, std::size_t windowEnd)
{
    if (pattern.found != std::string_view::npos && pattern.found < m_from) {
        // It lay in a line already given.
        pattern.found = std::string_view::npos;
        pattern.searched = m_from;
    }
    if (pattern.found != std::string_view::npos || pattern.searched >= windowEnd)
        return;
    const std::size_t start = std::max(pattern.searched, m_from);
    const std::size_t size = pattern.text.size();
    const std::size_t end = std::min(pattern.haystack.size(), windowEnd + size - 1);
    if (end >= start + size) {
        const void* hit = ::memmem(pattern.haystack.data() + start, end - start, pattern.text.data(), size);
        if (hit) {
            pattern.found = static_cast<std::size_t>(static_cast<const char*>(hit) - pattern.haystack.data());
            return;
        }
    }
    pattern.searched = windowEnd;
}

void TCandidateLines::CountLinesTo(std::size_t position)
{
    const char* bytes = m_bytes.data();
    const std::size_t size = m_bytes.size();
    std::size_t i = m_counted;
    while (i < position) {
        const char c = bytes[i];
        if (c == '\n') {
            ++m_lineNo;
            m_lineStart = ++i;
        } else if (c == '\r') {
            // The LF of a CR LF at Position belongs to the line the CR ends.
            if (i + 1 < size && bytes[i + 1] == '\n') {
                if (i + 1 == position)
                    break;
                ++i;
            }
            ++m_lineNo;
            m_lineStart = ++i;
        } else {
            ++i;
        }
    }
    m_counted = std::max(m_counted, std::min(i, position));
}

std::size_t TCandidateLines::LineEndFrom(std::size_t position) const
{
    const char* bytes = m_bytes.data();
    std::size_t i = position;
    while (i < m_bytes.size() && bytes[i] != '\r' && bytes[i] != '\n')
        ++i;
    return i;
}

TCandidateLines::TResult TCandidateLines::Next(BatchSearch::TLineSpan& line, std::size_t budget)
{
    const std::size_t size = m_bytes.size();
    if (m_patternCount == 0 || m_from >= size) {
        m_from = size;
        return TResult::End;
    }
    const std::size_t windowEnd = size - m_from > budget ? m_from + budget : size;
    std::size_t best = std::string_view::npos;
    for (int i = 0; i < m_patternCount; ++i) {
        Advance(m_patterns[i], windowEnd);
        best = std::min(best, m_patterns[i].found);
    }
    if (best == std::string_view::npos) {
        m_from = windowEnd;
        return windowEnd == size ? TResult::End : TResult::Searching;
    }
    CountLinesTo(best);
    const std::size_t end = LineEndFrom(m_lineStart);
    line = {m_lineNo, m_lineStart, end};
    std::size_t next = end;
    if (next < size)
        next += (m_bytes[next] == '\r' && next + 1 < size && m_bytes[next + 1] == '\n') ? 2 : 1;
    m_from = m_counted = m_lineStart = next;
    ++m_lineNo;
    return TResult::Line;
}
