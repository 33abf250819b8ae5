// Block indent: TABs put after the indentation of every line the selection touches, or
// indentation characters taken away, as one undo group with one change notification.
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"
#include "platform/core/ValueScope.h"

#include <algorithm>
#include <string>

namespace {

// A space is not one: a line indented with spaces is not unindented.
bool IsIndentChar(char c)
{
    return c == '\t' || c == '\x15';
}

// The block's undo group. Its opening mark goes in just before the first replacement, so a
// block that changes nothing leaves no group that an undo would spend itself on; marks go
// in only while the replacements are recorded. Once opened the group is closed however the
// block ends: an unclosed group would take the edits before it into its undo.
class IndentUndoGroup {
public:
    explicit IndentUndoGroup(TMemoComponent& memo) : m_memo(memo) {}
    ~IndentUndoGroup()
    {
        try {
            Close();
        } catch (...) {
            // Only on the way out of another exception, which is the one to report.
        }
    }
    IndentUndoGroup(const IndentUndoGroup&) = delete;
    IndentUndoGroup& operator=(const IndentUndoGroup&) = delete;

    void Open()
    {
        if (m_open || !Recorded())
            return;
        m_memo.PushUndo(m_memo.NewUndoMark());
        m_open = true;
    }
    void Close()
    {
        if (!m_open)
            return;
        m_open = false;
        m_memo.PushUndo(m_memo.NewUndoMark());
    }

private:
    // What the replacement records under.
    bool Recorded() const
    {
        return m_memo.AllowUndo() && !m_memo.ReplayingUndo() && !m_memo.DragMoving();
    }

    TMemoComponent& m_memo;
    bool m_open = false;
};

} // namespace

void TMemoComponent::IndentLines(int levels)
{
    // A running drag records its edits only at the drop: an indent now could not be undone.
    if (levels == 0 || m_dragMoving)
        return;
    {
        ValueScope suppressed(m_eventsSuppressed, true);
        // Held open so that the view neither scrolls nor repaints for each line.
        RangeUpdate viewUpdate(*m_visibleRange);
        IndentUndoGroup group(*this);

        const int first = m_selection->GetStartPoint().Line;
        // An empty selection at a line's start ends on the line before.
        const int last = std::max(m_selection->GetEndPoint().Line, first);
        for (int line = first; line <= last; ++line) {
            int p = PointToOffset(MakePoint(line, 1));
            int n = 0;
            while (p <= m_textLength && IsIndentChar(CharAt(p))) {
                ++p;
                ++n;
            }
            TMCRange range;
            range.SetMemo(this);
            if (levels > 0) {
                range.SetRStart(p);
                range.SetREnd(p - 1);
                group.Open();
                range.SetText(std::string(static_cast<std::size_t>(levels), '\t'));
                // A selection that began at P was pushed behind the new TABs: it takes
                // them in.
                if (m_selection->RLength() > 0 && m_selection->RStart() == range.REnd() + 1)
                    m_selection->SetRStart(range.RStart());
            } else {
                const int k = static_cast<int>(std::min<long long>(n, -static_cast<long long>(levels)));
                if (k == 0)
                    continue;
                range.SetRStart(p - k);
                range.SetREnd(p - 1);
                group.Open();
                range.SetText(std::string());
            }
        }

        group.Close();
        viewUpdate.Cancel();
        m_selection->HideEditCaret();
        m_visibleRange->PaintRange();
        m_selection->UpdateCaretPos();
        m_selection->UpdateCaretVisibility();
    }
    Change();
    SelectionChange();
}
