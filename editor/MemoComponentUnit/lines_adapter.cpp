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

bool TMemoComponentStrings::HoldsEmptyLine() const
{
    return m_emptyLine && Memo->TextLength() == 0 && Memo->TextVersion() == m_emptyLineVersion;
}

void TMemoComponentStrings::NoteEmptyLine()
{
    m_emptyLine = Memo->TextLength() == 0;
    m_emptyLineVersion = Memo->TextVersion();
}

int TMemoComponentStrings::GetCount() const
{
    if (Memo->TextLength() == 0)
        return HoldsEmptyLine() ? 1 : 0;
    return Memo->LineCount();
}

std::string TMemoComponentStrings::Get(int index) const
{
    if (index < 0 || index >= GetCount())
        return {};
    const int start = Memo->LineStarts().Get(index);
    return Memo->TextSpan(start, Memo->LineLength(index + 1));
}

void TMemoComponentStrings::Put(int index, const std::string& s)
{
    index = ClampedIndex(Memo, index);
    const int count = GetCount();
    ReplaceBetween(Memo, MakePoint(index + 1, 1), MakePoint(index + 2, -2), &s);
    // A line emptied keeps its place.
    if (count > 0)
        NoteEmptyLine();
}

void TMemoComponentStrings::Insert(int index, const std::string& s)
{
    index = ClampedIndex(Memo, index);
    if (GetCount() == 0) {
        Memo->SetText(s);
        NoteEmptyLine();
    } else if (index < Memo->LineCount()) {
        InsertAt(Memo, Memo->PointToOffset(MakePoint(index + 1, 1)), s + "\r\n");
    } else {
        InsertAt(Memo, Memo->TextLength() + 1, "\r\n" + s);
    }
}

void TMemoComponentStrings::Delete(int index)
{
    index = ClampedIndex(Memo, index);
    const int count = GetCount();
    if (HoldsEmptyLine()) {
        m_emptyLine = index != 0;
        return;
    }
    if (index < Memo->LineCount() - 1)
        ReplaceBetween(Memo, MakePoint(index + 1, 1), MakePoint(index + 2, 0), nullptr);
    else
        ReplaceBetween(Memo, MakePoint(index + 1, -1), MakePoint(index + 2, -2), nullptr);
    // Of two lines, the one left may be empty.
    if (count == 2 && index >= 0 && index < count)
        NoteEmptyLine();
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
    Clear();
    const int count = lines->Count();
    for (int i = 0; i < count; ++i)
        Insert(GetCount(), lines->Strings(i));
}

std::string TMemoComponentStrings::GetTextStr() const
{
    // One copy straight from the store, not through a contiguous text kept afterwards.
    return Memo->TextSpan(1, Memo->TextLength());
}

void TMemoComponentStrings::SetTextStr(const std::string& text)
{
    Memo->SetText(text);
}
