#pragma once
// Offsets are 32-bit; sums of them that callers may push past the range (a length of
// INT_MAX meaning "to the end") are worked out wider and held at the nearest int.

#include <algorithm>
#include <climits>

inline int SaturatingInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
