// Construction, destruction, properties and messages of the memo.
#include "editor/MemoComponentUnit/AutoScroll.h"
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/MemoComponentStrings.h"
#include "editor/MemoComponentUnit/SaturatingInt.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/MemoComponentUnit/VisibleRange.h"
#include "editor/MemoComponentUnit/WholeTextRange.h"

#include <algorithm>

namespace {

// The view repaints only right of and below the margins, so a wider margin would keep the
// text that was drawn where it now lies.
void ClearMarginBands(TMemoComponent& memo)
{
    // Nothing is painted until the control has both a window and a parent.
    if (!memo.HandleAllocated() || !memo.HasParent())
        return;
    // The two bands overlap at the top-left corner: the left one runs the full client height and
    // the top one the full client width.
    const TRect leftBand = Rect(0, 0, memo.LeftMargin(), memo.ClientHeight());
    const TRect topBand = Rect(0, 0, memo.ClientWidth(), memo.TopMargin());
    // With an offscreen bitmap the bands are painted into it and Invalidate brings them to the
    // screen; otherwise they go straight onto the control's canvas.
    if (TBitmap* bitmap = memo.Bitmapped() ? memo.OffscreenBitmap() : nullptr) {
        memo.PaintMargins(leftBand, topBand, bitmap->Canvas());
        memo.Invalidate();
    } else {
        memo.PaintMargins(leftBand, topBand, memo.Canvas());
    }
}

} // namespace

TMemoComponent::TMemoComponent()
    : m_lineStarts(std::make_unique<TIntegerList>())
{
    // The empty text is one line starting at offset 1; offsets here count from 1.
    m_lineStarts->Add(1);
    m_lines = std::make_unique<TMemoComponentStrings>(this);
    // The visible range and the selection below are created in this container, so it must exist
    // before them; the whole-text range sits in no container and is given the memo directly.
    m_ranges = std::make_unique<TMCRanges>(this);
    m_wholeTextRange = std::make_unique<TWholeTextRange>();
    m_wholeTextRange->SetMemo(this);
    m_visibleRange = new TVisibleRange(m_ranges.get());
    m_selection = new TSelectionRange(m_ranges.get());
    // TabSize, ScrollBars, BorderStyle, the margins and AllowUndo start at their fields'
    // initial values. No window exists yet, so none of these paints or scrolls anything.
    SetMinimumSize(64, 64);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    Font().SetName("Courier New");
    Font().SetSize(10);
    SetWidth(129);
    SetHeight(129);
}

TMemoComponent::~TMemoComponent()
{
    // Suppressing events first makes Change and SelectionChange return early, so no handler runs
    // while undo and the ranges are torn down.
    BeginDestruction();
    m_eventsSuppressed = true;
    ClearUndo();
    // Mouse tracking ends with the control: the timer went with the window, a drag gives the
    // screen cursor back, and the drag origin goes with the ranges.
    if (m_dragMoving)
        SetScreenCursor(TCursor::crDefault);
    m_mouseSelecting = false;
    m_dragMoving = false;
    m_dragPending = false;
    m_inDblClick = false;
    m_dragOrigin = nullptr;
    // Hiding the caret needs the selection, so the caret goes before it.
    DestroyEditCaret();
    // The selection and the visible range are held through raw pointers and are deleted before
    // their container; whatever ranges remain are freed when m_ranges is reset.
    delete m_selection;
    m_selection = nullptr;
    delete m_visibleRange;
    m_visibleRange = nullptr;
    m_lines.reset();
    m_ranges.reset();
    m_wholeTextRange.reset();
    m_lineStarts.reset();
    m_offscreenBitmap.reset();
}

void TMemoComponent::SetText(const std::string& s)
{
    // Replacing the whole text goes through the whole-text range, like any other replacement of a
    // span.
    m_wholeTextRange->SetText(s);
}

void TMemoComponent::Clear()
{
    SetText(std::string());
}

void TMemoComponent::SetLines(const TStrings* value)
{
    m_lines->Assign(value);
}

int TMemoComponent::SelStart() const
{
    // The selection counts from 1 and SelStart from 0: an RStart of 1 gives a SelStart of 0.
    return m_selection->RStart() - 1;
}

void TMemoComponent::SetSelStart(int value)
{
    // The +1 is done in 64 bits and saturated, so a value of INT_MAX does not wrap to a negative
    // offset.
    m_selection->SetCaret(SaturatingInt(static_cast<long long>(value) + 1));
}

int TMemoComponent::SelLength() const
{
    return m_selection->RLength();
}

void TMemoComponent::SetSelLength(int value)
{
    m_selection->SetRLength(value);
}

void TMemoComponent::MeasureEveryLine()
{
    std::vector<int> widths;
    widths.reserve(LineCount());
    for (int line = 1; line <= LineCount(); ++line)
        widths.push_back(MeasureLine(line));
    m_lineWidths.Reset(std::move(widths));
    // The widest line is taken from the rebuilt widths, once every line has been measured.
    m_maxLineWidth = m_lineWidths.Max();
}

void TMemoComponent::SetTabSize(int value)
{
    if (value == m_tabSize)
        return;
    // The equality test comes before the clamp: with a tab size of 1, setting 0 passes the test,
    // stores 1 again and still remeasures every line.
    m_tabSize = std::max(value, 1);
    // The selection's update stays open over the remeasure, the scroll bar update, the repaint and
    // the caret move, and is committed once at the end.
    RangeUpdate selectionUpdate(*m_selection);
    MeasureEveryLine();
    UpdateScrollBars();
    m_visibleRange->Validate();
    m_visibleRange->PaintRange();
    m_selection->UpdateCaretPos();
    selectionUpdate.Commit();
}

void TMemoComponent::SetAllowUndo(bool value)
{
    m_allowUndo = value;
    // Turning undo off drops the history held so far.
    if (!value)
        ClearUndo();
}

void TMemoComponent::SetRemoveTrailingSpaces(bool value)
{
    if (value == m_removeTrailingSpaces)
        return;
    m_removeTrailingSpaces = value;
    // Turning it on strips the trailing blanks of the whole text; turning it off puts nothing
    // back.
    if (value)
        RemoveAllTrailingSpaces();
}

void TMemoComponent::SetReadOnly(bool value)
{
    if (value == m_readOnly)
        return;
    m_readOnly = value;
    m_selection->UpdateCaretVisibility();
}

void TMemoComponent::SetAlwaysShowCaret(bool value)
{
    if (value == m_alwaysShowCaret)
        return;
    m_alwaysShowCaret = value;
    m_selection->UpdateCaretVisibility();
}

void TMemoComponent::SetLeftMargin(int value)
{
    if (value == m_leftMargin)
        return;
    // Read before the field changes: only a wider margin needs its bands cleared, since a narrower
    // one leaves the old band inside the area the view repaints.
    const bool raised = value > m_leftMargin;
    m_leftMargin = value;
    MarginChanged();
    if (raised)
        ClearMarginBands(*this);
}

void TMemoComponent::SetTopMargin(int value)
{
    if (value == m_topMargin)
        return;
    const bool raised = value > m_topMargin;
    m_topMargin = value;
    MarginChanged();
    if (raised)
        ClearMarginBands(*this);
}

void TMemoComponent::MarginChanged()
{
    // The scroll bars are updated first, then the visible range is checked and repainted, then the
    // caret moves to match.
    UpdateScrollBars();
    m_visibleRange->Validate();
    m_visibleRange->PaintRange();
    m_selection->UpdateCaretPos();
}

void TMemoComponent::SetScrollBars(TScrollStyle value)
{
    if (value == m_scrollBars)
        return;
    m_scrollBars = value;
    // The scroll bar and border styles take effect through CreateParams, so a new window is needed
    // to apply them.
    RecreateWnd();
}

void TMemoComponent::SetBorderStyle(TBorderStyle value)
{
    if (value == m_borderStyle)
        return;
    m_borderStyle = value;
    RecreateWnd();
}

void TMemoComponent::CreateParams(TCreateParams& params)
{
    TCustomControl::CreateParams(params);
    if (m_scrollBars == TScrollStyle::ssHorizontal || m_scrollBars == TScrollStyle::ssBoth)
        params.Style |= WS_HSCROLL;
    if (m_scrollBars == TScrollStyle::ssVertical || m_scrollBars == TScrollStyle::ssBoth)
        params.Style |= WS_VSCROLL;
    // A single border is the sunken client edge; without the 3-D look there is no border.
    if (Ctl3D() && m_borderStyle == TBorderStyle::bsSingle) {
        params.Style &= ~WS_BORDER;
        params.ExStyle |= WS_EX_CLIENTEDGE;
    }
}

void TMemoComponent::CreateWnd()
{
    TCustomControl::CreateWnd();
    // Font metrics are measured again for each new window, including one made by RecreateWnd.
    UpdateFontMetrics();
    if (HandleAllocated())
        SetClassCursor(TCursor::crIBeam);
    // The timer goes with the old window; a selection or a drag still running needs it.
    if (HandleAllocated() && (m_mouseSelecting || m_dragMoving))
        SetTimer(AutoScrollTimer, AutoScrollPeriod);
}

void TMemoComponent::ScrollCaretIntoView()
{
    m_selection->ScrollIntoView(TCustomRange::EditMargin);
}

void TMemoComponent::Change()
{
    // While m_eventsSuppressed is set, during destruction among other times, no OnChange reaches
    // the owner.
    if (m_eventsSuppressed)
        return;
    if (OnChange)
        OnChange(this);
}

void TMemoComponent::SelectionChange()
{
    if (m_eventsSuppressed)
        return;
    if (OnSelectionChange)
        OnSelectionChange(this);
}

void TMemoComponent::Dispatch(TMessage& message)
{
    // Messages the memo handles itself go to their own methods; every other message goes to
    // TCustomControl::Dispatch.
    switch (message.Msg) {
    case EM_CANUNDO:
        EMCanUndo(message);
        break;
    case EM_UNDO:
        EMUndo(message);
        break;
    case WM_SETTEXT:
        WMSetText(message);
        break;
    case WM_GETTEXT:
        WMGetText(message);
        break;
    case WM_GETTEXTLENGTH:
        WMGetTextLength(message);
        break;
    case WM_SIZE:
        WMSize(message);
        break;
    case WM_SETFOCUS:
        WMSetFocus(message);
        break;
    case WM_KILLFOCUS:
        WMKillFocus(message);
        break;
    case WM_ERASEBKGND:
        WMEraseBkgnd(message);
        break;
    case CM_FONTCHANGED:
        CMFontChanged(message);
        break;
    case WM_HSCROLL:
        WMHScroll(message);
        break;
    case WM_VSCROLL:
        WMVScroll(message);
        break;
    case WM_KEYDOWN:
        WMKeyDown(message);
        break;
    case WM_KEYUP:
        WMKeyUp(message);
        break;
    case CM_WANTSPECIALKEY:
        CMWantSpecialKey(message);
        break;
    case WM_CUT:
        WMCut(message);
        break;
    case WM_COPY:
        WMCopy(message);
        break;
    case WM_PASTE:
        WMPaste(message);
        break;
    case WM_CLEAR:
        WMClear(message);
        break;
    case WM_TIMER:
        WMTimer(message);
        break;
    case CM_MOUSEWHEEL:
        CMMouseWheel(message);
        break;
    default:
        TCustomControl::Dispatch(message);
    }
}
