#pragma once
// The lines of a file's bytes that may hold a hit, found by searching the whole buffer
// for the word instead of comparing every line: a line without the word (folded as the
// run folds it) has no hit, so only the lines given here need the line-by-line rules.

#include "app/BatchSearch.h"

#include <cstddef>
#include <string>
#include <string_view>

class TCandidateLines {
public:
    // Word as the run normalised it; without MatchCase ASCII letters match either case.
    // With Also, a line in which Also occurs exactly is a candidate too. Bytes must
    // outlive the object.
    TCandidateLines(std::string_view bytes, std::string_view word, bool matchCase, std::string_view also = {});

    enum class TResult { Line, Searching, End };
    // The next candidate line, in order, each once. Looks at most Budget bytes further:
    // Searching means none was found within them and the caller may ask again.
    TResult Next(BatchSearch::TLineSpan& line, std::size_t budget);

private:
    struct Pattern {
        std::string text;
        std::string_view haystack;
        std::size_t found = std::string_view::npos;  // the first start at or after m_from, when known
        std::size_t searched = 0;                    // no start before this remains unknown
    };

    void Advance(Pattern& pattern, std::size_t windowEnd);
    void CountLinesTo(std::size_t position);
    std::size_t LineEndFrom(std::size_t position) const;

    std::string_view m_bytes;
    std::string m_folded;
    Pattern m_patterns[2];
    int m_patternCount = 0;
    std::size_t m_from = 0;       // no candidate starts before this
    std::size_t m_lineStart = 0;  // the line that holds m_counted
    std::size_t m_counted = 0;    // breaks before this are counted
    int m_lineNo = 1;
};
