#pragma once
// String and file-name routines on byte strings.
// Positions are 1-based and counts are bytes, as the callers expect.

#include <string>
#include <string_view>

std::string IntToStr(int value);

// Decimal, or hexadecimal after "$" (also "0x"), with an optional sign and leading blanks.
// Text that is not a whole 32-bit number gives Default.
int StrToIntDef(std::string_view text, int defaultValue);
// The same, but text that is not a number raises EConvertError.
int StrToInt(std::string_view text);

// Remove bytes up to 32 (blanks and control characters) at the ends.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Count bytes of S from the 1-based Index, both clamped to the string.
std::string Copy(std::string_view s, int index, int count);
// 1-based position of the first occurrence of Sub in S; 0 when there is none or Sub is empty.
int Pos(std::string_view sub, std::string_view s);

// ASCII case only; a trail byte of a double-byte character is never changed.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

// Byte order (<0, 0, >0).
int CompareStr(std::string_view a, std::string_view b);
// Byte order after ASCII letters of single-byte characters are folded to upper case.
// One total order: sorted lists, their binary search and equality without case all use it.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// The locale comparisons are the two orders above: text is compared as code-page bytes,
// so every caller sorts and matches in one order whatever the system's locale.
inline int AnsiCompareStr(std::string_view a, std::string_view b) { return CompareStr(a, b); }
inline int AnsiCompareText(std::string_view a, std::string_view b) { return CompareText(a, b); }

// File names: the separator is '/'.
constexpr char PathDelim = '/';
// From the last '.' after the last separator; empty when there is none ("a." gives ".").
std::string ExtractFileExt(std::string_view path);
// Up to and including the last separator; empty when there is none.
std::string ExtractFilePath(std::string_view path);
// After the last separator.
std::string ExtractFileName(std::string_view path);
// S with a separator at its end (an empty S gives "/").
std::string IncludeTrailingPathDelimiter(std::string_view s);

// A file that exists and is not a directory (links followed).
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
