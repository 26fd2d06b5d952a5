#include "core/library/PlayRecords.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QByteArray kHeader = "VortanPlayRecords\t";
constexpr int kVersion = 1;
// Far above the records of any library (a line is about 80 bytes).
constexpr qint64 kMostBytes = 16 * 1024 * 1024;

enum class TFileState { Missing, Read, Unusable };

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

// The records of the file's bytes; Unusable for a file of a newer version or beyond the size.
TFileState parse(const QString& file, QHash<QString, TPlayRecord>& records) {
    QByteArray bytes;
    try {
        if (!ReadWholeFile(file, bytes, kMostBytes))
            return TFileState::Missing;
    } catch (const EFileError&) { // also one beyond the size
        return TFileState::Unusable;
    }
    const QList<QByteArray> lines = bytes.split('\n');
    if (!lines.first().startsWith(kHeader))
        return bytes.isEmpty() ? TFileState::Read : TFileState::Unusable;
    bool number = false;
    const int version = lines.first().mid(kHeader.size()).trimmed().toInt(&number);
    if (!number || version > kVersion)
        return TFileState::Unusable;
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
        if (timesRead && secondsRead && record.Times > 0 && record.Seconds >= 0 && record.Last.isValid() &&
            !profile.isEmpty())
            records.insert(profile, record);
    }
    return TFileState::Read;
}

// Holds the lock beside the record file while alive; waits for another process's turn, within
// reason.
class TRecordLock {
public:
    explicit TRecordLock(const QString& file) {
        m_fd =
            ::open(QFile::encodeName(file + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        QElapsedTimer waited;
        waited.start();
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if (waited.elapsed() > 10000)
                throw EFileError(QStringLiteral("Cannot write file \"%1\". Another Vortan keeps it locked").arg(file));
            QThread::msleep(20);
        }
        if (m_fd < 0)
            throw EFileError(QStringLiteral("Cannot write file \"%1\". Its lock cannot be made").arg(file));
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
    if (parse(recordsFile, records) != TFileState::Read)
        records.clear();
    return records;
}

void RecordPlay(const QString& recordsFile, const QString& profileFile, const QDateTime& began, qint64 seconds) {
    if (profileFile.contains(QLatin1Char('\n')) || profileFile.isEmpty())
        return; // no line can hold it
    const TRecordLock lock(recordsFile);
    QHash<QString, TPlayRecord> records;
    if (parse(recordsFile, records) == TFileState::Unusable)
        throw EFileError(
            QStringLiteral("Cannot write file \"%1\". It is not a play record file of this Vortan").arg(recordsFile));
    // The records of profiles that are gone go: the file stays as small as the library.
    records.removeIf([&profileFile](const QHash<QString, TPlayRecord>::iterator& it) {
        return it.key() != profileFile && !QFileInfo::exists(it.key());
    });
    TPlayRecord& record = records[profileFile];
    record.Times += 1;
    record.Seconds += qMax<qint64>(0, seconds);
    if (!record.Last.isValid() || began.toUTC() > record.Last)
        record.Last = began.toUTC();
    QByteArray bytes = kHeader + QByteArray::number(kVersion) + '\n';
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        bytes += QByteArray::number(it->Times) + '\t' + it->Last.toString(Qt::ISODate).toLatin1() + '\t' +
                 QByteArray::number(it->Seconds) + '\t' + it.key().toUtf8() + '\n';
    WriteFileAtomically(recordsFile, bytes);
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
