#pragma once
// The syntax-colouring text control: a memo that owns colouring settings, keeps a list of
// syntax ranges over its text, carries the state of a find and replace, indents on Enter,
// opens brace blocks, and indents or unindents blocks of lines with Tab and Shift+Tab.

#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/SourceEditUnit/DebuggableRange.h"
#include "editor/SourceEditUnit/SearchOptions.h"

#include <memory>
#include <string>

class TCollectionItem;
class TCustomRange;
class TMCRange;
class TSyntaxColoring;
class TSyntaxRange;
class SyntaxRangeKeeper;

class TSourceEdit : public TMemoComponent {
public:
    TSourceEdit();
    // Blocks the coloring and frees it before the memo frees the ranges: nothing rescans.
    ~TSourceEdit() override;

    // Virtual operations after those of the memo.

    // Frees every syntax range, parses the whole text, recomputes the parenthesis levels and
    // repaints the view and the caret; nothing at all for an empty text.
    virtual void RescanAll();
    // Tokenizes from the start of Region, widened to a safe start, until the new ranges meet
    // the old ones again.
    virtual void ParseRegion(TCustomRange* region);
    virtual void ClearSyntaxRanges();
    // Frees the old ranges that NewRange (already linked) covers; true when the last one
    // freed was the same token. Cursor ends on the first old range after NewRange.
    virtual bool CommitSyntaxRange(TSyntaxRange* newRange, TSyntaxRange*& cursor);
    // Checks of the list's tiling: the first range not followed directly by the next, and
    // the first range whose end reaches its successor's start; nil when there is none.
    virtual TSyntaxRange* FindGap();
    virtual TSyntaxRange* FindOverlap();
    // Appends one record per syntax range, in list order.
    virtual void GetDebuggableRanges(TDebuggableRanges& ranges);
    // The first range whose end is at or after Pos; nil when none is.
    virtual TSyntaxRange* RangeAt(int pos);
    // The same, walked from Hint.
    virtual TSyntaxRange* RangeAtFrom(int pos, TSyntaxRange* hint);

    void GetFormattedRanges(TCustomRange* stretch, TFormattedRangeArray& runs) override;

    // Links Range into the syntax range list in front of Before, or at the tail for nil.
    void LinkSyntaxRange(TSyntaxRange* range, TSyntaxRange* before);
    // The OnOverwrite handler of every linked syntax range: a range an edit swallowed goes.
    void SyntaxRangeOverwritten(TObject* sender);
    // Frees the syntax ranges that paint with Item, a keyword list or style that is going.
    void ForgetSyntaxItem(const TCollectionItem* item);

    // Published settings.
    TSyntaxColoring* SyntaxColoring() const { return m_syntaxColoring.get(); }
    // Copies V into the edit's own settings object, whose identity never changes.
    void SetSyntaxColoring(const TSyntaxColoring* value);
    bool AutoIndent() const { return m_autoIndent; }
    void SetAutoIndent(bool value) { m_autoIndent = value; }
    bool AutoIndentIncrease() const { return m_autoIndentIncrease; }
    void SetAutoIndentIncrease(bool value) { m_autoIndentIncrease = value; }
    char AutoIndentIncreaseStart() const { return m_autoIndentIncreaseStart; }
    void SetAutoIndentIncreaseStart(char value) { m_autoIndentIncreaseStart = value; }
    char AutoIndentIncreaseEnd() const { return m_autoIndentIncreaseEnd; }
    void SetAutoIndentIncreaseEnd(char value) { m_autoIndentIncreaseEnd = value; }
    bool SplitOnFly() const { return m_splitOnFly; }
    // A change rescans the whole text.
    void SetSplitOnFly(bool value);

    // Fired every so many characters while a parse runs, so that a long one (a whole big
    // text) can let the windows repaint. The list stays in text order meanwhile; the handler
    // must not change the edit, its text or its settings.
    TNotifyEvent OnParseProgress;

    // The syntax range list and the cursors into it; none of them owns its range.
    TSyntaxRange* FirstRange() const { return m_firstRange; }
    TSyntaxRange* LastRange() const { return m_lastRange; }
    TSyntaxRange* PaintCursor() const { return m_paintCursor; }
    TSyntaxRange* LevelCursor() const { return m_levelCursor; }
    // The region being re-parsed, alive from TextReplaced to AfterTextReplaced.
    TMCRange* ChangedRegion() const { return m_changedRegion.get(); }

    // The state of the find and replace: options, 0-based scope and where the next search
    // continues inside it.
    TSearchOptions SearchOptions() const { return m_searchOptions; }
    int SearchStart() const { return m_searchStart; }
    int SearchEnd() const { return m_searchEnd; }
    int SearchOffset() const { return m_searchOffset; }
    // Stores the options and derives the scope from them, the selection and the caret.
    void SetSearchOptions(TSearchOptions value);
    // Selects the next match of Pattern in the scope and scrolls it into view; false when
    // there is none (the selection stays, the next search starts at the scope's edge).
    bool FindNext(const std::string& pattern);
    // Replaces the selection when it is a match, else the next match; with All, every
    // further match of the scope.
    void Replace(const std::string& pattern, const std::string& replacement, bool all);

protected:
    // Auto-indent on Enter and the brace blocks, before the memo types the key.
    void KeyPress(char& key) override;
    void TextReplacing(int first, int last, const TCustomRange* replaced) override;
    void TextReplaced(int pos, int oldLen, int newLen) override;
    void AfterTextReplaced() override;
    // Moves the linked syntax ranges: those the replacement reaches by the rule, one by one;
    // all those after them at once, by adding D to the pending shift.
    void AdjustOwnedRanges(int a, int b, int d, TCustomRange* replaced) override;
    // Let a parse name the first range whose level AfterTextReplaced recomputes, and a
    // paint the range it continues from.
    void SetLevelCursor(TSyntaxRange* range) { m_levelCursor = range; }
    void SetPaintCursor(TSyntaxRange* range) { m_paintCursor = range; }
    void Dispatch(TMessage& message) override;
    // Tab and Shift+Tab indent and unindent blocks; every other key goes to the memo.
    void WMKeyDown(TMessage& message);
    // The memo's handling first; then the coloring rebuilds its fonts and rescans.
    void CMFontChanged(TMessage& message);

private:
    friend class TSyntaxRange;

    // The leading blanks of the line that holds the selection's start, up to that start;
    // First is the 1-based place in that stretch of its first non-blank character.
    struct LineHead {
        int From = 1;
        std::string Text;
        int First = 1;
        std::string Indent;
    };
    LineHead HeadOfSelectionLine() const;
    bool EnterOpensBlock(const LineHead& head) const;
    bool StartCharOpensBlock(const LineHead& head) const;
    // Replaces the selection by a three-line Block (one replacement, one undo record) and
    // puts the caret at the end of its middle line.
    void InsertBlock(const std::string& block);

    // Moves every cursor into the list off Range, which is going.
    void ForgetCursorsAt(TSyntaxRange* range);
    // The pending shift. The first range that starts after Pos, found from the last edit.
    TSyntaxRange* FirstStartingAfter(int pos) const;
    // Makes Range the first range the pending shift applies to (nil: none), applying it to
    // the ranges it leaves or taking it out of those it comes to; costs the distance moved.
    void MoveShiftTo(TSyntaxRange* range);
    // Moves the ranges from Last back to the first that ends before A - 1 by the rule.
    void AdjustReachedRanges(TSyntaxRange* last, int a, int b, int d, TCustomRange* replaced);
    // The lookups: the first range from Hint on whose end is at or after Pos.
    TSyntaxRange* WalkToEnd(int pos, TSyntaxRange* hint);

    // Steps of the find and replace.
    // Where the last Replace left off. While the text and the caret are as it left them the
    // next search goes on from there (forwards after the replacement, backwards before it),
    // even when the options, which reset SearchOffset, were set again meanwhile.
    struct SearchContinuation {
        bool Set = false;
        unsigned TextVersion = 0;
        // 0-based: the replacement's first character, and the caret after it.
        int Start = 0;
        int Caret = 0;
    };
    bool SearchesBackward() const;
    // A pattern, and exactly one direction.
    bool CanSearch(const std::string& pattern) const;
    // The scope reaches past the text, which shrank since the options were set.
    bool ScopeBeyondText() const;
    void TakeUpContinuation();
    // The 0-based start of the next match in the scope from SearchOffset on; -1 when none.
    // Reads the text in place.
    int FindInScope(const std::string& pattern) const;
    bool SelectionMatches(const std::string& pattern) const;
    // Moves the scope's end and SearchOffset on after the Length characters from Start
    // became Stored characters: the next search begins right after them (backwards: ends
    // right before them).
    void FollowReplacement(int start, int length, int stored);
    void ReplaceSelection(const std::string& replacement);
    void ReplaceEveryMatch(const std::string& pattern, const std::string& replacement);

    bool m_autoIndent = true;
    std::unique_ptr<TSyntaxColoring> m_syntaxColoring;
    TSyntaxRange* m_firstRange = nullptr;
    TSyntaxRange* m_lastRange = nullptr;
    bool m_autoIndentIncrease = false;
    char m_autoIndentIncreaseStart = '{';
    char m_autoIndentIncreaseEnd = '}';
    bool m_splitOnFly = false;
    TSearchOptions m_searchOptions;
    int m_searchStart = 0;
    int m_searchEnd = 0;
    int m_searchOffset = 0;
    SearchContinuation m_searchContinuation;
    TSyntaxRange* m_paintCursor = nullptr;
    TSyntaxRange* m_levelCursor = nullptr;
    std::unique_ptr<TMCRange> m_changedRegion;
    // The ranges from m_shiftFrom to the last one still lag m_pendingShift behind the text;
    // those before it are in place. Nil, with no shift, when every range is in place.
    TSyntaxRange* m_shiftFrom = nullptr;
    int m_pendingShift = 0;
    // A live range near the last lookup or edit, where a lookup with no hint starts; nil
    // only while the list is empty.
    TSyntaxRange* m_lookupHint = nullptr;
    // The next range AdjustReachedRanges visits; a freed range hands it to its predecessor.
    TSyntaxRange* m_adjustCursor = nullptr;
    // While this edit moves its linked ranges for a change of its text.
    bool m_movingRanges = false;
    // Owned by the range container.
    SyntaxRangeKeeper* m_keeper = nullptr;
};
