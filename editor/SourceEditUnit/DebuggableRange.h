#pragma once
// One syntax range as plain values, for checking the syntax range list.

#include <string>
#include <vector>

struct TDebuggableRange {
    int RStart = 0;
    int REnd = 0;
    std::string Text;
    std::string RangeClass;
};

using TDebuggableRanges = std::vector<TDebuggableRange>;
