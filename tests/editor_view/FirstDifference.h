#pragma once
// The first pixel at which two images differ, for a failure message.

#include <QImage>

#include <sstream>
#include <string>

inline std::string FirstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                std::ostringstream out;
                out << "first difference at (" << x << ", " << y << ")";
                return out.str();
            }
    return "equal";
}
