#pragma once
// Equality of two code-page strings, with or without regard to letter case.

#include <string_view>

bool TextsEqual(std::string_view a, std::string_view b, bool caseSensitive);
