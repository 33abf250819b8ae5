#pragma once
// The colouring of the C-like benchmark text: one keyword list of its 300 keywords, and
// delimited styles for line comments, block comments, and double- and single-quoted
// literals with backslash escapes. SplitOnFly stays off: text is split into keywords,
// numbers and symbols as it is parsed.

#include "bench/CLikeSource.h"
#include "editor/SourceEditUnit.h"
#include "platform/core/StringList.h"

// Settles every setting inside one update bracket, so that the edit is rescanned once at
// the end (or not at all while it holds no text). With Enabled false the edit keeps no
// syntax ranges.
inline void ColourAsC(TSourceEdit& edit, bool enabled = true)
{
    TSyntaxColoring& colouring = *edit.SyntaxColoring();
    colouring.BeginUpdate();
    TWordList& keywords = *colouring.WordLists()->Add();
    keywords.SetCaption("keywords");
    for (const std::string& word : CLikeSource::Keywords())
        keywords.Words()->Add(word);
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
