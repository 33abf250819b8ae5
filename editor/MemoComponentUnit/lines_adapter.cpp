// The memo's lines as a string list, answered from the text and changed by replacements.
#include "editor/MemoComponentUnit/MCRange.h"
#include "editor/MemoComponentUnit/MemoComponent.h"
#include "editor/MemoComponentUnit/MemoComponentStrings.h"

#include <algorithm>

namespace {

// Replaces the text from point First to point Last through a range in no container.
void ReplaceBetween(TMemoComponent* memo, TTextPoint first, TTextPoint last, const std::string* s)
{
    TMCRange range;
    range.SetMemo(memo);
    range.SetStartPoint(first);
    range.SetEndPoint(last);
    if (s)
        range.SetText(*s);
    else
        range.DeleteText();
}

void InsertAt(TMemoComponent* memo, int offset, const std::string& s)
{
    TMCRange at;
    at.SetMemo(memo);
    at.SetRStart(offset);
    at.SetText(s);
}

} // namespace

namespace {

// Every line number below the text acts as -1 and every one past it as the count, so
// clamping first changes no result and keeps the arithmetic below in range.
int ClampedIndex(const TMemoComponent* memo, int index)
{
    return std::clamp(index, -1, memo->LineCount());
}

} // namespace

int TMemoComponentStrings::GetCount() const
{
    return Memo->TextLength() == 0 ? 0 : Memo->LineCount();
}

std::string TMemoComponentStrings::Get(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    const int start = Memo->LineStarts().Get(index);
    return Memo->Text().substr(start - 1, Memo->LineLength(index + 1));
}

void TMemoComponentStrings::Put(int index, const std::string& s)
{
    index = ClampedIndex(Memo, index);
    ReplaceBetween(Memo, MakePoint(index + 1, 1), MakePoint(index + 2, -2), &s);
}

void TMemoComponentStrings::Insert(int index, const std::string& s)
{
    index = ClampedIndex(Memo, index);
    if (Memo->TextLength() == 0)
        Memo->SetText(s);
    else if (index < Memo->LineCount())
        InsertAt(Memo, Memo->PointToOffset(MakePoint(index + 1, 1)), s + "\r\n");
    else
        InsertAt(Memo, Memo->TextLength() + 1, "\r\n" + s);
}

void TMemoComponentStrings::Delete(int index)
{
    index = ClampedIndex(Memo, index);
    if (index < Memo->LineCount() - 1)
        ReplaceBetween(Memo, MakePoint(index + 1, 1), MakePoint(index + 2, 0), nullptr);
    else
        ReplaceBetween(Memo, MakePoint(index + 1, -1), MakePoint(index + 2, -2), nullptr);
}

void TMemoComponentStrings::Clear()
{
    Memo->Clear();
}

void TMemoComponentStrings::Assign(const TPersistent* source)
{
    const auto* lines = dynamic_cast<const TStrings*>(source);
    if (!lines) {
        TStrings::Assign(source);
        return;
    }
    if (lines == this)
        return;
    // Appending through Insert would lose a leading empty line (an empty text has no
    // lines), so the appended lines are counted here instead of asked of the text.
    Clear();
    const int count = lines->Count();
    for (int i = 0; i < count; ++i) {
        if (i == 0)
            Memo->SetText(lines->Strings(0));
        else
            InsertAt(Memo, Memo->TextLength() + 1, "\r\n" + lines->Strings(i));
    }
}

std::string TMemoComponentStrings::GetTextStr() const
{
    return Memo->Text();
}

void TMemoComponentStrings::SetTextStr(const std::string& text)
{
    Memo->SetText(text);
}
