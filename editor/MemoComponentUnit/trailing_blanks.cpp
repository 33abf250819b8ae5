// Removal of the blanks at the ends of lines.
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "platform/core/ValueScope.h"

// Reads the line through a range, finds where its last non-blank character ends, moves the range
// start there and deletes the rest. For example, "ab \t" gives kept 1 and keep 2, so two
// characters go. An all-blank line gives npos, so keep is 0 and the whole text is deleted.
void TMemoComponent::RemoveLineTrailingSpaces(int line)
{
    TMCRange range;
    range.SetMemo(this);
    range.SetStartPoint(MakePoint(line, 1));
    range.SetEndPoint(MakePoint(line + 1, -2));
    const std::string text = range.GetText();
    const std::size_t kept = text.find_last_not_of(" \t");
    const std::size_t keep = kept == std::string::npos ? 0 : kept + 1;
    // Nothing trails, which includes an empty line (0 == 0), so no edit is made.
    if (keep == text.size())
        return;
    range.SetRStart(range.RStart() + static_cast<int>(keep));
    range.DeleteText();
}

void TMemoComponent::RemoveAllTrailingSpaces()
{
    {
        // Per-line change events stay silenced until this scope ends.
        ValueScope suppressed(m_eventsSuppressed, true);
        RangeUpdate selectionUpdate(*m_selection);
        const int lines = LineCount();
        for (int line = 1; line <= lines; ++line)
            RemoveLineTrailingSpaces(line);
        selectionUpdate.Commit();
    }
    // Runs after the scope has restored the event flag, so every line removed yields one
    // notification.
    Change();
}
