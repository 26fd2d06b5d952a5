/*
 * Keeps the log of game starts as text. An append rewrites the whole file under the store's lock,
 * while reading turns the lines round so the newest start comes first. Dates and times are stored
 * as the text the system's locale gave when the game started, and are never parsed back into
 * dates.
 */
#include "core/launch/RunLog.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/FileTools.h"
#include "core/settings/StoreLock.h"
#include "core/settings/TextTools.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

QString RunLogDate(const QDateTime& when) { return QLocale::system().toString(when.date(), QLocale::ShortFormat); }

QString RunLogTime(const QDateTime& when) {
    // The long time format without the time zone's name.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Takes out each run of "t", the zone's place in a Qt format, with the spaces around it:
    // "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return QLocale::system().toString(when.time(), format.trimmed());
}

void AppendRunLog(const QString& historyFile, const QString& name, const QDateTime& when) {
    // Held from the reading to the writing, so two starts at once cannot lose each other's line.
    const TStoreLock lock(QFileInfo(historyFile).absolutePath()); // the log lives in the store
    QByteArray bytes;
    ReadWholeFile(historyFile, bytes);
    // A last line without an ending would otherwise run together with the new entry.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        bytes += "\r\n";
    bytes += (name + QLatin1Char(';') + RunLogDate(when) + QLatin1Char(';') + RunLogTime(when)).toUtf8() + "\r\n";
    WriteFileAtomically(historyFile, bytes);
}

TRunLogEntry ParseRunLogLine(const QString& line) {
    const TDynStrArray fields = SplitText(line, QLatin1Char(';'));
    // A short line is kept as far as it goes: "Doom" alone gives that name with an empty date and
    // time.
    if (fields.size() < 3)
        return {fields.value(0), fields.value(1), QString()};
    // "A;B;date;time" has four fields; the first two are joined again into the name "A;B".
    return {fields.mid(0, fields.size() - 2).join(QLatin1Char(';')), fields[fields.size() - 2], fields.last()};
}

std::vector<TRunLogEntry> ReadRunLog(const QString& historyFile) {
    QStringList lines;
    ReadTextLines(historyFile, lines);
    std::vector<TRunLogEntry> entries;
    entries.reserve(static_cast<size_t>(lines.size()));
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        entries.push_back(ParseRunLogLine(*line));
    return entries;
}

void ClearRunLog(const QString& historyFile) {
    if (QFile::exists(historyFile) && !QFile::remove(historyFile))
        throw EFileError(QStringLiteral("Cannot delete file \"%1\".").arg(historyFile));
}
