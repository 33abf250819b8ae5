// The main window with two documents tiled side by side, one on its plain page and one on
// its coloured page, written as a picture to the build folder for a person to look at.

#include "AppFixture.h"

#include "editor/MemoComponentUnit.h"
#include "editor/SourceEditUnit.h"
#include "platform/core/Files.h"

#include <QColor>
#include <QImage>
#include <QMdiArea>
#include <QTabWidget>

#include <cstdlib>
#include <functional>

namespace {

using MainWindowPicture = AppFixture;

// These are the words listed under the .cpp section of reservedword.txt, and the coloured page is
// checked below for their colour.
const char* const Keywords[] = {"int", "char", "return", "for", "if", "while", "static",
                                "const", "void", "unsigned"};

// This is a C source with CRLF line ends that holds keywords from the list as well as hex and
// decimal numbers, so the coloured page has both colours to show.
const char* const Source =
    "/* Counts the words of a line. */\r\n"
    "static int count_words(const char *line)\r\n"
    "{\r\n"
    "    int words = 0;\r\n"
    "    int inside = 0;\r\n"
    "    for (; *line != 0; ++line) {\r\n"
    "        if (*line == ' ' || *line == '\\t') {\r\n"
    "            inside = 0;\r\n"
    "        } else if (!inside) {\r\n"
    "            inside = 1;\r\n"
    "            ++words;\r\n"
    "        }\r\n"
    "    }\r\n"
    "    return words;\r\n"
    "}\r\n"
    "\r\n"
    "unsigned checksum(const char *data, int length)\r\n"
    "{\r\n"
    "    unsigned sum = 0x1505;\r\n"
    "    while (length-- > 0)\r\n"
    "        sum = (sum << 5) + sum + (unsigned char)*data++;\r\n"
    "    return sum % 65521;\r\n"
    "}\r\n";

// These Chinese and English notes are stored through Gbk before they are opened, and the plain
// page must show them only as dark text.
const char* const Notes =
    "会议记录 2026-12-16\r\n"
    "\r\n"
    "1. 新的编辑器已经可以打开和保存文件。\r\n"
    "2. Plain text page: no colours, every byte as it is.\r\n"
    "3. 下一步：查找和替换。\r\n"
    "\r\n"
    "The quick brown fox jumps over the lazy dog.\r\n";

// The part of Picture that Widget covers.
QRect AreaOf(const QWidget* widget, const QWidget* window)
{
    // Maps the widget's top-left into window coordinates and clips it to the window; for example,
    // a 600x400 widget at (10,20) in a 500x300 window gives (10,20) with size 490x280.
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()).intersected(QRect(QPoint(0, 0), window->size()));
}

// Counts the pixels of Area for which Test holds. QRect puts right() and bottom() one short of
// left+width and top+height, so the inclusive loops visit each pixel once, and an empty area gives
// 0.
int CountPixels(const QImage& picture, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(picture.pixelColor(x, y)) ? 1 : 0;
    return count;
}

std::function<bool(const QColor&)> Near(QColor want)
{
    return [want](const QColor& c) {
        // Each channel may differ by up to 39; for example, (120,110,240) against (106,106,255)
        // differs by 14, 4 and 15, so it counts.
        return std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40 &&
               std::abs(c.blue() - want.blue()) < 40;
    };
}

bool Dark(const QColor& c)
{
    // Lightness runs from 0 to 255, so only pixels in the darkest third or so count as text.
    return c.lightness() < 80;
}

TMDIChild* WindowOf(const TMainForm& form, const std::string& path)
{
    // Finds the first open entry whose path matches exactly, and returns nullptr if the path was
    // never opened.
    for (const TOpenPath& entry : form.lbfile) {
        if (entry.Path == path)
            return entry.Child;
    }
    return nullptr;
}

TEST_F(MainWindowPicture, TwoTiledDocumentsOnTheirPlainAndColouredPages)
{
    // This gives "[.cpp]", then "count=10", then "0=int" through "9=unsigned", each line ending in
    // CRLF.
    std::string keywords = "[.cpp]\r\ncount=" + std::to_string(std::size(Keywords)) + "\r\n";
    for (std::size_t i = 0; i < std::size(Keywords); ++i)
        keywords += std::to_string(i) + "=" + Keywords[i] + "\r\n";
    WriteFileAtomic(Path("reservedword.txt"), keywords);
    // Both extensions are listed, which gives .cpp and .txt files a type; the keyword list above
    // is keyed by .cpp.
    WriteFileAtomic(Path("extention.txt"), "[real]\r\ncount=2\r\n0=.cpp\r\n1=.txt\r\n"
                                           "[disp]\r\n0=C++|*\r\n1=Text|*\r\n");
    WriteFileAtomic(Path("notes.txt"), Gbk(Notes));
    WriteFileAtomic(Path("count.cpp"), Source);

    TMainForm& form = Open();
    // The window is sized before the documents open and tile, so the grabbed picture comes out at
    // exactly 1000x700, as asserted after saving.
    form.resize(1000, 700);
    form.OpenDocument(Path("notes.txt"));
    form.OpenDocument(Path("count.cpp"));
    TMDIChild* plain = WindowOf(form, Path("notes.txt"));
    TMDIChild* coloured = WindowOf(form, Path("count.cpp"));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(coloured, nullptr);
    // Page 0 is the plain page and page 1 the coloured one, so one picture holds both.
    plain->PageControl1->setCurrentIndex(0);
    coloured->PageControl1->setCurrentIndex(1);
    form.MdiArea->tileSubWindows();
    // Waiting for exposure and then running pending events lets layout and painting finish before
    // grab.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();

    const QImage picture = form.grab().toImage();
    const QString path = QStringLiteral(TEST_OUTPUT_DIR "/plovrant_main_window.png");
    // The picture is saved before the pixel checks, so it is kept for a person to look at even
    // when a later check fails.
    ASSERT_TRUE(picture.save(path)) << path.toStdString();
    ASSERT_EQ(picture.size(), QSize(1000, 700));

    // Both pages show, side by side, each with room for some lines.
    const QRect plainArea = AreaOf(plain->Memo1->Widget(), &form);
    // The picture is the whole window, so these window coordinates are also picture coordinates.
    const QRect colouredArea = AreaOf(coloured->Memohun->Widget(), &form);
    ASSERT_TRUE(plain->Memo1->Widget()->isVisible());
    ASSERT_TRUE(coloured->Memohun->Widget()->isVisible());
    EXPECT_GT(plainArea.width(), 200);
    EXPECT_GT(plainArea.height(), 150);
    EXPECT_GT(colouredArea.width(), 200);
    EXPECT_GT(colouredArea.height(), 150);
    EXPECT_FALSE(plainArea.intersects(colouredArea));

    // The plain page holds dark text and nothing in the colours of the coloured page; the
    // coloured page holds keywords and numbers in their colours beside its dark text.
    const QColor keyword(106, 106, 255);
    const QColor number(232, 0, 116);
    EXPECT_GT(CountPixels(picture, plainArea, Dark), 200);
    // Not one keyword-coloured pixel may appear in the plain page.
    EXPECT_EQ(CountPixels(picture, plainArea, Near(keyword)), 0);
    EXPECT_GT(CountPixels(picture, colouredArea, Near(keyword)), 100);
    EXPECT_GT(CountPixels(picture, colouredArea, Near(number)), 20);
    EXPECT_GT(CountPixels(picture, colouredArea, Dark), 200);
    EXPECT_TRUE(m_errors.empty());
}

}  // namespace
