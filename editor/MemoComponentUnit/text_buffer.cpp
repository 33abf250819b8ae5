#include "editor/MemoComponentUnit/TextBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A new gap takes an eighth of the text besides what is asked, so that growing it, which
// copies the text, comes once in many edits.
constexpr std::size_t MinimumGap = 1024;

} // namespace

std::string TextBuffer::Substr(std::size_t index, std::size_t count) const
{
    const std::size_t length = Length();
    if (index >= length)
        return {};
    count = std::min(count, length - index);
    std::string out;
    out.reserve(count);
    const std::size_t end = index + count;
    if (index < m_gapStart)
        out.append(m_bytes, index, std::min(end, m_gapStart) - index);
    if (end > m_gapStart) {
        const std::size_t from = std::max(index, m_gapStart);
        out.append(m_bytes, from + m_gapLength, end - from);
    }
    return out;
}

std::string_view TextBuffer::PieceFrom(std::size_t index) const
{
    const std::size_t length = Length();
    if (index >= length)
        return {};
    const std::string_view bytes = m_bytes;
    if (index < m_gapStart)
        return bytes.substr(index, m_gapStart - index);
    return bytes.substr(index + m_gapLength);
}

TextView TextBuffer::View() const
{
    const std::string_view bytes = m_bytes;
    return TextView(bytes.substr(0, m_gapStart), bytes.substr(m_gapStart + m_gapLength));
}

const std::string& TextBuffer::Contiguous() const
{
    // A gap at the end is left out of the string's size, which moves nothing; the next
    // edit takes it back from the capacity.
    if (m_gapStart + m_gapLength == m_bytes.size()) {
        m_bytes.resize(m_gapStart);
        m_gapLength = 0;
    }
    if (m_gapLength == 0)
        return m_bytes;
    if (!m_contiguousValid) {
        m_contiguous = Substr(0, Length());
        m_contiguousValid = true;
    }
    return m_contiguous;
}

void TextBuffer::Replace(std::size_t index, std::size_t count, std::string_view s)
{
    const std::size_t length = Length();
    index = std::min(index, length);
    count = std::min(count, length - index);
    if (count == 0 && s.empty())
        return;
    DropContiguous();
    ReopenGapAtEnd();
    MoveGap(index);
    // The deleted bytes follow the gap now: the gap takes them in.
    m_gapLength += count;
    GrowGap(s.size());
    if (!s.empty())
        std::memcpy(m_bytes.data() + m_gapStart, s.data(), s.size());
    m_gapStart += s.size();
    m_gapLength -= s.size();
}

void TextBuffer::Assign(std::string text)
{
    DropContiguous();
    m_bytes = std::move(text);
    m_gapStart = m_bytes.size();
    m_gapLength = 0;
}

void TextBuffer::ReopenGapAtEnd()
{
    // The string's spare capacity (a loaded text has some) is a gap that costs no copy.
    if (m_gapStart + m_gapLength == m_bytes.size() && m_bytes.capacity() > m_bytes.size()) {
        m_bytes.resize(m_bytes.capacity());
        m_gapLength = m_bytes.size() - m_gapStart;
    }
}

void TextBuffer::MoveGap(std::size_t index)
{
    if (m_gapLength == 0)
        m_gapStart = index;
    if (index == m_gapStart)
        return;
    char* bytes = m_bytes.data();
    if (index < m_gapStart)
        std::memmove(bytes + index + m_gapLength, bytes + index, m_gapStart - index);
    else
        std::memmove(bytes + m_gapStart, bytes + m_gapStart + m_gapLength, index - m_gapStart);
    m_gapStart = index;
}

void TextBuffer::GrowGap(std::size_t count)
{
    if (m_gapLength >= count)
        return;
    const std::size_t length = Length();
    const std::size_t gap = count + std::max(MinimumGap, length / 8);
    std::string grown;
    grown.reserve(length + gap);
    grown.append(m_bytes, 0, m_gapStart);
    grown.append(gap, '\0');
    grown.append(m_bytes, m_gapStart + m_gapLength, std::string::npos);
    m_bytes = std::move(grown);
    m_gapLength = gap;
}

void TextBuffer::DropContiguous()
{
    // The copy is as large as the text: it goes at once rather than at the next read.
    std::string().swap(m_contiguous);
    m_contiguousValid = false;
}
