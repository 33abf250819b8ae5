#pragma once
// A text held with a gap at the place of the last edit, so that an edit moves only the
// bytes between it and the edit before it, not everything after it. Positions are 0-based
// byte indexes; the gap is invisible to every read.

#include <cstddef>
#include <string>
#include <string_view>

// The bytes of a text in at most two contiguous pieces, read as one sequence. It borrows
// them: it is valid as long as what it views is not changed.
class TextView {
public:
    TextView() = default;
    TextView(std::string_view text) : m_first(text) {}
    TextView(const std::string& text) : m_first(text) {}
    TextView(const char* text) : m_first(text) {}
    TextView(std::string_view first, std::string_view second) : m_first(first), m_second(second) {}

    std::size_t Length() const { return m_first.size() + m_second.size(); }
    // The two pieces; the second is empty when the text lies in one.
    std::string_view First() const { return m_first; }
    std::string_view Second() const { return m_second; }
    // 0 <= Index < Length.
    char operator[](std::size_t index) const
    {
        return index < m_first.size() ? m_first[index] : m_second[index - m_first.size()];
    }

private:
    std::string_view m_first;
    std::string_view m_second;
};

class TextBuffer {
public:
    TextBuffer() = default;

    std::size_t Length() const { return m_bytes.size() - m_gapLength; }
    // 0 <= Index < Length.
    char operator[](std::size_t index) const
    {
        return m_bytes[index < m_gapStart ? index : index + m_gapLength];
    }
    // Count bytes from Index on, cut at the end; empty from the end on.
    std::string Substr(std::size_t index, std::size_t count) const;
    // The longest run of bytes from Index on that lies in one piece of memory: up to the
    // gap or to the end (empty at the end or past it). No byte moves. Valid until the next
    // Replace or Assign.
    std::string_view PieceFrom(std::size_t index) const;
    // The whole text in its two pieces, copying nothing; valid until the next change.
    TextView View() const;
    // The whole text as one string. When an edit has left the gap inside the text this
    // costs a copy of the whole text, which is kept until the next change; otherwise it
    // costs nothing. Pieces and views stay valid.
    const std::string& Contiguous() const;

    // Replaces Count bytes from Index on (cut at the end) by S. The gap moves to Index, so
    // the cost is the distance from the previous edit plus S, not the length of the text.
    void Replace(std::size_t index, std::size_t count, std::string_view s);
    // The whole text becomes Text, taken over without a copy; its spare capacity becomes
    // the gap of the first edit.
    void Assign(std::string text);

private:
    void ReopenGapAtEnd();
    void MoveGap(std::size_t index);
    // Makes the gap hold at least Count bytes.
    void GrowGap(std::size_t count);
    void DropContiguous();

    // The text with the gap [m_gapStart, m_gapStart + m_gapLength) inside it. Contiguous,
    // though it reads, may cut a gap at the end off the string: hence mutable.
    mutable std::string m_bytes;
    std::size_t m_gapStart = 0;
    mutable std::size_t m_gapLength = 0;
    // The text made contiguous by Contiguous while the gap is open; empty otherwise.
    mutable std::string m_contiguous;
    mutable bool m_contiguousValid = false;
};
