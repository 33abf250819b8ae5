// The re-parse that follows every change of the text.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

void TSourceEdit::TextReplaced(int pos, int oldLen, int newLen)
{
    TMemoComponent::TextReplaced(pos, oldLen, newLen);
    m_levelCursor = nullptr;
    // Not in the container: the region is not moved by the edits of the parse itself.
    m_changedRegion = std::make_unique<TMCRange>();
    m_changedRegion->SetMemo(this);
    m_changedRegion->SetRStart(pos);
    m_changedRegion->SetRLength(newLen);
    ParseRegion(m_changedRegion.get());
}

void TSourceEdit::AfterTextReplaced()
{
    TMemoComponent::AfterTextReplaced();
    if (!m_changedRegion)
        return;
    const std::unique_ptr<TMCRange> region = std::move(m_changedRegion);
    for (; m_levelCursor; m_levelCursor = m_levelCursor->Next()) {
        // The re-parsed stretch is repainted below anyway.
        if (m_levelCursor->REnd() <= region->REnd())
            m_levelCursor->UpdateLevel();
        else
            m_levelCursor->RefreshLevel();
    }
    region->PaintRange();
}
