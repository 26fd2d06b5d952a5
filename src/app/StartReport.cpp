/*
 * Notes two moments of a start in a report file and then closes the window. The filled game list
 * and the first paint each lead to note() once, held to that by their flags, and may come in
 * either order; the second note, whichever it is, ends the start.
 */
#include "app/StartReport.h"

#include "gui/library/GameListView.h"
#include "gui/main/MainWindow.h"

#include <QEvent>
#include <QFile>
#include <QListView>
#include <QTimer>
#include <QTreeView>

#include <chrono>
#include <malloc.h>
#include <unistd.h>

void TStartReport::WatchIfAsked(TfrmMain& window) {
    const QString file = qEnvironmentVariable("VORTAN_START_REPORT");
    if (!file.isEmpty())
        new TStartReport(window, file); // a child of the window
}

TStartReport::TStartReport(TfrmMain& window, const QString& file) : QObject(&window), m_window(window), m_file(file) {
    // note() appends, so an earlier start's report has to go first.
    QFile::remove(m_file);
    // Item views paint on their viewport, so the paint events arrive there and not at the view
    // itself.
    window.GameList()->DetailsView()->viewport()->installEventFilter(this);
    window.GameList()->IconView()->viewport()->installEventFilter(this);
    connect(&window, &TfrmMain::GameListFilled, this, [this] {
        // The flag is set at the signal, not in the queued note, so a second fill in between
        // queues nothing.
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

namespace {

// The memory the process holds, in bytes, once the allocator gave back what it kept of freed memory.
qint64 residentBytes() {
    ::malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field counts resident pages: 5000 pages of 4096 bytes give 20,480,000.
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

} // namespace

void TStartReport::note(const char* what) {
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    QByteArray line = QByteArray(what) + ' ' + QByteArray::number(qint64(now)) + '\n';
    if (qstrcmp(what, "filled") == 0) // measured after the time is taken
        line += "resident " + QByteArray::number(residentBytes()) + '\n';
    QFile report(m_file);
    if (report.open(QIODevice::Append))
        report.write(line);
    // Queued, so that the event being handled, perhaps a paint, ends before the window closes.
    if (++m_notes == 2) // the start is over
        QTimer::singleShot(0, &m_window, &QWidget::close);
}
