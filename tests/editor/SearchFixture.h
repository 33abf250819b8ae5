#pragma once
// A colouring control for the find and replace tests: a text loaded with no history, a
// selection by 0-based offsets, and the options built the way the find and replace dialog
// builds them.

#include "tests/editor/TestSourceEdit.h"

#include <initializer_list>
#include <ostream>
#include <string>

using enum TSearchOption;

inline TSearchOptions OptionSet(std::initializer_list<TSearchOption> options)
{
    TSearchOptions set;
    for (TSearchOption option : options)
        set += option;
    return set;
}

// The empty set first, then the options so far plus one, call by call.
inline void BuildOptions(TSourceEdit& edit, std::initializer_list<TSearchOption> options)
{
    TSearchOptions set;
    edit.SetSearchOptions(set);
    for (TSearchOption option : options) {
        set += option;
        edit.SetSearchOptions(set);
    }
}

// Start and Length count from 0, as SelStart and SelLength do.
inline void SelectChars(TSourceEdit& edit, int start, int length)
{
    edit.SetSelStart(start);
    edit.SetSelLength(length);
}

inline void Load(TestSourceEdit& edit, const std::string& text, int caret = 0, int length = 0)
{
    StartEdit(edit, text, CaretAt(1));
    SelectChars(edit, caret, length);
}

// The 0-based selection, to compare.
struct Chars {
    int Start;
    int Length;
    friend bool operator==(const Chars&, const Chars&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Chars& c)
{
    return os << "{" << c.Start << ", " << c.Length << "}";
}

inline Chars SelectedChars(const TSourceEdit& edit)
{
    return Chars{edit.SelStart(), edit.SelLength()};
}
