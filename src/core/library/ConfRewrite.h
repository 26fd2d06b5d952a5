#pragma once

#include "core/settings/Store.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Writes the configuration file of every profile of the store's index again, in the dialect of its
// DOSBox; the profiles stay as they are, and a profile whose files lie outside the store is left
// alone. `progress` hears how many of how many are done, on the thread this runs on. Returns the
// names of the profiles whose file could not be written.
QStringList RewriteConfigurations(const TStore& store, const std::function<void(int done, int total)>& progress = {});

// The same on a thread of its own, while the window is used: a game about to start has its own
// configuration written first (Settle), and a configuration written meanwhile for a profile just
// saved is never replaced by one of the profile before (ConfWriteLock). Dropped before it is done,
// it stops after the file in hand.
class TConfRewrite {
public:
    explicit TConfRewrite(const TStore& store);
    ~TConfRewrite();
    TConfRewrite(const TConfRewrite&) = delete;
    TConfRewrite& operator=(const TConfRewrite&) = delete;

    int Done() const { return m_done; }
    int Total() const { return static_cast<int>(m_entries.size()); }
    bool Finished() const { return m_finished; }
    // The names of the profiles whose configuration could not be written; complete once Finished.
    QStringList Failed() const;

    // Writes the profile's configuration now, unless it is written already or is none of this
    // rewrite's; returns once it is written.
    void Settle(const QString& profileFile);

    // The rewrite going on in this process, if any: what starts a game asks it.
    static TConfRewrite* Current();

private:
    struct TEntry {
        QString name;
        QString profileFile;
    };
    void run();
    void write(const TEntry& entry);

    TStore m_store;
    std::vector<TEntry> m_entries;
    mutable std::mutex m_lock; // guards m_pending and m_failed
    QSet<QString> m_pending;   // the profile files not yet written
    QStringList m_failed;
    std::atomic<int> m_done{0};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
