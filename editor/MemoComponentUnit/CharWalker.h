#pragma once
// Steps over the characters of a memo's text for the caret and for deletion. A CR LF line
// break is one step and so is a double-byte character: no step ends between its bytes.
// Offsets are 1-based; the text has CR LF breaks only. The text is read through a TextView,
// so a std::string, a std::string_view and the memo's gap buffer all serve without a copy.

#include "editor/MemoComponentUnit/TextBuffer.h"
#include "platform/core/CodePage.h"

// The offset one character before Offset: Offset - 2 after a line break or a double-byte
// character, else Offset - 1 (0 at offset 1; the range writers clamp it).
int CharStepLeft(TextView text, int offset);
// The offset one character after Offset: Offset + 2 before a line break or a double-byte
// character, else Offset + 1 (length + 2 at the end).
int CharStepRight(TextView text, int offset);
// The byte at Offset belongs to a double-byte character (it is its lead or trail byte).
bool IsPairByteAt(TextView text, int offset);
// Offset lies between the lead and the trail byte of a double-byte character.
bool InsidePair(TextView text, int offset);
// Offset lies between the CR and the LF of a line break (it is the LF).
bool IsBreakMiddle(TextView text, int offset);
// What the byte at Offset is, as CodePage::ByteKindAt finds it (Single outside the text).
CodePage::ByteKind PairKindAt(TextView text, int offset);

// Walks character by character from a character boundary, each step in constant time on
// the whole: where the characters of a run of bytes that may pair start is found once for
// the run, not again at every step.
class CharWalker {
public:
    explicit CharWalker(TextView text) : m_text(text) {}
    // The byte length of the character that starts at boundary Offset (0 at the end); a
    // line break counts 2.
    int LengthAt(int offset) const;
    // The byte length of the character that ends just before boundary Offset (0 at the
    // start); a line break counts 2.
    int LengthBefore(int offset);

private:
    // The first offset of the run of lead-range bytes that holds Offset.
    int RunStart(int offset);

    TextView m_text;
    int m_runStart = 0;
    int m_runEnd = -1;
};
