#pragma once
// A slow, plain model of the memo's text store for randomised tests: the text as a string,
// the line index and the widths rebuilt from it, ranges as two ints moved by the table of
// what a replacement does to a range, and the undo records with their merging rules. Each
// answer is computed from scratch, so it can be held against the memo's incremental ones.

#include <algorithm>
#include <string>
#include <vector>

namespace model {

// Every CR LF stays; every other CR or LF becomes CR LF, whatever byte comes before it.
inline std::string NormalizeBreaks(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            out += "\r\n";
            ++i;
        } else if (s[i] == '\r' || s[i] == '\n') {
            out += "\r\n";
        } else {
            out += s[i];
        }
    }
    return out;
}

// Every run of TABs and spaces right before a CR deleted.
inline std::string StripBlanksBeforeBreaks(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '\r')
            while (!out.empty() && (out.back() == ' ' || out.back() == '\t'))
                out.pop_back();
        out += c;
    }
    return out;
}

// [1] and the offset after every CR LF.
inline std::vector<int> LineStarts(const std::string& text)
{
    std::vector<int> starts{1};
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\r' && text[i + 1] == '\n')
            starts.push_back(static_cast<int>(i) + 3);
    }
    return starts;
}

// Cells of the 1-based offsets [from..to], TAB going to the next multiple of TabSize
// counted from From; every other byte, CR and LF too, is one cell.
inline int Cells(const std::string& text, int from, int to, int tabSize)
{
    int cells = 0;
    for (int i = from; i <= to; ++i)
        cells = text[i - 1] == '\t' ? (cells / tabSize + 1) * tabSize : cells + 1;
    return cells;
}

// The last offset of line L without its line break.
inline int LineEnd(const std::string& text, const std::vector<int>& starts, int line)
{
    return line < static_cast<int>(starts.size()) ? starts[line] - 3 : static_cast<int>(text.size());
}

inline int LineWidth(const std::string& text, const std::vector<int>& starts, int line, int tabSize)
{
    return Cells(text, starts[line - 1], LineEnd(text, starts, line), tabSize);
}

inline int WidestLine(const std::string& text, int tabSize)
{
    const std::vector<int> starts = LineStarts(text);
    int widest = 0;
    for (int line = 1; line <= static_cast<int>(starts.size()); ++line)
        widest = std::max(widest, LineWidth(text, starts, line, tabSize));
    return widest;
}

// The line of an offset: the last line whose start is at most Offset.
inline int LineOf(const std::vector<int>& starts, int offset)
{
    int line = 1;
    while (line < static_cast<int>(starts.size()) && starts[line] <= offset)
        ++line;
    return line;
}

// A span [A..B] of a replacement, found as the memo finds it: the range's bounds clamped
// to the text, then widened so that no CR LF is split; an insertion between CR and LF goes
// in before the CR.
struct Span {
    int a;
    int b;
};

inline bool IsLfOfBreak(const std::string& text, int offset)
{
    return offset >= 2 && offset <= static_cast<int>(text.size()) && text[offset - 1] == '\n' &&
           text[offset - 2] == '\r';
}

inline Span SpanOf(const std::string& text, int start, int end)
{
    const int length = static_cast<int>(text.size());
    Span span{std::clamp(start, 1, length + 1), 0};
    span.b = std::clamp(end, span.a - 1, length);
    if (IsLfOfBreak(text, span.a)) {
        if (span.b == span.a - 1)
            --span.b;
        --span.a;
    }
    if (span.b >= span.a && IsLfOfBreak(text, span.b + 1))
        ++span.b;
    return span;
}

// A range's bounds as a TMCRange's writers store them.
struct Range {
    int s = 1;
    int e = 0;

    void SetStart(int v, int textLength)
    {
        s = std::clamp(v, 1, textLength + 1);
        SetEnd(e, textLength);
    }
    void SetEnd(int v, int textLength) { e = std::min(std::max(v, s - 1), textLength); }
    bool Empty() const { return e < s; }
};

// What a replacement of [A..B] (B = A - 1 for an insertion) by a text D characters longer
// does to a range, case by case as the table of the rule lists them. Gives whether the
// range fires Overwritten.
inline bool Adjust(Range& r, int a, int b, int d)
{
    if (b < a) {
        // A pure insertion never overwrites; nothing moves when nothing was inserted.
        if (d == 0 || r.e < a)
            return false;
        if (r.Empty()) {
            if (r.s > a) {
                r.s += d;
                r.e += d;
            }
        } else if (r.s < a) {
            r.e += d;
        } else {
            r.s += d;
            r.e += d;
        }
        return false;
    }
    if (r.Empty()) {
        if (r.s < a)
            return false;
        if (r.s == a)
            return true;
        if (r.s <= b) {
            r = {a, a - 1};
            return true;
        }
        if (r.s == b + 1 && d > 0) {
            r = {a, a - 1};
            return true;
        }
        r.s += d;
        r.e += d;
        return false;
    }
    if (r.e < a)
        return false;
    if (r.s > b) {
        r.s += d;
        r.e += d;
        return false;
    }
    if (r.s >= a && r.e <= b) {
        r = {a, a - 1};
        return true;
    }
    if (r.s < a && r.e > b)
        r.e += d;
    else if (r.s < a)
        r.e = a - 1;
    else
        r = {a, r.e + d};
    return false;
}

// MaxLineWidth as the memo keeps it: not always the true maximum. It only grows, except
// that it is measured again over every line when the replacement takes the whole text, or
// when the line that held the span's end was at least as wide, or when the lines after the
// span's first line, run together through the end of that line, were at least as wide.
class MaxWidth {
public:
    int Value() const { return m_value; }
    void Measure(const std::string& text, int tabSize) { m_value = WidestLine(text, tabSize); }

    // Text is as it was before the replacement of Span by NewText (already normalised).
    void Replace(const std::string& text, Span span, const std::string& newText, int tabSize)
    {
        const std::vector<int> starts = LineStarts(text);
        const int l1 = LineOf(starts, span.a);
        const int l2 = LineOf(starts, span.b + 1);
        bool remeasure = span.a == 1 && span.b == static_cast<int>(text.size());
        remeasure = remeasure || LineWidth(text, starts, l2, tabSize) >= m_value;
        if (l1 < l2)
            remeasure = remeasure || Cells(text, starts[l1], LineEnd(text, starts, l2), tabSize) >= m_value;

        std::string after = text;
        after.replace(span.a - 1, span.b - span.a + 1, newText);
        if (remeasure) {
            Measure(after, tabSize);
            return;
        }
        const std::vector<int> newStarts = LineStarts(after);
        const int breaks = static_cast<int>(LineStarts(newText).size()) - 1;
        const int last = std::min(l1 + breaks + 1, static_cast<int>(newStarts.size()));
        for (int line = l1; line <= last; ++line)
            m_value = std::max(m_value, LineWidth(after, newStarts, line, tabSize));
    }

private:
    int m_value = 0;
};

// An undo record; a group mark has both positions -1.
struct Record {
    int start;
    int end;
    std::string text;
    friend bool operator==(const Record&, const Record&) = default;
};

// The undo list as replacements fill it: typing runs and Delete or Backspace runs merge
// into the top record. Records()[0] is the top.
class UndoList {
public:
    const std::vector<Record>& Records() const { return m_records; }
    void Clear() { m_records.clear(); }
    void PushMark() { m_records.insert(m_records.begin(), Record{-1, -1, ""}); }

    // OldText is the text that [A..B] held; NewLength the length of the stored new text.
    // Gives whether the change merged into the top record.
    bool Replace(Span span, const std::string& oldText, int newLength)
    {
        const int oldLength = span.b - span.a + 1;
        if (!m_records.empty() && m_records.front().start != -1) {
            Record& top = m_records.front();
            const bool topDeleted = !top.text.empty() && top.end < top.start;
            const bool topInserted = top.text.empty() && top.end >= top.start;
            if (oldLength > 0 && newLength == 0 && topDeleted && top.start == span.a) {
                top.text += oldText;
                return true;
            }
            if (oldLength > 0 && newLength == 0 && topDeleted && span.b + 1 == top.start) {
                top.start -= oldLength;
                top.end -= oldLength;
                top.text = oldText + top.text;
                return true;
            }
            if (oldLength == 0 && newLength > 0 && topInserted && top.end + 1 == span.a) {
                top.end += newLength;
                return true;
            }
        }
        m_records.insert(m_records.begin(), Record{span.a, span.a + newLength - 1, oldText});
        return false;
    }

private:
    std::vector<Record> m_records;
};

// Bytes made readable for a failure message.
inline std::string Escape(const std::string& s)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c >= 0x7F || c == '\\') {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace model
