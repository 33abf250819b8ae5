// What a colouring edit draws with its syntax ranges laid out by hand: a picture in the build
// folder for a person to look at, and text under no syntax range drawn in its own place.
#include "tests/editor_view/FirstDifference.h"
#include "tests/editor_view/HandLaidRanges.h"
#include "tests/editor_view/ShownMemo.h"

#include "platform/core/QtCodePage.h"
#include "platform/widgets/QtCanvas.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

ShownMemoOptions RealCanvas(int width, int height)
{
    ShownMemoOptions options;
    options.Recording = false;
    options.ClientWidth = width;
    options.ClientHeight = height;
    return options;
}

QImage PaintedWhole(TMemoComponent& memo)
{
    memo.Invalidate();
    memo.Update();
    return dynamic_cast<QtCanvas&>(memo.Canvas()).Image().copy();
}

int CountPixels(const QImage& image, const std::function<bool(const QColor&)>& test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                ++n;
    return n;
}

TEST(SourceEditPainting, AColouredViewIsWrittenToAPicture)
{
    ShownMemoOptions options = RealCanvas(460, 200);
    options.ScrollBars = TScrollStyle::ssBoth;
    options.BorderStyle = TBorderStyle::bsSingle;
    ShownMemoOf<TSourceEdit> edit(options);
    edit->SetTabSize(4);
    const std::string text = CodePage::FromUnicode(
        u"{ 注释：a comment over\r\n"
        u"  two lines }\r\n"
        u"begin\r\n"
        u"\tif (count > (limit + 1)) x := ((12.5 * (3)));\r\n"
        u"\twhile x > 0 x := x - 1;  { 中文 }\r\n"
        u"end;");
    edit->SetText(text);
    HandLayout layout(*edit, SetUpHandColouring(*edit));
    layout.LayOut(false);
    edit->SetSelStart(static_cast<int>(text.find("while")));
    edit->SetSelLength(14);
    const QImage picture = PaintedWhole(*edit);
    const QString path = QStringLiteral(TEST_OUTPUT_DIR "/source_edit_render.png");
    ASSERT_TRUE(edit->Widget()->grab().toImage().save(path)) << path.toStdString();

    // Keywords in blue, numbers in green, the comment in grey, the parenthesis levels in red,
    // green and magenta, and the highlight all reached the view.
    const auto near = [](QColor want) {
        return [want](const QColor& c) {
            return std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40 &&
                   std::abs(c.blue() - want.blue()) < 40;
        };
    };
    EXPECT_GT(CountPixels(picture, near(QColor(0, 0, 255))), 20);
    EXPECT_GT(CountPixels(picture, near(QColor(0, 128, 0))), 20);
    EXPECT_GT(CountPixels(picture, near(QColor(128, 128, 128))), 20);
    EXPECT_GT(CountPixels(picture, near(QColor(255, 0, 0))), 5);
    EXPECT_GT(CountPixels(picture, near(QColor(255, 0, 255))), 5);
    EXPECT_GT(CountPixels(picture, near(QColor(0, 120, 215))), 100);
}

// Text that no syntax range covers (typed while the parse was held) keeps its place: the
// view shows what it shows when plain ranges cover that text, and with no ranges at all
// what the plain text control shows.
TEST(SourceEditPainting, TextUnderNoRangeIsDrawnInItsPlace)
{
    const std::string text = "begin x := 12; end\r\nif (a) b";
    ShownMemoOf<TSourceEdit> edit(RealCanvas(300, 80));
    edit->SetText(text);
    const HandColouring colouring = SetUpHandColouring(*edit);
    HandLayout layout(*edit, colouring);
    layout.LayOut(false);
    const QImage covered = PaintedWhole(*edit);

    // Every plain range of the first line goes; the gaps left must draw as the ranges did.
    for (TSyntaxRange* range = edit->FirstRange(); range;) {
        TSyntaxRange* next = range->Next();
        if (dynamic_cast<TNormalTextRange*>(range) && range->REnd() <= 18)
            delete range;
        range = next;
    }
    const QImage gaps = PaintedWhole(*edit);
    EXPECT_TRUE(gaps == covered) << FirstDifference(gaps, covered);

    edit->ClearSyntaxRanges();
    const QImage none = PaintedWhole(*edit);
    ShownMemo memo(RealCanvas(300, 80));
    memo->SetText(text);
    const QImage plain = PaintedWhole(*memo);
    EXPECT_TRUE(none == plain) << FirstDifference(none, plain);
}

}  // namespace
