#pragma once
// A memo's text as a string list. It holds no lines: every answer comes from the memo's
// text, and every change is an ordinary, undoable replacement. Lines are 0-based here.

#include "platform/core/StringList.h"

class TMemoComponent;

class TMemoComponentStrings : public TStrings {
public:
    explicit TMemoComponentStrings(TMemoComponent* memo) : Memo(memo) {}

    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;
    // From another string list: the text is cleared and the lines appended one by one,
    // every line kept, leading empty ones included.
    void Assign(const TPersistent* source) override;

    TMemoComponent* Memo;

protected:
    std::string Get(int index) const override;
    int GetCount() const override;
    void Put(int index, const std::string& s) override;
    // The memo's text as it stands, with no line break added.
    std::string GetTextStr() const override;
    void SetTextStr(const std::string& text) override;

private:
    // An empty text holds no line, but one added to it holds one empty line until the
    // text changes.
    bool HoldsEmptyLine() const;
    void NoteEmptyLine();

    bool m_emptyLine = false;
    unsigned m_emptyLineVersion = 0;
};
