#pragma once
// The Scintilla component for Qt coloured by its own lexers, where it was found
// (HAVE_QSCINTILLA): the peer the colouring benchmarks measure ours against, set up as the
// plain peer of PeerEditors.h is. Its text is ready to show as ours is once it is set and
// styled to its end: the component itself styles only what it paints, so the benchmarks
// ask for the whole text.

#ifdef HAVE_QSCINTILLA

#include "bench/CLikeSource.h"
#include "bench/PeerEditors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A Qt application for a benchmark program that has none, made on first use on the
// offscreen platform (unless the caller chose one). Never freed: freed at exit, it would
// outlive Qt's own globals.
inline void EnsurePeerApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The keyword set the C++ lexer is given: the one it comes with, the 300 keywords of the
// C-like text (those our colouring is given), or none.
enum class PeerKeywords { Own, Project, None };

inline std::string SpaceSeparated(const std::vector<std::string>& words)
{
    std::string list;
    for (const std::string& word : words) {
        if (!list.empty())
            list += ' ';
        list += word;
    }
    return list;
}

// Its C++ lexer in the peers' font, for the text set after it.
inline void ColourScintillaAsCpp(QsciScintilla& w, PeerKeywords keywords)
{
    auto* lexer = new QsciLexerCPP(&w);
    lexer->setFont(PeerFont());
    w.setLexer(lexer);
    if (keywords != PeerKeywords::Own) {
        const std::string list =
            keywords == PeerKeywords::Project ? SpaceSeparated(CLikeSource::Keywords()) : "";
        w.SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, 0UL, list.c_str());
    }
}

// Its HTML lexer with the keyword sets it comes with (the elements and attributes of HTML,
// those of the languages embedded in it), in the peers' font.
inline void ColourScintillaAsHtml(QsciScintilla& w)
{
    auto* lexer = new QsciLexerHTML(&w);
    lexer->setFont(PeerFont());
    w.setLexer(lexer);
}

// Text set as an editor built on the component loads a file (its insertion kept for no
// undo, the text marked unmodified), then styled to its end.
inline void LoadAndColour(QsciScintilla& w, const std::string& text)
{
    w.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    w.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    w.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(text.size()), text.data());
    w.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
    w.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    w.SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    w.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
}

inline long ScintillaLength(const QsciScintilla& w)
{
    return w.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
}

// Empty when the text holds Length bytes styled to the end in more than two styles (at
// positions sampled through the whole text), else what is wrong: a figure of a load that
// coloured nothing is not taken for a real one.
inline std::string WhatTheColouringMisses(const QsciScintilla& w, long length)
{
    if (ScintillaLength(w) != length)
        return "the component does not hold the whole text";
    if (w.SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) != length)
        return "the text is not styled to its end";
    std::set<long> styles;
    for (long position = 0; position < length; position += 997)
        styles.insert(w.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    if (styles.size() < 3)
        return "the text was not coloured";
    return {};
}

// Runs the event loop until the component's view has been painted, for ten seconds at most;
// false when it never was. The first round after a component is shown does not always
// paint it.
inline bool ProcessEventsUntilPainted(QsciScintilla& w)
{
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } filter;
    w.viewport()->installEventFilter(&filter);
    QElapsedTimer waited;
    waited.start();
    while (!filter.seen && waited.elapsed() < 10000)
        QApplication::processEvents();
    w.viewport()->removeEventFilter(&filter);
    return filter.seen;
}

// A component that is never shown, set up as the peers are: coloured by the C++ lexer with
// Keywords, or with no lexer at all.
class UnshownScintilla {
public:
    UnshownScintilla(bool coloured, PeerKeywords keywords) : m_widget(std::make_unique<QsciScintilla>())
    {
        m_widget->setGeometry(0, 0, 1200, 900);
        m_widget->setFont(PeerFont());
        SetUpScintilla(*m_widget);
        if (coloured)
            ColourScintillaAsCpp(*m_widget, keywords);
        else
            LeaveUnstyled(*m_widget);
    }
    QsciScintilla& Widget() { return *m_widget; }

private:
    std::unique_ptr<QsciScintilla> m_widget;
};

#endif
