#include "core/launch/PlayRecords.h"
#include "support/LibraryFixture.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Games started through the program's player (the built "vortan"), with a stand-in DOSBox that
// plays for two seconds.
class PlayTime : public TLibraryTest {
protected:
    void SetUp() override {
        TLibraryTest::SetUp();
        AddGame(Game("Doom"));
        WriteBytes(DOSBoxFolder() + "play-seconds.txt", "2");
        m_store.Player = VORTAN_EXE;
    }

    // The play record of Doom once there is one, waiting a while for the player.
    TPlayRecord DoomRecord() const {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            const QHash<QString, TPlayRecord> records = ReadPlayRecords(m_store.PlayRecordsFile);
            if (records.contains(m_store.ConfsDir + "Doom.prof"))
                return records.value(m_store.ConfsDir + "Doom.prof");
            QThread::msleep(50);
        }
        return {};
    }

    void ExpectOnePlayOfTwoSeconds(const QDateTime& started) const {
        const TPlayRecord record = DoomRecord();
        EXPECT_EQ(record.Times, 1);
        EXPECT_GE(record.Seconds, 2);
        EXPECT_LE(record.Seconds, 4);
        EXPECT_GE(record.Last, started.addSecs(-1));
        EXPECT_LE(record.Last, started.addSecs(2));
    }
};

// Run Game starts the player, which starts DOSBox with the game's own arguments and records the play
// when DOSBox ends, though the window was closed meanwhile.
TEST_F(PlayTime, AGameRunFromTheWindowIsTimedThoughTheWindowCloses) {
    TfrmMain& window = StartLibrary();
    window.GameList()->SelectOnly(0);
    const QDateTime started = QDateTime::currentDateTimeUtc();
    Trigger("aRunGame");
    EXPECT_EQ(RecordedArguments(DOSBoxFolder()), (QStringList{"-conf", m_store.ConfsDir + "Doom.conf", "-noconsole"}));
    Stop();
    ExpectOnePlayOfTwoSeconds(started);
}

// A launcher on the desktop starts the game through the player too: its play counts with no window.
TEST_F(PlayTime, AGameStartedFromALauncherIsTimed) {
    StartLibrary().GameList()->SelectOnly(0);
    Trigger("aCreateQuickShortCut");
    Stop();
    const QString launcher = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/Doom.desktop";
    const QDateTime started = QDateTime::currentDateTimeUtc();
    QProcess gio;
    gio.start("gio", {"launch", launcher});
    ASSERT_TRUE(gio.waitForFinished(30000));
    EXPECT_EQ(RecordedArguments(DOSBoxFolder()), (QStringList{"-conf", m_store.ConfsDir + "Doom.conf", "-noconsole"}));
    ExpectOnePlayOfTwoSeconds(started);
}

// Three players ending at the same moment: every play is counted, once.
TEST_F(PlayTime, PlayersEndingTogetherAreEachCounted) {
    std::vector<std::unique_ptr<QProcess>> players;
    for (int player = 0; player < 3; ++player) {
        players.push_back(std::make_unique<QProcess>());
        players.back()->setWorkingDirectory(m_store.ProgramDir);
        players.back()->start(VORTAN_EXE, {"--play", m_store.ConfsDir + "Doom.prof", "--records",
                                           m_store.PlayRecordsFile, "--", DOSBoxFolder() + "dosbox", "-conf", "x"});
    }
    for (const auto& player : players) {
        ASSERT_TRUE(player->waitForFinished(30000));
        EXPECT_EQ(player->exitCode(), 0);
    }
    const TPlayRecord record = DoomRecord();
    EXPECT_EQ(record.Times, 3);
    EXPECT_GE(record.Seconds, 6);
    EXPECT_LE(record.Seconds, 9);
}

} // namespace
