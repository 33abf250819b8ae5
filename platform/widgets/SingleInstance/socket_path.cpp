// Where the socket of an instance lives: a folder of the user's own, and a name made from
// the title and the user.

#include "platform/widgets/SingleInstance/SocketPath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace SingleInstance {

namespace {

// A real folder (not a link) of this user that no one else may enter.
bool IsPrivateFolder(const QString& dir)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(dir).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

}  // namespace

QString UserFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return runtime;
    // The desktop gave none: a folder of our own under the temporary folder, made private.
    const QString dir = QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(::geteuid());
    ::mkdir(QFile::encodeName(dir).constData(), 0700);
    return IsPrivateFolder(dir) ? dir : QString();
}

QString SocketName(const QString& title)
{
    // Letters and digits of the title keep the name readable; the hash keeps titles that
    // differ only elsewhere apart.
    QString readable;
    for (QChar c : title) {
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            readable += c;
    }
    const QByteArray hash = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return readable.left(32) + u'-' + QString::number(::geteuid()) + u'-' + QString::fromLatin1(hash)
           + QStringLiteral(".instance");
}

}  // namespace SingleInstance
