#pragma once
// Where the text of a line begins after its indentation.

#include <string_view>

// The 1-based position of the first character of S that is neither TAB nor space;
// Length(S) + 1 when there is none (1 for the empty string).
int FirstNonBlankPos(std::string_view s);
