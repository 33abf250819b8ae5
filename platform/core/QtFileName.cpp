/*
 * Converts path bytes to a QString and back through QFile's file-name encoding, not the code page.
 */
#include "platform/core/QtFileName.h"

#include <QByteArray>
#include <QFile>

QString FileNameToUnicode(std::string_view path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string FileNameFromUnicode(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
