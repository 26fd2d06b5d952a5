#include "core/library/ConfRewrite.h"

#include "core/profiles/ConfWriter.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"

namespace {

std::atomic<TConfRewrite*> g_current{nullptr};

// Only the store's own configurations: beside a profile elsewhere may lie anyone's file.
bool rewritable(const TStore& store, const QString& profileFile) {
    return !profileFile.isEmpty() && InStore(store, profileFile) && InStore(store, ConfFileFor(profileFile, false));
}

// False when the configuration could not be written.
bool rewrite(const TStore& store, const QString& profileFile) {
    try {
        const TUseIni profile(profileFile);
        if (!profile.ReadSections().isEmpty()) // a profile that is gone has nothing to write
            WriteConfFile(profile, false, store);
        return true;
    } catch (const EFileError&) {
        return false;
    }
}

} // namespace

QStringList RewriteConfigurations(const TStore& store, const std::function<void(int, int)>& progress) {
    QStringList failed;
    const std::vector<TIndexEntry> entries = TProfileIndex(store).Entries();
    const int total = static_cast<int>(entries.size());
    int done = 0;
    for (const TIndexEntry& entry : entries) {
        if (progress)
            progress(done++, total);
        if (rewritable(store, entry.Files.ProfFile) && !rewrite(store, entry.Files.ProfFile))
            failed.append(entry.Name);
    }
    if (progress)
        progress(total, total);
    return failed;
}

TConfRewrite::TConfRewrite(const TStore& store) : m_store(store) {
    for (const TIndexEntry& entry : TProfileIndex(store).Entries()) {
        m_entries.push_back({entry.Name, entry.Files.ProfFile});
        if (rewritable(store, entry.Files.ProfFile))
            m_pending.insert(entry.Files.ProfFile);
    }
    g_current = this;
    m_thread = std::thread([this] { run(); });
}

TConfRewrite::~TConfRewrite() {
    m_stop = true;
    m_thread.join();
    TConfRewrite* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

TConfRewrite* TConfRewrite::Current() { return g_current; }

QStringList TConfRewrite::Failed() const {
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_failed;
}

void TConfRewrite::run() {
    for (const TEntry& entry : m_entries) {
        if (m_stop)
            return;
        write(entry);
        ++m_done;
    }
    m_finished = true;
}

void TConfRewrite::Settle(const QString& profileFile) {
    for (const TEntry& entry : m_entries)
        if (entry.profileFile == profileFile) {
            write(entry);
            return;
        }
}

// From taking the profile off the pending ones to its configuration written, nothing else writes a
// configuration: the thread and a start that settles never both write one, and neither writes over
// a configuration written meanwhile for a newer profile.
void TConfRewrite::write(const TEntry& entry) {
    const std::lock_guard<std::recursive_mutex> writing(ConfWriteLock());
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (!m_pending.remove(entry.profileFile))
            return;
    }
    if (!rewrite(m_store, entry.profileFile)) {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_failed.append(entry.name);
    }
}
