#pragma once
// Turns the syntax ranges over one painted stretch into the runs the painter draws. The runs
// tile the stretch in order: each syntax range is clipped to the stretch and to what the runs
// so far have not reached, the selected part is cut out in the highlight colours, and text
// that no syntax range covers is drawn as plain text in the edit's font. The two bytes of a
// double-byte character are always drawn in one font, that of the lead byte's piece, also
// when a stretch starts on the trail byte; only a selection boundary between them cuts them.

#include "editor/MemoComponentUnit/CustomFormattedRange.h"
#include "editor/MemoComponentUnit/TextBuffer.h"

class TCustomRange;
class TCustomTextRange;
class TSourceEdit;
class TSyntaxRange;

class PaintSplitter {
public:
    PaintSplitter(TSourceEdit& edit, const TCustomRange& stretch, TFormattedRangeArray& runs);
    PaintSplitter(const PaintSplitter&) = delete;
    PaintSplitter& operator=(const PaintSplitter&) = delete;

    // The runs of Piece after the runs so far, preceded by plain runs for any text between
    // them. A range of the list (Temporary false) that one plain run covers exactly is handed
    // over itself; otherwise runs are new objects the painter frees.
    void Emit(TSyntaxRange& piece, bool temporary);
    // Cuts a text token into plain text, numbers, keywords and symbols, from its own start
    // (a word begun before the stretch still counts whole), until the stretch is covered.
    void Split(const TCustomTextRange& text);
    // Plain runs for the rest of the stretch that no piece covered.
    void Finish();
    // The runs reach the end of the stretch.
    bool Done() const { return m_handed >= m_stretchEnd; }
    // Where the runs are made from: the stretch's start, or the lead byte before it when the
    // stretch starts on a trail byte.
    int FirstOffset() const { return m_handed + 1; }

private:
    // Where a piece's runs come from: its font, and the piece itself when it may be handed
    // over; a piece of nil is text no syntax range covers.
    struct Source {
        TSyntaxRange* Piece = nullptr;
        bool Temporary = true;
    };
    // [From .. End] of Source, taking in the trail byte after End, cut by the selection.
    void EmitSpan(int from, int end, const Source& source);
    // One run for [From .. End], raised past the runs so far and to the stretch; nothing when
    // that is empty.
    void AddRun(int from, int end, const Source& source, bool selected);
    // End moved onto the trail byte when it is the lead byte of a pair inside the stretch.
    int PairSafeEnd(int end) const;
    // A temporary piece of class Range over [Start .. End] emitted and freed at once; none
    // when it is empty or lies wholly within the runs so far.
    template <typename Range, typename Setup>
    void EmitPiece(int start, int end, Setup setup);
    template <typename Range>
    void EmitPiece(int start, int end);
    // Ends the word [WordStart .. J - 1]: a number or a keyword becomes a piece of its own,
    // after the plain text pending before it; any other word stays plain.
    void EndWord(int wordStart, int j, int& plainStart);

    TSourceEdit& m_edit;
    TFormattedRangeArray& m_runs;
    TextView m_text;
    int m_textLength;
    int m_stretchStart;
    int m_stretchEnd;
    // How far runs have been handed over.
    int m_handed;
    // The selection cuts runs only while it shows and is not empty.
    bool m_cuts;
    int m_selStart;
    int m_selEnd;
};
