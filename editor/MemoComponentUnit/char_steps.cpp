#include "editor/MemoComponentUnit/CharWalker.h"

#include "platform/core/CodePage.h"

namespace {

bool IsBreakByte(char c)
{
    return c == '\r' || c == '\n';
}

}  // namespace

int CharStepLeft(std::string_view text, int offset)
{
    if (offset <= 1)
        return offset - 1;
    if (offset - 1 > static_cast<int>(text.size()))
        return offset - 1;
    if (IsBreakByte(text[offset - 2]))
        return offset - 2;
    return static_cast<int>(CodePage::PrevCharBoundary(text, offset - 1)) + 1;
}

int CharStepRight(std::string_view text, int offset)
{
    if (offset < 1 || offset > static_cast<int>(text.size()))
        return offset + 1;
    if (IsBreakByte(text[offset - 1]))
        return offset + 2;
    return static_cast<int>(CodePage::NextCharBoundary(text, offset - 1)) + 1;
}

bool IsPairByteAt(std::string_view text, int offset)
{
    if (offset < 1 || offset > static_cast<int>(text.size()))
        return false;
    return CodePage::ByteKindAt(text, offset - 1) != CodePage::ByteKind::Single;
}

bool IsBreakMiddle(std::string_view text, int offset)
{
    return offset >= 2 && offset <= static_cast<int>(text.size()) && text[offset - 1] == '\n' &&
           text[offset - 2] == '\r';
}

bool InsidePair(std::string_view text, int offset)
{
    if (offset < 2 || offset > static_cast<int>(text.size()))
        return false;
    return CodePage::ByteKindAt(text, offset - 1) == CodePage::ByteKind::Trail;
}

int CharWalker::LengthAt(int offset) const
{
    const int size = static_cast<int>(m_text.size());
    if (offset < 1 || offset > size)
        return 0;
    const auto b = static_cast<unsigned char>(m_text[offset - 1]);
    if (IsBreakByte(static_cast<char>(b)))
        return 2;
    if (CodePage::IsLeadByte(b) && offset < size && CodePage::IsTrailByte(static_cast<unsigned char>(m_text[offset])))
        return 2;
    return 1;
}

int CharWalker::LengthBefore(int offset)
{
    if (offset <= 1 || offset - 1 > static_cast<int>(m_text.size()))
        return offset <= 1 ? 0 : 1;
    const auto b = static_cast<unsigned char>(m_text[offset - 2]);
    if (IsBreakByte(static_cast<char>(b)))
        return 2;
    // Lead-range bytes pair off from the start of their run.
    if (CodePage::IsLeadByte(b))
        return (offset - 1 - RunStart(offset - 1)) % 2 == 1 ? 2 : 1;
    if (CodePage::IsTrailByte(b) && offset >= 3 && CodePage::IsLeadByte(static_cast<unsigned char>(m_text[offset - 3])))
        return (offset - 2 - RunStart(offset - 2)) % 2 == 0 ? 2 : 1;
    return 1;
}

int CharWalker::RunStart(int offset)
{
    if (offset >= m_runStart && offset <= m_runEnd)
        return m_runStart;
    int start = offset;
    while (start > 1 && CodePage::IsLeadByte(static_cast<unsigned char>(m_text[start - 2])))
        --start;
    m_runStart = start;
    m_runEnd = offset;
    return start;
}
