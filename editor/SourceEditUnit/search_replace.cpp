// Replace: the selection when it is a match, else the next match; with All, every match of
// the scope in one undo group and one repaint.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"

#include <algorithm>
#include <optional>

namespace {

// Around the replacements of a Replace all: one undo group, and the view and the selection
// held still, unpainted and without caret updates until the end, when the view is painted
// once and the selection tells of its change once. Opened at the first replacement, so a
// run that finds nothing leaves no empty group; closed however the run ends, since an open
// group would take the edits before it into its undo.
class ReplaceAllBracket {
public:
    explicit ReplaceAllBracket(TMemoComponent& memo) : m_memo(memo) {}
    ~ReplaceAllBracket()
    {
        try {
            Close();
        } catch (...) {
            // Only on the way out of another exception, which is the one to report.
        }
    }
    ReplaceAllBracket(const ReplaceAllBracket&) = delete;
    ReplaceAllBracket& operator=(const ReplaceAllBracket&) = delete;

    bool IsOpen() const { return m_view.has_value(); }
    void Open()
    {
        if (m_view)
            return;
        m_view.emplace(*m_memo.VisibleRange());
        m_selection.emplace(*m_memo.Selection());
        m_grouped = m_memo.AllowUndo() && !m_memo.ReplayingUndo() && !m_memo.DragMoving();
        if (m_grouped)
            m_memo.PushUndo(m_memo.NewUndoMark());
    }
    void Close()
    {
        if (!m_view)
            return;
        if (m_grouped) {
            m_grouped = false;
            m_memo.PushUndo(m_memo.NewUndoMark());
        }
        // Cancelled, so the view does not move by pixels: it is painted whole instead.
        m_view->Cancel();
        m_view.reset();
        m_memo.Selection()->HideEditCaret();
        m_memo.VisibleRange()->PaintRange();
        m_selection->Commit();
        m_selection.reset();
    }

private:
    TMemoComponent& m_memo;
    std::optional<RangeUpdate> m_view;
    std::optional<RangeUpdate> m_selection;
    bool m_grouped = false;
};

} // namespace

void TSourceEdit::Replace(const std::string& pattern, const std::string& replacement, bool all)
{
    if (!CanSearch(pattern))
        return;
    if (all) {
        ReplaceEveryMatch(pattern, replacement);
        return;
    }
    if (!SelectionMatches(pattern) && !FindNext(pattern))
        return;
    ReplaceSelection(replacement);
}

void TSourceEdit::ReplaceSelection(const std::string& replacement)
{
    const int start = SelStart();
    const int length = SelLength();
    const int before = TextLength();
    Selection()->SetText(replacement);
    // What the store made of the replacement (its line breaks CR LF), not what was passed.
    const int stored = length + TextLength() - before;
    FollowReplacement(start, length, stored);
    m_searchContinuation = SearchContinuation{true, TextVersion(), start, start + stored};
}

void TSourceEdit::ReplaceEveryMatch(const std::string& pattern, const std::string& replacement)
{
    m_searchContinuation = SearchContinuation();
    if (ScopeBeyondText())
        return;
    const int length = static_cast<int>(pattern.size());
    ReplaceAllBracket bracket(*this);
    // The matches are replaced through a range of their own: the selection only follows
    // the edits.
    TMCRange target;
    target.SetMemo(this);
    int caret = -1;
    for (int match = FindInScope(pattern); match >= 0; match = FindInScope(pattern)) {
        bracket.Open();
        target.SetRStart(match + 1);
        target.SetRLength(length);
        const int before = TextLength();
        target.SetText(replacement);
        const int stored = length + TextLength() - before;
        FollowReplacement(match, length, stored);
        caret = match + stored;
    }
    m_searchOffset = 0;
    if (!bracket.IsOpen())
        return;
    // As after the last replacement: nothing selected, the caret right after it, shown;
    // the view moves before its one repaint.
    SetSelStart(caret);
    ScrollCaretIntoView();
    bracket.Close();
}

void TSourceEdit::FollowReplacement(int start, int length, int stored)
{
    const int end = start + length - 1;
    const int delta = stored - length;
    if (m_searchStart > end)
        m_searchStart += delta;
    if (m_searchEnd >= end)
        m_searchEnd += delta;
    else if (m_searchEnd >= start)
        m_searchEnd = std::clamp(m_searchEnd, start - 1, start + stored - 1);
    m_searchOffset = SearchesBackward() ? std::max(m_searchEnd - start + 1, 0)
                                        : std::max(start + stored - m_searchStart, 0);
}
