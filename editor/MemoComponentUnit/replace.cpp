// ReplaceRangeText: the one operation through which the text changes.
#include "editor/MemoComponentUnit/CharWalker.h"
#include "editor/MemoComponentUnit/CustomRange.h"
#include "editor/MemoComponentUnit/LineBreaks.h"
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"
#include "platform/core/CodePage.h"

#include <algorithm>
#include <exception>

struct TMemoComponent::Replacement {
    // The replaced span [A..B] as it was (B = A - 1 for an insertion).
    int A = 1;
    int B = 0;
    int OldLength = 0;
    int NewLength = 0;
    int D = 0;
    int L1 = 1;
    int L2 = 1;
    // Line starts inserted for the new text.
    int Inserted = 0;
    int LineDelta = 0;
    bool WholeText = false;
    bool WidthChanged = false;
    bool TopMoved = false;
    // The span was widened so that no CR LF is split.
    bool Widened = false;
};

void TMemoComponent::ReplaceRangeText(TCustomRange* range, const std::string& s)
{
    Replacement r;
    r.A = std::clamp(range->RStart(), 1, m_textLength + 1);
    r.B = std::clamp(range->REnd(), r.A - 1, m_textLength);
    // A span that starts or ends between the CR and the LF of a break takes the whole break;
    // an insertion there goes in before the CR.
    if (IsBreakMiddle(m_text, r.A)) {
        if (r.B == r.A - 1)
            --r.B;
        --r.A;
        r.Widened = true;
    }
    if (r.B >= r.A && IsBreakMiddle(m_text, r.B + 1)) {
        ++r.B;
        r.Widened = true;
    }

    RangeUpdate selectionUpdate(*m_selection);
    m_selection->DiscardSnapshot();

    std::string newText = NormalizeLineBreaks(s);
    // The dragged text keeps its blanks wherever it passes.
    if (m_removeTrailingSpaces && !m_replayingUndo && !m_dragMoving)
        StripTrailingSpaces(newText);
    r.NewLength = static_cast<int>(newText.size());
    r.OldLength = r.B - r.A + 1;
    r.D = r.NewLength - r.OldLength;
    r.WholeText = r.A == 1 && r.B == m_textLength;

    if (m_allowUndo && !m_replayingUndo && !m_dragMoving)
        RecordUndo(r, m_text.substr(r.A - 1, r.OldLength), newText);

    r.L1 = OffsetToPoint(r.A).Line;
    r.L2 = OffsetToPoint(r.B + 1).Line;
    if (LineDisplayWidth(r.L2) >= m_maxLineWidth) {
        m_maxLineWidth = 0;
        r.WidthChanged = true;
    }
    const int oldLineCount = LineCount();
    RemoveLineStarts(r);
    PatchText(r, newText);
    UpdateWidths(r, oldLineCount);
    // A handler that throws while the ranges move must not leave the rest where they were:
    // every range is moved and the view and the replaced range are set before it goes on.
    const std::exception_ptr rangeError = AdjustRanges(r, range);
    ShiftTopRow(r);

    if (auto* selection = dynamic_cast<TSelectionRange*>(range)) {
        selection->SetCaret(r.A + r.NewLength);
    } else if (r.Widened) {
        RangeUpdate update(*range);
        range->SetRStart(r.A);
        range->SetRLength(r.NewLength);
        update.Commit();
    } else {
        range->SetRLength(r.NewLength);
    }
    if (rangeError)
        std::rethrow_exception(rangeError);

    TextReplaced(r.A, r.OldLength, r.NewLength);
    if (r.WidthChanged || r.LineDelta != 0)
        UpdateScrollBars();
    RepaintReplacement(r);
    AfterTextReplaced();
    selectionUpdate.Commit();
    Change();
}

void TMemoComponent::RecordUndo(const Replacement& r, const std::string& oldText, const std::string& newText)
{
    ClearRedo();
    TUndoOperation* top = m_undoStack;
    if (top && !IsUndoMark(*top)) {
        const bool topOnlyDeleted = !top->Text.empty() && top->EndPos < top->StartPos;
        const bool topOnlyInserted = top->Text.empty() && top->EndPos >= top->StartPos;
        if (r.OldLength > 0 && r.NewLength == 0 && topOnlyDeleted) {
            if (top->StartPos == r.A) {
                // Delete, again and again at the same place.
                top->Text += oldText;
                return;
            }
            if (r.B + 1 == top->StartPos) {
                // Backspace, again and again.
                top->StartPos -= r.OldLength;
                top->EndPos -= r.OldLength;
                top->Text = oldText + top->Text;
                return;
            }
        } else if (r.OldLength == 0 && r.NewLength > 0 && topOnlyInserted && top->EndPos + 1 == r.A) {
            top->EndPos += r.NewLength;
            return;
        } else if (r.OldLength == 0 && r.NewLength == 1 && top->EndPos == top->StartPos && top->EndPos + 1 == r.A &&
                   CodePage::IsLeadByte(static_cast<unsigned char>(m_text[top->StartPos - 1])) &&
                   CodePage::ByteKindAt(m_text, top->StartPos - 1) != CodePage::ByteKind::Trail &&
                   CodePage::IsTrailByte(static_cast<unsigned char>(newText[0]))) {
            // A character typed over a selection comes as its lead byte, which replaces the
            // selection, and then its trail byte: one record, so no undo leaves half of it.
            top->EndPos += 1;
            return;
        }
    }
    auto* rec = new TUndoOperation;
    rec->StartPos = r.A;
    rec->EndPos = r.A + r.NewLength - 1;
    rec->Text = oldText;
    PushUndo(rec);
}

void TMemoComponent::RemoveLineStarts(Replacement& r)
{
    if (r.WholeText) {
        r.LineDelta = -(LineCount() - 1);
        m_lineStarts->Clear();
        m_lineStarts->Add(1);
        m_maxLineWidth = 0;
        r.WidthChanged = true;
        return;
    }
    if (r.L2 == r.L1)
        return;
    // Measured one line at a time from L2 upwards, the span from a line's start through
    // the end of L2 only grows, so the widest of those spans is the one from L1 + 1.
    if (!r.WidthChanged && SpanDisplayWidth(r.L1 + 1, r.L2, m_maxLineWidth) >= m_maxLineWidth) {
        m_maxLineWidth = 0;
        r.WidthChanged = true;
    }
    m_lineStarts->DeleteRange(r.L1, r.L2 - r.L1);
    r.LineDelta = -(r.L2 - r.L1);
}

void TMemoComponent::PatchText(Replacement& r, const std::string& newText)
{
    m_text.replace(r.A - 1, r.OldLength, newText);
    m_textLength = static_cast<int>(m_text.size());
    ++m_textVersion;

    std::vector<int> starts;
    for (int p = 1; p < r.NewLength; ++p) {
        if (newText[p - 1] == '\r')
            starts.push_back(r.A + p + 1);
    }
    r.Inserted = static_cast<int>(starts.size());
    m_lineStarts->InsertRange(r.L1, starts);
    r.LineDelta += r.Inserted;
    m_lineStarts->Shift(r.L1 + r.Inserted, r.D);
}

void TMemoComponent::UpdateWidths(Replacement& r, int oldLineCount)
{
    // Lines L1..L2 as they were became lines L1..L1 + Inserted.
    const int firstOld = r.WholeText ? 1 : r.L1;
    const int lastOld = r.WholeText ? oldLineCount : r.L2;
    std::vector<int> widths;
    widths.reserve(r.Inserted + 1);
    for (int line = r.L1; line <= r.L1 + r.Inserted; ++line)
        widths.push_back(MeasureLine(line));
    m_lineWidths.Splice(firstOld - 1, lastOld - firstOld + 1, widths);

    if (m_maxLineWidth == 0) {
        if (m_lineWidths.Max() > 0) {
            m_maxLineWidth = m_lineWidths.Max();
            r.WidthChanged = true;
        }
        return;
    }
    const int last = std::min(r.L1 + r.Inserted + 1, LineCount());
    for (int line = r.L1; line <= last; ++line) {
        if (m_lineWidths.Get(line - 1) > m_maxLineWidth) {
            m_maxLineWidth = m_lineWidths.Get(line - 1);
            r.WidthChanged = true;
        }
    }
}

std::exception_ptr TMemoComponent::AdjustRanges(const Replacement& r, TCustomRange* replaced)
{
    TCustomRange* visible = m_visibleRange;
    std::exception_ptr first;
    m_ranges->ItemList().ForEachFromLast([&](TFastContainerItem* item) {
        if (item == replaced || item == visible)
            return;
        try {
            static_cast<TCustomRange*>(item)->AdjustForReplace(r.A, r.B, r.D);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    });
    return first;
}

void TMemoComponent::ShiftTopRow(Replacement& r)
{
    const int top = m_visibleRange->TopRow();
    if (r.LineDelta == 0 || top <= r.L1)
        return;
    // When the top line itself was deleted, the view starts at the replacement's line.
    m_visibleRange->StoreTopRow(std::max(top + r.LineDelta, r.L1));
    r.TopMoved = true;
}

void TMemoComponent::RepaintReplacement(const Replacement& r)
{
    TMCRange changed;
    changed.SetMemo(this);
    changed.SetRStart(r.TopMoved ? m_visibleRange->RStart() : r.A);
    if (r.LineDelta != 0)
        changed.SetEndPoint(m_visibleRange->EndPoint());
    else
        changed.SetEndPoint(MakePoint(r.L2 + 1, 0));
    changed.PaintRange();
}

void TMemoComponent::TextReplaced(int, int, int)
{
}

void TMemoComponent::AfterTextReplaced()
{
}
