#pragma once
// The document the view benchmarks measure: about 10 MB in 200,000 lines of 20 to 78
// characters (letters, blanks, tabs), in a shown and exposed editing control of 1200 by 900
// pixels.

#include "bench/ShowForBenchmark.h"
#include "editor/MemoComponentUnit.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

// WideLines puts a line of 2,000 characters, wider than any view, every 1,000 lines.
inline std::string MakeDocument(unsigned seed, bool wideLines)
{
    std::string text;
    text.reserve(10'500'000);
    unsigned state = seed;
    for (int line = 0; line < 200000; ++line) {
        const std::size_t start = text.size();
        state = state * 1664525u + 1013904223u;
        const std::size_t length = 20 + (state >> 8) % 59;
        if (wideLines && line % 1000 == 500)
            text.append(2000, 'w');
        while (text.size() - start < length) {
            state = state * 1664525u + 1013904223u;
            const unsigned kind = (state >> 8) % 16;
            text += kind == 0 ? '\t' : kind < 4 ? ' ' : static_cast<char>('a' + kind);
        }
        text += "\r\n";
    }
    return text;
}

// One shown control holding Text; with Focused, in an active window with the keyboard focus.
class ShownDocument {
public:
    ShownDocument(const std::string& text, bool focused)
        : ShownDocument(std::make_unique<TMemoComponent>(), text, focused)
    {
    }
    // Memo is a control of any class, its settings made by the caller before Text arrives.
    ShownDocument(std::unique_ptr<TMemoComponent> memo, const std::string& text, bool focused)
    {
        m_parent = std::make_unique<QWidget>();
        m_memo = std::move(memo);
        m_memo->SetBounds(0, 0, 1200, 900);
        m_memo->Widget()->setParent(m_parent.get());
        ShowForBenchmark(*m_parent, 1200, 900, focused);
        m_memo->SetText(text);
        if (focused)
            m_memo->SetFocus();
        m_memo->Update();
        QApplication::processEvents();
    }
    TMemoComponent& Memo() { return *m_memo; }
    // The widget that has the keyboard focus and takes the mouse: the client area.
    QWidget* Client() const { return QApplication::focusWidget(); }

private:
    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<TMemoComponent> m_memo;
};

// The main of a view benchmark: an application on the offscreen platform (unless the caller
// chose one), the benchmarks, then Release, which frees the widgets before the application.
inline int RunViewBenchmarks(int argc, char** argv, const std::function<void()>& release)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    release();
    return 0;
}
