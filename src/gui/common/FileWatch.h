#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Tells when one file or one folder changes: also across saves that replace the file (a new file
// renamed over it), and when a file that did not exist is made (its folder is watched meanwhile).
// A burst of changes (a picture being written, a file replaced) is told once, when it has been quiet
// for a moment.
class TFileWatch : public QObject {
    Q_OBJECT
public:
    explicit TFileWatch(QObject* parent = nullptr);

    // Watches `path` from now on, instead of what was watched before; an empty path watches nothing.
    void Watch(const QString& path);

signals:
    void changed();

private:
    // What the system is asked to watch now: the path, or the folder it is to appear in.
    QStringList watched() const { return m_watcher.files() + m_watcher.directories(); }
    void rewatch();

    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    QString m_path;
};
