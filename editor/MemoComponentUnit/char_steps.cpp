#include "editor/MemoComponentUnit/CharSteps.h"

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

bool InsidePair(std::string_view text, int offset)
{
    if (offset < 2 || offset > static_cast<int>(text.size()))
        return false;
    return CodePage::ByteKindAt(text, offset - 1) == CodePage::ByteKind::Trail;
}
