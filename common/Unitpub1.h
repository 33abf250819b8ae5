#pragma once
// Routines that the windows of both programs share, and the search strings, dialog filter
// and extension lists of plovrant. Strings are code-page bytes with 1-based positions.

#include "platform/core/StringList.h"

#include <memory>
#include <string>
#include <string_view>

class TListBox;

// 1-based position of the last occurrence of the one-character Sub in S; 0 when none.
int LastPos(std::string_view s, std::string_view sub);
// The text after the last '/', or the whole Path when it has none; empty for an empty Path.
std::string GetFileName(std::string_view path);
std::string StripPath(std::string_view path);
// The settings file: the program's path with ".ini" added (a trailing ".exe" dropped).
std::string GetIniFileName();
// The program's directory, ending in '/'.
std::string GetExeDir();
// The directory of the desktop's launchers, ending in '/'.
std::string GetWindowsDir();
std::string IncludeBackslash(std::string_view s);
// Name with Ext (".txt") added when Name has no extension; empty for an empty Name.
std::string AddDefaultExt(std::string_view name, std::string_view ext);

// A modal message box of one of the kinds 0..7; gives the pressed button's number.
// Any other kind shows nothing and gives 0.
int ShowMsg(std::string_view text, std::string_view caption, int kind);

// Mode 0 starts the mail program (the browser) with the address as its one argument;
// mode 1 opens "mailto:" + Address (the Url) through the desktop; both give "".
// Any other mode starts nothing and gives the program's path.
std::string OpenMailClient(int mode, std::string_view address);
std::string OpenWebBrowser(int mode, std::string_view url);

// Lets the list box scroll sideways over Width pixels.
void SetListHorizontalExtent(TListBox* listBox, int width);

// The globals of plovrant.
extern std::string FileFilter;
extern std::string SearchText;
extern std::string ReplaceText;
extern std::unique_ptr<TStringList> ExtensionList;
extern std::unique_ptr<TStringList> FilterList;
