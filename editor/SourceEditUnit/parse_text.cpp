// How the tokenizer reads the text: single bytes, characters (a GBK pair is one) and spans,
// all without copying the text.
#include "editor/SourceEditUnit/RegionParser.h"


#include <algorithm>

namespace {

// The parser's text seen from a boundary on, as the code page's pair rule reads it.
struct TextFrom {
    const RegionParser& parser;
    int first;
    char operator[](std::size_t i) const { return parser.ByteAt(first + static_cast<int>(i)); }
};

}  // namespace

int RegionParser::BoundaryFrom(int from, int target) const
{
    const int end = std::min(target, m_textLength + 1);
    int pos = from;
    while (pos < end)
        pos += CharLength(pos);
    return pos;
}

CodePage::ByteKind RegionParser::KindAt(int q, int floor) const
{
    const TextFrom text{*this, floor};
    return CodePage::ByteKindIn(text, static_cast<std::size_t>(m_textLength - floor + 1),
                                static_cast<std::size_t>(q - floor));
}

std::string_view RegionParser::Span(int pos, int count) const
{
    if (const char* bytes = Direct(pos, pos + count))
        return std::string_view(bytes, static_cast<std::size_t>(count));
    m_scratch = m_edit.TextSpan(pos, count);
    return m_scratch;
}
