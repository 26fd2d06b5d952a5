#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// The log of game starts: a plain text file, one "name;date;time" line per start, oldest first.

struct TRunLogEntry {
    QString Game;
    QString Date;
    QString Time;
};

// Appends a line for `name` started at `when`, in the system's short date and long time formats.
void AppendRunLog(const QString& historyFile, const QString& name, const QDateTime& when);

// The entries, newest first; empty when the file does not exist.
std::vector<TRunLogEntry> ReadRunLog(const QString& historyFile);

// One line of the log. The date and time are the last two fields, so a name holding ";" stays whole.
TRunLogEntry ParseRunLogLine(const QString& line);

// Removes the log; a log that is already gone is no error.
void ClearRunLog(const QString& historyFile);

QString RunLogDate(const QDateTime& when);
QString RunLogTime(const QDateTime& when);
