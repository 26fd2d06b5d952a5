#include "core/library/PlayRecords.h"
#include "core/settings/Errors.h"
#include "core/settings/Store.h"
#include "support/FileUtil.h"
#include "support/TinyMount.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class PlayRecords : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_store = TStore::In(m_dir.path() + "/");
        for (const char* game : {"Doom.prof", "Keen.prof"})
            WriteBytes(m_store.ProgramDir + game, "[Extra]\r\n");
    }
    QString Prof(const char* game) const { return m_store.ProgramDir + game; }
    static QDateTime At(const char* when) { return QDateTime::fromString(when, Qt::ISODate); }

    QTemporaryDir m_dir;
    TStore m_store;
};

// Each play adds to its game's record: once more, its time, and the latest start; the records of
// profiles that are gone are dropped when the file is written.
TEST_F(PlayRecords, PlaysAddUpPerProfile) {
    EXPECT_TRUE(ReadPlayRecords(m_store.PlayRecordsFile).isEmpty());
    RecordPlay(m_store.PlayRecordsFile, Prof("Doom.prof"), At("2026-12-16T10:00:00Z"), 600);
    RecordPlay(m_store.PlayRecordsFile, Prof("Keen.prof"), At("2026-12-16T11:00:00Z"), 30);
    RecordPlay(m_store.PlayRecordsFile, Prof("Doom.prof"), At("2026-12-16T09:00:00+01:00"),
               125); // earlier, by a jumping clock
    const QHash<QString, TPlayRecord> records = ReadPlayRecords(m_store.PlayRecordsFile);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[Prof("Doom.prof")].Times, 2);
    EXPECT_EQ(records[Prof("Doom.prof")].Seconds, 725);
    EXPECT_EQ(records[Prof("Doom.prof")].Last, At("2026-12-16T10:00:00Z")) << "the latest start";
    EXPECT_EQ(records[Prof("Keen.prof")].Seconds, 30);

    QFile::remove(Prof("Keen.prof"));
    RecordPlay(m_store.PlayRecordsFile, Prof("Doom.prof"), At("2026-12-16T12:00:00Z"), 5);
    EXPECT_EQ(ReadPlayRecords(m_store.PlayRecordsFile).keys(), QList<QString>{Prof("Doom.prof")});
    EXPECT_EQ(ReadBytes(m_store.PlayRecordsFile),
              "VortanPlayRecords\t1\n3\t2026-12-16T12:00:00Z\t730\t" + Prof("Doom.prof").toUtf8() + "\n");
}

// A file that was cut loses only its cut line; one from a newer Vortan, one larger than any record
// file and one that is no record file are neither read nor replaced.
TEST_F(PlayRecords, HostileFilesLoseNothing) {
    const QByteArray doom = "2\t2026-12-16T10:00:00Z\t600\t" + Prof("Doom.prof").toUtf8() + "\n";
    WriteBytes(m_store.PlayRecordsFile, "VortanPlayRecords\t1\n" + doom + "1\t2026-12-16T11:00:00Z\t3");
    EXPECT_EQ(ReadPlayRecords(m_store.PlayRecordsFile).keys(), QList<QString>{Prof("Doom.prof")});
    RecordPlay(m_store.PlayRecordsFile, Prof("Keen.prof"), At("2026-12-16T12:00:00Z"), 60);
    EXPECT_EQ(ReadPlayRecords(m_store.PlayRecordsFile)[Prof("Doom.prof")].Seconds, 600);
    EXPECT_EQ(ReadPlayRecords(m_store.PlayRecordsFile)[Prof("Keen.prof")].Times, 1);

    const struct {
        const char* name;
        QByteArray bytes;
    } untouchable[] = {
        {"newer", "VortanPlayRecords\t2\n" + doom},
        {"huge", "VortanPlayRecords\t1\n" + doom.repeated(17 * 1024 * 1024 / doom.size() + 1)},
        {"no record file", "[Doom]\r\nTimes=2\r\n"},
    };
    for (const auto& file : untouchable) {
        WriteBytes(m_store.PlayRecordsFile, file.bytes);
        EXPECT_TRUE(ReadPlayRecords(m_store.PlayRecordsFile).isEmpty()) << file.name;
        EXPECT_THROW(RecordPlay(m_store.PlayRecordsFile, Prof("Doom.prof"), At("2026-12-16T12:00:00Z"), 60), EFileError)
            << file.name;
        EXPECT_EQ(ReadBytes(m_store.PlayRecordsFile), file.bytes) << file.name;
    }
}

// The times as this file writes them, and in other forms of the same standard a hand may have
// written; a time that is none drops its line only.
TEST_F(PlayRecords, TimesAreReadInEveryFormOfTheStandard) {
    const struct {
        const char* written;
        const char* read; // nullptr: the line is dropped
    } cases[] = {
        {"2026-12-16T10:00:00Z", "2026-12-16T10:00:00Z"},
        {"2026-12-16T11:00:00+01:00", "2026-12-16T10:00:00Z"},
        {"2026-12-16T10:00:00.500Z", "2026-12-16T10:00:00.500Z"},
        {"2026-13-16T10:00:00Z", nullptr},
        {"2026-12-16T24:30:00Z", nullptr},
        {"2026-12-1xT10:00:00Z", nullptr},
    };
    for (const auto& c : cases) {
        WriteBytes(m_store.PlayRecordsFile,
                   QByteArray("VortanPlayRecords\t1\n1\t") + c.written + "\t60\t" + Prof("Doom.prof").toUtf8() + "\n");
        const QHash<QString, TPlayRecord> records = ReadPlayRecords(m_store.PlayRecordsFile);
        if (!c.read) {
            EXPECT_TRUE(records.isEmpty()) << c.written;
            continue;
        }
        ASSERT_EQ(records.size(), 1) << c.written;
        EXPECT_EQ(records.value(Prof("Doom.prof")).Last, At(c.read)) << c.written;
        EXPECT_EQ(records.value(Prof("Doom.prof")).Last.timeSpec(), Qt::UTC) << c.written;
    }
}

// Plays that end at the same moment are each counted once, however long the file: a writer waits
// while the others get on with their turns. Forty players end together on a library of 50,000
// played games.
TEST_F(PlayRecords, PlaysEndingTogetherAreEachCounted) {
    QDir().mkpath(m_store.ProgramDir + "many");
    QByteArray bytes = "VortanPlayRecords\t1\n";
    for (int game = 0; game < 50000; ++game) {
        const QString profile = m_store.ProgramDir + "many/" + QString::number(game) + ".prof";
        WriteBytes(profile, "");
        bytes += "1\t2026-12-01T10:00:00Z\t60\t" + profile.toUtf8() + "\n";
    }
    WriteBytes(m_store.PlayRecordsFile, bytes);
    std::vector<std::thread> players;
    for (int player = 0; player < 40; ++player)
        players.emplace_back([this] {
            EXPECT_TRUE(RecordPlay(m_store.PlayRecordsFile, Prof("Doom.prof"), At("2026-12-16T10:00:00Z"), 1));
        });
    for (std::thread& player : players)
        player.join();
    const QHash<QString, TPlayRecord> records = ReadPlayRecords(m_store.PlayRecordsFile);
    EXPECT_EQ(records.size(), 50001);
    EXPECT_EQ(records[Prof("Doom.prof")].Times, 40);
    EXPECT_EQ(records[Prof("Doom.prof")].Seconds, 40);
}

// A play belongs to the game it was started for: one that ends after its game was removed, or whose
// profile file is gone, is not counted, and a game made later with the same file name starts with
// no plays but its own.
TEST_F(PlayRecords, APlayOfARemovedGameIsDropped) {
    ASSERT_TRUE(RecordPlay(m_store.PlayRecordsFile, Prof("Doom.prof"), At("2026-12-16T10:00:00Z"), 600));
    ForgetPlays(m_store.PlayRecordsFile, {Prof("Doom.prof")}, At("2026-12-16T12:00:00Z"));
    EXPECT_TRUE(ReadPlayRecords(m_store.PlayRecordsFile).isEmpty()) << "the removed game's record goes";

    // A new game of the same file name; the old game's play, begun before the removal, ends now.
    EXPECT_FALSE(RecordPlay(m_store.PlayRecordsFile, Prof("Doom.prof"), At("2026-12-16T11:00:00Z"), 300));
    EXPECT_TRUE(ReadPlayRecords(m_store.PlayRecordsFile).isEmpty());
    ASSERT_TRUE(RecordPlay(m_store.PlayRecordsFile, Prof("Doom.prof"), At("2026-12-16T13:00:00Z"), 30));
    const TPlayRecord fresh = ReadPlayRecords(m_store.PlayRecordsFile).value(Prof("Doom.prof"));
    EXPECT_EQ(fresh.Times, 1);
    EXPECT_EQ(fresh.Seconds, 30);

    // Removed in the same second as the play began, a moment later: the play is still the old game's.
    ForgetPlays(m_store.PlayRecordsFile, {Prof("Keen.prof")}, At("2026-12-16T14:00:00.900Z"));
    EXPECT_FALSE(RecordPlay(m_store.PlayRecordsFile, Prof("Keen.prof"), At("2026-12-16T14:00:00.500Z"), 30));

    QFile::remove(Prof("Keen.prof"));
    EXPECT_FALSE(RecordPlay(m_store.PlayRecordsFile, Prof("Keen.prof"), At("2026-12-16T15:00:00Z"), 30));
    EXPECT_FALSE(ReadPlayRecords(m_store.PlayRecordsFile).contains(Prof("Keen.prof")));
}

// A record that cannot be written says why, in the system's words for the file named.
TEST_F(PlayRecords, APlayThatCannotBeWrittenSaysWhy) {
    const auto failure = [this](const QString& recordsFile) {
        try {
            RecordPlay(recordsFile, Prof("Doom.prof"), At("2026-12-16T10:00:00Z"), 60);
        } catch (const EFileError& error) {
            return error.message();
        }
        return QStringLiteral("(no error)");
    };
    QDir().mkpath(m_store.PlayRecordsFile);
    EXPECT_EQ(failure(m_store.PlayRecordsFile), "Cannot open file \"" + m_store.PlayRecordsFile + "\". Is a directory");
    const QString locked = m_store.ProgramDir + "Locked.dat";
    QDir().mkpath(locked + ".lock");
    EXPECT_EQ(failure(locked),
              "Cannot write file \"" + locked + "\". Its lock \"" + locked + ".lock\" cannot be made: Is a directory");

    TTinyMount disk("64k");
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system is refused here";
    const QString full = disk.Path("PlayRecords.dat");
    ASSERT_TRUE(RecordPlay(full, Prof("Doom.prof"), At("2026-12-16T09:00:00Z"), 60));
    const QByteArray before = ReadBytes(full);
    disk.Fill();
    EXPECT_EQ(failure(full), "Cannot write file \"" + full + "\". No space left on device");
    EXPECT_EQ(ReadBytes(full), before);
}

TEST(PlayTimeText, ReadsAsPeopleSayIt) {
    EXPECT_EQ(PlayTimeText(0), "");
    EXPECT_EQ(PlayTimeText(59), "under a minute");
    EXPECT_EQ(PlayTimeText(60 * 12 + 30), "12 min");
    EXPECT_EQ(PlayTimeText(3600 * 2 + 60 * 5), "2 h 05 min");
}

} // namespace
