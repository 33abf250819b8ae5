// Tab over a selection of several lines indents them; Shift+Tab unindents the selection's
// lines or the caret's line.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/MemoComponentUnit/SelectionRange.h"
#include "platform/widgets/KeyCodes.h"

void TSourceEdit::WMKeyDown(TMessage& message)
{
    // A running drag owns the text: the memo decides what its keys do.
    if (ReadOnly() || DragMoving() || CharCode(message.WParam) != VK_TAB) {
        TMemoComponent::WMKeyDown(message);
        return;
    }
    const TSelectionRange& selection = *Selection();
    if (KeyDataToShiftState(message.LParam).Contains(TShiftFlag::ssShift))
        IndentLines(-1);
    else if (selection.RLength() > 0 && selection.GetEndPoint().Line > selection.GetStartPoint().Line)
        IndentLines(1);
    else
        TMemoComponent::WMKeyDown(message);
}
