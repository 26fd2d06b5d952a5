#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A small tmpfs of its own for a test: filled up to stand for a full disk, or remounted read-only.
// Mounting needs root; where it is refused, Mounted() is false and the test skips.
class TTinyMount {
public:
    explicit TTinyMount(const QString& size) {
        m_mounted = m_dir.isValid() &&
                    QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", m_dir.path()}) == 0;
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

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
