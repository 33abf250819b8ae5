// Renders a control into a picture in the build folder, for a person to look at:
// Chinese text, tabs, a selection over a line break and a view scrolled sideways, with the
// border and both scroll bars.
#include "tests/editor_view/ShownMemo.h"

#include "platform/core/QtCodePage.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

TEST(RenderPicture, ControlWithChineseTabsSelectionAndSidewaysScroll)
{
    ShownMemoOptions options;
    options.Recording = false;
    options.ScrollBars = TScrollStyle::ssBoth;
    options.BorderStyle = TBorderStyle::bsSingle;
    options.ClientWidth = 420;
    options.ClientHeight = 200;
    ShownMemo memo(options);
    memo->SetTabSize(4);
    const std::string text = CodePage::FromUnicode(
        u"  第一行：中文与 ASCII 混排\r\n"
        u"\tindented\tby tabs\t|\r\n"
        u"selected across\r\n"
        u"the line break 选中\r\n"
        u"a long line that runs on past the right edge of the view, so the view scrolls to it\r\n"
        u"末行");
    memo->SetText(text);
    memo->SetSelStart(static_cast<int>(text.find("across")));
    memo->SetSelLength(20);
    memo->VisibleRange()->SetLeftCol(3);
    memo->Update();

    const QImage picture = memo->Widget()->grab().toImage();
    const QString path = QStringLiteral(TEST_OUTPUT_DIR "/memo_render.png");
    ASSERT_TRUE(picture.save(path)) << path.toStdString();

    // Something of the text, the window colour and the highlight all reached the picture.
    int highlight = 0, window = 0, dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c == QColor(0, 120, 215))
                ++highlight;
            else if (c == QColor(255, 255, 255))
                ++window;
            else if (c.lightness() < 80)
                ++dark;
        }
    EXPECT_GT(highlight, 100);
    EXPECT_GT(window, 1000);
    EXPECT_GT(dark, 100);
}

}  // namespace
