#pragma once
// The batch find and replace without a window: how a word and a line are compared, the
// hits of one line, the replaced line, and a file read as lines and written back.
//
// Everything is code-page bytes. Columns are 1-based byte columns. Whether a byte is the
// second byte of a double-byte character is judged from the start of its line, so an
// earlier hit never changes which bytes pair up.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The three check boxes of a run, read once when it starts.
struct TBatchOptions {
    bool WholeWord = false;     // a hit must stand between blanks or the line's ends
    bool IgnoreBlanks = false;  // the word and each line are trimmed for matching
    bool MatchCase = false;     // otherwise ASCII letters are compared folded
};

namespace BatchSearch {

// Every byte of code 32 or below taken from both ends.
std::string_view Trim(std::string_view text);
// ASCII letters of single-byte characters folded to small; lead and trail bytes kept.
std::string LowerCase(std::string_view text);
// Text as a run compares it: trimmed with IgnoreBlanks, folded without MatchCase. Lead
// gets the number of bytes trimmed from the start.
std::string Normalise(std::string_view text, const TBatchOptions& options, std::size_t* lead = nullptr);

// The 1-based position of the first occurrence of Word in Text at or after From that
// covers whole characters of Text; 0 when there is none or Word or Text is empty.
std::size_t Search(std::string_view word, std::string_view text, std::size_t from = 1);
// How far the search moves on after a hit: 2 when Word's last byte is 0x80 or above.
std::size_t Step(std::string_view word);
// Whether the hit of Width bytes at Col of the normalised line stands between blanks
// (byte 32 only) or the line's ends.
bool StandsAlone(std::string_view normalised, std::size_t col, std::size_t width);

// The columns, in the line as read, of the hits of the normalised Word in Line.
std::vector<int> FindColumns(std::string_view word, std::string_view line, const TBatchOptions& options);

// A hit of a replace: the text its node shows and its column (0 outside whole words).
struct TReplaceHit {
    std::string Text;
    int Col = 0;
};

struct TReplacedLine {
    std::string Line;
    std::vector<TReplaceHit> Hits;
    bool Changed = false;  // Line differs from the line as read
};

// Line with the normalised FindWord replaced by ReplaceWord. An empty FindWord replaces
// nothing.
TReplacedLine ReplaceLine(std::string_view findWord, std::string_view replaceWord, std::string_view line,
                          const TBatchOptions& options);

// A line of a file's bytes: where it begins and ends (its break left out), and its number.
struct TLineSpan {
    int No = 0;
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// The lines of a file: breaks are CR LF, a lone CR and a lone LF; a break at the very
// end adds no line.
std::vector<TLineSpan> SplitLines(std::string_view bytes);
// Lines as a file: each followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace BatchSearch
