/*
 * Checks that SubstituteFontFamily maps two form families to installed ones and keeps an installed
 * family unchanged.
 */
#include "platform/widgets/FontSubstitution.h"

#include <gtest/gtest.h>

namespace {

TEST(FontSubstitution, FormFontsBecomeInstalledFonts)
{
    const struct {
        const char* family;
        const char* installed;
    } rows[] = {
        {"\xE5\xAE\x8B\xE4\xBD\x93", "WenQuanYi Zen Hei Mono"},
        {"Courier New", "Liberation Mono"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    // Both sides go through fromUtf8, because the first row's family is given as UTF-8 bytes.
    for (const auto& row : rows)
        EXPECT_EQ(SubstituteFontFamily(QString::fromUtf8(row.family)), QString::fromUtf8(row.installed));
}

} // namespace
