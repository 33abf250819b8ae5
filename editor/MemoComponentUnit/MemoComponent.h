#pragma once
// The multi-line text editing control. It owns one text whose line breaks are all CR LF,
// with its line index; a container of ranges that follow every edit (among them the
// viewport and the selection); the undo and redo records; and a string-list view of its
// lines. Every change of the text is one ReplaceRangeText.
//
// Offsets are 1-based byte positions; lines are 1-based; everything counts bytes.

#include "editor/MemoComponentUnit/CustomFormattedRange.h"
#include "editor/MemoComponentUnit/IntegerList.h"
#include "editor/MemoComponentUnit/LineWidths.h"
#include "editor/MemoComponentUnit/TextBuffer.h"
#include "editor/MemoComponentUnit/TextPoint.h"
#include "editor/MemoComponentUnit/UndoOperation.h"
#include "platform/widgets/Bitmap.h"
#include "platform/widgets/ControlStyles.h"
#include "platform/widgets/CustomControl.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TCanvas;
class TCustomRange;
class TMCRange;
class TMCRanges;
class TMemoComponentStrings;
class TSelectionRange;
class TStrings;
class TVisibleRange;
class TWholeTextRange;

class TMemoComponent : public TCustomControl {
public:
    TMemoComponent();
    ~TMemoComponent() override;

    // Virtual operations: derived controls override them.

    // Replaces the text of Range by S: the only way the text changes.
    virtual void ReplaceRangeText(TCustomRange* range, const std::string& s);
    // Draws Stretch, a range within one line, as its runs, its first cell at pixel (X, Y);
    // FirstTabWidth is the number of cells from that cell to the next tab stop.
    virtual void PaintSegment(TCustomRange* stretch, int x, int y, int firstTabWidth);
    // Appends the runs that cover Stretch: normal text, the selected part, normal text.
    virtual void GetFormattedRanges(TCustomRange* stretch, TFormattedRangeArray& runs);
    // Fills both bands on Canvas with Color, LeftBand first.
    virtual void PaintMargins(const TRect& leftBand, const TRect& topBand, TCanvas& canvas);
    // Measures CharWidth, LineHeight and WidthChangingStyles; needs the window.
    virtual void UpdateFontMetrics();
    // Recounts the visible lines and columns and sets the scroll bars; needs the window.
    virtual void UpdateScrollBars();
    // Makes, sizes or frees OffscreenBitmap as Bitmapped asks.
    virtual void UpdateBitmap();
    // The caret exists only while the control has the focus and the window exists.
    virtual void CreateEditCaret();
    virtual void DestroyEditCaret();
    // Extends the mouse selection, or moves the dragged text, to the client point (X, Y).
    virtual void MouseTrackTo(int x, int y);
    virtual void PopUndo(TUndoOperation& rec);
    virtual void PopRedo(TUndoOperation& rec);
    virtual TUndoOperation* NewUndoMark();
    virtual bool IsUndoMark(const TUndoOperation& rec) const;
    virtual void PushUndo(TUndoOperation* rec);
    virtual void PushRedo(TUndoOperation* rec);
    // The whole text replaced by an empty one.
    virtual void Clear();
    virtual TTextPoint OffsetToPoint(int offset) const;
    virtual int PointToOffset(const TTextPoint& point) const;
    // The view line and view column (1 the first visible one) nearest to a client pixel:
    // the column is the cell boundary nearest to the pointer.
    virtual TTextPoint PixelToPoint(const TPoint& pixel) const;
    // The top left pixel of the view cell Point (1-based line and column of the view).
    virtual TPoint PointToPixel(const TTextPoint& point) const;
    // The cells that a TAB at Offset would take.
    virtual int TabWidthAt(int offset) const;
    // The display column at which the character at Point begins.
    virtual int CharToDisplayCol(const TTextPoint& point) const;
    // Point.Col comes in as a display column and goes out as a character column; the line
    // is clamped too.
    virtual void DisplayToCharCol(TTextPoint& point) const;
    // As DisplayToCharCol, and gives the display column at which the character found begins.
    virtual int DisplayToCharColEx(TTextPoint& point) const;
    virtual void ScrollCaretIntoView();
    // Levels > 0 puts Levels TABs after the indentation of every line the selection touches;
    // Levels < 0 takes up to -Levels indentation characters (TAB, 0x15) from each. One undo
    // group, one OnChange and one OnSelectionChange.
    virtual void IndentLines(int levels);

    // Each sends the control WM_COPY, WM_CUT or WM_PASTE.
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    // Ends a mouse selection or a drag: the timer, the flags, the screen cursor.
    void EndMouseTracking();

    // The text store. The text is kept with a gap at the place of the last edit, so an
    // edit moves only what lies between it and the edit before it.
    // The whole text as one string, valid until the next change of the text. After an edit
    // this costs a copy of the whole text (kept until the next edit): code that reads a
    // character or a piece uses CharAt, TextSpan or TextPiece instead.
    const std::string& Text() const { return m_text.Contiguous(); }
    // The character at Offset, 1 <= Offset <= TextLength. Constant time.
    char CharAt(int offset) const { return m_text[static_cast<std::size_t>(offset - 1)]; }
    // Count characters from Offset on; the part outside 1..TextLength is left out. Costs
    // a copy of those characters only.
    std::string TextSpan(int offset, int count) const;
    // The text from Offset on as far as it lies in one piece of memory: to the gap or to
    // the end of the text, at least one character for 1 <= Offset <= TextLength, empty
    // outside. Moves and copies nothing; valid until the next change of the text. A reader
    // that walks the whole text asks again at Offset + the length of the piece it got.
    std::string_view TextPiece(int offset) const;
    // The whole text in its two pieces (before and after the gap), copying nothing; valid
    // until the next change of the text.
    TextView TextPieces() const { return m_text.View(); }
    // Whether the text from Offset on begins with Text, 1 <= Offset; copies nothing when that
    // part of the text lies in one piece.
    bool TextAtIs(int offset, std::string_view text) const;
    // A replacement of the whole text: one undo record, one OnChange.
    void SetText(const std::string& s);
    int TextLength() const { return m_textLength; }
    // Grows with every change of the text.
    unsigned TextVersion() const { return m_textVersion; }
    // The 1-based offset of the first character of each line; entry L - 1 is line L.
    const TIntegerList& LineStarts() const { return *m_lineStarts; }
    int LineCount() const { return m_lineStarts->GetCount(); }
    // Characters of the line without its CR LF; -2 outside the text.
    int LineLength(int line) const;
    // Display cells of the line's characters.
    int LineDisplayWidth(int line) const;
    // The display width of the widest line; 0 until a replacement has measured.
    int MaxLineWidth() const { return m_maxLineWidth; }

    TMCRanges* Ranges() const { return m_ranges.get(); }
    TWholeTextRange* WholeTextRange() const { return m_wholeTextRange.get(); }
    TVisibleRange* VisibleRange() const { return m_visibleRange; }
    TSelectionRange* Selection() const { return m_selection; }
    TMemoComponentStrings* Lines() const { return m_lines.get(); }
    // The lines of Value become the memo's lines.
    void SetLines(const TStrings* value);

    // Undo and redo, through the control's own EM_UNDO and EM_CANUNDO.
    void Undo();
    void Redo();
    bool CanUndo();
    bool CanRedo();
    // Empties both lists and fires OnChange.
    void ClearUndo();
    // Empties the redo list; no event.
    void ClearRedo();
    const TUndoOperation* UndoStack() const { return m_undoStack; }
    const TUndoOperation* RedoStack() const { return m_redoStack; }

    // Trailing blanks (TAB and space before a line break).
    void RemoveAllTrailingSpaces();
    void RemoveLineTrailingSpaces(int line);
    // Deletes every run of blanks that ends just before a CR.
    static void StripTrailingSpaces(std::string& s);

    // 0-based start of the selection; writing it drops any selection.
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    // Moves the selection's end and keeps its start.
    void SetSelLength(int value);

    // Published settings that the text model reads.
    int TabSize() const { return m_tabSize; }
    void SetTabSize(int value);
    bool AllowUndo() const { return m_allowUndo; }
    // False, even when it already was, empties both lists.
    void SetAllowUndo(bool value);
    bool RemoveTrailingSpaces() const { return m_removeTrailingSpaces; }
    void SetRemoveTrailingSpaces(bool value);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value);
    bool AlwaysShowCaret() const { return m_alwaysShowCaret; }
    void SetAlwaysShowCaret(bool value);
    int LeftMargin() const { return m_leftMargin; }
    void SetLeftMargin(int value);
    int TopMargin() const { return m_topMargin; }
    void SetTopMargin(int value);
    bool DragDropEditing() const { return m_dragDropEditing; }
    void SetDragDropEditing(bool value) { m_dragDropEditing = value; }
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    // A change makes the window again.
    void SetScrollBars(TScrollStyle value);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle value);
    bool Bitmapped() const { return m_bitmapped; }
    // False frees the bitmap at once; painting makes a new one when it is needed.
    void SetBitmapped(bool value);
    TBitmap* OffscreenBitmap() const { return m_offscreenBitmap.get(); }
    // Bold and italic when adding them changes the width of "M" in the memo's font.
    TFontStyles WidthChangingStyles() const { return m_widthChangingStyles; }

    // State the ranges read.
    bool HasFocus() const { return m_hasFocus; }
    bool CaretCreated() const { return m_caretCreated; }
    bool MouseSelecting() const { return m_mouseSelecting; }
    bool DragMoving() const { return m_dragMoving; }
    bool DragPending() const { return m_dragPending; }
    bool InDblClick() const { return m_inDblClick; }
    // Where the dragged text came from: empty while the drag moves, the copy while it copies.
    TMCRange* DragOrigin() const { return m_dragOrigin; }
    bool ReplayingUndo() const { return m_replayingUndo; }
    bool EventsSuppressed() const { return m_eventsSuppressed; }
    int LineHeight() const { return m_lineHeight; }
    int CharWidth() const { return m_charWidth; }
    int VisibleLines() const { return m_visibleLines; }
    int VisibleCols() const { return m_visibleCols; }

    TNotifyEvent OnChange;
    TNotifyEvent OnSelectionChange;

protected:
    // Hooks for derived controls, empty here. TextReplaced comes once the text, the line
    // index, the widths and every range are final; AfterTextReplaced after the repaint.
    virtual void TextReplaced(int pos, int oldLen, int newLen);
    // Comes before anything changes: the text of First..Last (Last = First - 1 for an
    // insertion at First), as the edit has widened it, is about to be replaced through
    // Replaced.
    virtual void TextReplacing(int first, int last, const TCustomRange* replaced);
    virtual void AfterTextReplaced();
    // Moves the ranges of Ranges that were taken out of its walks, for a replacement of
    // [A..B] (as it was; B = A - 1 for an insertion) that changed the length by D, before
    // the other ranges are moved; Replaced is the range being replaced, which is not moved
    // here. Every such range must be moved, a swallowed one told so, before an error of a
    // handler goes on. Nothing here.
    virtual void AdjustOwnedRanges(int a, int b, int d, TCustomRange* replaced);
    // Fire OnChange and OnSelectionChange unless events are suppressed.
    virtual void Change();
    virtual void SelectionChange();

    // Typing, the mouse selection, the drag and the double-click word.
    void KeyPress(char& key) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void DblClick() override;

    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    // A window that goes without a focus loss (its parent freed) takes the focus and the
    // caret with it.
    void DestroyWnd() override;
    // Paints the whole view.
    void Paint() override;

    void Dispatch(TMessage& message) override;
    void EMCanUndo(TMessage& message);
    void EMUndo(TMessage& message);
    void WMSetText(TMessage& message);
    void WMGetText(TMessage& message);
    void WMGetTextLength(TMessage& message);
    void WMSize(TMessage& message);
    void WMSetFocus(TMessage& message);
    void WMKillFocus(TMessage& message);
    void WMEraseBkgnd(TMessage& message);
    void CMFontChanged(TMessage& message);
    void WMHScroll(TMessage& message);
    void WMVScroll(TMessage& message);
    // Derived controls call these for the keys they do not take themselves.
    void WMKeyDown(TMessage& message);
    void WMKeyUp(TMessage& message);
    void CMWantSpecialKey(TMessage& message);
    void WMCut(TMessage& message);
    void WMCopy(TMessage& message);
    void WMPaste(TMessage& message);
    void WMClear(TMessage& message);
    void WMTimer(TMessage& message);
    void CMMouseWheel(TMessage& message);

private:
    friend class TSelectionRange;
    friend class TVisibleRange;
    // Lets the tests set what only a window measures (the view's size, the cell size, the
    // width-changing styles) and the drag flag; the tests define it.
    friend struct MemoTestSeam;

    // Steps of ReplaceRangeText.
    struct Replacement;
    void RecordUndo(const Replacement& r, const std::string& oldText, const std::string& newText);
    void RemoveLineStarts(Replacement& r);
    // Takes NewText over when it replaces the whole text.
    void PatchText(Replacement& r, std::string& newText);
    void UpdateWidths(Replacement& r, int oldLineCount);
    // Moves every range; gives the first exception a handler raised, if any.
    std::exception_ptr AdjustRanges(const Replacement& r, TCustomRange* replaced);
    void ShiftTopRow(Replacement& r);
    void RepaintReplacement(const Replacement& r);
    // What the window and the bitmap show: equal states mean that nothing was drawn and
    // the view did not move in between.
    struct ShownState {
        unsigned Draws = 0;
        int TopRow = 0;
        int LeftCol = 0;
        int Width = 0;
        int Height = 0;
        bool operator==(const ShownState&) const = default;
    };
    ShownState CurrentShownState() const;
    // After lines FirstLine..LastLine became lines FirstLine..FirstLine + Inserted, moves
    // the pixels of the lines below them and paints the new lines and the rows that the move
    // uncovered. False, with nothing done, when the pixels cannot be moved.
    bool MoveLinesBelow(int start, int firstLine, int lastLine, int inserted);
    // The display width of the text from the start of line First through the end of line
    // Last, line breaks counted as ordinary characters; the walk stops once it reaches Limit.
    int SpanDisplayWidth(int first, int last, int limit) const;
    int MeasureLine(int line) const;
    // What follows a change of either margin: the view is counted, clamped and repainted.
    void MarginChanged();
    void MeasureEveryLine();

    // Keyboard steps.
    void EditingKey(unsigned short key, TShiftState shift);
    void ReadOnlyKey(unsigned short key, TShiftState shift);
    // The move step: the caret goes to P (the selection extends when Shift is held), the
    // preferred column becomes Kept, and the caret is scrolled into view.
    void MoveCaret(int p, TShiftState shift, int kept);
    void HorizontalMove(bool left, TShiftState shift);
    void VerticalMove(int lines, bool up, bool collapses, TShiftState shift);
    int WordLeft(int offset) const;
    int WordRight(int offset) const;
    void DeleteBackward();
    void DeleteForward();
    // After a deletion: a caret that a lone lead byte and the byte now after it enclose
    // goes before that character.
    void StepOutOfPair();

    // Mouse steps.
    // The offset under the client point (X, Y).
    int OffsetAtPixel(int x, int y) const;
    void StartDrag();
    // The origin holds a copy of the dragged text (Copy), or nothing while it moves.
    void SetDragKind(bool copy);
    // The dragged text follows the pointer to offset P.
    void DragTo(int p);
    void Drop(TShiftState shift);
    // The drop's undo group.
    void RecordDrop();
    void CancelDrag();
    // The Control key went down or up during a drag: the pointer is tracked again where it is.
    void RetrackDrag(TShiftState shift);
    // Runs one step of a drag whole or not at all: when it throws (a replacement hook may),
    // its edits are taken back and the selection and the origin stand where they stood.
    struct DragJournal;
    void RunDragStep(const std::function<void()>& step);
    // Replaces Range's text, noted in the running step so that it can be taken back.
    void DragEdit(TCustomRange& range, const std::string& s);
    void TakeBackDragStep(const DragJournal& journal);

    // Steps of an undo or redo.
    struct Replay;
    void ReplaySteps(Replay& replay);
    void ReplayRecord(Replay& replay, const TUndoOperation& rec);
    void OpenReplayGroup(Replay& replay);
    void CloseReplayGroup(Replay& replay);

    bool m_hasFocus = false;
    bool m_caretCreated = false;
    bool m_mouseSelecting = false;
    bool m_dragMoving = false;
    bool m_dragPending = false;
    bool m_inDblClick = false;
    bool m_replayingUndo = false;
    bool m_eventsSuppressed = false;
    int m_lineHeight = 0;
    int m_charWidth = 0;
    int m_visibleLines = 0;
    int m_visibleCols = 0;
    TFontStyles m_widthChangingStyles;
    // Lives in m_ranges while a drag runs and until the next button release.
    TMCRange* m_dragOrigin = nullptr;
    // The button whose press started the running selection or drag; only its release ends it.
    TMouseButton m_trackingButton = TMouseButton::mbLeft;
    // That release is being handled: an edit inside it ends nothing again.
    bool m_releasing = false;

    TextBuffer m_text;
    int m_textLength = 0;
    // Counts the changes of the text, so a replay can tell whether a failed one got that far.
    unsigned m_textVersion = 0;
    std::unique_ptr<TIntegerList> m_lineStarts;
    LineWidths m_lineWidths;
    int m_maxLineWidth = 0;

    std::unique_ptr<TMemoComponentStrings> m_lines;
    std::unique_ptr<TMCRanges> m_ranges;
    std::unique_ptr<TWholeTextRange> m_wholeTextRange;
    // Both live in m_ranges; the memo frees them first.
    TVisibleRange* m_visibleRange = nullptr;
    TSelectionRange* m_selection = nullptr;

    TUndoOperation* m_undoStack = nullptr;
    TUndoOperation* m_redoStack = nullptr;
    // The edits of the drag step that runs, if one does.
    DragJournal* m_dragJournal = nullptr;

    int m_tabSize = 2;
    bool m_allowUndo = true;
    bool m_removeTrailingSpaces = false;
    bool m_readOnly = false;
    bool m_alwaysShowCaret = false;
    int m_leftMargin = 2;
    int m_topMargin = 0;
    bool m_dragDropEditing = false;
    TScrollStyle m_scrollBars = TScrollStyle::ssBoth;
    TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
    bool m_bitmapped = false;
    std::unique_ptr<TBitmap> m_offscreenBitmap;
    // Set when the bitmap is made or resized: the next Paint draws the whole view into it.
    bool m_bitmapNeedsFullPaint = false;
    // The control's colour when the bitmap was painted whole: its margins and the background
    // of its text show it.
    TColor m_bitmapColor = 0;
};
