/*
 * Gathers a folder's inotify events into running totals by file name. Opens and Saves both take in
 * everything waiting, for both kinds, so asking for one loses nothing of the other. The totals
 * start at construction and are not reset, so a later stretch is measured as a difference.
 */
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

// Counts, by file name, how often the files of one folder are opened and how often a save's
// rename puts a new file in place, as the kernel reports them.
class TFileEvents {
public:
    explicit TFileEvents(const QString& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          m_watch(inotify_add_watch(m_fd, folder.toLocal8Bit().constData(), IN_OPEN | IN_MOVED_TO)) {}
    ~TFileEvents() { ::close(m_fd); }
    TFileEvents(const TFileEvents&) = delete;
    TFileEvents& operator=(const TFileEvents&) = delete;

    bool Watching() const { return m_watch >= 0; }
    int Opens(const QString& name) { return take().opens.value(name); }
    int Saves(const QString& name) { return take().saves.value(name); }

private:
    struct TCounts {
        QMap<QString, int> opens;
        QMap<QString, int> saves;
    };
    const TCounts& take() {
        alignas(inotify_event) char buffer[8192];
        ssize_t got;
        // The descriptor does not block: read gives -1 once nothing waits, which ends the loop.
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Events of the folder itself carry no name and are not counted.
                if (event->len > 0) {
                    const QString name = QString::fromLocal8Bit(event->name);
                    if (event->mask & IN_OPEN)
                        ++m_counts.opens[name];
                    if (event->mask & IN_MOVED_TO)
                        ++m_counts.saves[name];
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_counts;
    }

    // Stays declared before m_watch, whose initialiser uses it.
    int m_fd;
    int m_watch;
    TCounts m_counts;
};
