/*
 * Checks the file that keeps what was read from profiles, so that a later fill of the game list
 * need not read them again. The first tests write and read the text format directly; the others
 * let ReadGameList use it through a TListReadCache. An entry is taken only while its stamp fits
 * the profile file on disk. Saving is handed to the cache's Keeping member, and the tests look at
 * the file only after the cache is destroyed.
 */
#include "core/library/KnownProfiles.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Store.h"
#include "support/FileUtil.h"
#include "support/GenreProfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TKnownProfile known(const TFileStamp& stamp, qint64 readAtMs, const char* setup, const TItemData& values) {
    TKnownProfile profile;
    profile.Stamp = stamp;
    profile.ReadAtMs = readAtMs;
    profile.SetupText = setup;
    profile.Values = values;
    return profile;
}

TItemData values(const QString& genre, const QString& developer, const QString& publisher, const QString& year,
                 const QString& notes) {
    TItemData data;
    data.Genre = genre;
    data.Developer = developer;
    data.Publisher = publisher;
    data.Year = year;
    data.Notes = notes;
    return data;
}

// Every text comes back as it went, also with the characters that part fields and lines, and the
// file is sorted by profile file, whatever order the profiles were known in.
TEST(KnownProfiles, WrittenSortedAndReadBackAsTheyWere) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/ListCache.dat";
    QHash<QString, TKnownProfile> profiles;
    // The notes hold a tab, a line feed and a CR, and also a backslash followed by the letter n.
    // That last pair must come back as two characters and not as a line break, which is why
    // backslashes are doubled in the file.
    profiles.insert(
        "/games/Zork\tI.prof",
        known({64768, 1234567, 348, 1797453048580562130, 1797453048580562131}, 1797453050000, "Yes",
              values("Adventure", "Infocom", "Activision", "1980", "Line one\nline\ttwo \\n not a break\r")));
    profiles.insert("/games/Épée.prof", known({1, 2, 3, 4, 5}, 6, "No", values("", "", "", "", "")));
    WriteKnownProfiles(file, profiles);

    // After the header a line has thirteen fields parted by tabs: the profile file, five numbers
    // of the stamp, the time of reading, the setup text and five values. Empty values keep their
    // tabs. The literal is cut before "e.prof" because e would be read as a further digit of the
    // escape.
    EXPECT_EQ(ReadBytes(file), QByteArray("VortanListCache\t1\n"
                                          "/games/Zork\\tI.prof\t64768\t1234567\t348\t1797453048580562130\t"
                                          "1797453048580562131\t1797453050000\tYes\tAdventure\tInfocom\tActivision\t"
                                          "1980\tLine one\\nline\\ttwo \\\\n not a break\\r\n"
                                          "/games/\xc3\x89p\xc3\xa9"
                                          "e.prof\t1\t2\t3\t4\t5\t6\tNo\t\t\t\t\t\n"));
    const QHash<QString, TKnownProfile> read = ReadKnownProfiles(file);
    ASSERT_EQ(read.size(), 2);
    for (auto it = profiles.cbegin(); it != profiles.cend(); ++it) {
        ASSERT_TRUE(read.contains(it.key())) << it.key().toStdString();
        const TKnownProfile& back = read[it.key()];
        EXPECT_EQ(back.Stamp, it->Stamp);
        EXPECT_EQ(back.ReadAtMs, it->ReadAtMs);
        EXPECT_EQ(back.SetupText, it->SetupText);
        EXPECT_EQ(back.Values.Genre, it->Values.Genre);
        EXPECT_EQ(back.Values.Developer, it->Values.Developer);
        EXPECT_EQ(back.Values.Publisher, it->Values.Publisher);
        EXPECT_EQ(back.Values.Year, it->Values.Year);
        EXPECT_EQ(back.Values.Notes, it->Values.Notes);
    }
}

// A file that is no usable cache gives nothing; a broken line loses only itself.
TEST(KnownProfiles, UnusableFilesAndLinesAreLeftOut) {
    const QByteArray head = "VortanListCache\t1\n";
    // The twelve tabs make thirteen fields. The cases below with a field too few or too many have
    // eleven and thirteen tabs, and in most of the broken ones this line follows the bad one, to
    // show that reading goes on.
    const QByteArray good = "/g/A.prof\t1\t2\t3\t4\t5\t6\tNo\tAction\t\t\t1990\t\n";
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList expected;
    } cases[] = {
        {"whole", head + good, {"/g/A.prof"}},
        {"empty", "", {}},
        {"no header", good, {}},
        {"newer version", "VortanListCache\t2\n" + good, {}},
        {"older version", "VortanListCache\t0\n" + good, {}},
        {"cut in its last line", head + good + "/g/B.prof\t1\t2\t3", {"/g/A.prof"}},
        {"a field too few", head + "/g/B.prof\t1\t2\t3\t4\t5\t6\tNo\t\t\t\t\n" + good, {"/g/A.prof"}},
        {"a field too many", head + "/g/B.prof\t1\t2\t3\t4\t5\t6\tNo\t\t\t\t\t\t\n" + good, {"/g/A.prof"}},
        {"no number", head + "/g/B.prof\t1\tx\t3\t4\t5\t6\tNo\t\t\t\t\t\n" + good, {"/g/A.prof"}},
        {"negative inode", head + "/g/B.prof\t1\t-2\t3\t4\t5\t6\tNo\t\t\t\t\t\n" + good, {"/g/A.prof"}},
        {"empty number", head + "/g/B.prof\t1\t2\t\t4\t5\t6\tNo\t\t\t\t\t\n" + good, {"/g/A.prof"}},
        {"no profile file", head + "\t1\t2\t3\t4\t5\t6\tNo\t\t\t\t\t\n" + good, {"/g/A.prof"}},
        {"binary",
         QByteArray("\x7f"
                    "ELF\0\0\1\2\n\t\t",
                    12),
         {}},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.path() + "/ListCache.dat";
        WriteBytes(file, c.bytes);
        QStringList keys = ReadKnownProfiles(file).keys();
        // The keys of a QHash come in no fixed order, so they are sorted before they are compared.
        keys.sort();
        EXPECT_EQ(keys, c.expected) << c.name;
    }

    QTemporaryDir dir;
    const QString file = dir.path() + "/ListCache.dat";
    EXPECT_TRUE(ReadKnownProfiles(file).isEmpty()) << "missing";
    ASSERT_TRUE(QDir(dir.path()).mkdir("ListCache.dat"));
    EXPECT_TRUE(ReadKnownProfiles(file).isEmpty()) << "a folder";
    ASSERT_TRUE(QDir(dir.path()).rmdir("ListCache.dat"));
    // Opening a pipe for reading normally waits for a writer, and here none comes. A reader that
    // opens the path without regard to its kind would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    EXPECT_TRUE(ReadKnownProfiles(file).isEmpty()) << "a pipe nobody writes to";
    ASSERT_TRUE(QFile::remove(file));
    WriteBytes(file, head + good);
    // This stretches the file to 65 MiB, which is 68157440 bytes. It still starts with a good
    // header and a good line, so an empty result means that the whole file was refused, not just
    // the bad part of it.
    ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), 65 << 20), 0); // the rest a hole
    EXPECT_TRUE(ReadKnownProfiles(file).isEmpty()) << "huge";
}

// The first fill of a list takes what the cache file kept of a profile unchanged since and reads the
// others; then it keeps what it knows there, nothing of profiles gone from the index. A fill that
// learns nothing new leaves the file alone, and a read-only store is not written.
TEST(KnownProfiles, TheFirstFillOfAListTakesWhatWasKept) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // The call is used for two things: it writes the profile into the folder, and what it returns
    // is the text for the index. The stamps below can only be taken once these files exist.
    WriteBytes(folder + "Profiles.dat",
               WriteGenreProfile(folder, "Alpha", "Action") + WriteGenreProfile(folder, "Beta", "Puzzle"));
    TStore store = TStore::In(folder);
    const QString alpha = folder + "Alpha.prof", beta = folder + "Beta.prof", gone = folder + "Gone.prof";
    const TFileStamp alphaStamp = *FileStampOf(alpha), betaStamp = *FileStampOf(beta);
    // ChangedNs counts nanoseconds and ReadAtMs milliseconds, hence the division; the 60000 added
    // puts the reading a minute after the change.
    const qint64 longAfter = betaStamp.ChangedNs / 1000000 + 60000;
    TFileStamp alphaBefore = alphaStamp;
    // One differing number in the stamp is enough to make the kept entry out of date.
    alphaBefore.Size -= 1; // Alpha written since it was kept
    // The kept genres differ from those in the profiles on purpose. Beta's profile says Puzzle, so
    // "Kept" in the list can only have come from this file, and "Action" for Alpha only from the
    // profile.
    WriteKnownProfiles(store.ListCacheFile,
                       {{alpha, known(alphaBefore, longAfter, "No", values("Stale", "", "", "", ""))},
                        {beta, known(betaStamp, longAfter, "Yes", values("Kept", "", "", "", ""))},
                        {gone, known({1, 2, 3, 4, 5}, longAfter, "No", values("Gone", "", "", "", ""))}});
    {
        TListReadCache cache;
        const std::vector<TGameRecord> rows = ReadGameList(store, fkAll, QString(), &cache);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].Data.Genre, "Action");
        EXPECT_EQ(rows[0].SetupText, "No");
        EXPECT_EQ(rows[1].Data.Genre, "Kept");
        EXPECT_EQ(rows[1].SetupText, "Yes");
        // There is something to save: Alpha was read anew and Gone is no longer in the index.
        ASSERT_TRUE(cache.Keeping.valid());
    } // the cache file written by now
    QHash<QString, TKnownProfile> kept = ReadKnownProfiles(store.ListCacheFile);
    QStringList files = kept.keys();
    files.sort();
    ASSERT_EQ(files, QStringList({alpha, beta}));
    EXPECT_EQ(kept[alpha].Values.Genre, "Action");
    EXPECT_EQ(kept[alpha].Stamp, alphaStamp);
    EXPECT_EQ(kept[beta].Values.Genre, "Kept");

    // The fill above read Alpha only moments after it was written. With this later time the next
    // fill has nothing to learn and nothing to save.
    kept[alpha].ReadAtMs = longAfter; // as if Alpha had been read well after its write
    WriteKnownProfiles(store.ListCacheFile, kept);
    const QByteArray keptBytes = ReadBytes(store.ListCacheFile);
    {
        TListReadCache cache;
        EXPECT_EQ(ReadGameList(store, fkAll, QString(), &cache).size(), 2u);
        EXPECT_FALSE(cache.Keeping.valid());
    }
    EXPECT_EQ(ReadBytes(store.ListCacheFile), keptBytes);

    // With the cache file gone, the profiles have to be read again and there would be something to
    // keep, so only the ReadOnly flag holds back the write.
    ASSERT_TRUE(QFile::remove(store.ListCacheFile));
    store.ReadOnly = true;
    {
        TListReadCache cache;
        EXPECT_EQ(ReadGameList(store, fkAll, QString(), &cache).size(), 2u);
        EXPECT_FALSE(cache.Keeping.valid());
    }
    EXPECT_FALSE(QFile::exists(store.ListCacheFile));
}

// Fills one after another, each reading a profile written since the last, keep their knowledge in
// their order: the file ends with what the last one knew.
TEST(KnownProfiles, TheLastFillIsKeptLast) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    WriteBytes(folder + "Profiles.dat", WriteGenreProfile(folder, "Alpha", "Genre 0"));
    const TStore store = TStore::In(folder);
    {
        // One cache serves all five fills, so a save may still be under way when the next fill
        // starts. The saves must not overtake each other, or an older genre could end up in the
        // file.
        TListReadCache cache;
        for (int fill = 1; fill <= 5; ++fill) {
            // Only the writing is wanted here, as the index already names the profile. The genres
            // all have seven characters, so a change cannot be expected to show in the size of the
            // file.
            WriteGenreProfile(folder, "Alpha", QByteArray("Genre " + QByteArray::number(fill)).constData());
            ASSERT_EQ(ReadGameList(store, fkAll, QString(), &cache).front().Data.Genre,
                      "Genre " + QString::number(fill));
        }
    }
    // The cache is destroyed by now, so the last save is finished and the file can be read.
    EXPECT_EQ(ReadKnownProfiles(store.ListCacheFile).value(folder + "Alpha.prof").Values.Genre, "Genre 5");
}

} // namespace
