#include "core/disks/IsoImage.h"

#include "core/disks/DOSShortName.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kSector = 2048;
// A directory larger than this is no CD's; it is not read.
constexpr qint64 kMostDirectoryBytes = 4 * 1024 * 1024;

// The image as a file of 2048-byte logical sectors, whichever way its sectors are stored.
class TImageFile {
public:
    explicit TImageFile(const QString& path) {
        // Not blocking, and only a regular file: a pipe named like an image must not hang the window.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat st {};
        if (m_fd >= 0 && (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
        }
        m_size = st.st_size;
    }
    ~TImageFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TImageFile(const TImageFile&) = delete;
    TImageFile& operator=(const TImageFile&) = delete;

    // Finds the primary volume descriptor, trying cooked then raw sectors; false when there is none.
    bool FindPrimaryVolume(QByteArray& descriptor) {
        // Raw sectors carry 16 bytes of header before the data in mode 1, 24 in mode 2 (XA).
        for (const auto& [stride, header] : {std::pair<qint64, qint64>{kSector, 0}, {2352, 16}, {2352, 24}}) {
            m_stride = stride;
            m_header = header;
            for (qint64 sector = 16; sector < 32; ++sector) {
                descriptor = Read(sector, kSector);
                if (descriptor.size() < kSector || descriptor.mid(1, 5) != "CD001")
                    break;
                if (static_cast<quint8>(descriptor[0]) == 1)
                    return true;
                if (static_cast<quint8>(descriptor[0]) == 255)
                    break;
            }
        }
        return false;
    }

    // `bytes` from the start of the logical sector; short when the image ends first.
    QByteArray Read(qint64 sector, qint64 bytes) const {
        QByteArray data;
        if (m_fd < 0 || bytes > kMostDirectoryBytes)
            return data;
        for (qint64 done = 0; done < bytes; done += kSector, ++sector) {
            const qint64 offset = sector * m_stride + m_header;
            const qint64 chunk = qMin(kSector, bytes - done);
            if (offset < 0 || offset + chunk > m_size)
                break;
            const qsizetype at = data.size();
            data.resize(at + chunk);
            if (::pread(m_fd, data.data() + at, static_cast<size_t>(chunk), offset) != chunk) {
                data.truncate(at);
                break;
            }
        }
        return data;
    }

private:
    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_stride = kSector;
    qint64 m_header = 0;
};

quint32 littleEndian32(const QByteArray& bytes, qsizetype at) {
    return static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8 |
           static_cast<quint8>(bytes[at + 2]) << 16 | static_cast<quint32>(static_cast<quint8>(bytes[at + 3])) << 24;
}

struct TRecord {
    quint32 extent = 0;
    quint32 size = 0;
    bool directory = false;
    QString name; // without its version, upper case
};

// The records of a directory's bytes; a record never crosses a sector, a zero length ends a
// sector's records.
QList<TRecord> recordsOf(const QByteArray& directory) {
    QList<TRecord> records;
    qsizetype at = 0;
    while (at < directory.size()) {
        const int length = static_cast<quint8>(directory[at]);
        if (length == 0) {
            at = (at / kSector + 1) * kSector;
            continue;
        }
        if (length < 34 || at + length > directory.size())
            break;
        const int nameLength = static_cast<quint8>(directory[at + 32]);
        if (33 + nameLength <= length) {
            TRecord record;
            record.extent = littleEndian32(directory, at + 2);
            record.size = littleEndian32(directory, at + 10);
            record.directory = (static_cast<quint8>(directory[at + 25]) & 0x02) != 0;
            QString name = QString::fromLatin1(directory.mid(at + 33, nameLength));
            name = name.section(QLatin1Char(';'), 0, 0); // "KEEN.COM;1"
            if (name.endsWith(QLatin1Char('.')))
                name.chop(1); // a name without extension may keep its dot
            record.name = name.toUpper();
            records.append(record);
        }
        at += length;
    }
    return records;
}

} // namespace

namespace {

// The root directory's record, from the primary volume descriptor.
TRecord rootOf(const QByteArray& volume) {
    TRecord root;
    root.extent = littleEndian32(volume, 156 + 2);
    root.size = littleEndian32(volume, 156 + 10);
    root.directory = true;
    return root;
}

} // namespace

bool IsIsoImage(const QString& image) {
    TImageFile file(image);
    QByteArray volume;
    return file.FindPrimaryVolume(volume);
}

QStringList IsoImagePrograms(const QString& image, int depth) {
    TImageFile file(image);
    QByteArray volume;
    if (!file.FindPrimaryVolume(volume))
        return {};
    constexpr int kMostRecords = 5000;
    int records = 0;
    QStringList programs;
    // Folder by folder, the root's first, each with the DOS path that leads to it.
    QList<std::pair<TRecord, QString>> folders{{rootOf(volume), QString()}};
    for (qsizetype next = 0; next < folders.size() && records < kMostRecords; ++next) {
        const auto [folder, path] = folders[next];
        const int level = int(path.count(QLatin1Char('\\')));
        for (const TRecord& record : recordsOf(file.Read(folder.extent, folder.size))) {
            if (++records > kMostRecords)
                break;
            if (record.name.isEmpty() || record.name == QLatin1String("\x01") || record.name.startsWith(QChar(0)))
                continue; // the folder itself and its parent
            if (record.directory && level < depth)
                folders.append({record, path + record.name + QLatin1Char('\\')});
            else if (!record.directory && IsDOSProgramName(record.name))
                programs << path + record.name;
        }
    }
    return programs;
}

std::optional<bool> IsoImageHolds(const QString& image, const QString& dosPath) {
    TImageFile file(image);
    QByteArray volume;
    if (!file.FindPrimaryVolume(volume))
        return std::nullopt;
    TRecord current = rootOf(volume);
    const QStringList parts = dosPath.toUpper().split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!current.directory)
            return false;
        const QByteArray directory = file.Read(current.extent, current.size);
        if (directory.size() < qMin<qint64>(current.size, kMostDirectoryBytes) || directory.isEmpty())
            return std::nullopt; // cut off, or too big to be a CD's
        bool found = false;
        for (const TRecord& record : recordsOf(directory)) {
            if (record.name == parts[i] && record.directory == (i + 1 < parts.size())) {
                current = record;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}
