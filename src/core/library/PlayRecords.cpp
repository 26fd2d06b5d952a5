#include "core/library/PlayRecords.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kHeader = "VortanPlayRecords\t";
constexpr int kVersion = 1;
// Far above the records of any library (a line is about 80 bytes).
constexpr qint64 kMostBytes = 16 * 1024 * 1024;

// A removed game's mark (a line of no plays, from its removal on) is kept this long: long enough for
// any play of it that was under way to end and be dropped.
constexpr qint64 kRemovalKeptSecs = 30 * 24 * 3600;
// How long a writer waits while the file stays as it is and another holds its lock: one that is
// writing changes it far sooner.
constexpr qint64 kMostStillMs = 30000;

[[noreturn]] void cannotWrite(const QString& file, const QString& why) {
    throw EFileError(QStringLiteral("Cannot write file \"%1\". %2").arg(file, why));
}

// "2026-11-02T20:15:00Z", the form this file is written in, read digit by digit: a library's
// thousands of records are read at every fill. Any other form is left to Qt's reader.
QDateTime utcTime(QByteArrayView text) {
    const auto number = [&text](qsizetype at, qsizetype digits) {
        int value = 0;
        for (qsizetype i = at; i < at + digits; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    if (text.size() == 20 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
        text[16] == ':' && text[19] == 'Z') {
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// Every line of the file, the marks of removed games (no plays) too; false when there is no file.
// Throws EFileError saying why a file cannot be read, or must not be replaced: one of a newer
// version, one beyond the size, one that is no record file.
bool readRecords(const QString& file, QHash<QString, TPlayRecord>& records) {
    QByteArray bytes;
    if (!ReadWholeFile(file, bytes, kMostBytes)) // which says why it cannot read one
        return false;
    const QList<QByteArray> lines = bytes.split('\n');
    if (!lines.first().startsWith(kHeader)) {
        if (bytes.isEmpty())
            return true;
        cannotWrite(file, QStringLiteral("It is not a play record file of Vortan"));
    }
    bool number = false;
    const int version = lines.first().mid(kHeader.size()).trimmed().toInt(&number);
    if (!number || version > kVersion)
        cannotWrite(file, QStringLiteral("It was written by a newer Vortan"));
    // The last piece has no line end: a whole file ends with one, so it is empty or was cut.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        if (fields.size() < 4)
            continue;
        TPlayRecord record;
        bool timesRead = false;
        bool secondsRead = false;
        record.Times = fields[0].toInt(&timesRead);
        record.Last = utcTime(fields[1]);
        record.Seconds = fields[2].toLongLong(&secondsRead);
        const QString profile =
            QString::fromUtf8(lines[i].mid(fields[0].size() + fields[1].size() + fields[2].size() + 3));
        if (timesRead && secondsRead && record.Times >= 0 && record.Seconds >= 0 && record.Last.isValid() &&
            !profile.isEmpty())
            records.insert(profile, record);
    }
    return true;
}

void writeRecords(const QString& file, const QHash<QString, TPlayRecord>& records) {
    QByteArray bytes = kHeader + QByteArray::number(kVersion) + '\n';
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        // A removal to the millisecond: a play begun in the same second before it is still older.
        const Qt::DateFormat form = it->Times == 0 ? Qt::ISODateWithMs : Qt::ISODate;
        bytes += QByteArray::number(it->Times) + '\t' + it->Last.toString(form).toLatin1() + '\t' +
                 QByteArray::number(it->Seconds) + '\t' + it.key().toUtf8() + '\n';
    }
    WriteFileAtomically(file, bytes);
}

// Holds the lock beside the record file while alive. Waits for the others' turns as long as they
// get on with them: each writer replaces the file, so a file that stays as it is for long while
// its lock is held means a writer that is stuck.
class TRecordLock {
public:
    explicit TRecordLock(const QString& file) {
        const QString lockFile = file + QStringLiteral(".lock");
        m_fd = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                      0644);
        if (m_fd < 0)
            cannotWrite(file,
                        QStringLiteral("Its lock \"%1\" cannot be made: %2").arg(lockFile, SystemErrorText(errno)));
        struct stat info {};
        if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(m_fd);
            cannotWrite(file, QStringLiteral("Its lock \"%1\" is no regular file").arg(lockFile));
        }
        std::optional<TFileStamp> seen = FileStampOf(file);
        QElapsedTimer still;
        still.start();
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                const int error = errno;
                ::close(m_fd);
                cannotWrite(
                    file, QStringLiteral("Its lock \"%1\" cannot be taken: %2").arg(lockFile, SystemErrorText(error)));
            }
            if (const std::optional<TFileStamp> now = FileStampOf(file); !(now == seen)) {
                seen = now; // another play was written: the queue moves
                still.restart();
            } else if (still.elapsed() > kMostStillMs) {
                ::close(m_fd);
                cannotWrite(file, QStringLiteral("Another Vortan has held it locked for %1 seconds without writing it")
                                      .arg(kMostStillMs / 1000));
            }
            QThread::msleep(10);
        }
    }
    ~TRecordLock() { ::close(m_fd); } // which lets go of the lock
    TRecordLock(const TRecordLock&) = delete;
    TRecordLock& operator=(const TRecordLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace

QHash<QString, TPlayRecord> ReadPlayRecords(const QString& recordsFile) {
    QHash<QString, TPlayRecord> records;
    try {
        readRecords(recordsFile, records);
    } catch (const EFileError&) {
        return {};
    }
    records.removeIf([](const QHash<QString, TPlayRecord>::iterator& it) { return it->Times == 0; });
    return records;
}

bool RecordPlay(const QString& recordsFile, const QString& profileFile, const QDateTime& began, qint64 seconds) {
    if (profileFile.contains(QLatin1Char('\n')) || profileFile.isEmpty())
        return false; // no line can hold it
    const TRecordLock lock(recordsFile);
    QHash<QString, TPlayRecord> records;
    readRecords(recordsFile, records);
    // A game removed after its play began, or gone, is not the game a profile of its file name is now.
    const auto known = records.constFind(profileFile);
    if ((known != records.cend() && known->Times == 0 && known->Last >= began.toUTC()) ||
        !QFileInfo::exists(profileFile))
        return false;
    // The records of profiles that are gone go: the file stays as small as the library. The marks of
    // removed games stay a while, for the plays still under way.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    records.removeIf([&profileFile, &now](const QHash<QString, TPlayRecord>::iterator& it) {
        if (it->Times == 0)
            return it->Last.secsTo(now) > kRemovalKeptSecs;
        return it.key() != profileFile && !QFileInfo::exists(it.key());
    });
    TPlayRecord& record = records[profileFile];
    if (record.Times == 0)
        record = TPlayRecord(); // the mark of a removed game of this file name
    record.Times += 1;
    record.Seconds += qMax<qint64>(0, seconds);
    if (!record.Last.isValid() || began.toUTC() > record.Last)
        record.Last = began.toUTC();
    writeRecords(recordsFile, records);
    return true;
}

void ForgetPlays(const QString& recordsFile, const QStringList& profileFiles, const QDateTime& removed) {
    const TRecordLock lock(recordsFile);
    QHash<QString, TPlayRecord> records;
    readRecords(recordsFile, records);
    for (const QString& profileFile : profileFiles)
        if (!profileFile.isEmpty() && !profileFile.contains(QLatin1Char('\n')))
            records.insert(profileFile, TPlayRecord{0, removed.toUTC(), 0});
    writeRecords(recordsFile, records);
}

QString PlayTimeText(qint64 seconds) {
    if (seconds <= 0)
        return QString();
    if (seconds < 60)
        return QStringLiteral("under a minute");
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

const std::vector<TPlayColumn>& PlayColumns() {
    static const std::vector<TPlayColumn> columns{
        {"Last Played", "ColLastPlayed", 110,
         [](const TPlayRecord& record) {
             if (record.Times == 0)
                 return QString();
             const QDateTime local = record.Last.toLocalTime();
             return QLocale().toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                    local.time().toString(QStringLiteral("HH:mm"));
         },
         [](const TPlayRecord& record) { return record.Times > 0 ? record.Last.toSecsSinceEpoch() : qint64(-1); }},
        {"Play Time", "ColPlayTime", 90, [](const TPlayRecord& record) { return PlayTimeText(record.Seconds); },
         [](const TPlayRecord& record) { return record.Times > 0 ? record.Seconds : qint64(-1); }},
    };
    return columns;
}
