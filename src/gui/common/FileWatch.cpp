#include "gui/common/FileWatch.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Long enough for a picture or a save to be written whole, short enough to feel at once.
constexpr int kQuietMs = 250;

} // namespace

TFileWatch::TFileWatch(QObject* parent) : QObject(parent) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &TFileWatch::changed);
    const auto onChange = [this] {
        rewatch(); // a file replaced is another file: watch the new one
        m_quiet.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, onChange);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, onChange);
}

void TFileWatch::Watch(const QString& path) {
    if (path == m_path)
        return;
    m_path = path;
    m_quiet.stop();
    rewatch();
}

void TFileWatch::rewatch() {
    const QFileInfo target(m_path);
    // The path itself, or the folder it is to appear in; nothing when not even that exists.
    QString wanted;
    if (!m_path.isEmpty())
        wanted = target.exists() ? m_path : target.absoluteDir().exists() ? target.absolutePath() : QString();
    const QStringList now = watched();
    if (now == QStringList{wanted})
        return; // still watched: the system drops a watch only when its file goes
    if (!now.isEmpty())
        m_watcher.removePaths(now);
    if (!wanted.isEmpty())
        m_watcher.addPath(wanted);
}
