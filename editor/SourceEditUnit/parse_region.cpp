// The tokenizer's loop: what each character does to the token being collected.
#include "editor/SourceEditUnit/RegionParser.h"

#include "editor/SourceEditUnit/CharClasses.h"
#include "editor/SourceEditUnit/CustomStyle.h"
#include "editor/SourceEditUnit/CustomStyles.h"
#include "editor/SourceEditUnit/SyntaxColoring.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// The longest text the styles' lookup is shown: a longer BeginText never begins a region.
constexpr int ProbeLength = 20;
// With SplitOnFly a text token takes symbols until it holds more than this many characters.
constexpr int SplitOnFlyLimit = 128;
// How many characters a parse examines between two OnParseProgress events.
constexpr int ProgressInterval = 1 << 16;

bool IsExponentMark(char c)
{
    return c == 'E' || c == 'P' || c == 'e' || c == 'p';
}

// How each byte goes on with a token when no region begins at it.
constexpr std::array<RegionParser::ByteRun, 256> RunOfBytes = [] {
    using ByteRun = RegionParser::ByteRun;
    std::array<ByteRun, 256> runs{};
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        ByteRun run = ByteRun::Other;
        if (IsParenthesis(c))
            run = ByteRun::Stop;
        else if (c == '.')
            run = ByteRun::FullStop;
        else if (c == '+' || c == '-')
            run = ByteRun::Sign;
        else if (IsSymbolChar(c))
            run = ByteRun::Symbol;
        else if (IsWordChar(c))
            run = ByteRun::Word;
        else if (CodePage::IsLeadByte(static_cast<unsigned char>(b)))
            run = ByteRun::Lead;
        runs[static_cast<std::size_t>(b)] = run;
    }
    return runs;
}();

}  // namespace

RegionParser::RegionParser(TSourceEdit& edit, int start, TSyntaxRange* cursor)
    : m_edit(edit),
      m_firstPiece(edit.TextPieces().First().data()),
      m_firstPieceLength(edit.TextPieces().First().size()),
      m_secondPiece(edit.TextPieces().Second().data()),
      m_styles(*edit.SyntaxColoring()->CustomStyles()),
      m_wordLists(*edit.SyntaxColoring()->WordLists()),
      m_styleFirstBytes(m_styles.BeginTextFirstBytes()),
      m_splitOnFly(edit.SplitOnFly()),
      m_textLength(edit.TextLength()),
      m_start(start),
      m_pos(start),
      m_tokenStart(start),
      m_wordStart(start),
      m_cursor(cursor)
{
    // A byte that may begin a region goes through Step, as a parenthesis does. A re-parse
    // after a keystroke reads a few characters: the table is copied, not worked out.
    std::memcpy(m_runOf, RunOfBytes.data(), sizeof m_runOf);
    for (std::size_t word = 0; word < 4; ++word) {
        const std::bitset<256> low = (m_styleFirstBytes >> (64 * word)) & std::bitset<256>(~0ull);
        for (std::uint64_t bits = low.to_ullong(); bits != 0; bits &= bits - 1)
            m_runOf[64 * word + static_cast<std::size_t>(std::countr_zero(bits))] = ByteRun::Stop;
    }
}

int RegionParser::Run(int regionEnd)
{
    m_nextProgress = m_pos + ProgressInterval;
    for (bool first = true; m_pos <= m_textLength; first = false) {
        // The old ranges from here on are the ones a new parse would make again; the token
        // begun last is dropped. That token began past the character after the region, as
        // it does when every character is one byte: a GBK pair right after the region moves
        // Pos on by two, and the old range that starts there may hold what the edit cut.
        if (!first && m_pos > regionEnd + 2 && m_tokenStart > regionEnd + 1 && m_matched && !m_inRegion)
            return m_pos - 1;
        Step();
        if (m_pos >= m_nextProgress) {
            m_nextProgress = m_pos + ProgressInterval;
            if (m_edit.OnParseProgress)
                m_edit.OnParseProgress(&m_edit);
        }
        if (m_matched)
            continue;
        if (m_tokenKind == TTokenType::ttText)
            ContinueText();
        else if (m_tokenKind == TTokenType::ttSymbol)
            ContinueSymbols();
    }
    EmitToken();
    return m_pos - 1;
}

void RegionParser::Step()
{
    m_matched = false;
    const char c = At(m_pos);
    TCustomStyle* style = StyleAt(m_pos);
    const bool inSwitchable =
        m_tokenKind == TTokenType::ttCustomStyle && m_currentStyle && m_currentStyle->Switchable();
    // Inside a switchable region only a different style with the same EndText can begin.
    if (style && m_tokenKind == TTokenType::ttCustomStyle && m_currentStyle &&
        ((style == m_currentStyle && m_currentStyle->Switchable()) ||
         style->EndText() != m_currentStyle->EndText()))
        style = nullptr;
    m_inRegion = inSwitchable && !style;
    if (m_inRegion && EndTextAt(m_pos))
        m_inRegion = EscapesEndingAt(m_pos - 1) % 2 == 1;
    if (m_inRegion)
        return Advance(CharLength(m_pos));
    if (style)
        return BeginRegion(*style);
    if (inSwitchable)
        return EndSwitchableRegion();
    if (IsParenthesis(c)) {
        StartToken(TTokenType::ttParenthesis);
        return Advance(1);
    }
    if (c == '.') {
        // A full stop inside a number that began the word, or before a digit, is text.
        const bool inNumber = m_tokenKind == TTokenType::ttText && IsDigit(At(m_wordStart));
        const bool beforeDigit = m_pos < m_textLength && IsDigit(At(m_pos + 1));
        StartToken(inNumber || beforeDigit ? TTokenType::ttText : TTokenType::ttSymbol);
        return Advance(1);
    }
    if (c == '+' || c == '-') {
        // The sign of an exponent stays in its number.
        if (!(m_pos >= 3 && IsNumberStart(At(m_pos - 2)) && IsExponentMark(At(m_pos - 1))))
            StartToken(TTokenType::ttSymbol);
        return Advance(1);
    }
    if (IsSymbolChar(c)) {
        StartToken(TTokenType::ttSymbol);
        return Advance(1);
    }
    // Anything else is text; a GBK pair is one character of it, and no word character.
    const int length = CharLength(m_pos);
    StartToken(TTokenType::ttText);
    if (!IsWordChar(c))
        m_wordStart = m_pos;
    Advance(length);
}

void RegionParser::ContinueText()
{
    // A text token goes on through word characters, other text (each of which is the last
    // character met that is no word character) and GBK pairs, through a full stop in a
    // number or before a digit, and through the sign of an exponent.
    int pos = m_pos;
    int wordStart = m_wordStart;
    while (pos <= m_textLength) {
        // The bytes from Pos to the end of the piece of the text that holds it, in place.
        const int count = static_cast<int>(m_firstPieceLength) >= pos ? static_cast<int>(m_firstPieceLength) - pos + 1
                                                                       : m_textLength - pos + 1;
        const char* bytes = Direct(pos, pos + count);
        int k = 0;
        while (k < count && m_runOf[static_cast<unsigned char>(bytes[k])] <= ByteRun::Other)
            ++k;
        // The last of them that is no word character.
        for (int j = k - 1; j >= 0; --j) {
            if (m_runOf[static_cast<unsigned char>(bytes[j])] == ByteRun::Other) {
                wordStart = pos + j;
                break;
            }
        }
        pos += k;
        if (k == count)
            continue;
        const ByteRun run = m_runOf[static_cast<unsigned char>(bytes[k])];
        if (run == ByteRun::Lead) {
            wordStart = pos;
            pos += pos < m_textLength && CodePage::IsTrailByte(static_cast<unsigned char>(At(pos + 1))) ? 2 : 1;
            continue;
        }
        if (run == ByteRun::FullStop && (IsDigit(At(wordStart)) || (pos < m_textLength && IsDigit(At(pos + 1))))) {
            ++pos;
            continue;
        }
        if (run == ByteRun::Sign && pos >= 3 && IsNumberStart(At(pos - 2)) && IsExponentMark(At(pos - 1))) {
            ++pos;
            continue;
        }
        break;
    }
    m_tokenLength += pos - m_pos;
    m_pos = pos;
    m_wordStart = wordStart;
}

void RegionParser::ContinueSymbols()
{
    // A symbol token goes on through symbol characters and signs, and through a full stop
    // that no digit follows.
    int pos = m_pos;
    for (; pos <= m_textLength; ++pos) {
        const ByteRun run = m_runOf[static_cast<unsigned char>(At(pos))];
        if (run == ByteRun::Symbol || run == ByteRun::Sign)
            continue;
        if (run == ByteRun::FullStop && !(pos < m_textLength && IsDigit(At(pos + 1))))
            continue;
        break;
    }
    m_tokenLength += pos - m_pos;
    m_pos = pos;
}

TCustomStyle* RegionParser::StyleBeginningAt(int pos) const
{
    TCustomStyle* style = m_styles.FindByBeginText(Span(pos, std::min(ProbeLength, m_textLength - pos + 1)));
    if (style && style->LineStartOnly() && pos > 1 && At(pos - 1) != '\n' && At(pos - 1) != '\r')
        return nullptr;
    return style;
}

void RegionParser::BeginRegion(TCustomStyle& style)
{
    StartToken(TTokenType::ttCustomStyle);
    m_currentStyle = &style;
    if (!style.Switchable())
        return FindRegionEnd(style);
    // Only the first character of BeginText is taken now; the rest is scanned as the
    // region's other characters are.
    m_inRegion = true;
    Advance(CharLength(m_pos));
}

void RegionParser::EndSwitchableRegion()
{
    // An EndText of one CR takes the LF of its line break too.
    const std::string& endText = m_currentStyle->EndText();
    const int length = endText == "\r" ? 2 : static_cast<int>(endText.size());
    const int after = BoundaryFrom(m_pos, m_pos + length);
    m_tokenLength += after - m_pos;
    m_pos = after;
    StartToken(TTokenType::ttText);
}

void RegionParser::Advance(int count)
{
    m_tokenLength += count;
    m_pos += count;
}

void RegionParser::StartToken(TTokenType kind)
{
    if (m_splitOnFly && kind == TTokenType::ttSymbol && m_tokenLength <= SplitOnFlyLimit)
        kind = TTokenType::ttText;
    // A parenthesis and a region always end the token before them.
    if (kind == m_tokenKind && (kind == TTokenType::ttText || kind == TTokenType::ttSymbol))
        return;
    if (m_splitOnFly && kind == TTokenType::ttSymbol)
        kind = TTokenType::ttText;
    EmitToken();
    m_tokenStart = m_pos;
    m_tokenLength = 0;
    m_wordStart = m_pos;
    m_tokenKind = kind;
}
