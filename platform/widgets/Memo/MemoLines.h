#pragma once
// The lines of a memo (Memo.h) as a string list, answered from the widget's text.

#include "platform/core/StringList.h"

#include <string>

class TMemo;

class TMemoLines : public TStrings {
public:
    explicit TMemoLines(TMemo& memo) : m_memo(memo) {}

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
    void ForgetUndo();

    TMemo& m_memo;
};
