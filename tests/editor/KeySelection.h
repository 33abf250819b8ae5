#pragma once
// Keys and typed bytes sent to a memo as messages, and its selection as a value to compare.

#include "tests/editor/TestMemo.h"

#include <ostream>
#include <string>

inline void Key(TMemoComponent& memo, unsigned short vk, TShiftState shift = TShiftState())
{
    memo.Perform(WM_KEYDOWN, vk, MakeKeyData(shift));
}

inline void Char(TMemoComponent& memo, char c)
{
    memo.Perform(WM_CHAR, static_cast<unsigned char>(c), MakeKeyData(TShiftState()));
}

// [Start..End], and whether the caret stands at Start.
struct Sel {
    int Start;
    int End;
    bool Backwards = false;

    friend bool operator==(const Sel&, const Sel&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Sel& s)
{
    return os << "[" << s.Start << ".." << s.End << (s.Backwards ? " backwards]" : "]");
}

inline Sel SelectionOf(const TMemoComponent& memo)
{
    const TSelectionRange& s = *memo.Selection();
    return Sel{s.RStart(), s.REnd(), s.Backwards()};
}

// An empty selection with the caret at P.
inline Sel CaretAt(int p)
{
    return Sel{p, p - 1};
}

inline void Select(TMemoComponent& memo, const Sel& s)
{
    memo.Selection()->SetCaret(s.Backwards ? s.End + 1 : s.Start);
    memo.Selection()->ExtendTo(s.Backwards ? s.Start : s.End + 1);
}

// A memo holding Text with no history, a view of 10 lines by 40 columns, and Selection.
inline void Start(TestMemo& memo, const std::string& text, const Sel& selection)
{
    memo.SetView(10, 40);
    memo.SetText(text);
    memo.ClearUndo();
    Select(memo, selection);
    memo.ResetCounts();
}
