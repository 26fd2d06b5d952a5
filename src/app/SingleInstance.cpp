#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kActivate[] = "activate\n";
constexpr char kDone[] = "done\n";
constexpr int kTimeoutMs = 3000;
// The first instance answers from its event loop, which its own start-up (asking DOSBox its version,
// on a busy machine) can hold for seconds.
constexpr int kAnswerTimeoutMs = 15000;

} // namespace

QString InstanceFolder(const QString& storeFolder) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    const QString run = QStringLiteral("/run/user/%1").arg(::getuid());
    if (QFileInfo(run).isDir())
        return run;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) {
        const QString own = cache + QStringLiteral("/vortan-instances");
        if (QDir().mkpath(own) && QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return own;
    }
    return storeFolder;
}

QString InstanceKeyOf(const QString& folder) {
    // The folder itself, not how its path is spelled: a link or a bind mount reaches the same store.
    struct stat info {};
    const QByteArray identity =
        ::stat(QFile::encodeName(folder).constData(), &info) == 0
            ? QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino))
            : QDir(folder).absolutePath().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Sha1);
    return QStringLiteral("vortan-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.toHex().left(16)));
}

TSingleInstance::TSingleInstance(const QString& storeFolder, QObject* parent)
    : QObject(parent),
      m_serverName(QDir(InstanceFolder(storeFolder)).filePath(InstanceKeyOf(storeFolder) + QStringLiteral(".socket"))),
      m_lock(QDir(InstanceFolder(storeFolder)).filePath(InstanceKeyOf(storeFolder) + QStringLiteral(".lock"))) {
    m_lock.setStaleLockTime(0); // a lock is stale only when its owner is gone
}

TSingleInstance::~TSingleInstance() {
    if (m_server)
        m_server->close();
}

bool TSingleInstance::BecomeFirst() {
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError)
            return true; // the lock cannot be made at all: better to run than to refuse
        return false;
    }
    QLocalServer::removeServer(m_serverName); // left behind by a crashed instance
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &TSingleInstance::answerConnection);
    m_server->listen(m_serverName);
    return true;
}

bool TSingleInstance::ActivateFirst() {
    // The first instance may hold the lock a moment before it listens.
    QLocalSocket socket;
    QDeadlineTimer deadline(kTimeoutMs);
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(kTimeoutMs))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(kActivate);
    if (!socket.waitForBytesWritten(kTimeoutMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            return false;
    return socket.readLine() == kDone;
}

void TSingleInstance::answerConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kActivate) {
                emit activationRequested();
                socket->write(kDone);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}
