// The check at start and the answer of the running instance.

#include "platform/widgets/SingleInstance.h"

#include "platform/widgets/SingleInstance/SocketPath.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The one request a later start makes.
constexpr char ShowRequest[] = "show\n";
// Bounds the wait for a running instance's socket; it answers at once when alive.
constexpr int ConnectTimeoutMs = 2000;

// An exclusive lock on a file beside the socket, held while one start checks and claims
// the socket. The system drops it when the process ends, so a crash leaves no lock behind.
class ClaimLock {
public:
    explicit ClaimLock(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~ClaimLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ClaimLock(const ClaimLock&) = delete;
    ClaimLock& operator=(const ClaimLock&) = delete;

private:
    int m_fd = -1;
};

}  // namespace

TSingleInstance::TSingleInstance(const QString& title, const QString& dir, QObject* parent)
    : QObject(parent)
{
    const QString folder = dir.isEmpty() ? SingleInstance::UserFolder() : dir;
    if (!folder.isEmpty())
        m_socketPath = folder + u'/' + SingleInstance::SocketName(title);
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::AnotherInstanceActivated()
{
    if (m_socketPath.isEmpty() || m_server)
        return false;
    ClaimLock lock(m_socketPath + QStringLiteral(".lock"));
    if (ActivateRunning())
        return true;
    Listen();
    return false;
}

bool TSingleInstance::ActivateRunning() const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return false;
    socket.write(ShowRequest);
    socket.waitForBytesWritten(ConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

void TSingleInstance::Listen()
{
    // Nothing answered: what is there is a socket of an instance that is gone. Listening
    // would replace it anyway; removing it first makes that plain.
    QLocalServer::removeServer(m_socketPath);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_socketPath)) {
        // This instance runs all the same; later starts will not find it.
        qWarning("single-instance check: cannot listen on %s: %s", qPrintable(m_socketPath),
                 qPrintable(server->errorString()));
        delete server;
        return;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, [this] { Accept(); });
}

void TSingleInstance::Accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request is one short line; anything longer is no request of ours.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 64)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(64);
            socket->disconnectFromServer();
            if (line != ShowRequest)
                return;
            if (m_window)
                BringToFront(m_window);
            if (OnActivationRequest)
                OnActivationRequest();
        });
    }
}

void TSingleInstance::BringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
