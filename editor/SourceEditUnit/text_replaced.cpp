// The re-parse that follows every change of the text.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/SourceEditUnit/SyntaxRange.h"

namespace {

// Between edits there is no region and no level cursor: when a step of the re-parse fails,
// the edit's own state of it goes with the error.
struct ForgetReparseUnlessDone {
    std::unique_ptr<TMCRange>& region;
    TSyntaxRange*& levelCursor;
    bool done = false;
    ~ForgetReparseUnlessDone()
    {
        if (done)
            return;
        region.reset();
        levelCursor = nullptr;
    }
};

} // namespace

void TSourceEdit::TextReplaced(int pos, int oldLen, int newLen)
{
    TMemoComponent::TextReplaced(pos, oldLen, newLen);
    m_levelCursor = nullptr;
    // Not in the container: the region is not moved by the edits of the parse itself.
    m_changedRegion = std::make_unique<TMCRange>();
    ForgetReparseUnlessDone guard{m_changedRegion, m_levelCursor};
    m_changedRegion->SetMemo(this);
    m_changedRegion->SetRStart(pos);
    m_changedRegion->SetRLength(newLen);
    ParseRegion(m_changedRegion.get());
    guard.done = true;
}

void TSourceEdit::AfterTextReplaced()
{
    TMemoComponent::AfterTextReplaced();
    if (!m_changedRegion)
        return;
    const std::unique_ptr<TMCRange> region = std::move(m_changedRegion);
    ForgetReparseUnlessDone guard{m_changedRegion, m_levelCursor};
    for (; m_levelCursor; m_levelCursor = m_levelCursor->Next()) {
        // The re-parsed stretch is repainted below anyway.
        if (m_levelCursor->REnd() <= region->REnd()) {
            m_levelCursor->UpdateLevel();
            continue;
        }
        // Past the re-parsed stretch the ranges are the old ones, whose levels were right
        // for the old predecessors: once one keeps its level, so do all after it.
        const int before = m_levelCursor->ParenthesisLevel();
        m_levelCursor->RefreshLevel();
        if (m_levelCursor->ParenthesisLevel() == before)
            break;
    }
    m_levelCursor = nullptr;
    region->PaintRange();
    guard.done = true;
}
