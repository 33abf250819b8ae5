// The undo and redo record lists.
#include "editor/MemoComponentUnit/MemoComponent.h"

namespace {

// Moves the top record's fields into rec, unlinks the node and frees it. An empty list leaves rec
// as it was.
void Pop(TUndoOperation*& head, TUndoOperation& rec)
{
    if (!head)
        return;
    TUndoOperation* top = head;
    head = top->Next;
    rec.StartPos = top->StartPos;
    rec.EndPos = top->EndPos;
    rec.Text = std::move(top->Text);
    rec.Next = nullptr;
    delete top;
}

// Takes ownership of rec and puts it on top. A null rec is ignored.
void Push(TUndoOperation*& head, TUndoOperation* rec)
{
    if (!rec)
        return;
    rec->Next = head;
    head = rec;
}

} // namespace

void TMemoComponent::PopUndo(TUndoOperation& rec)
{
    Pop(m_undoStack, rec);
}

void TMemoComponent::PopRedo(TUndoOperation& rec)
{
    Pop(m_redoStack, rec);
}

TUndoOperation* TMemoComponent::NewUndoMark()
{
    return new TUndoOperation;
}

bool TMemoComponent::IsUndoMark(const TUndoOperation& rec) const
{
    // Group marks differ from edit records only by a StartPos of -1.
    return rec.StartPos == -1;
}

void TMemoComponent::PushUndo(TUndoOperation* rec)
{
    Push(m_undoStack, rec);
}

void TMemoComponent::PushRedo(TUndoOperation* rec)
{
    Push(m_redoStack, rec);
}

void TMemoComponent::ClearRedo()
{
    // One scratch record takes each popped node's contents while the nodes are freed one by one.
    TUndoOperation scratch;
    while (m_redoStack)
        PopRedo(scratch);
}

void TMemoComponent::ClearUndo()
{
    // Clearing the undo list also clears the redo list, since redo records depend on undone ones.
    ClearRedo();
    TUndoOperation scratch;
    while (m_undoStack)
        PopUndo(scratch);
    Change();
}

void TMemoComponent::Undo()
{
    // Undo and redo both go through EM_UNDO, and a WParam of 1 selects the redo list.
    Perform(EM_UNDO, 0, 0);
}

void TMemoComponent::Redo()
{
    Perform(EM_UNDO, 1, 0);
}

bool TMemoComponent::CanUndo()
{
    return Perform(EM_CANUNDO, 0, 0) != 0;
}

bool TMemoComponent::CanRedo()
{
    return Perform(EM_CANUNDO, 1, 0) != 0;
}

void TMemoComponent::EMCanUndo(TMessage& message)
{
    // Any WParam other than 1 reads the undo list. The result is 1 while that list holds a record.
    const TUndoOperation* list = message.WParam == 1 ? m_redoStack : m_undoStack;
    message.Result = list ? 1 : 0;
}
