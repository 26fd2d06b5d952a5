#include "core/settings/StoreLock.h"

#include "core/settings/Errors.h"
#include "core/settings/Store.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The stores this process holds, by the identity of their folder (however it was spelled), with
// the lock file's descriptor and how often the holding thread took it.
struct THeld {
    int fd = -1;
    int count = 0;
};

std::recursive_mutex& processTurn() {
    static std::recursive_mutex turn;
    return turn;
}

QHash<QString, THeld>& held() {
    static QHash<QString, THeld> stores;
    return stores;
}

// The store folder's identity; empty when it cannot be looked at (then nothing can be written there).
QString identityOf(const QString& folder) {
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return QString();
    return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

// Opens the lock file: never through a link, never waiting on a pipe, and only a regular file.
// -1 when the store cannot be written and holds none.
int openLockFile(const QString& folder) {
    const QString path = QDir(folder).filePath(kStoreLockFileName);
    const QByteArray name = QFile::encodeName(path);
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM))
        fd = ::open(name.constData(), O_RDONLY | flags); // flock() takes a read-only file too
    if (fd < 0) {
        if (errno == ENOENT || errno == EROFS || errno == EACCES || errno == EPERM)
            return -1;
        throw EFileError(QStringLiteral("Cannot lock your library with \"%1\": %2").arg(path, SystemErrorText(errno)));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw EFileError(QStringLiteral("Cannot lock your library with \"%1\": it is no regular file").arg(path));
    }
    return fd;
}

} // namespace

TStoreLock::TStoreLock(const TStore& store) : TStoreLock(store.ProgramDir) {}

TStoreLock::TStoreLock(const QString& storeFolder) : m_key(identityOf(storeFolder)) {
    // The process's turn is held until the destructor; an error thrown before that gives it back.
    std::unique_lock<std::recursive_mutex> turn(processTurn());
    if (m_key.isEmpty()) { // no store there: nothing to keep apart from other processes
        turn.release();
        return;
    }
    if (const auto it = held().find(m_key); it != held().end()) {
        ++it->count;
        turn.release();
        return;
    }
    const int fd = openLockFile(storeFolder);
    while (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            throw EFileError(QStringLiteral("Cannot lock your library in \"%1\": %2")
                                 .arg(QDir::toNativeSeparators(storeFolder), SystemErrorText(error)));
        }
    }
    held().insert(m_key, {fd, 1});
    turn.release();
}

TStoreLock::~TStoreLock() {
    std::recursive_mutex& turn = processTurn();
    if (m_key.isEmpty()) {
        turn.unlock();
        return;
    }
    const auto it = held().find(m_key);
    if (--it->count == 0) {
        if (it->fd >= 0)
            ::close(it->fd); // which lets go of the flock()
        held().erase(it);
    }
    turn.unlock();
}
