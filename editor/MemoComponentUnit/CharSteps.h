#pragma once
// Steps over the characters of a memo's text for the caret and for deletion. A CR LF line
// break is one step and so is a double-byte character: no step ends between its bytes.
// Offsets are 1-based; the text has CR LF breaks only.

#include <string_view>

// The offset one character before Offset: Offset - 2 after a line break or a double-byte
// character, else Offset - 1 (0 at offset 1; the range writers clamp it).
int CharStepLeft(std::string_view text, int offset);
// The offset one character after Offset: Offset + 2 before a line break or a double-byte
// character, else Offset + 1 (length + 2 at the end).
int CharStepRight(std::string_view text, int offset);
// The byte at Offset belongs to a double-byte character (it is its lead or trail byte).
bool IsPairByteAt(std::string_view text, int offset);
// Offset lies between the lead and the trail byte of a double-byte character.
bool InsidePair(std::string_view text, int offset);
