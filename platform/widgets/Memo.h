#pragma once
// A multi-line memo whose Lines count as a list of lines, not as text: adding a line
// appends it with a break after it; an empty last line after a final break is not counted;
// an empty line in the middle is a line. Lines are code-page bytes, converted to Unicode
// only at the widget, losslessly both ways.

#include "platform/core/StringList.h"
#include "platform/widgets/ControlStyles.h"
#include "platform/widgets/UnencodableChar.h"

#include <QPlainTextEdit>

#include <memory>
#include <optional>
#include <string>

class TMemoLines;

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

    TStrings* Lines();
    const TStrings* Lines() const;
    void Clear();

    // Lines wrap only with word wrap on and no horizontal scroll bar, as in the memo.
    TScrollStyle ScrollBars() const { return m_scrollBars; }
    void SetScrollBars(TScrollStyle scrollBars);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wordWrap);

    // The first character, line by line, that would be stored as '?'; nothing when every
    // line converts. Typed or pasted text can hold such characters; text set as bytes never does.
    std::optional<TUnencodableChar> FirstUnencodableChar() const;

protected:
    // Pasted text keeps one line per line break, whichever break it carries.
    void insertFromMimeData(const QMimeData* source) override;
    // Shift+Enter starts a new line like Enter, never a break inside a line.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyWrapping();

    std::unique_ptr<TMemoLines> m_lines;
    TScrollStyle m_scrollBars = TScrollStyle::ssNone;
    bool m_wordWrap = true;
};
