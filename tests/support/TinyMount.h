#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small tmpfs of its own for a test: filled up to stand for a full disk, or remounted read-only.
// Mounting needs root; where it is refused, Mounted() is false and the test skips.
class TTinyMount {
public:
    // `inodes` limits the number of files and folders it holds (0: the system's default).
    explicit TTinyMount(const QString& size, int inodes = 0) {
        const QString options = "size=" + size + (inodes > 0 ? ",nr_inodes=" + QString::number(inodes) : QString());
        m_mounted =
            m_dir.isValid() && QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", m_dir.path()}) == 0;
    }
    ~TTinyMount() {
        if (m_mounted)
            QProcess::execute("umount", {"-l", m_dir.path()});
    }
    bool Mounted() const { return m_mounted; }
    QString Path(const QString& name) const { return m_dir.path() + "/" + name; }
    bool MakeReadOnly() { return QProcess::execute("mount", {"-o", "remount,ro", m_dir.path()}) == 0; }
    // Fills the file system up to its last byte.
    void Fill() { QProcess::execute("sh", {"-c", "cat /dev/zero > '" + m_dir.path() + "/filler' 2>/dev/null"}); }
    // Makes empty files until no more can be made, then leaves room for `left` new ones.
    void UseUpFilesBut(int left) {
        QStringList made;
        for (QFile file(Path("filler-0")); file.open(QIODevice::WriteOnly);
             file.setFileName(Path("filler-" + QString::number(made.size())))) {
            file.close();
            made << file.fileName();
        }
        for (int i = 0; i < left && !made.isEmpty(); ++i)
            QFile::remove(made.takeLast());
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
