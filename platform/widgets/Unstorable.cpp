#include "platform/widgets/Unstorable.h"

#include "platform/core/QtCodePage.h"

#include <QList>

QString UnstorableCodes(QStringView text)
{
    QString codes;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || c == 0x7F)
            continue;
        const QString character = QString::fromUcs4(&c, 1);
        qsizetype unmapped = -1;
        CodePage::FromUnicode(character, &unmapped);
        if (unmapped >= 0)
            codes += QStringLiteral(" U+%1").arg(static_cast<uint>(c), 4, 16, QChar('0')).toUpper();
    }
    return codes;
}
