// Where a delimited region ends: the search for its EndText and the count of the escapes
// before an EndText.
#include "editor/SourceEditUnit/RegionParser.h"

#include "editor/SourceEditUnit/CustomStyle.h"

#include <algorithm>

void RegionParser::FindRegionEnd(const TCustomStyle& style)
{
    const int beginLength = static_cast<int>(style.BeginText().size());
    const std::string& endText = style.EndText();
    const int endLength = static_cast<int>(endText.size());
    int floor = m_pos;
    int pos = m_pos;
    int from = pos + beginLength;
    int found = 0;
    for (;;) {
        found = endText.empty() ? 0 : FindWhole(from, endText, floor);
        if (found == 0)
            break;
        // Pos is the last character of the occurrence.
        pos = found + endLength - 1;
        if (endLength >= pos || EscapesEndingAt(pos - endLength) % 2 == 0)
            break;
        // An escaped occurrence: search on after it, always past its first character, so
        // that an empty BeginText cannot find the same occurrence again.
        from = std::max(pos + beginLength, found + 1);
    }
    int after = m_textLength + 1;
    // A line break's LF belongs to the region, and counts before the test below.
    const int last = found != 0 && endText == "\r" ? pos + 1 : pos;
    // An EndText found at the very start of the text ends nothing, a CR with its LF excepted:
    // the region runs on to the end, as when none is found.
    if (found != 0 && endLength < last)
        after = BoundaryFrom(found, last + 1);
    m_tokenLength = after - m_tokenStart;
    m_pos = after;
    StartToken(TTokenType::ttText);
}

int RegionParser::FindWhole(int from, std::string_view what, int& floor) const
{
    const int length = static_cast<int>(what.size());
    for (int at = from; at >= 1 && at + length - 1 <= m_textLength;) {
        const int found = FindBytes(at, what);
        if (found == 0)
            return 0;
        const bool onTrail = KindAt(found, floor) == CodePage::ByteKind::Trail;
        // The boundary found here bounds the next look back, so a run of pairs is walked once.
        floor = onTrail ? found - 1 : found;
        if (!onTrail && BoundaryFrom(found, found + length) == found + length)
            return found;
        at = found + 1;
    }
    return 0;
}

int RegionParser::FindBytes(int from, std::string_view what) const
{
    const int length = static_cast<int>(what.size());
    for (int at = from; at + length - 1 <= m_textLength;) {
        const std::string_view piece = m_edit.TextPiece(at);
        const std::size_t hit = piece.find(what);
        if (hit != std::string_view::npos)
            return at + static_cast<int>(hit);
        // The piece ends at the store's gap or at the end of the text: an occurrence may
        // straddle the gap.
        const int pieceEnd = at + static_cast<int>(piece.size());
        if (pieceEnd > m_textLength)
            return 0;
        for (int start = std::max(at, pieceEnd - length + 1); start < pieceEnd; ++start) {
            if (BytesAt(start, what))
                return start;
        }
        at = pieceEnd;
    }
    return 0;
}

bool RegionParser::BytesAt(int pos, std::string_view what) const
{
    if (pos < 1 || pos + static_cast<int>(what.size()) - 1 > m_textLength)
        return false;
    for (std::size_t i = 0; i < what.size(); ++i) {
        if (At(pos + static_cast<int>(i)) != what[i])
            return false;
    }
    return true;
}

bool RegionParser::EndTextAt(int pos) const
{
    // An empty EndText never occurs, switchable or not: the region runs to the end.
    const std::string& endText = m_currentStyle->EndText();
    if (endText.empty())
        return false;
    const int after = pos + static_cast<int>(endText.size());
    return BytesAt(pos, endText) && BoundaryFrom(pos, after) == after;
}

int RegionParser::EscapesEndingAt(int q) const
{
    const std::string& ignore = m_currentStyle->IgnoreChar();
    if (ignore.size() != 1)
        return 0;
    int count = 0;
    while (q >= 1) {
        if (IgnoreCharAt(q, ignore[0])) {
            ++count;
            q -= 1;
            continue;
        }
        // The trigraph of the backslash; below offset 3 it is read at the text's start.
        const int first = std::max(q - 2, 1);
        if (ignore[0] == '\\' && BytesAt(first, "?\?/")) {
            ++count;
            q -= 3;
            continue;
        }
        break;
    }
    return count;
}

bool RegionParser::IgnoreCharAt(int q, char ignoreChar) const
{
    // A byte of a GBK pair is part of a character, never an escape.
    const int floor = q >= m_start ? m_start : 1;
    return At(q) == ignoreChar && KindAt(q, floor) == CodePage::ByteKind::Single;
}
