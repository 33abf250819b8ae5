/*
 * Turns code-page bytes into a QString and folds every line break (CR, LF, CRLF, Unicode
 * separators) into a single LF.
 */
#include "platform/widgets/Memo/WidgetText.h"

#include "platform/core/QtCodePage.h"

namespace MemoText {

QString FromBytes(std::string_view bytes)
{
    // Converted line by line: CR and LF are never part of a double-byte character.
    QString text;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            text += CodePage::ToUnicode(bytes.substr(start));
            return text;
        }
        text += CodePage::ToUnicode(bytes.substr(start, end - start));
        text += u'\n';
        start = end + 1;
        // CR then LF counts as one break, so "a\r\nb" gives "a\nb".
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
}

QString Normalized(QString text)
{
    // CRLF must go first, or the lone-CR pass would turn each CRLF into two LFs.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

}  // namespace MemoText
