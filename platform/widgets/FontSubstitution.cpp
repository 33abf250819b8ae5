/*
 * Maps two Windows family names the forms use to installed fonts; every other name is returned
 * unchanged.
 */
#include "platform/widgets/FontSubstitution.h"

QString SubstituteFontFamily(const QString& family)
{
    if (family == QString::fromUtf8("宋体"))
        return QStringLiteral("WenQuanYi Zen Hei Mono");
    if (family == QStringLiteral("Courier New"))
        return QStringLiteral("Liberation Mono");
    return family;
}
