// The runs of a painted stretch: pieces clipped to the stretch, cut by the selection, and
// plain text wherever no piece lies.
#include "editor/SourceEditUnit/PaintSplitter.h"

#include "editor/MemoComponentUnit/CharWalker.h"
#include "editor/MemoComponentUnit/FormattedRange.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "editor/SourceEditUnit/SourceEdit.h"
#include "editor/SourceEditUnit/SyntaxRange.h"
#include "platform/core/CodePage.h"

#include <algorithm>
#include <memory>
#include <string_view>


PaintSplitter::PaintSplitter(TSourceEdit& edit, const TCustomRange& stretch, TFormattedRangeArray& runs)
    : m_edit(edit),
      m_runs(runs),
      m_text(edit.TextPieces()),
      m_textLength(edit.TextLength()),
      m_stretchStart(stretch.RStart()),
      m_stretchEnd(stretch.REnd()),
      m_handed(stretch.RStart() - 1)
{
    // A stretch that starts on a trail byte draws it as the run of its lead does in a paint
    // of the whole line: the runs are made from the lead on, and the lead is left out.
    if (m_stretchStart >= 2 && m_stretchStart <= m_stretchEnd &&
        CodePage::IsLeadByte(static_cast<unsigned char>(edit.CharAt(m_stretchStart - 1))) &&
        PairKindAt(m_text, m_stretchStart) == CodePage::ByteKind::Trail)
        m_handed = m_stretchStart - 2;
    const TSelectionRange* selection = edit.Selection();
    m_cuts = !selection->Hidden() && selection->RLength() > 0;
    m_selStart = selection->RStart();
    m_selEnd = selection->REnd();
}

void PaintSplitter::Emit(TSyntaxRange& piece, bool temporary)
{
    if (piece.RStart() > m_handed + 1)
        EmitSpan(m_handed + 1, std::min(piece.RStart() - 1, m_stretchEnd), Source{});
    EmitSpan(m_handed + 1, std::min(piece.REnd(), m_stretchEnd), Source{&piece, temporary});
}

void PaintSplitter::Finish()
{
    EmitSpan(m_handed + 1, m_stretchEnd, Source{});
}

void PaintSplitter::EmitSpan(int from, int end, const Source& source)
{
    if (end < from)
        return;
    // The trail byte of a pair goes with the piece of its lead; the selection still cuts
    // where it cuts, each byte showing its own state as in the memo's own runs, so that a
    // repaint of just the bytes whose selection changed draws what a full paint draws.
    end = PairSafeEnd(end);
    if (!m_cuts) {
        AddRun(from, end, source, false);
        return;
    }
    AddRun(from, std::min(end, m_selStart - 1), source, false);
    AddRun(std::max(from, m_selStart), std::min(end, m_selEnd), source, true);
    AddRun(std::max(from, m_selEnd + 1), end, source, false);
}

void PaintSplitter::AddRun(int from, int end, const Source& source, bool selected)
{
    from = std::max(from, m_handed + 1);
    if (end < from)
        return;
    m_handed = end;
    // Only the lead before a stretch that starts on its trail byte: nothing to draw.
    from = std::max(from, m_stretchStart);
    if (end < from)
        return;

    TSyntaxRange* piece = source.Piece;
    if (piece && !source.Temporary && !selected && piece->RStart() == from && piece->REnd() == end) {
        m_runs.push_back(piece);
        return;
    }
    // Memo before the bounds, so that they are clamped against the text.
    auto run = std::make_unique<TFormattedRange>();
    run->SetFreeAfterPaint(true);
    run->SetMemo(&m_edit);
    run->SetRStart(from);
    run->SetREnd(end);
    // A parenthesis recolours one shared font for its level: it is copied here, at once.
    TFont* font = piece ? piece->GetFont() : nullptr;
    run->SetFont(font ? font : &m_edit.Font());
    if (selected) {
        run->GetFont()->SetColor(clHighlightText);
        run->SetColor(clHighlight);
    } else {
        run->SetColor(m_edit.Color());
    }
    m_runs.push_back(run.get());
    run.release();
}

int PaintSplitter::PairSafeEnd(int end) const
{
    if (end >= m_stretchEnd || end < 1 || end >= m_textLength)
        return end;
    if (!CodePage::IsLeadByte(static_cast<unsigned char>(m_edit.CharAt(end))))
        return end;
    return PairKindAt(m_text, end) == CodePage::ByteKind::Lead ? end + 1 : end;
}
