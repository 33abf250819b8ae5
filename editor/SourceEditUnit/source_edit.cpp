// The source edit's life, its own writers and the messages it takes before the memo.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MCRanges.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"
#include "editor/SourceEditUnit/SyntaxRange.h"
#include "editor/SourceEditUnit/SyntaxRangeKeeper.h"
#include "platform/widgets/Messages.h"

TSourceEdit::TSourceEdit() : m_syntaxColoring(std::make_unique<TSyntaxColoring>(this))
{
    // The list of syntax ranges is the container's list of them.
    auto keeper = std::make_unique<SyntaxRangeKeeper>(*this);
    m_keeper = keeper.get();
    Ranges()->SetOutOfWalksKeeper(std::move(keeper));
}

TSourceEdit::~TSourceEdit()
{
    if (m_syntaxColoring) {
        // Nothing may rebuild or rescan while the lists, styles and fonts are torn down.
        m_syntaxColoring->SetUpdateCounter(100);
        m_syntaxColoring.reset();
    }
    m_changedRegion.reset();
    // The ranges outlive this part of the edit; from here on they must read their bounds
    // without it, and the container must find them without it.
    MoveShiftTo(nullptr);
    m_keeper->HandOver(m_firstRange, m_lastRange);
}

void TSourceEdit::SetSyntaxColoring(const TSyntaxColoring* value)
{
    m_syntaxColoring->Assign(value);
}

void TSourceEdit::SetSplitOnFly(bool value)
{
    if (value == m_splitOnFly)
        return;
    m_splitOnFly = value;
    RescanAll();
}

void TSourceEdit::Dispatch(TMessage& message)
{
    switch (message.Msg) {
    case WM_KEYDOWN:
        WMKeyDown(message);
        break;
    case CM_FONTCHANGED:
        CMFontChanged(message);
        break;
    default:
        TMemoComponent::Dispatch(message);
    }
}

void TSourceEdit::CMFontChanged(TMessage& message)
{
    TMemoComponent::CMFontChanged(message);
    // The memo's constructor sets its font before the coloring exists.
    if (m_syntaxColoring)
        m_syntaxColoring->Changed();
}
