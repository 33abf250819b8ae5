/*
 * Tests the core string and file routines: integer parsing and formatting, trimming, one-based
 * Copy and Pos, case folding that passes over double-byte pairs, text and byte comparisons, path
 * splitting and existence checks. Table-driven tests loop over rows and stream the input into each
 * failure message, so a failing row names itself. The file checks run in a fixture whose temporary
 * folder is removed after each test.
 */
#include "platform/core/StringRoutines.h"

#include "platform/core/Exceptions.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace std::string_literals;

namespace {

struct IntCase {
    std::string text;
    int expected;  // Default (-7) when the text is not a number
};

// No row's text parses to -7, so getting it back marks a rejected text.
constexpr int Default = -7;

TEST(StringRoutines, StrToIntDefTable)
{
    // Accepted forms are an optional sign, decimal, or `$`/`0x` hex in either case, with leading
    // spaces only, so tabs and trailing spaces fail. Decimal must fit the signed 32-bit range. Hex
    // takes up to 32 bits and wraps, so `$80000000` gives -2147483648 and `$FFFFFFFF` gives -1.
    // Leading zeros past eight digits are allowed, as in `$00000000FF` giving 255, but
    // `$100000000` is rejected.
    const IntCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"007", 7},
        {"$FF", 255},
        {"$ff", 255},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-$10", -16},
        {" 12", 12},
        {"   -3", -3},
        {"12 ", Default},
        {"1 2", Default},
        {"", Default},
        {" ", Default},
        {"-", Default},
        {"+", Default},
        {"$", Default},
        {"0x", Default},
        {"$G", Default},
        {"12a", Default},
        {"--1", Default},
        {"\t5", Default},
        {"2147483647", 2147483647},
        {"2147483648", Default},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", Default},
        {"99999999999999999999", Default},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"$00000000FF", 255},
        {"$100000000", Default},
        {"$FFFFFFFFF", Default},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(StrToIntDef(c.text, Default), c.expected) << "text: \"" << c.text << "\"";
}

TEST(StringRoutines, StrToIntRaisesOnBadText)
{
    EXPECT_EQ(StrToInt("-15"), -15);
    EXPECT_EQ(StrToInt("$1A"), 26);
    // A try block instead of EXPECT_THROW, so the message can be checked, including the quoted
    // input text.
    try {
        StrToInt("12x");
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'12x' is not a valid integer value");
    }
    EXPECT_THROW(StrToInt(""), EConvertError);
    // 4294967296 is 2^32, outside the 32-bit range, so StrToInt throws rather than wrapping.
    EXPECT_THROW(StrToInt("4294967296"), EConvertError);
}

TEST(StringRoutines, IntToStrRoundTripsTheExtremes)
{
    EXPECT_EQ(IntToStr(0), "0");
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in an
    // int.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(StrToInt(IntToStr(2147483647)), 2147483647);
}

TEST(StringRoutines, TrimRemovesControlBytesButKeepsHighBytes)
{
    // The `s` suffix keeps the trailing `\x00` inside the string. Bytes up to 32 are trimmed,
    // while high bytes such as `\xA1` stay, so bytes are judged unsigned.
    const std::string padded = "\x01\t \r\n"s + "\xA1\xA1 x \xA1" + " \x1F\x00"s;
    EXPECT_EQ(Trim(padded), "\xA1\xA1 x \xA1");
    EXPECT_EQ(TrimLeft(padded), "\xA1\xA1 x \xA1 \x1F\x00"s);
    EXPECT_EQ(TrimRight(padded), "\x01\t \r\n\xA1\xA1 x \xA1"s);
    EXPECT_EQ(Trim(" \x20\x7F "), "\x7F");  // DEL is above 32
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(TrimLeft("\xFF"), "\xFF");
}

// Index is one-based. An index below 1 acts as 1, and the count is cut at the end of the text, so
// (4, 100) gives "def". A zero or negative count gives "".
TEST(StringRoutines, CopyClampsIndexAndCount)
{
    struct Case {
        int index;
        int count;
        std::string expected;
    };
    const Case cases[] = {
        {1, 3, "abc"},  {2, 2, "bc"},   {4, 100, "def"}, {0, 2, "ab"},    {-5, 2, "ab"},
        {6, 1, "f"},    {7, 1, ""},     {100, 1, ""},    {2, 0, ""},      {2, -1, ""},
        {1, 2147483647, "abcdef"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Copy("abcdef", c.index, c.count), c.expected) << c.index << ", " << c.count;
    EXPECT_EQ(Copy("", 1, 1), "");
}

// Returns the one-based position of the first match, or 0. An empty pattern also gives 0.
TEST(StringRoutines, PosIsOneBasedAndZeroWhenAbsent)
{
    EXPECT_EQ(Pos("a", "abca"), 1);
    EXPECT_EQ(Pos("ca", "abca"), 3);
    EXPECT_EQ(Pos("x", "abca"), 0);
    EXPECT_EQ(Pos("", "abc"), 0);
    EXPECT_EQ(Pos("", ""), 0);
    EXPECT_EQ(Pos("abcd", "abc"), 0);
    // An embedded NUL is matched as an ordinary byte.
    EXPECT_EQ(Pos("\0b"s, "a\0b"s), 2);
}

TEST(StringRoutines, CaseFoldingLeavesDoubleByteCharactersAlone)
{
    // "\x81\x61": a lead byte with the trail byte 'a'.
    EXPECT_EQ(UpperCase("\x81\x61"), "\x81\x61");
    EXPECT_EQ(LowerCase("\x81\x41"), "\x81\x41");
    EXPECT_EQ(UpperCase("ab\x81\x61" "cd"), "AB\x81\x61" "CD");
    // `\xB0` also acts as a lead byte, and folding resumes after its pair.
    EXPECT_EQ(LowerCase("AB\xB0\x41" "CD"), "ab\xB0\x41" "cd");
    // Pairs are found from the start: the second \x81 is the trail of the first.
    EXPECT_EQ(UpperCase("\x81\x81" "a"), "\x81\x81" "A");
    // A lead byte before a non-trail byte, or at the end, is a single byte.
    EXPECT_EQ(UpperCase("\x81\x7F" "a\x81"), "\x81\x7F" "A\x81");
    // `\r` cannot be a trail byte, so `\x81` stands alone and the following 'a' still folds.
    EXPECT_EQ(UpperCase("\x81\r" "a"), "\x81\r" "A");
    EXPECT_EQ(UpperCase("Hello, World! 123"), "HELLO, WORLD! 123");
    EXPECT_EQ(LowerCase("Hello, World! 123"), "hello, world! 123");
    EXPECT_EQ(UpperCase("\xE0\xE1"), "\xE0\xE1");  // no code-page letters beyond ASCII
}

TEST(StringRoutines, CompareTextFoldsOnlySingleByteLetters)
{
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_TRUE(SameText("Begin", "BEGIN"));
    EXPECT_LT(CompareText("abc", "abd"), 0);
    EXPECT_GT(CompareText("abd", "ABC"), 0);
    EXPECT_LT(CompareText("ab", "abc"), 0);
    EXPECT_GT(CompareText("abc", "AB"), 0);
    EXPECT_EQ(CompareText("", ""), 0);
    EXPECT_LT(CompareText("", "a"), 0);
    // Folded to upper case: '_' (0x5F) lies between 'Z' and 'a'.
    EXPECT_GT(CompareText("_", "a"), 0);
    EXPECT_LT(CompareText("_", "{"), 0);
    // Bytes compare unsigned.
    EXPECT_GT(CompareText("\xB0\xA1", "z"), 0);
    // Trail bytes are not folded.
    EXPECT_NE(CompareText("\x81\x61", "\x81\x41"), 0);
    EXPECT_FALSE(SameText("\x81\x61", "\x81\x41"));
    // Trail bytes keep their case, so 0x61 against 0x41 gives a positive result.
    EXPECT_GT(CompareText("\x81\x61", "\x81\x41"), 0);
    EXPECT_EQ(CompareText("x\x81\x61y", "X\x81\x61Y"), 0);
    // A lead byte at the end has no trail: the 'a' before it still folds.
    EXPECT_EQ(CompareText("a\x81", "A\x81"), 0);
}

// No folding: 'a' (0x61) sorts after 'A' (0x41), and a NUL does not end the comparison.
TEST(StringRoutines, CompareStrIsUnsignedByteOrder)
{
    EXPECT_EQ(CompareStr("abc", "abc"), 0);
    EXPECT_GT(CompareStr("a", "A"), 0);
    EXPECT_LT(CompareStr("ab", "abc"), 0);
    EXPECT_GT(CompareStr("\x80", "\x7F"), 0);
    EXPECT_LT(CompareStr("a\0b"s, "a\0c"s), 0);
}

// The extension starts at the last dot of the name part only, so a dot in a folder name is ignored
// and ".hidden" counts entirely as the extension. The folder keeps its trailing slash, so folder
// plus name rebuilds the path.
TEST(StringRoutines, FileNameParts)
{
    struct Case {
        std::string path, ext, dir, name;
    };
    const Case cases[] = {
        {"/home/u/file.txt", ".txt", "/home/u/", "file.txt"},
        {"file.tar.gz", ".gz", "", "file.tar.gz"},
        {"a.", ".", "", "a."},
        {"noext", "", "", "noext"},
        {"/dir.x/file", "", "/dir.x/", "file"},
        {"/dir/.hidden", ".hidden", "/dir/", ".hidden"},
        {"/dir/", "", "/dir/", ""},
        {"/", "", "/", ""},
        {"", "", "", ""},
        {"rel/sub/x.c", ".c", "rel/sub/", "x.c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
        EXPECT_EQ(ExtractFilePath(c.path), c.dir) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    }
}

// A slash is appended only when missing, and an empty path becomes "/".
TEST(StringRoutines, IncludeTrailingPathDelimiter)
{
    EXPECT_EQ(IncludeTrailingPathDelimiter(""), "/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/"), "/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp"), "/tmp/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp/"), "/tmp/");
}

// Each test gets a fresh folder, which is removed with its contents when the fixture is destroyed.
class StringRoutinesFiles : public ::testing::Test {
protected:
    TempDir m_temp;
};

TEST_F(StringRoutinesFiles, FileAndDirectoryExistence)
{
    const std::string file = m_temp.Dir() + "/f.txt";
    std::ofstream(file) << "x";
    // The links show that the checks follow symlinks: a link to a file counts as a file, a link to
    // the folder counts as a folder, and a dangling link counts as neither.
    ASSERT_EQ(::symlink(file.c_str(), (m_temp.Dir() + "/to_file").c_str()), 0);
    ASSERT_EQ(::symlink(m_temp.Dir().c_str(), (m_temp.Dir() + "/to_dir").c_str()), 0);
    ASSERT_EQ(::symlink((m_temp.Dir() + "/gone").c_str(), (m_temp.Dir() + "/dangling").c_str()), 0);

    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_TRUE(DirectoryExists(m_temp.Dir()));
    EXPECT_TRUE(DirectoryExists(m_temp.Dir() + "/"));
    // FileExists is false for a folder, just as DirectoryExists is false for a file.
    EXPECT_FALSE(FileExists(m_temp.Dir()));
    EXPECT_TRUE(FileExists(m_temp.Dir() + "/to_file"));
    EXPECT_TRUE(DirectoryExists(m_temp.Dir() + "/to_dir"));
    EXPECT_FALSE(FileExists(m_temp.Dir() + "/to_dir"));
    EXPECT_FALSE(FileExists(m_temp.Dir() + "/dangling"));
    EXPECT_FALSE(FileExists(m_temp.Dir() + "/missing"));
    EXPECT_FALSE(DirectoryExists(m_temp.Dir() + "/missing"));
    EXPECT_FALSE(FileExists(""));
}

}  // namespace
