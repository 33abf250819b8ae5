#pragma once
// A multi-line memo whose Lines follow the class library's memo rules: adding a line
// appends it with a break after it; an empty last line after a final break is not counted;
// an empty line in the middle is a line. Lines are code-page bytes, converted to Unicode
// only at the widget, losslessly both ways.

#include "platform/core/StringList.h"
#include "platform/widgets/ControlStyles.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

class TMemo;

// The memo's lines as a string list, answered from the widget's text. Lines appended
// inside an update bracket reach the widget in one edit, when the bracket closes or the
// list is next read or changed otherwise: one edit per line would lay the text out again
// for every line.
class TMemoLines : public TStrings {
public:
    explicit TMemoLines(TMemo& memo) : m_memo(memo) {}

    // Puts the lines appended in the bracket into the widget now.
    void FlushAppended() const;

    // Index may be Count: the line is then appended. A break inside S starts a new line.
    void Insert(int index, const std::string& s) override;
    // Removes the line with its break; the last line of a text without a final break
    // leaves the break before it, as the memo does.
    void Delete(int index) override;
    void Clear() override;

protected:
    std::string Get(int index) const override;
    int GetCount() const override;
    void Put(int index, const std::string& s) override;
    // The text as it stands: lines joined by CR LF, a final break only when there is one.
    std::string GetTextStr() const override;
    // The text as given: a final break leaves an empty last line, which Count leaves out.
    void SetTextStr(const std::string& text) override;
    void SetUpdateState(bool updating) override;

private:
    void ForgetUndo() const;
    int WidgetCount() const;

    TMemo& m_memo;
    bool m_updating = false;
    // Lines appended in the bracket and not yet in the widget, each without a break.
    mutable QStringList m_appended;
};

// A character of the memo that the code page cannot store.
struct TUnencodableChar {
    int line;            // 0-based, as Lines counts
    qsizetype column;    // index in the line's text as shown
    char32_t character;  // the Unicode code point
};

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

    TStrings* Lines() { return m_lines.get(); }
    const TStrings* Lines() const { return m_lines.get(); }
    void Clear() { m_lines->Clear(); }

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
