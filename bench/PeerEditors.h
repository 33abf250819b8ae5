#pragma once
// The editing widgets the view benchmarks measure ours against, shown as ShownDocument shows
// ours: Qt's plain text widget always, and the Scintilla component for Qt where it was found
// (HAVE_QSCINTILLA). Both hold the same document in the same font.

#include "bench/ShowForBenchmark.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>

#ifdef HAVE_QSCINTILLA
#include <Qsci/qsciscintilla.h>
#endif

#include <initializer_list>
#include <memory>
#include <string>

inline QFont PeerFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPointSize(10);
    font.setStyleHint(QFont::Monospace);
    return font;
}

// A 1200 by 900 editor of class Editor in a shown and exposed parent, the keyboard focus in
// it when Focused.
template <class Editor>
class ShownPeer {
public:
    explicit ShownPeer(bool focused)
    {
        m_parent = std::make_unique<QWidget>();
        m_editor = new Editor(m_parent.get());
        m_editor->setGeometry(0, 0, 1200, 900);
        m_editor->setFont(PeerFont());
        ShowForBenchmark(*m_parent, 1200, 900, focused);
        if (focused)
            m_editor->setFocus();
        QApplication::processEvents();
    }
    Editor& Widget() { return *m_editor; }

private:
    std::unique_ptr<QWidget> m_parent;
    Editor* m_editor;
};

// The plain text widget keeps LF line breaks.
inline QString LfText(const std::string& text)
{
    QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

class PlainTextPeer : public ShownPeer<QPlainTextEdit> {
public:
    explicit PlainTextPeer(bool focused) : ShownPeer(focused)
    {
        Widget().setLineWrapMode(QPlainTextEdit::NoWrap);
        Widget().setUndoRedoEnabled(true);
    }
    void SetText(const std::string& text) { Widget().setPlainText(LfText(text)); }
    // Line 1-based, that line at the top of the view.
    void ShowLineAtTop(int line) { Widget().verticalScrollBar()->setValue(line - 1); }
    // Selects line Line whole, with its line break.
    void SelectLine(int line)
    {
        QTextCursor cursor(Widget().document()->findBlockByNumber(line - 1));
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        Widget().setTextCursor(cursor);
    }
    int LineCount() { return Widget().document()->blockCount(); }
    void Undo() { Widget().undo(); }
};

#ifdef HAVE_QSCINTILLA
// The settings of every peer component: bytes, not UTF-8, CR LF breaks, no line number
// margin, no wrap.
inline void SetUpScintilla(QsciScintilla& w)
{
    w.setUtf8(false);
    w.setEolMode(QsciScintilla::EolWindows);
    w.setMarginWidth(1, 0);
    w.setWrapMode(QsciScintilla::WrapNone);
    // Its modification notices feed accessibility, which counts the characters up to the
    // edit on every change: the component without that bookkeeping is what is compared.
    w.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
}

// Plain text: with no lexer it would ask its owner to style every paint, from the start of
// the text.
inline void LeaveUnstyled(QsciScintilla& w)
{
    w.SendScintilla(QsciScintillaBase::SCI_SETLEXER, static_cast<unsigned long>(QsciScintillaBase::SCLEX_NULL));
}

// Showing a widget makes its accessibility interface whether or not anything reads it, and
// the component's interface counts the characters from the start of the text to the caret on
// every change of the selection: 20 ms a line deletion in the middle of 10 MB. Without that
// bookkeeping, as compared. For a widget already shown.
inline void DropAccessibility(QsciScintilla& w)
{
    for (QObject* object : std::initializer_list<QObject*>{&w, w.viewport()}) {
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
    }
}

class ScintillaPeer : public ShownPeer<QsciScintilla> {
public:
    explicit ScintillaPeer(bool focused) : ShownPeer(focused)
    {
        SetUpScintilla(Widget());
        LeaveUnstyled(Widget());
        DropAccessibility(Widget());
    }
    void SetText(const std::string& text)
    {
        Widget().SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.c_str());
        Widget().SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    }
    void ShowLineAtTop(int line) { Widget().setFirstVisibleLine(line - 1); }
    void SelectLine(int line) { Widget().setSelection(line - 1, 0, line, 0); }
    int LineCount() { return Widget().lines(); }
    void Undo() { Widget().undo(); }
};
#endif
