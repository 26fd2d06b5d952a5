#include "app/StartReport.h"

#include "gui/library/GameListView.h"
#include "gui/main/MainWindow.h"

#include <QEvent>
#include <QFile>
#include <QListView>
#include <QTimer>
#include <QTreeView>

#include <chrono>

void TStartReport::WatchIfAsked(TfrmMain& window) {
    const QString file = qEnvironmentVariable("VORTAN_START_REPORT");
    if (!file.isEmpty())
        new TStartReport(window, file); // a child of the window
}

TStartReport::TStartReport(TfrmMain& window, const QString& file) : QObject(&window), m_window(window), m_file(file) {
    QFile::remove(m_file);
    window.GameList()->DetailsView()->viewport()->installEventFilter(this);
    window.GameList()->IconView()->viewport()->installEventFilter(this);
    connect(&window, &TfrmMain::GameListFilled, this, [this] {
        if (!m_filled)
            QTimer::singleShot(0, this, [this] { note("filled"); });
        m_filled = true;
    });
}

bool TStartReport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        note("painted");
    }
    return QObject::eventFilter(watched, event);
}

void TStartReport::note(const char* what) {
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    QFile report(m_file);
    if (report.open(QIODevice::Append))
        report.write(QByteArray(what) + ' ' + QByteArray::number(qint64(now)) + '\n');
    if (++m_notes == 2) // the start is over
        QTimer::singleShot(0, &m_window, &QWidget::close);
}
