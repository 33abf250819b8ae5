/*
 * Builds the refusal notice: it names up to ten distinct characters by padded U+ code and as
 * themselves, gives the line number and the refused action, and quotes the line below, cut to 80
 * characters.
 */
#include "platform/widgets/UnstorableNotice.h"

#include <QString>

#include <algorithm>

namespace {

// A notice stays readable whatever was pasted: so many characters are named, so much of
// a line is quoted.
constexpr std::size_t NamedCharacters = 10;
constexpr qsizetype QuotedLineLength = 80;

QString Verb(TRefusal refusal)
{
    switch (refusal) {
    case TRefusal::Typing:
        return QString::fromUtf8("输入");
    case TRefusal::Pasting:
        return QString::fromUtf8("粘贴");
    // Saving falls through to the last return, so it and any value outside the enum read as
    // saving.
    case TRefusal::Saving:
        break;
    }
    return QString::fromUtf8("保存");
}

QString Quoted(const std::string& utf8)
{
    const QString line = QString::fromUtf8(utf8);
    const std::u32string characters = line.toStdU32String();
    // Example: a 100-character line shows its first 80 characters and an ellipsis.
    if (characters.size() <= static_cast<std::size_t>(QuotedLineLength))
        return line;
    // Cut by characters, so a pair of surrogates stays whole.
    return QString::fromStdU32String(characters.substr(0, QuotedLineLength)) + QString::fromUtf8("…");
}

}  // namespace

std::string UnstorableNotice(std::u32string_view characters, TRefusal refusal,
                             const std::optional<TRefusedLine>& line)
{
    std::u32string named;
    for (const char32_t c : characters) {
        if (named.find(c) == std::u32string::npos)
            named += c;
    }
    // Example: twelve distinct characters keep the first ten and add an ellipsis to both the codes
    // and the shown text.
    const bool cut = named.size() > NamedCharacters;
    named.resize(std::min(named.size(), NamedCharacters));

    QString codes;
    for (const char32_t c : named)
        codes += QStringLiteral(" U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
    QString shown = QString::fromStdU32String(named);
    if (cut) {
        codes += QString::fromUtf8(" …");
        shown += QString::fromUtf8("…");
    }

    const QString where = line ? QString::fromUtf8("第 %1 行").arg(line->number) : QString();
    QString text = QString::fromUtf8("%1有 GBK 编码存不下的字符%2（%3），没有%4。")
                       .arg(where, codes, shown, Verb(refusal));
    if (line)
        text += u'\n' + Quoted(line->text);
    return text.toStdString();
}
