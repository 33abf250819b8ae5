#pragma once
// The colouring of the C-like benchmark text: one keyword list of its 300 keywords, and
// delimited styles for line comments, block comments, and double- and single-quoted
// literals with backslash escapes. SplitOnFly stays off: text is split into keywords,
// numbers and symbols as it is parsed. Also where the benchmarks edit such a text, and the
// count of its syntax ranges.

#include "bench/CLikeSource.h"
#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"
#include "platform/core/StringList.h"

#include <cctype>

// Settles every setting inside one update bracket, so that the edit is rescanned once at
// the end (or not at all while it holds no text). With Enabled false the edit keeps no
// syntax ranges.
// With KeywordList false the list of keywords stays empty.
inline void ColourAsC(TSourceEdit& edit, bool enabled = true, bool keywordList = true)
{
    TSyntaxColoring& colouring = *edit.SyntaxColoring();
    colouring.BeginUpdate();
    TWordList& keywords = *colouring.WordLists()->Add();
    keywords.SetCaption("keywords");
    if (keywordList) {
        for (const std::string& word : CLikeSource::Keywords())
            keywords.Words()->Add(word);
    }
    const auto addStyle = [&colouring](const char* begin, const char* end, const char* escape,
                              TColor colour) {
        TCustomStyle& style = *colouring.CustomStyles()->Add();
        style.SetBeginText(begin);
        style.SetEndText(end);
        style.SetIgnoreChar(escape);
        style.SetColor(colour);
    };
    addStyle("//", "#13", "", clGreen);
    addStyle("/*", "*/", "", clGreen);
    addStyle("\"", "\"", "\\", clMaroon);
    addStyle("'", "'", "\\", clNavy);
    colouring.SetEnabled(enabled);
    colouring.EndUpdate();
}

// The first column of Line that is not a blank (1-based), or 0 for a blank line.
inline int FirstNonBlankColumn(const TSourceEdit& edit, int line)
{
    const int start = edit.PointToOffset(MakePoint(line, 1));
    const int length = edit.LineLength(line);
    for (int column = 1; column <= length; ++column) {
        if (edit.CharAt(start + column - 1) != ' ')
            return column;
    }
    return 0;
}

// The first line from the middle on that begins with a word: a line of code, not one of a
// comment, nor a brace alone. A key typed in its first word re-colours about one token.
inline int CodeLineInTheMiddle(const TSourceEdit& edit)
{
    for (int line = edit.LineCount() / 2;; ++line) {
        const int column = FirstNonBlankColumn(edit, line);
        const int offset = edit.PointToOffset(MakePoint(line, column));
        if (column > 0 && std::isalpha(static_cast<unsigned char>(edit.CharAt(offset))))
            return line;
    }
}

inline long CountRanges(const TSourceEdit& edit)
{
    long count = 0;
    for (TSyntaxRange* range = edit.FirstRange(); range; range = range->Next())
        ++count;
    return count;
}
