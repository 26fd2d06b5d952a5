#pragma once

#include <QObject>
#include <QString>

class TfrmMain;

// For measuring a start from outside: where VORTAN_START_REPORT names a file, the program writes
// into it when the first thing queued after the game list's first fill runs ("filled") and when the
// list is first painted ("painted"), each as nanoseconds of the system's monotonic clock, and the
// memory it holds once the list is filled ("resident", in bytes, the allocator's kept memory given
// back first); then it ends as a user's close would.
class TStartReport : public QObject {
public:
    // Watches the window when the environment asks for a report; does nothing otherwise.
    static void WatchIfAsked(TfrmMain& window);

private:
    TStartReport(TfrmMain& window, const QString& file);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void note(const char* what);

    TfrmMain& m_window;
    QString m_file;
    bool m_filled = false;
    bool m_painted = false;
    int m_notes = 0;
};
