#include "core/library/GameList.h"
#include "core/library/GameSearch.h"
#include "core/settings/NameOrder.h"
#include "core/settings/Store.h"
#include "support/FileUtil.h"
#include "support/GenreProfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A long list is read by several readers at once: every row must still carry its own profile's
// values and searchable text, profiles that are missing or unreadable show none, and the order stays the list's.
TEST(ReadGameList, ALongListKeepsEachProfilesValues) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    constexpr int kCount = 2400;
    QByteArray index;
    for (int i = 0; i < kCount; ++i) {
        const QByteArray name = "Game " + QByteArray::number(i);
        const QString prof = folder + QString::fromLatin1(name) + ".prof";
        if (i % 7 == 3)
            ; // no profile file at all
        else if (i % 7 == 5)
            QDir(folder).mkdir(QString::fromLatin1(name) + ".prof"); // a folder where the file should be
        else
            WriteBytes(prof, "[ExtraInfo]\r\nGenre=G" + QByteArray::number(i) + "\r\nYear=" + QByteArray::number(i) +
                                 "\r\n[Extra]\r\n" + (i % 2 ? "Setup=S.EXE\r\n" : ""));
        index += "[" + name + "]\r\nprof=" + prof.toUtf8() + "\r\nfav=" + (i % 3 ? "0" : "1") + "\r\n";
    }
    WriteBytes(folder + "Profiles.dat", index);

    const std::vector<TGameRecord> records = ReadGameList(TStore::In(folder), fkAll, QString());
    ASSERT_EQ(records.size(), static_cast<size_t>(kCount));
    for (size_t row = 0; row < records.size(); ++row) {
        const TGameRecord& record = records[row];
        if (row > 0) {
            EXPECT_TRUE(NameLess(records[row - 1].Caption, record.Caption)) << record.Caption.toStdString();
        }
        const int i = record.Caption.mid(5).toInt();
        const bool readable = i % 7 != 3 && i % 7 != 5;
        EXPECT_EQ(record.Data.Genre, readable ? "G" + QString::number(i) : QString()) << i;
        EXPECT_EQ(record.Data.Year, readable ? QString::number(i) : QString()) << i;
        EXPECT_EQ(record.SetupText, readable && i % 2 ? "Yes" : "No") << i;
        EXPECT_EQ(record.Data.Favorite, i % 3 == 0) << i;
        EXPECT_EQ(record.Searchable, SearchableText(record.Caption, record.Data)) << i;
    }

    const std::vector<TGameRecord> favorites = ReadGameList(TStore::In(folder), fkFavorites, QString());
    EXPECT_EQ(favorites.size(), static_cast<size_t>((kCount + 2) / 3));
    const std::vector<TGameRecord> year = ReadGameList(TStore::In(folder), fkYear, "2398");
    ASSERT_EQ(year.size(), 1u);
    EXPECT_EQ(year[0].Caption, "Game 2398");
}

// Names that sort alike (but for letter case) or are given many times, read by different readers
// and merged, also where the middle of the list falls among them: each section's row comes once,
// in name order, the case variants by code.
TEST(ReadGameList, NamesThatSortAlikeComeOnceEachInOrder) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    QByteArray index;
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray number = QByteArray::number(i % 97);
        const bool upper = (i / 4) % 2;
        const QByteArray name = i % 4 < 2    ? QByteArray("Twin")
                                : i % 4 == 2 ? (upper ? "GAME " : "Game ") + number
                                             : (upper ? "ZULU " : "Zulu ") + number;
        const QString prof = folder + QString::number(i) + ".prof"; // read, to keep both readers busy
        WriteBytes(prof, "[ExtraInfo]\r\nGenre=Any\r\n");
        index += "[" + name + "]\r\nprof=" + prof.toUtf8() + "\r\n";
        expected << QString::fromLatin1(name);
    }
    WriteBytes(folder + "Profiles.dat", index);
    SortNames(expected);

    QStringList captions;
    for (const TGameRecord& record : ReadGameList(TStore::In(folder), fkAll, QString()))
        captions << record.Caption;
    EXPECT_EQ(captions, expected);
}

// A refill reads again the profiles and play records written since the last fill and takes the
// others as it knew them; a profile renamed in the index gets its searchable text made for its new name, and what is
// known of profiles gone from the index is dropped.
TEST(ReadGameList, ARefillReadsOnlyTheProfilesWrittenSince) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const QByteArray a = WriteGenreProfile(folder, "Alpha", "Action"), b = WriteGenreProfile(folder, "Beta", "Puzzle"),
                     c = WriteGenreProfile(folder, "Gamma", "Sports");
    WriteBytes(folder + "Profiles.dat", a + b + c + WriteGenreProfile(folder, "Delta", "Racing"));
    const TStore store = TStore::In(folder);
    const QByteArray playHead = "VortanPlayRecords\t1\n";
    WriteBytes(folder + "PlayRecords.dat",
               playHead + "3\t2026-11-02T20:15:00Z\t5400\t" + folder.toUtf8() + "Beta.prof\n");
    TListReadCache cache;
    ASSERT_EQ(ReadGameList(store, fkAll, QString(), &cache).size(), 4u);
    ASSERT_EQ(cache.Profiles().size(), 4);
    ASSERT_TRUE(cache.Plays);
    for (TKnownProfile& known : cache.Profiles())
        known.ReadAtMs += 60000; // as if the files had been written well before the fill
    cache.Plays->ReadAtMs += 60000;
    cache.Plays->Records[folder + "Alpha.prof"].Times = 7;        // shows whether the records are read again
    TKnownProfile& beta = cache.Profiles()[folder + "Beta.prof"]; // shows whether Beta is read again
    beta.Values.Genre = "Remembered";
    beta.Searchable = SearchableText("Beta", beta.Values);

    // Alpha written again at its size, its modification time put back; Gamma renamed; Delta removed.
    const QString alpha = folder + "Alpha.prof";
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(alpha).constData(), &before), 0);
    WriteBytes(alpha, "[ExtraInfo]\r\nGenre=Racing\r\n");
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(alpha).constData(), times, 0), 0);
    WriteBytes(folder + "Profiles.dat", a + b + QByteArray(c).replace("[Gamma]", "[Omega]"));

    const std::vector<TGameRecord> rows = ReadGameList(store, fkAll, QString(), &cache);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::pair<QString, QString>> expected = {
        {"Alpha", "Racing"}, {"Beta", "Remembered"}, {"Omega", "Sports"}};
    for (size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].Caption, expected[row].first);
        EXPECT_EQ(rows[row].Data.Genre, expected[row].second) << expected[row].first.toStdString();
        EXPECT_EQ(rows[row].Searchable, SearchableText(rows[row].Caption, rows[row].Data));
    }
    EXPECT_EQ(rows[0].Data.Play.Times, 7); // the records unchanged
    EXPECT_EQ(rows[1].Data.Play.Times, 3);
    QStringList known = cache.Profiles().keys();
    known.sort();
    EXPECT_EQ(known, QStringList({folder + "Alpha.prof", folder + "Beta.prof", folder + "Gamma.prof"}));
    // The filter reads the values as the list shows them.
    const std::vector<TGameRecord> remembered = ReadGameList(store, fkGenre, "Remembered", &cache);
    ASSERT_EQ(remembered.size(), 1u);
    EXPECT_EQ(remembered[0].Caption, "Beta");

    // A play recorded since: the records are read again.
    WriteBytes(folder + "PlayRecords.dat",
               playHead + "4\t2026-11-03T20:15:00Z\t5500\t" + folder.toUtf8() + "Beta.prof\n");
    const std::vector<TGameRecord> replayed = ReadGameList(store, fkAll, QString(), &cache);
    ASSERT_EQ(replayed.size(), 3u);
    EXPECT_EQ(replayed[0].Data.Play.Times, 0);
    EXPECT_EQ(replayed[1].Data.Play.Times, 4);
}

TEST(ReadGameList, KnownValuesHoldOnlyForAnUnchangedFileOldEnoughWhenRead) {
    const TFileStamp stamp{1, 2, 300, 1000000000000, 1000000000000}; // written at 1,000,000 ms
    const auto with = [&stamp](auto change) {
        TFileStamp other = stamp;
        change(other);
        return other;
    };
    const struct {
        const char* what;
        TFileStamp now;
        qint64 readAtMs;
        bool holds;
    } cases[] = {
        {"unchanged, read long after the write", stamp, 1005000, true},
        {"unchanged, read two seconds after", stamp, 1002000, true},
        {"unchanged, read within two seconds", stamp, 1001999, false},
        {"another size", with([](TFileStamp& s) { s.Size = 301; }), 1005000, false},
        {"another modification time", with([](TFileStamp& s) { s.ModifiedNs -= 1; }), 1005000, false},
        {"another change time", with([](TFileStamp& s) { s.ChangedNs += 1; }), 1005000, false},
        {"another file put in its place", with([](TFileStamp& s) { s.Inode = 9; }), 1005000, false},
        {"another file system", with([](TFileStamp& s) { s.Device = 9; }), 1005000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StillHolds(stamp, c.readAtMs, c.now), c.holds) << c.what;
    TFileStamp changedLater = stamp; // a change time after the modification time counts as the write
    changedLater.ChangedNs += 3000000000;
    EXPECT_FALSE(StillHolds(changedLater, 1004000, changedLater));
}

} // namespace

namespace {

// A records file tells a list news only when a listed game's play changed, or, for "Recently
// Played", when a game played lately is not listed: the window fills again only then.
TEST(PlaysChanged, OnlyWhatTheListShowsIsNews) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    TGameRecord doom;
    doom.Data.ProfFile = "/store/Confs/Doom.prof";
    doom.Data.Play = {2, now.addDays(-1), 600};
    const std::vector<TGameRecord> rows{doom};
    const TPlayRecord keenLately{1, now.addDays(-2), 60};
    const TPlayRecord keenLongAgo{1, now.addDays(-40), 60};
    const struct {
        const char* name;
        TFilterKind kind;
        QHash<QString, TPlayRecord> records;
        bool news;
    } cases[] = {
        {"the same plays", fkAll, {{doom.Data.ProfFile, doom.Data.Play}}, false},
        {"a listed game played again", fkAll, {{doom.Data.ProfFile, {3, now, 700}}}, true},
        {"a listed game's record gone", fkAll, {}, true},
        {"another game played",
         fkAll,
         {{doom.Data.ProfFile, doom.Data.Play}, {"/store/Confs/Keen.prof", keenLately}},
         false},
        {"another game played lately, Recently Played",
         fkRecentlyPlayed,
         {{doom.Data.ProfFile, doom.Data.Play}, {"/store/Confs/Keen.prof", keenLately}},
         true},
        {"another game played long ago, Recently Played",
         fkRecentlyPlayed,
         {{doom.Data.ProfFile, doom.Data.Play}, {"/store/Confs/Keen.prof", keenLongAgo}},
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaysChanged(rows, c.kind, c.records), c.news) << c.name;
}

} // namespace
