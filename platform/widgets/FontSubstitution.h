#pragma once
// The Windows font names the forms use, as the fonts this system installs: Debian's
// fonts-liberation and fonts-wqy-zenhei, whose CJK glyphs are exactly two cells wide.

#include <QString>

QString SubstituteFontFamily(const QString& family);
