/*
 * Tests TFont and its conversions. OnChange must fire only when a setting really changes. Assign
 * and copies must carry settings but not the handler. Point size and pixel height convert at 96
 * dpi. TFont and TColor must convert to QFont and QColor. ColorToRgb must map plain and system
 * colours.
 */
#include "platform/core/Exceptions.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/QtFont.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct FontEvents : testing::Test {
    // The settings are made before OnChange is set, so the setup fires nothing. The handler checks
    // that the sender is this font.
    FontEvents()
    {
        font.SetName("Courier New");
        font.SetSize(10);
        font.SetStyle(TFontStyle::fsBold);
        font.SetColor(clNavy);
        font.OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, &font);
            ++changes;
        };
    }
    TFont font;
    int changes = 0;
};

// The rows show that name comparison is case-sensitive. A height that converts back to the current
// size is no change: -13 px is 13 * 72 / 96 = 9.75, which rounds to 10 pt, the current size.
TEST_F(FontEvents, OnChangeFiresOncePerRealChange)
{
    const struct {
        const char* what;
        std::function<void(TFont&)> change;
        int events;
    } rows[] = {
        {"same name", [](TFont& f) { f.SetName("Courier New"); }, 0},
        {"name in other case", [](TFont& f) { f.SetName("courier new"); }, 1},
        {"same size", [](TFont& f) { f.SetSize(10); }, 0},
        {"new size", [](TFont& f) { f.SetSize(11); }, 1},
        {"height of the same size", [](TFont& f) { f.SetHeight(-13); }, 0},
        {"height of a new size", [](TFont& f) { f.SetHeight(-16); }, 1},
        {"same style", [](TFont& f) { f.SetStyle(TFontStyle::fsBold); }, 0},
        {"new style", [](TFont& f) { f.SetStyle(TFontStyles(TFontStyle::fsBold) + TFontStyle::fsItalic); }, 1},
        {"same colour", [](TFont& f) { f.SetColor(clNavy); }, 0},
        {"new colour", [](TFont& f) { f.SetColor(clRed); }, 1},
        {"Assign of equal settings", [](TFont& f) { TFont other(f); f.Assign(&other); }, 0},
        {"Assign of itself", [](TFont& f) { f.Assign(&f); }, 0},
        {"Assign of all new settings",
         [](TFont& f) {
             TFont other;
             other.SetName("Arial");
             other.SetSize(20);
             other.SetColor(clGreen);
             f.Assign(&other);
         },
         1},
        {"copy assignment of new settings",
         [](TFont& f) {
             TFont other(f);
             other.SetSize(30);
             f = other;
         },
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the fixture's settings. Restoring them at the end fires with the
        // handler attached, but changes is reset before the next row.
        TFont before(font);
        changes = 0;
        row.change(font);
        EXPECT_EQ(changes, row.events);
        // The settings differ from before exactly when an event fired.
        EXPECT_EQ(font.SameSettings(before), row.events == 0);
        font.Assign(&before);
    }
}

TEST_F(FontEvents, AssignTakesEverySettingAndCopiesLeaveTheHandler)
{
    TFont other;
    other.SetName("\xE5\xAE\x8B\xE4\xBD\x93");
    other.SetSize(12);
    other.SetStyle(TFontStyle::fsUnderline);
    other.SetColor(clMaroon);
    font.Assign(&other);
    EXPECT_TRUE(font.SameSettings(other));
    EXPECT_EQ(font.Name(), other.Name());
    EXPECT_EQ(font.Style(), TFontStyles(TFontStyle::fsUnderline));

    const TFont copy(font);
    EXPECT_TRUE(copy.SameSettings(font));
    // Neither copy construction nor copy assignment takes OnChange, and the source keeps its own.
    EXPECT_FALSE(copy.OnChange);
    TFont assigned;
    assigned = font;
    EXPECT_FALSE(assigned.OnChange);
    EXPECT_TRUE(font.OnChange);
}

TEST_F(FontEvents, AssignOfNoFontRaisesAndChangesNothing)
{
    const TFont before(font);
    // A null source throws before any setting or event is touched.
    EXPECT_THROW(font.Assign(nullptr), EConvertError);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(font.SameSettings(before));
}

TEST(FontSize, SizeAndHeightConvertAtNinetySixDpi)
{
    const struct {
        int size;
        int height;
    } sizes[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {0, 0}};
    for (const auto& row : sizes) {
        TFont font;
        font.SetSize(row.size);
        EXPECT_EQ(font.Height(), row.height) << row.size << " pt";
    }
    const struct {
        int height;
        int size;
    } heights[] = {{-16, 12}, {16, 12}, {-13, 10}, {-11, 8}, {-14, 11}};
    for (const auto& row : heights) {
        TFont font;
        font.SetHeight(row.height);
        EXPECT_EQ(font.Size(), row.size) << row.height << " px";
    }
}

TEST(FontToQt, QtFontHasTheSubstitutedFamilyPixelHeightAndStyles)
{
    TFont font;
    font.SetName("\xE5\xAE\x8B\xE4\xBD\x93");
    font.SetSize(12);
    font.SetStyle(TFontStyles(TFontStyle::fsBold) + TFontStyle::fsStrikeOut);
    QFont qt = ToQFont(font);
    EXPECT_EQ(qt.family(), QStringLiteral("WenQuanYi Zen Hei Mono"));
    // 12 pt at 96 dpi is 16 px, set as a pixel size.
    EXPECT_EQ(qt.pixelSize(), 16);
    EXPECT_TRUE(qt.bold());
    EXPECT_FALSE(qt.italic());
    EXPECT_FALSE(qt.underline());
    EXPECT_TRUE(qt.strikeOut());

    // Another setting is another font, not the cached one.
    font.SetStyle(TFontStyles(TFontStyle::fsItalic) + TFontStyle::fsUnderline);
    font.SetHeight(-20);
    // The new height and styles show up, so the result follows the font's current settings.
    qt = ToQFont(font);
    EXPECT_EQ(qt.pixelSize(), 20);
    EXPECT_FALSE(qt.bold());
    EXPECT_TRUE(qt.italic());
    EXPECT_TRUE(qt.underline());
    EXPECT_FALSE(qt.strikeOut());
    // clNavy keeps blue in its third byte, so the QColor has blue 0x80.
    EXPECT_EQ(ToQColor(clNavy), QColor(0, 0, 0x80));
}

TEST(ColorToRgb, PlainColoursSwapAndSystemColoursHaveAFixedLook)
{
    // Plain colours keep red in the low byte, so 0x123456 gives RGB 0x563412. Values with the
    // clSystemColor bit get the fixed RGB listed, and the indices 1 and 0xFF give black.
    const struct {
        TColor color;
        std::uint32_t rgb;
    } rows[] = {
        {clBlack, 0x000000},
        {clWhite, 0xFFFFFF},
        {clRed, 0xFF0000},
        {clBlue, 0x0000FF},
        {clNavy, 0x000080},
        {0x123456, 0x563412},
        {clWindow, 0xFFFFFF},
        {clWindowText, 0x000000},
        {clHighlight, 0x0078D7},
        {clHighlightText, 0xFFFFFF},
        {clBtnFace, 0xF0F0F0},
        {clBtnShadow, 0xA0A0A0},
        {clBtnHighlight, 0xFFFFFF},
        {clScrollBar, 0xC8C8C8},
        {clSystemColor | 1, 0x000000},
        {clSystemColor | 0xFF, 0x000000},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ColorToRgb(row.color), row.rgb) << std::hex << row.color;
}

}  // namespace
