// TMemoLines: the memo's lines as a string list, read from and written to its widget.

#include "platform/widgets/Memo/MemoLines.h"

#include "platform/core/QtCodePage.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/Memo/WidgetText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Lines changed by code are not the user's edits: they clear the undo history, so Ctrl+Z
// never empties a list that was loaded.
void TMemoLines::ForgetUndo() const
{
    m_memo.document()->clearUndoRedoStacks();
}

int TMemoLines::WidgetCount() const
{
    const QTextDocument* document = m_memo.document();
    int count = document->blockCount();
    // The empty line after a final break is where the next line goes, not a line. Its
    // length is its block separator alone; asking for its text would copy the text.
    if (document->lastBlock().length() <= 1)
        --count;
    return count;
}

int TMemoLines::GetCount() const
{
    return WidgetCount() + static_cast<int>(m_appended.size());
}

void TMemoLines::FlushAppended() const
{
    if (m_appended.isEmpty())
        return;
    QTextDocument* document = m_memo.document();
    // On the empty line after the final break, each line with its own break, as Insert
    // appends them one by one.
    const QString text = m_appended.join(u'\n') + u'\n';
    m_appended.clear();
    // Without an undo record per line: lines added by code cannot be undone anyway.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.setPosition(document->lastBlock().position());
    cursor.insertText(text);
    document->setUndoRedoEnabled(undo);
    ForgetUndo();
}

std::string TMemoLines::Get(int index) const
{
    FlushAppended();
    if (index < 0 || index >= GetCount())
        IndexError(index);
    return CodePage::FromUnicode(m_memo.document()->findBlockByNumber(index).text());
}

void TMemoLines::Put(int index, const std::string& s)
{
    FlushAppended();
    if (index < 0 || index >= GetCount())
        IndexError(index);
    const QTextBlock block = m_memo.document()->findBlockByNumber(index);
    QTextCursor cursor(m_memo.document());
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(MemoText::FromBytes(s));
    ForgetUndo();
}

void TMemoLines::Insert(int index, const std::string& s)
{
    if (index < 0 || index > GetCount())
        IndexError(index);
    QTextDocument* document = m_memo.document();
    // Kept for one edit: a line of its own at the end, after a final break (or in an empty
    // memo), where each append takes the place of the empty last line.
    const bool oneLine = s.find_first_of("\r\n") == std::string::npos;
    const bool afterFinalBreak = !m_appended.isEmpty() || WidgetCount() < document->blockCount();
    if (m_updating && oneLine && afterFinalBreak && index == GetCount()) {
        m_appended.append(MemoText::FromBytes(s));
        return;
    }
    FlushAppended();
    const QString text = MemoText::FromBytes(s);
    QTextCursor cursor(document);
    if (index < document->blockCount()) {
        // Before an existing line, or on the empty line after a final break.
        cursor.setPosition(document->findBlockByNumber(index).position());
        cursor.insertText(text + u'\n');
    } else {
        // After a last line that has no break: the break goes before the new line.
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(u'\n' + text);
    }
    ForgetUndo();
}

void TMemoLines::Delete(int index)
{
    FlushAppended();
    if (index < 0 || index >= GetCount())
        IndexError(index);
    const QTextBlock block = m_memo.document()->findBlockByNumber(index);
    QTextCursor cursor(m_memo.document());
    cursor.setPosition(block.position());
    const QTextBlock next = block.next();
    cursor.setPosition(next.isValid() ? next.position() : block.position() + block.length() - 1,
                       QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    ForgetUndo();
}

void TMemoLines::Clear()
{
    m_appended.clear();
    m_memo.clear();
}

std::string TMemoLines::GetTextStr() const
{
    FlushAppended();
    std::string text;
    for (QTextBlock block = m_memo.document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block != m_memo.document()->firstBlock())
            text += "\r\n";
        text += CodePage::FromUnicode(block.text());
    }
    return text;
}

void TMemoLines::SetTextStr(const std::string& text)
{
    m_appended.clear();
    m_memo.setPlainText(MemoText::FromBytes(text));
}

void TMemoLines::SetUpdateState(bool updating)
{
    m_updating = updating;
    if (!updating)
        FlushAppended();
    m_memo.setUpdatesEnabled(!updating);
}
