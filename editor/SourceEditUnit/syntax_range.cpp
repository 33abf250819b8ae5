// The base syntax range: its place in the edit's list, its level and its comparison.
#include "editor/SourceEditUnit/SyntaxRange.h"

#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/SourceEditUnit/SourceEdit.h"

TSyntaxRange::TSyntaxRange(TFastObjectContainer* container) : TCustomFormattedRange(container) {}

TSyntaxRange::~TSyntaxRange()
{
    DropOwnText();
    // A range of no container was never linked; while the container itself goes, the edit
    // is being destroyed and its list no longer matters.
    // Only a range container gives its items a context.
    const TFastObjectContainer* container = Container();
    if (!container || !container->ItemContext() || static_cast<const TMCRanges*>(container)->Destroying())
        return;
    TSourceEdit* edit = Edit();
    if (edit)
        edit->ForgetCursorsAt(this);
    if (m_prev)
        m_prev->m_next = m_next;
    else if (edit)
        edit->m_firstRange = m_next;
    if (m_next)
        m_next->m_prev = m_prev;
    else if (edit)
        edit->m_lastRange = m_prev;
}

TSourceEdit* TSyntaxRange::Edit() const
{
    return dynamic_cast<TSourceEdit*>(Memo());
}

TColor TSyntaxRange::GetColor() const
{
    return Memo() ? Memo()->Color() : clWindow;
}

void TSyntaxRange::UpdateLevel()
{
    m_parenthesisLevel = m_prev ? m_prev->LevelAfter() : 0;
}

int TSyntaxRange::LevelAfter() const
{
    return m_parenthesisLevel;
}

bool TSyntaxRange::Commit(TSyntaxRange*& cursor)
{
    TSourceEdit* edit = Edit();
    return edit ? edit->CommitSyntaxRange(this, cursor) : false;
}

bool TSyntaxRange::SameAs(const TSyntaxRange* other) const
{
    return other && other->REnd() == REnd();
}

void TSyntaxRange::RefreshLevel()
{
    UpdateLevel();
}

bool TSyntaxRange::RefersTo(const TCollectionItem*) const
{
    return false;
}
