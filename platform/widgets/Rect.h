#pragma once
// Pixel geometry as the controls use it: a rectangle holds Left..Right-1 by Top..Bottom-1.

struct TPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int left, int top, int right, int bottom)
{
    return TRect{left, top, right, bottom};
}

inline bool EqualRect(const TRect& a, const TRect& b)
{
    return a == b;
}

inline bool IsRectEmpty(const TRect& r)
{
    return r.IsEmpty();
}

// The overlap of two rectangles; empty (all 0) when they do not meet.
TRect IntersectRect(const TRect& a, const TRect& b);
