#pragma once
// File names meet Qt: file-system bytes to the text a widget shows, and back, as the file
// system names them (not through the code page).

#include <QString>

#include <string>
#include <string_view>

QString FileNameToUnicode(std::string_view path);
std::string FileNameFromUnicode(const QString& path);
