#pragma once
// A character of the memo that the code page cannot store.

#include <QtGlobal>

struct TUnencodableChar {
    int line;            // 0-based, as Lines counts
    qsizetype column;    // index in the line's text as shown
    char32_t character;  // the Unicode code point
};
