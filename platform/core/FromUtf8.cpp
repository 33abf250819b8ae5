/*
 * Converts UTF-8 text to the code page by decoding it to a QString first.
 */
#include "platform/core/FromUtf8.h"

#include "platform/core/QtCodePage.h"

namespace CodePage {

std::string FromUtf8(std::string_view utf8)
{
    return FromUnicode(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

}  // namespace CodePage
