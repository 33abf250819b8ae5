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
#include <utility>

struct TMemoComponent::Replacement {
    // The replaced span [Start..End] as it was (End = Start - 1 for an insertion).
    int Start = 1;
    int End = 0;
    int OldLength = 0;
    int NewLength = 0;
    // NewLength - OldLength: how far the text after the span moves.
    int LengthDelta = 0;
    // The lines of Start and of End + 1: the first and the last line the span touches.
    int FirstLine = 1;
    int LastLine = 1;
    // Line starts inserted for the new text.
    int Inserted = 0;
    int LineDelta = 0;
    bool WholeText = false;
    bool WidthChanged = false;
    bool TopMoved = false;
    // The span was widened so that no CR LF is split.
    bool Widened = false;
    // The screen before the replacement: its pixels may be moved while they still show it.
    ShownState ShownBefore;
};

void TMemoComponent::ReplaceRangeText(TCustomRange* range, const std::string& s)
{
    Replacement r;
    r.ShownBefore = CurrentShownState();
    r.Start = std::clamp(range->RStart(), 1, m_textLength + 1);
    r.End = std::clamp(range->REnd(), r.Start - 1, m_textLength);
    // A span that starts or ends between the CR and the LF of a break takes the whole break;
    // an insertion there goes in before the CR.
    if (IsBreakMiddle(m_text.View(), r.Start)) {
        if (r.End == r.Start - 1)
            --r.End;
        --r.Start;
        r.Widened = true;
    }
    if (r.End >= r.Start && IsBreakMiddle(m_text.View(), r.End + 1)) {
        ++r.End;
        r.Widened = true;
    }

    RangeUpdate selectionUpdate(*m_selection);
    m_selection->DiscardSnapshot();

    std::string newText = NormalizeLineBreaks(s);
    // The dragged text keeps its blanks wherever it passes.
    if (m_removeTrailingSpaces && !m_replayingUndo && !m_dragMoving)
        StripTrailingSpaces(newText);
    r.NewLength = static_cast<int>(newText.size());
    r.OldLength = r.End - r.Start + 1;
    r.LengthDelta = r.NewLength - r.OldLength;
    r.WholeText = r.Start == 1 && r.End == m_textLength;

    if (m_allowUndo && !m_replayingUndo && !m_dragMoving)
        RecordUndo(r, TextSpan(r.Start, r.OldLength), newText);

    r.FirstLine = OffsetToPoint(r.Start).Line;
    r.LastLine = OffsetToPoint(r.End + 1).Line;
    if (LineDisplayWidth(r.LastLine) >= m_maxLineWidth) {
        m_maxLineWidth = 0;
        r.WidthChanged = true;
    }
    const int oldLineCount = LineCount();
    TextReplacing(r.Start, r.End, range);
    RemoveLineStarts(r);
    PatchText(r, newText);
    UpdateWidths(r, oldLineCount);
    // A handler that throws while the ranges move must not leave the rest where they were:
    // every range is moved and the view and the replaced range are set before it goes on.
    const std::exception_ptr rangeError = AdjustRanges(r, range);
    ShiftTopRow(r);

    if (auto* selection = dynamic_cast<TSelectionRange*>(range)) {
        selection->SetCaret(r.Start + r.NewLength);
    } else if (r.Widened) {
        RangeUpdate update(*range);
        range->SetRStart(r.Start);
        range->SetRLength(r.NewLength);
        update.Commit();
    } else {
        range->SetRLength(r.NewLength);
    }
    if (rangeError)
        std::rethrow_exception(rangeError);

    TextReplaced(r.Start, r.OldLength, r.NewLength);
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
            if (top->StartPos == r.Start) {
                // Delete, again and again at the same place.
                top->Text += oldText;
                return;
            }
            if (r.End + 1 == top->StartPos) {
                // Backspace, again and again.
                top->StartPos -= r.OldLength;
                top->EndPos -= r.OldLength;
                top->Text = oldText + top->Text;
                return;
            }
        } else if (r.OldLength == 0 && r.NewLength > 0 && topOnlyInserted && top->EndPos + 1 == r.Start) {
            top->EndPos += r.NewLength;
            return;
        } else if (r.OldLength == 0 && r.NewLength == 1 && top->EndPos == top->StartPos && top->EndPos + 1 == r.Start &&
                   CodePage::IsLeadByte(static_cast<unsigned char>(CharAt(top->StartPos))) &&
                   PairKindAt(m_text.View(), top->StartPos) != CodePage::ByteKind::Trail &&
                   CodePage::IsTrailByte(static_cast<unsigned char>(newText[0]))) {
            // A character typed over a selection comes as its lead byte, which replaces the
            // selection, and then its trail byte: one record, so no undo leaves half of it.
            top->EndPos += 1;
            return;
        }
    }
    auto* rec = new TUndoOperation;
    rec->StartPos = r.Start;
    rec->EndPos = r.Start + r.NewLength - 1;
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
    if (r.LastLine == r.FirstLine)
        return;
    // Measured one line at a time from LastLine upwards, the span from a line's start
    // through the end of LastLine only grows, so the widest of those spans is the one from
    // FirstLine + 1.
    if (!r.WidthChanged && SpanDisplayWidth(r.FirstLine + 1, r.LastLine, m_maxLineWidth) >= m_maxLineWidth) {
        m_maxLineWidth = 0;
        r.WidthChanged = true;
    }
    m_lineStarts->DeleteRange(r.FirstLine, r.LastLine - r.FirstLine);
    r.LineDelta = -(r.LastLine - r.FirstLine);
}

void TMemoComponent::PatchText(Replacement& r, std::string& newText)
{
    // Every CR of the stored text is followed by its LF.
    std::vector<int> starts;
    for (std::size_t cr = newText.find('\r'); cr != std::string::npos && cr + 1 < newText.size();
         cr = newText.find('\r', cr + 2))
        starts.push_back(r.Start + static_cast<int>(cr) + 2);
    r.Inserted = static_cast<int>(starts.size());

    // A new whole text (a load) is taken over rather than copied, so it is held once.
    if (r.WholeText)
        m_text.Assign(std::move(newText));
    else
        m_text.Replace(static_cast<std::size_t>(r.Start - 1), static_cast<std::size_t>(r.OldLength), newText);
    m_textLength = static_cast<int>(m_text.Length());
    ++m_textVersion;

    m_lineStarts->InsertRange(r.FirstLine, starts);
    r.LineDelta += r.Inserted;
    m_lineStarts->Shift(r.FirstLine + r.Inserted, r.LengthDelta);
}

void TMemoComponent::UpdateWidths(Replacement& r, int oldLineCount)
{
    // Lines FirstLine..LastLine as they were became lines FirstLine..FirstLine + Inserted.
    const int firstOld = r.WholeText ? 1 : r.FirstLine;
    const int lastOld = r.WholeText ? oldLineCount : r.LastLine;
    std::vector<int> widths;
    widths.reserve(r.Inserted + 1);
    for (int line = r.FirstLine; line <= r.FirstLine + r.Inserted; ++line)
        widths.push_back(MeasureLine(line));
    m_lineWidths.Splice(firstOld - 1, lastOld - firstOld + 1, widths);

    if (m_maxLineWidth == 0) {
        if (m_lineWidths.Max() > 0) {
            m_maxLineWidth = m_lineWidths.Max();
            r.WidthChanged = true;
        }
        return;
    }
    const int last = std::min(r.FirstLine + r.Inserted + 1, LineCount());
    for (int line = r.FirstLine; line <= last; ++line) {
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
    try {
        AdjustOwnedRanges(r.Start, r.End, r.LengthDelta, replaced);
    } catch (...) {
        first = std::current_exception();
    }
    m_ranges->ItemList().ForEachFromLast([&](TFastContainerItem* item) {
        if (item == replaced || item == visible)
            return;
        try {
            static_cast<TCustomRange*>(item)->AdjustForReplace(r.Start, r.End, r.LengthDelta);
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
    if (r.LineDelta == 0 || top <= r.FirstLine)
        return;
    // When the top line itself was deleted, the view starts at the replacement's line.
    m_visibleRange->StoreTopRow(std::max(top + r.LineDelta, r.FirstLine));
    r.TopMoved = true;
}

void TMemoComponent::RepaintReplacement(const Replacement& r)
{
    // Lines that only moved keep their pixels, as long as nothing was drawn meanwhile.
    if (r.LineDelta != 0 && !r.TopMoved && !r.WholeText && CurrentShownState() == r.ShownBefore &&
        MoveLinesBelow(r.Start, r.FirstLine, r.LastLine, r.Inserted))
        return;
    TMCRange changed;
    changed.SetMemo(this);
    changed.SetRStart(r.TopMoved ? m_visibleRange->RStart() : r.Start);
    if (r.LineDelta != 0)
        changed.SetEndPoint(m_visibleRange->EndPoint());
    else
        changed.SetEndPoint(MakePoint(r.LastLine + 1, 0));
    changed.PaintRange();
}

void TMemoComponent::AdjustOwnedRanges(int, int, int, TCustomRange*)
{
}

void TMemoComponent::TextReplacing(int, int, const TCustomRange*)
{
}

void TMemoComponent::TextReplaced(int, int, int)
{
}

void TMemoComponent::AfterTextReplaced()
{
}
