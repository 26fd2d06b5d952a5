#pragma once

#include <QObject>
#include <QString>

// What a command made and where it went, told in the main window's status bar: commands that
// write a file are not left without an answer, and no box has to be closed for it.
class TStatusReport : public QObject {
    Q_OBJECT
public:
    static TStatusReport& Instance();

signals:
    void Reported(const QString& text);
};

void ReportStatus(const QString& text);
