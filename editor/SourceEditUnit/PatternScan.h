#pragma once
// Finds a pattern in a text held in at most two pieces (the halves of a gap buffer), reading
// them in place. A match begins and ends only at character boundaries: never inside a
// double-byte character, never between the CR and the LF of a line break. Without regard
// to case, ASCII letters of single-byte characters fold; the bytes of a double-byte
// character, trail bytes that look like letters among them, compare exactly.

#include <cstddef>
#include <string>
#include <string_view>

class PatternScan {
public:
    // Pattern is not empty. The pieces are borrowed: the scan is valid while they are.
    PatternScan(std::string_view first, std::string_view second, std::string_view pattern,
                bool caseSensitive);

    // The 0-based start of the first match that lies inside [From..Last], or -1.
    long long Forward(long long from, long long last);
    // The start of the last match that lies inside [First..Last], or -1.
    long long Backward(long long first, long long last);
    // Whether a match starts at Index.
    bool MatchAt(std::size_t index);

private:
    unsigned char At(std::size_t index) const
    {
        return static_cast<unsigned char>(index < m_first.size() ? m_first[index]
                                                                 : m_second[index - m_first.size()]);
    }
    bool IsBoundary(std::size_t index);
    // How many lead-range bytes stand right before Index.
    std::size_t LeadRunBefore(std::size_t index);
    // The two bytes, at its start and at its end, that a candidate must have.
    struct Keys;
    Keys KeysOf() const;
    // The candidates that lie in the first piece whole begin before this.
    std::size_t WholeInFirst() const;
    bool PassesAt(std::size_t c) const;
    // The first, or the last, start in [From, To) of a candidate whose first and last bytes
    // are those of the pattern (either case of a letter, unless the case counts); npos when
    // there is none. Only these are compared in full.
    std::size_t NextCandidate(std::size_t from, std::size_t to) const;
    std::size_t PrevCandidate(std::size_t from, std::size_t to) const;

    std::string_view m_first;
    std::string_view m_second;
    std::size_t m_length;
    // Folded unless the case counts.
    std::string m_pattern;
    bool m_caseSensitive;
    // The first and the last byte of the pattern, and whether the text byte there may be
    // the other case of it.
    unsigned char m_firstKey;
    bool m_firstFolds;
    unsigned char m_lastKey;
    bool m_lastFolds;
    // A run of lead-range bytes met before: [m_runStart..m_runLast] are all lead-range and
    // the byte before m_runStart is not (or it is the text's first). Keeps the judgement of
    // boundaries linear over a scan, whatever the runs.
    std::size_t m_runStart = 0;
    std::size_t m_runLast = 0;
    bool m_runKnown = false;
};
