#pragma once
// A memo whose view size can be set without a window, whose hooks can be watched or made
// to throw, and which counts its change events.

#include "editor/MemoComponentUnit.h"
#include "tests/editor/MemoTestSeam.h"

#include <functional>
#include <string>

class TestMemo : public TMemoComponent {
public:
    TestMemo()
    {
        OnChange = [this](TObject*) { ++changes; };
        OnSelectionChange = [this](TObject*) { ++selectionChanges; };
    }

    void SetView(int lines, int cols)
    {
        MemoTestSeam::SetView(*this, lines, cols);
    }

    // Replaces [start..end] (offsets) by S through a range in no container.
    void Replace(int start, int end, const std::string& s)
    {
        TMCRange range;
        range.SetMemo(this);
        range.SetRStart(start);
        range.SetREnd(end);
        range.SetText(s);
    }

    void ResetCounts()
    {
        changes = 0;
        selectionChanges = 0;
    }

    int UndoDepth() const { return Depth(UndoStack()); }
    int RedoDepth() const { return Depth(RedoStack()); }

    void UpdateScrollBars() override
    {
        ++scrollBarUpdates;
        TMemoComponent::UpdateScrollBars();
    }

    int changes = 0;
    int selectionChanges = 0;
    int scrollBarUpdates = 0;
    std::function<void(int, int, int)> onTextReplaced;
    std::function<void()> onAfterTextReplaced;

protected:
    void TextReplaced(int pos, int oldLen, int newLen) override
    {
        if (onTextReplaced)
            onTextReplaced(pos, oldLen, newLen);
    }
    void AfterTextReplaced() override
    {
        if (onAfterTextReplaced)
            onAfterTextReplaced();
    }

private:
    static int Depth(const TUndoOperation* rec)
    {
        int depth = 0;
        for (; rec; rec = rec->Next)
            ++depth;
        return depth;
    }
};
