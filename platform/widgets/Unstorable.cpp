/*
 * Finds the characters the code page cannot encode by converting each code point alone and keeping
 * those that report an unmapped position, each once.
 */
#include "platform/widgets/Unstorable.h"

#include "platform/core/QtCodePage.h"

#include <QList>
#include <QString>

std::u32string UnstorableCharacters(QStringView text)
{
    std::u32string characters;
    for (const char32_t c : text.toUcs4()) {
        if (characters.find(c) != std::u32string::npos)
            continue;
        const QString character = QString::fromUcs4(&c, 1);
        qsizetype unmapped = -1;
        CodePage::FromUnicode(character, &unmapped);
        if (unmapped >= 0)
            characters += c;
    }
    return characters;
}
