#pragma once

#include <QString>

struct TStore;

// One writer of a store at a time, across every process that has it open: held while a store file
// that is read, changed and written whole (the profile index above all) goes through those steps,
// so no process replaces the file with a copy that lacks another's change.
//
// The lock is the file "Store.lock" inside the store, so every path that reaches the store (a link,
// a bind mount) meets the same lock; it is an flock(), which the system lets go of when its holder
// ends, however it ends. Within a process, the thread that holds it may take it again (an index
// change inside the making of a profile); other threads wait their turn.
class TStoreLock {
public:
    // Waits until the store in `storeFolder` is this thread's to change. A store that cannot be
    // written (no lock file can be made there) needs no lock and gets none. Throws EFileError with
    // the system's reason when the lock file is unusable.
    explicit TStoreLock(const QString& storeFolder);
    explicit TStoreLock(const TStore& store);
    ~TStoreLock();
    TStoreLock(const TStoreLock&) = delete;
    TStoreLock& operator=(const TStoreLock&) = delete;

private:
    QString m_key;
};

// The lock file's name inside the store.
inline const QString kStoreLockFileName = QStringLiteral("Store.lock");
