#pragma once
// The folder and name of an instance's socket.

#include <QString>

namespace SingleInstance {

// The user's runtime folder when the desktop gives a private one, else a private folder
// under the temporary folder; empty when neither can be had.
QString UserFolder();
// The socket's file name for the title and the running user.
QString SocketName(const QString& title);

}  // namespace SingleInstance
