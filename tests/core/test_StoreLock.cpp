// Two programs on one library: each change of the store's whole files is made by one at a time, so
// neither loses what the other wrote.
#include "core/profiles/ProfileIndex.h"
#include "core/settings/Store.h"
#include "core/settings/StoreLock.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Two processes add 200 games each at the same moment: the index names all 400, and each of them
// has its own profile file. Repeated, since a lost change shows only when the two meet.
TEST(StoreLock, TwoProcessesAddingGamesAtOnceLoseNothing) {
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath("Confs");
        QProcess first;
        QProcess second;
        first.start(VORTAN_ADD_GAMES, {folder.path() + "/", "First", "200"});
        second.start(VORTAN_ADD_GAMES, {folder.path() + "/", "Second", "200"});
        for (QProcess* process : {&first, &second}) {
            ASSERT_TRUE(process->waitForFinished(120000)) << "round " << round;
            EXPECT_EQ(process->exitCode(), 0)
                << "round " << round << ": " << process->readAllStandardError().toStdString();
            EXPECT_EQ(process->readAllStandardOutput(), "200\n") << "round " << round;
        }
        const TStore store = TStore::In(folder.path() + "/");
        const std::vector<TIndexEntry> entries = TProfileIndex(store).Entries();
        EXPECT_EQ(entries.size(), 400u) << "round " << round;
        QSet<QString> files;
        for (const TIndexEntry& entry : entries) {
            EXPECT_TRUE(QFileInfo(entry.Files.ProfFile).isFile()) << entry.Name.toStdString();
            files.insert(entry.Files.ProfFile);
        }
        EXPECT_EQ(files.size(), 400) << "round " << round << ": no two entries share a profile";
        EXPECT_EQ(QDir(store.ConfsDir).entryList({"*.prof"}, QDir::Files).size(), 400) << "round " << round;
    }
}

// Within one process the thread that holds the lock takes it again (an index change inside the
// making of a profile); another thread waits until it is let go, also when the same store is
// spelled another way.
TEST(StoreLock, TheHolderTakesItAgainAndOtherThreadsWait) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::atomic<bool> otherHeld{false};
    std::thread other;
    {
        const TStoreLock outer(folder.path());
        const TStoreLock inner(folder.path() + "/./");
        other = std::thread([&] {
            const TStoreLock lock(folder.path() + "/");
            otherHeld = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(otherHeld) << "another thread waits for its turn";
    }
    other.join();
    EXPECT_TRUE(otherHeld);
    EXPECT_TRUE(QFileInfo(folder.filePath(kStoreLockFileName)).isFile());
}

} // namespace
