// Enter repeats the indentation of the line; with brace blocks on, Enter after an opening
// brace and the brace typed on a blank line open a three-line block.
#include "editor/SourceEditUnit/SourceEdit.h"

#include "editor/FirstNonBlankPos.h"
#include "editor/MemoComponentUnit/SelectionRange.h"
#include "platform/core/CodePage.h"

#include <string>

namespace {

bool IsTabOrBreak(char c)
{
    return c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

TSourceEdit::LineHead TSourceEdit::HeadOfSelectionLine() const
{
    LineHead head;
    const int start = Selection()->RStart();
    head.From = PointToOffset(MakePoint(Selection()->GetStartPoint().Line, 1));
    head.Text = TextSpan(head.From, start - head.From);
    head.First = FirstNonBlankPos(head.Text);
    head.Indent = head.Text.substr(0, static_cast<std::size_t>(head.First - 1));
    return head;
}

bool TSourceEdit::EnterOpensBlock(const LineHead& head) const
{
    const int start = Selection()->RStart();
    if (!m_autoIndentIncrease || start < 3 || start - 1 > TextLength() || head.Text.empty())
        return false;
    // The head ends just before the selection; a trail byte that happens to be the brace's
    // code is half of a double-byte character, not a brace.
    const std::size_t last = head.Text.size() - 1;
    if (head.Text[last] != m_autoIndentIncreaseStart ||
        CodePage::ByteKindAt(head.Text, last) != CodePage::ByteKind::Single)
        return false;
    return !IsTabOrBreak(CharAt(start - 2));
}

bool TSourceEdit::StartCharOpensBlock(const LineHead& head) const
{
    // Everything before the selection on its line is blank, and the selection starts at the
    // end of the line or of the text.
    const int q = head.From + head.First - 1;
    return q > TextLength() || CharAt(q) == '\r';
}

void TSourceEdit::InsertBlock(const std::string& block)
{
    const int p = Selection()->RStart();
    const int braceLine = OffsetToPoint(p).Line;
    Selection()->SetText(block);
    // The end of the middle line as it is stored: with trailing blanks removed the line may
    // be shorter than the text inserted, and the caret must not land inside a line break.
    const int middle = braceLine + 1;
    Selection()->SetCaret(PointToOffset(MakePoint(middle, 1)) + LineLength(middle));
    Selection()->ScrollIntoView(TCustomRange::EditMargin);
}

void TSourceEdit::KeyPress(char& key)
{
    // A read-only control types nothing, and a running drag owns the text.
    if (ReadOnly() || DragMoving()) {
        TMemoComponent::KeyPress(key);
        return;
    }
    if (key == '\r' && m_autoIndent) {
        const LineHead head = HeadOfSelectionLine();
        if (EnterOpensBlock(head)) {
            InsertBlock("\r\n" + head.Indent + '\t' + "\r\n" + head.Indent + m_autoIndentIncreaseEnd);
        } else {
            Selection()->SetText("\r\n" + head.Indent);
            Selection()->ScrollIntoView(TCustomRange::EditMargin);
        }
        key = 0;
    }
    if (key != 0 && key == m_autoIndentIncreaseStart && m_autoIndentIncrease) {
        const LineHead head = HeadOfSelectionLine();
        if (StartCharOpensBlock(head)) {
            InsertBlock(std::string(1, key) + "\r\n" + head.Indent + '\t' + "\r\n" + head.Indent +
                        m_autoIndentIncreaseEnd);
            key = 0;
        }
    }
    TMemoComponent::KeyPress(key);
}
