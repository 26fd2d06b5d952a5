#include "core/settings/AtomicFile.h"

#include "core/settings/Errors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void throwFileError(const char* what, const QString& path, int error) {
    throw EFileError(QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), path, SystemErrorText(error)));
}

// Past a file-size limit (ulimit -f) the kernel would kill the process with SIGXFSZ; ignored,
// the write fails with EFBIG and the save reports an ordinary file error instead.
void ignoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

bool writeAll(int fd, const char* data, qsizetype size, int& error) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Follows a chain of symbolic links to its end, so a save replaces the file the chain leads to and
// leaves every link as it is. A chain that loops or is absurdly long is an error.
QString finalTarget(const QString& path) {
    QString current = path;
    for (int step = 0; step < 40; ++step) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    throwFileError("Cannot write file", path, ELOOP);
}

// The folders saved into while a batch is open on this thread, each opened before the batch's first
// save into it, so that its file system reports every failed write of the batch; none when no batch is.
thread_local std::map<QByteArray, int>* batchFolders = nullptr;

QByteArray folderOf(const QByteArray& file) {
    return QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
}

// Makes the rename of a new file survive a power cut: the folder's entry is written out too.
void syncFolderOf(const QByteArray& file) {
    const QByteArray folder = folderOf(file);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The mode a replaced file keeps; a new file gets the usual 0666 less the umask.
mode_t modeFor(const QByteArray& target) {
    struct stat st {};
    if (::stat(target.constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void WriteFileAtomically(const QString& path, const QByteArray& data) {
    ignoreFileSizeSignal();
    // Write through symbolic links to the file they lead to, rather than replacing a link; and only
    // onto a regular file (or a new one): a device or a pipe is never replaced.
    const QString target = finalTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    if (::stat(targetName.constData(), &existing) == 0 && !S_ISREG(existing.st_mode))
        throw EFileError(QStringLiteral("Cannot write file \"%1\". It is not a regular file").arg(path));
    // The rename would replace it all the same, even for the superuser: the user's protection holds.
    if (::stat(targetName.constData(), &existing) == 0 && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw EFileError(QStringLiteral("Cannot write file \"%1\". It is write-protected").arg(path));
    if (batchFolders) {
        const QByteArray folder = folderOf(targetName);
        if (batchFolders->count(folder) == 0) {
            const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folderFd < 0)
                throwFileError("Cannot create file", path, errno);
            batchFolders->emplace(folder, folderFd);
        }
    }
    QByteArray tempName = targetName + kSaveMarker + "XXXXXX";

    const int fd = ::mkstemp(tempName.data());
    if (fd < 0)
        throwFileError("Cannot create file", path, errno);

    int error = 0;
    bool ok = writeAll(fd, data.constData(), data.size(), error);
    if (ok && ::fchmod(fd, modeFor(targetName)) != 0) {
        ok = false;
        error = errno;
    }
    // On the disk before the rename, so the name never stands for an empty file after a power cut.
    if (ok && !batchFolders && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tempName.constData(), targetName.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tempName.constData());
        throwFileError("Cannot write file", path, error);
    }
    if (!batchFolders)
        syncFolderOf(targetName);
}

TDurableBatch::TDurableBatch() {
    Q_ASSERT(!batchFolders); // batches do not nest
    batchFolders = new std::map<QByteArray, int>;
}

namespace {

void closeBatch() {
    if (!batchFolders)
        return;
    for (const auto& folder : *batchFolders)
        ::close(folder.second);
    delete batchFolders;
    batchFolders = nullptr;
}

} // namespace

TDurableBatch::~TDurableBatch() { closeBatch(); }

void TDurableBatch::Flush() {
    if (!batchFolders)
        return;
    // syncfs() writes out the whole file system and reports a write of it that failed since the
    // folder was opened; the folder's fsync() its entries.
    std::set<dev_t> synced;
    QByteArray failedFolder;
    int error = 0;
    for (const auto& [folder, fd] : *batchFolders) {
        struct stat st {};
        const bool ok = ::fstat(fd, &st) == 0 && (synced.count(st.st_dev) > 0 || ::syncfs(fd) == 0) && ::fsync(fd) == 0;
        if (!ok && failedFolder.isEmpty()) {
            failedFolder = folder;
            error = errno;
        }
        synced.insert(st.st_dev);
    }
    closeBatch(); // saves after the flush are durable one by one again
    if (!failedFolder.isEmpty())
        throwFileError("Cannot write to folder", QFile::decodeName(failedFolder), error);
}

namespace {

TFileStamp stampOf(const struct stat& st) {
    const auto nanoseconds = [](const struct timespec& time) {
        return static_cast<qint64>(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino), static_cast<qint64>(st.st_size),
            nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

// Reads the whole file into `data` (a QByteArray or a std::string).
template <typename TBuffer>
bool readWholeFile(const QString& path, TBuffer& data, qint64 mostBytes, TFileStamp* stamp = nullptr) {
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a pipe named here must not hang the program in open().
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return false;
        throwFileError("Cannot open file", path, errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode))
            throwFileError("Cannot open file", path, EISDIR);
        throw EFileError(QStringLiteral("Cannot open file \"%1\". It is not a regular file").arg(path));
    }
    if (st.st_size > mostBytes) {
        ::close(fd);
        throw EFileError(QStringLiteral("Cannot open file \"%1\". At %2 MB it is larger than any file of the "
                                        "store can be (%3 MB)")
                             .arg(path)
                             .arg(st.st_size / (1024 * 1024))
                             .arg(mostBytes / (1024 * 1024)));
    }
    if (stamp)
        *stamp = stampOf(st);
    // Read straight into the result; a file that grows while being read is read to its end.
    size_t size = 0;
    data.resize(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096);
    for (;;) {
        if (size == static_cast<size_t>(data.size()))
            data.resize(data.size() * 2);
        const ssize_t got = ::read(fd, data.data() + size, static_cast<size_t>(data.size()) - size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            throwFileError("Cannot read file", path, error);
        }
        if (got == 0)
            break;
        size += static_cast<size_t>(got);
        if (size > static_cast<size_t>(mostBytes)) { // grew while being read
            ::close(fd);
            throw EFileError(
                QStringLiteral("Cannot open file \"%1\". It is larger than any file of the store can be").arg(path));
        }
        // A regular file reads short only at its end; that saves asking once more.
        if (S_ISREG(st.st_mode) && size < static_cast<size_t>(data.size()))
            break;
    }
    ::close(fd);
    data.resize(size);
    return true;
}

} // namespace

bool ReadWholeFile(const QString& path, QByteArray& data, qint64 mostBytes) {
    return readWholeFile(path, data, mostBytes);
}

bool ReadWholeFile(const QString& path, std::string& data, qint64 mostBytes) {
    return readWholeFile(path, data, mostBytes);
}

bool ReadWholeFile(const QString& path, std::string& data, TFileStamp& stamp) {
    return readWholeFile(path, data, kMaxStoreFileSize, &stamp);
}

std::optional<TFileStamp> FileStampOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return stampOf(st);
}
