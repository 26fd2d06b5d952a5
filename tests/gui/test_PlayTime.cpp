#include "core/library/PlayRecords.h"
#include "gui/library/GameListModel.h"
#include "gui/library/ThumbnailStrip.h"
#include "support/LibraryFixture.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

namespace {

// Games started through the program's player (the built "vortan"), with a stand-in DOSBox that
// plays for two seconds.
class PlayTime : public TLibraryTest {
protected:
    // How many players of this library are running: the window starts them detached.
    static int PlayersRunning(const QString& recordsFile) {
        int running = 0;
        for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
            const QByteArray command = ReadCommandLine("/proc/" + process + "/cmdline");
            running += command.contains("--play") && command.contains(recordsFile.toUtf8());
        }
        return running;
    }
    static QByteArray ReadCommandLine(const QString& file) {
        QFile cmdline(file);
        return cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray();
    }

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

// A game run from the window takes a screenshot and ends: with no input to the window, within two
// seconds of its end its row shows the play and the strip the picture.
TEST_F(PlayTime, TheWindowShowsWhatAGameDidWhenItEnds) {
    const QString captures = m_store.ProgramDir + "shots/";
    QDir().mkpath(captures);
    const QString profile = m_store.ConfsDir + "Doom.prof";
    WriteBytes(profile, ReadBytes(profile) + "[dosbox]\r\ncaptures=" + captures.toUtf8() + "\r\n");
    QImage shot(320, 200, QImage::Format_RGB32);
    shot.fill(Qt::darkRed);
    ASSERT_TRUE(shot.save(DOSBoxFolder() + "screenshot.png"));
    WriteBytes(DOSBoxFolder() + "play-seconds.txt", "1");
    TfrmMain& window = StartLibrary();
    window.GameList()->SelectOnly(0);
    const auto playTime = [&window] {
        const TGameListModel* model = window.GameList()->Model();
        return model->data(model->index(0, TGameListModel::ColumnOf(PlayColumns()[1])), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(playTime(), "");
    EXPECT_TRUE(window.Thumbnails()->Thumbnails().isEmpty());
    Trigger("aRunGame");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(m_store.PlayRecordsFile); }, 20000));
    const QDateTime recorded = QFileInfo(m_store.PlayRecordsFile).lastModified();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return playTime() == "under a minute" && window.Thumbnails()->Thumbnails().size() == 1; }, 5000));
    EXPECT_LE(recorded.msecsTo(QDateTime::currentDateTime()), 2000) << "shown within two seconds of the play's end";
    EXPECT_EQ(window.GameList()->SelectedRows(), QList<int>{0}) << "the game stays selected";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Thumbnails()->Loading(); }, 5000));
    EXPECT_EQ(window.Thumbnails()->Thumbnails().first()->File(), captures + "game_000.png");
}

// The window fills its list again only for news: a records file rewritten with the same plays, or
// with plays of games it does not list, costs no fill.
TEST_F(PlayTime, ARecordsFileWithNothingNewCostsNoFill) {
    const QDateTime before = QDateTime::currentDateTimeUtc().addDays(-1);
    ASSERT_TRUE(RecordPlay(m_store.PlayRecordsFile, m_store.ConfsDir + "Doom.prof", before, 60));
    TfrmMain& window = StartLibrary();
    QSignalSpy fills(window.GameList()->Model(), &QAbstractItemModel::modelReset);
    WriteBytes(m_store.ConfsDir + "Keen.prof", "[Extra]\r\n"); // a profile file no row lists
    ASSERT_TRUE(RecordPlay(m_store.PlayRecordsFile, m_store.ConfsDir + "Keen.prof", before, 60));
    QTest::qWait(1000);
    EXPECT_EQ(fills.count(), 0);
    ASSERT_TRUE(RecordPlay(m_store.PlayRecordsFile, m_store.ConfsDir + "Doom.prof", before, 60));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fills.count() > 0; }, 3000)) << "a play of a listed game is news";
}

// A game removed in the window while it is played: its play is not counted when it ends, not even
// for a game made meanwhile with the same file name.
TEST_F(PlayTime, APlayOfAGameRemovedMeanwhileIsNotCounted) {
    ASSERT_TRUE(RecordPlay(m_store.PlayRecordsFile, m_store.ConfsDir + "Doom.prof",
                           QDateTime::currentDateTimeUtc().addDays(-1), 600));
    TfrmMain& window = StartLibrary();
    window.GameList()->SelectOnly(0);
    Trigger("aRunGame");
    ASSERT_EQ(RecordedArguments(DOSBoxFolder()).value(1), m_store.ConfsDir + "Doom.conf");
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    Trigger("aRemoveProfile");
    QDeadlineTimer forgotten(10000);
    while (ReadPlayRecords(m_store.PlayRecordsFile).contains(m_store.ConfsDir + "Doom.prof") && !forgotten.hasExpired())
        QThread::msleep(20);
    EXPECT_FALSE(ReadPlayRecords(m_store.PlayRecordsFile).contains(m_store.ConfsDir + "Doom.prof"))
        << "the removed game's record goes with it";
    WriteBytes(m_store.ConfsDir + "Doom.prof", "[Extra]\r\n"); // another game, the same file name
    QDeadlineTimer ended(20000);
    while (PlayersRunning(m_store.PlayRecordsFile) > 0 && !ended.hasExpired())
        QThread::msleep(50);
    ASSERT_EQ(PlayersRunning(m_store.PlayRecordsFile), 0);
    EXPECT_FALSE(ReadPlayRecords(m_store.PlayRecordsFile).contains(m_store.ConfsDir + "Doom.prof"));
}

} // namespace

namespace {

// A library whose games were played: the list shows when and how long, orders by either, and the
// tree's "Recently Played" lists the games of the last 30 days, the last played first.
class PlayInTheList : public TLibraryTest {
protected:
    void SetUp() override {
        TLibraryTest::SetUp();
        for (const char* game : {"Doom", "Keen", "Stunts", "Zork"})
            AddGame(Game(game));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto line = [this](int times, const QDateTime& last, int seconds, const char* game) {
            return QByteArray::number(times) + '\t' + last.toString(Qt::ISODate).toLatin1() + '\t' +
                   QByteArray::number(seconds) + '\t' + m_store.ConfsDir.toUtf8() + game + ".prof\n";
        };
        WriteBytes(m_store.PlayRecordsFile, "VortanPlayRecords\t1\n" + line(3, now.addDays(-2), 7500, "Keen") +
                                                line(1, now.addDays(-40), 90000, "Zork") +
                                                line(2, now.addSecs(-60), 30, "Stunts"));
    }

    // The texts of a column, row by row.
    QStringList Column(int column) const {
        QStringList texts;
        const TGameListModel* model = m_window->GameList()->Model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }
    static int ColumnNamed(const char* name) {
        for (const TPlayColumn& column : PlayColumns())
            if (QLatin1String(column.name) == QLatin1String(name))
                return TGameListModel::ColumnOf(column);
        return -1;
    }
};

TEST_F(PlayInTheList, TheListShowsAndOrdersByPlay) {
    TfrmMain& window = StartLibrary();
    EXPECT_EQ(Captions(), (QStringList{"Doom", "Keen", "Stunts", "Zork"}));
    EXPECT_EQ(Column(ColumnNamed("Play Time")), (QStringList{"", "2 h 05 min", "under a minute", "25 h 00 min"}));
    EXPECT_EQ(window.GameList()->ColumnWidth(ColumnNamed("Play Time")) > 0,
              window.Action("aShowExtraInfo")->isChecked())
        << "shown and hidden with the other extra columns";

    window.GameList()->SelectOnly(window.GameList()->Model()->RowOf("Keen"));
    window.findChild<QAction*>("aSortByLastPlayed")->trigger();
    EXPECT_EQ(Captions(), (QStringList{"Stunts", "Keen", "Zork", "Doom"})) << "never played: last";
    EXPECT_EQ(SelectedCaptions(), QStringList{"Keen"}) << "the selected game stays selected";
    emit window.GameList()->DetailsView()->header()->sectionClicked(ColumnNamed("Play Time"));
    EXPECT_EQ(Captions(), (QStringList{"Zork", "Keen", "Stunts", "Doom"}));
    EXPECT_TRUE(window.findChild<QAction*>("aSortByPlayTime")->isChecked()) << "the menu follows the header";
    Select({"Stunts"});
    TScriptedInteraction ui;
    ui.AnswerInput("Alley Cat");
    Trigger("aRenameProfile");
    EXPECT_EQ(Captions(), (QStringList{"Zork", "Keen", "Alley Cat", "Doom"})) << "renamed, kept in the order by play";
    EXPECT_EQ(SelectedCaptions(), QStringList{"Alley Cat"});
    ui.AnswerInput("Stunts");
    Trigger("aRenameProfile");
    Trigger("aViewStyleIcons");
    EXPECT_EQ(Captions(), (QStringList{"Zork", "Keen", "Stunts", "Doom"})) << "the icon view keeps the order";
    emit window.GameList()->DetailsView()->header()->sectionClicked(TGameListModel::colGames);
    EXPECT_EQ(Captions(), (QStringList{"Doom", "Keen", "Stunts", "Zork"}));

    window.FilterTree()->tvFilterClick(Node("Recently Played"));
    EXPECT_EQ(Captions(), (QStringList{"Stunts", "Keen"}));
    EXPECT_TRUE(window.findChild<QAction*>("aSortByLastPlayed")->isChecked());
    AddGame(Game("Boulder Dash"));
    window.FillGameList(fkAll, QString());
    EXPECT_EQ(Captions(), (QStringList{"Stunts", "Keen", "Zork", "Boulder Dash", "Doom"}))
        << "a fill keeps the order by play, the games never played by name";
}

} // namespace
