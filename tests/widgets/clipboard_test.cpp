// The clipboard's text in the document code page.
#include "platform/widgets/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ClipboardTest, CodePageBytesMakeTheRoundTrip)
{
    const std::string cases[] = {
        "plain text\r\nsecond line",
        "\xD6\xD0\xCE\xC4",  // GBK characters
        // Bytes that are no GBK character: a lone lead byte, 0x80 and 0xFF, a lead byte
        // before a byte that cannot trail it.
        "a\x81",
        "\x80x\xFF",
        "\x81\x7F\xD6",
        std::string("nul\0inside", 10),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        Clipboard().SetAsText(text);
        EXPECT_TRUE(Clipboard().HasText());
        EXPECT_EQ(Clipboard().AsText(), text);
    }
    // Others see the characters, not the bytes.
    Clipboard().SetAsText("\xD6\xD0");
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("\xe4\xb8\xad"));
}

TEST(ClipboardTest, TextFromElsewhereComesInTheCodePage)
{
    QApplication::clipboard()->setText(QString::fromUtf8("\xe6\x96\x87 a"));
    EXPECT_EQ(Clipboard().AsText(), "\xCE\xC4 a");
    // What GBK cannot hold comes in as '?'.
    QApplication::clipboard()->setText(QString::fromUtf8("x\xed\x95\x9cy"));
    EXPECT_EQ(Clipboard().AsText(), "x?y");

    QApplication::clipboard()->clear();
    EXPECT_FALSE(Clipboard().HasText());
    EXPECT_EQ(Clipboard().AsText(), "");
}

}  // namespace
