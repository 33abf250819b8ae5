// The one notice of text refused because GBK cannot store some of its characters.

#include "platform/widgets/UnstorableNotice.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// One row of the table: characters are the refused ones in order, with repeats; refusal picks the
// closing verb; line, when set, adds its number at the front and its text after a newline.
struct NoticeCase {
    const char* name;
    std::u32string characters;
    TRefusal refusal;
    std::optional<TRefusedLine> line;
    QString expected;
};

// gtest prints a failing case through PrintTo, so only its name appears instead of the raw fields.
void PrintTo(const NoticeCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnstorableNoticeWording : public testing::TestWithParam<NoticeCase> {};

TEST_P(UnstorableNoticeWording, NamesEachCharacterByCodeAndAsItself)
{
    const NoticeCase& c = GetParam();
    // The notice is read as UTF-8 so it can be compared with the expected QString.
    EXPECT_EQ(QString::fromUtf8(UnstorableNotice(c.characters, c.refusal, c.line)), c.expected);
}

// 79 'a's, then one four-byte character, then "bc": that character is the 80th, so the cut falls
// just after it and "…" stands for the "bc".
const std::string LongLine = std::string(79, 'a') + "\xF0\x9F\x98\x80" "bc";  // a...a😀bc

// Codes are written as U+ with at least four hex digits, and each repeated character is named
// once. Of the twelve pasted characters only the first ten are listed, followed by "…", both by
// code and as themselves.
INSTANTIATE_TEST_SUITE_P(Cases, UnstorableNoticeWording, testing::Values(
    NoticeCase{"Typed", U"\U0000D55C\U0001F600", TRefusal::Typing, std::nullopt,
               QString::fromUtf8("有 GBK 编码存不下的字符 U+D55C U+1F600（한😀），没有输入。")},
    NoticeCase{"EachCharacterOnce", U"\U0001F600\U0001F601\U0001F600", TRefusal::Pasting, std::nullopt,
               QString::fromUtf8("有 GBK 编码存不下的字符 U+1F600 U+1F601（😀😁），没有粘贴。")},
    NoticeCase{"TheLineAsTyped", U"\U0001F600", TRefusal::Saving, TRefusedLine{2, "过程😀x"},
               QString::fromUtf8("第 2 行有 GBK 编码存不下的字符 U+1F600（😀），没有保存。\n过程😀x")},
    // Cut after 80 characters, never between the two halves of one.
    NoticeCase{"ALongLineCutByCharacters", U"\U0001F600", TRefusal::Saving, TRefusedLine{1, LongLine},
               QString::fromUtf8("第 1 行有 GBK 编码存不下的字符 U+1F600（😀），没有保存。\n") +
                   QString(79, u'a') + QString::fromUtf8("😀…")},
    NoticeCase{"ManyCharactersNamedUpToTen", U"ĀāĂăĄąĆćĈĉĊċ", TRefusal::Pasting, std::nullopt,
               QString::fromUtf8("有 GBK 编码存不下的字符 U+0100 U+0101 U+0102 U+0103 U+0104 U+0105 U+0106 "
                                 "U+0107 U+0108 U+0109 …（ĀāĂăĄąĆćĈĉ…），没有粘贴。")}),
    [](const testing::TestParamInfo<NoticeCase>& param) { return std::string(param.param.name); });

}  // namespace
