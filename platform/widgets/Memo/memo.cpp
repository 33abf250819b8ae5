// The memo widget: wrapping, scroll bars, and input that keeps one line per break.

#include "platform/widgets/Memo.h"

#include "platform/core/QtCodePage.h"
#include "platform/widgets/Memo/MemoLines.h"
#include "platform/widgets/Memo/WidgetText.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent), m_lines(std::make_unique<TMemoLines>(*this))
{
    // Tab moves the focus on instead of typing a TAB, so the keyboard reaches the other
    // controls of the form.
    setTabChangesFocus(true);
    // Applies the defaults at once: no scroll bars and wrapping at the widget's width.
    ApplyWrapping();
}

TMemo::~TMemo() = default;

TStrings* TMemo::Lines()
{
    return m_lines.get();
}

const TStrings* TMemo::Lines() const
{
    return m_lines.get();
}

void TMemo::Clear()
{
    m_lines->Clear();
}

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    m_scrollBars = scrollBars;
    ApplyWrapping();
}

void TMemo::SetWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    ApplyWrapping();
}

void TMemo::ApplyWrapping()
{
    // With ssBoth and WordWrap on, both bars are always shown and lines do not wrap, because the
    // horizontal bar turns wrapping off.
    const bool horizontal = m_scrollBars == TScrollStyle::ssHorizontal || m_scrollBars == TScrollStyle::ssBoth;
    const bool vertical = m_scrollBars == TScrollStyle::ssVertical || m_scrollBars == TScrollStyle::ssBoth;
    // The memo's scroll bars are there whether or not the text needs them.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(m_wordWrap && !horizontal ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

std::optional<TUnencodableChar> TMemo::FirstUnencodableChar() const
{
    // Lines still held by the update bracket are not yet blocks; flushing them first keeps block
    // numbers equal to line numbers.
    m_lines->FlushAppended();
    // Count leaves out the empty block after a final break, so that block is never checked.
    const int count = m_lines->Count();
    QTextBlock block = document()->firstBlock();
    for (int line = 0; line < count; ++line, block = block.next()) {
        const QString text = block.text();
        qsizetype column = -1;
        // The column is left negative when the whole line converts; otherwise it is the index of
        // the first character that does not.
        CodePage::FromUnicode(text, &column);
        if (column < 0)
            continue;
        char32_t character = text[column].unicode();
        // A character above the 16-bit range spans two UTF-16 units, so they are combined to
        // report the whole character, while the column stays at its first unit.
        if (text[column].isHighSurrogate() && column + 1 < text.size() && text[column + 1].isLowSurrogate())
            character = QChar::surrogateToUcs4(text[column], text[column + 1]);
        return TUnencodableChar{line, column, character};
    }
    return std::nullopt;
}

void TMemo::insertFromMimeData(const QMimeData* source)
{
    // Read-only memos and non-text data go to Qt's default handling.
    if (source && source->hasText() && !isReadOnly()) {
        // Every kind of break becomes '\n', so a pasted CR LF text gives exactly one block per
        // line.
        insertPlainText(MemoText::Normalized(source->text()));
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Shift+Enter is handled here so that it inserts a new block, keeping one block per line for
    // Lines to count, instead of reaching Qt's default handling of the key.
    if (enter && (event->modifiers() & Qt::ShiftModifier) && !isReadOnly()) {
        textCursor().insertBlock();
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
