#pragma once
// Test text: Count lines of Width characters, line N starting with its number and a dash,
// joined by CR LF.

#include <string>

inline std::string Lines(int count, int width)
{
    std::string text;
    for (int line = 1; line <= count; ++line) {
        std::string row = std::to_string(line) + "-";
        row.resize(static_cast<std::size_t>(width), 'x');
        text += row;
        if (line < count)
            text += "\r\n";
    }
    return text;
}
