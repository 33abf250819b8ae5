#pragma once
// The lines of a memo (Memo.h) as a string list, answered from the widget's text. Lines
// appended inside an update bracket reach the widget in one edit, when the bracket closes or
// the list is next read or changed otherwise: one edit per line would lay the text out again
// for every line.

#include "platform/core/StringList.h"

#include <QStringList>

#include <string>

class TMemo;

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
