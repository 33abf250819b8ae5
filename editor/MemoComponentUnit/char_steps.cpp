/*
 * Walks a byte text by characters, with offsets counted from 1, where a line-break byte or a
 * double-byte code-page character takes two bytes. The free functions ask CodePage::ByteKindIn
 * what kind the byte at an offset is, and step the offset one character left or right. Offsets
 * outside the text step by one byte. CharWalker measures the character at or before an offset. For
 * a run of lead-range bytes it finds where the run starts and keeps that start with the last
 * offset asked (m_runStart, m_runEnd), so another question inside that stretch skips the backward
 * scan.
 */
#include "editor/MemoComponentUnit/CharWalker.h"

#include "platform/core/CodePage.h"

namespace {

bool IsBreakByte(char c)
{
    return c == '\r' || c == '\n';
}

int Size(TextView text)
{
    return static_cast<int>(text.Length());
}

}  // namespace

// Offset names a byte counted from 1; anything before the text counts as a single byte.
CodePage::ByteKind PairKindAt(TextView text, int offset)
{
    if (offset < 1)
        return CodePage::ByteKind::Single;
    return CodePage::ByteKindIn(text, text.Length(), static_cast<std::size_t>(offset - 1));
}

int CharStepLeft(TextView text, int offset)
{
    if (offset <= 1)
        return offset - 1;
    if (offset - 1 > Size(text))
        return offset - 1;
    // A break byte two back is stepped over whole: in "a\r\nb", stepping left from 4 gives 2, the
    // CR.
    if (IsBreakByte(text[offset - 2]))
        return offset - 2;
    // A trail byte just before is stepped over with its lead.
    return PairKindAt(text, offset - 1) == CodePage::ByteKind::Trail ? offset - 2 : offset - 1;
}

int CharStepRight(TextView text, int offset)
{
    if (offset < 1 || offset > Size(text))
        return offset + 1;
    if (IsBreakByte(text[offset - 1]))
        return offset + 2;
    return PairKindAt(text, offset) == CodePage::ByteKind::Lead ? offset + 2 : offset + 1;
}

bool IsPairByteAt(TextView text, int offset)
{
    return PairKindAt(text, offset) != CodePage::ByteKind::Single;
}

bool IsBreakMiddle(TextView text, int offset)
{
    return offset >= 2 && offset <= Size(text) && text[offset - 1] == '\n' && text[offset - 2] == '\r';
}

bool InsidePair(TextView text, int offset)
{
    // Below 2 there is no byte before the offset to lead a pair.
    if (offset < 2)
        return false;
    return PairKindAt(text, offset) == CodePage::ByteKind::Trail;
}

int CharWalker::LengthAt(int offset) const
{
    const int size = Size(m_text);
    if (offset < 1 || offset > size)
        return 0;
    const auto b = static_cast<unsigned char>(m_text[offset - 1]);
    if (IsBreakByte(static_cast<char>(b)))
        return 2;
    // The last byte has no partner, so it counts as one.
    if (offset < size && CodePage::MakesPair(static_cast<char>(b), m_text[offset]))
        return 2;
    return 1;
}

int CharWalker::LengthBefore(int offset)
{
    if (offset <= 1 || offset - 1 > Size(m_text))
        return offset <= 1 ? 0 : 1;
    const auto b = static_cast<unsigned char>(m_text[offset - 2]);
    if (IsBreakByte(static_cast<char>(b)))
        return 2;
    // Lead-range bytes pair off from the start of their run.
    if (CodePage::IsLeadByte(b))
        return (offset - 1 - RunStart(offset - 1)) % 2 == 1 ? 2 : 1;
    // A trail byte pairs with the lead before it when that lead stands an even distance from its
    // run's start: with the run starting at 5 and offset 7, (7-2-5) is 0, so the length is 2.
    if (CodePage::IsTrailByte(b) && offset >= 3 && CodePage::IsLeadByte(static_cast<unsigned char>(m_text[offset - 3])))
        return (offset - 2 - RunStart(offset - 2)) % 2 == 0 ? 2 : 1;
    return 1;
}

int CharWalker::RunStart(int offset)
{
    // A hit inside the stretch found last reuses its start without scanning.
    if (offset >= m_runStart && offset <= m_runEnd)
        return m_runStart;
    int start = offset;
    // Walks back while the byte before start is lead-range.
    while (start > 1 && CodePage::IsLeadByte(static_cast<unsigned char>(m_text[start - 2])))
        --start;
    m_runStart = start;
    m_runEnd = offset;
    return start;
}
