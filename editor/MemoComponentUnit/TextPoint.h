#pragma once
// A place in a memo's text: a 1-based line and a 1-based column counted in characters.
// Columns past the line's end, and of 0 or less, are allowed: they mean the offsets they
// compute to (column 0 is the LF before the line, -1 its CR).

struct TTextPoint {
    int Line = 1;
    int Col = 1;

    friend bool operator==(const TTextPoint&, const TTextPoint&) = default;
};

inline TTextPoint MakePoint(int line, int col)
{
    return TTextPoint{line, col};
}
