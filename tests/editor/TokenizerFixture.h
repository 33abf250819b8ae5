#pragma once
// Source edits for the tokenizer's tests: delimited styles and keyword lists made in one
// line, and the syntax range list written out one range per line or one colour per byte.

#include "tests/editor/TestSourceEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// EndText "#13" stands for one CR.
inline TCustomStyle* AddStyle(TSyntaxColoring& coloring, const std::string& caption, const std::string& beginText,
                              const std::string& endText, const std::string& ignoreChar = "",
                              bool switchable = false, bool lineStartOnly = false)
{
    TCustomStyle* style = coloring.CustomStyles()->Add();
    style->SetCaption(caption);
    style->SetBeginText(beginText);
    style->SetEndText(endText);
    style->SetIgnoreChar(ignoreChar);
    style->SetSwitchable(switchable);
    style->SetLineStartOnly(lineStartOnly);
    return style;
}

inline TWordList* AddList(TSyntaxColoring& coloring, const std::string& caption,
                          const std::vector<std::string>& words)
{
    TWordList* list = coloring.WordLists()->Add();
    list->SetCaption(caption);
    for (const std::string& word : words)
        list->Words()->Add(word);
    return list;
}

// What a range paints as, besides its bounds: its kind, its list, style, symbol, number or
// parenthesis, and " L<level>" when the level is not 0.
inline std::string Kind(const TSyntaxRange& range)
{
    if (dynamic_cast<const TNormalTextRange*>(&range))
        return "plain";
    if (dynamic_cast<const TCustomTextRange*>(&range))
        return "text";
    if (const auto* r = dynamic_cast<const TSymbolRange*>(&range))
        return "symbol " + r->Symbol();
    if (const auto* r = dynamic_cast<const TNumberRange*>(&range))
        return "number " + r->Number();
    if (const auto* r = dynamic_cast<const TWordListRange*>(&range))
        return "word " + (r->WordList() ? r->WordList()->Caption() : std::string("?"));
    if (const auto* r = dynamic_cast<const TCustomStyleRange*>(&range))
        return "style " + (r->Style() ? r->Style()->Caption() : std::string("?"));
    if (const auto* r = dynamic_cast<const TParenthesisRange*>(&range))
        return r->Style() == TParenthesisStyle::psOpening ? "(" : ")";
    return range.ClassName();
}

inline std::string LevelSuffix(const TSyntaxRange& range)
{
    return range.ParenthesisLevel() == 0 ? std::string() : " L" + std::to_string(range.ParenthesisLevel());
}

// One line per range, "<kind> <start>-<end>" with the attribute after the bounds, built
// from GetDebuggableRanges (the bounds and the class) and the range itself (the rest).
inline std::vector<std::string> Describe(TSourceEdit& edit)
{
    TDebuggableRanges records;
    edit.GetDebuggableRanges(records);
    std::vector<std::string> lines;
    const TSyntaxRange* range = edit.FirstRange();
    for (const TDebuggableRange& record : records) {
        const std::string kind = Kind(*range);
        const std::size_t blank = kind.find(' ');
        const std::string head = kind.substr(0, blank);
        const std::string attribute = blank == std::string::npos ? std::string() : kind.substr(blank);
        lines.push_back(head + " " + std::to_string(record.RStart) + "-" + std::to_string(record.REnd) +
                        attribute + LevelSuffix(*range));
        EXPECT_EQ(record.RangeClass, range->ClassName());
        EXPECT_EQ(record.Text, range->GetText());
        range = range->Next();
    }
    return lines;
}

// The colour of every byte of the text: the kind of the range that holds it (its list or
// style; symbols and numbers by kind only) and its level. "none" where no range is.
inline std::vector<std::string> ByteColours(const TSourceEdit& edit)
{
    std::vector<std::string> colours(static_cast<std::size_t>(edit.TextLength()), "none");
    for (const TSyntaxRange* range = edit.FirstRange(); range; range = range->Next()) {
        std::string kind = Kind(*range);
        if (kind.rfind("symbol", 0) == 0 || kind.rfind("number", 0) == 0)
            kind = kind.substr(0, 6);
        kind += LevelSuffix(*range);
        for (int at = range->RStart(); at <= range->REnd() && at <= edit.TextLength(); ++at)
            colours[static_cast<std::size_t>(at - 1)] = kind;
    }
    return colours;
}

// The first range whose level differs from the one found by walking the list from its
// front; nil when every level is right.
inline const TSyntaxRange* WrongLevel(const TSourceEdit& edit)
{
    int handed = 0;
    for (const TSyntaxRange* range = edit.FirstRange(); range; range = range->Next()) {
        const auto* parenthesis = dynamic_cast<const TParenthesisRange*>(range);
        const bool opening = parenthesis && parenthesis->Style() == TParenthesisStyle::psOpening;
        const bool closing = parenthesis && !opening;
        const int level = opening ? handed + 1 : handed;
        if (range->ParenthesisLevel() != level)
            return range;
        handed = closing ? level - 1 : level;
    }
    return nullptr;
}

// The ranges of the list in order.
inline std::vector<const TSyntaxRange*> RangesOf(const TSourceEdit& edit)
{
    std::vector<const TSyntaxRange*> ranges;
    for (const TSyntaxRange* range = edit.FirstRange(); range; range = range->Next())
        ranges.push_back(range);
    return ranges;
}
