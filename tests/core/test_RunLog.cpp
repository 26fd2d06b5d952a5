/*
 * Checks the log of game starts on real files in a temporary folder. AppendRunLog adds a line and
 * ReadRunLog gives the entries back newest first, while ParseRunLogLine takes a single line apart
 * without any file.
 */
#include "core/launch/RunLog.h"
#include "support/FileUtil.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RunLog, FirstStartCreatesTheFileAndLaterStartsAppend) {
    QTemporaryDir dir;
    const QString file = dir.filePath("History.dat");
    const QDateTime when(QDate(2004, 2, 1), QTime(20, 15, 0));
    AppendRunLog(file, "Doom", when);
    const QByteArray first = ReadBytes(file);
    // Compared byte for byte, so the semicolons and the CR LF at the end are part of the format.
    EXPECT_EQ(first, ("Doom;" + RunLogDate(when) + ";" + RunLogTime(when) + "\r\n").toUtf8());
    EXPECT_EQ(RunLogTime(when).left(5), "20:15");
    EXPECT_FALSE(RunLogTime(when).contains("UTC"));
    AppendRunLog(file, "Keen", when);
    const std::vector<TRunLogEntry> entries = ReadRunLog(file);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Game, "Keen") << "newest first";
    EXPECT_EQ(entries[1].Game, "Doom");
    ClearRunLog(file);
    EXPECT_FALSE(QFile::exists(file));
    ClearRunLog(file); // already gone: silent
    EXPECT_TRUE(ReadRunLog(file).empty());
}

// The last two fields are time and date and the rest is the game, so a name may hold semicolons
// itself: "A;B;01.02.2004;20:15:00" gives "A;B".
TEST(RunLog, LinesAreReadFromTheRight) {
    const struct {
        const char* line;
        const char* game;
        const char* date;
        const char* time;
    } cases[] = {
        {"Doom;01.02.2004;20:15:00", "Doom", "01.02.2004", "20:15:00"},
        {"A;B;01.02.2004;20:15:00", "A;B", "01.02.2004", "20:15:00"},
        {"", "", "", ""},
        {"no fields", "no fields", "", ""},
        {"two;fields", "two", "fields", ""},
    };
    for (const auto& c : cases) {
        const TRunLogEntry entry = ParseRunLogLine(c.line);
        EXPECT_EQ(entry.Game, c.game) << c.line;
        EXPECT_EQ(entry.Date, c.date) << c.line;
        EXPECT_EQ(entry.Time, c.time) << c.line;
    }
}

TEST(RunLog, AFileWithoutAFinalLineEndGetsOneBeforeTheNextEntry) {
    QTemporaryDir dir;
    const QString file = dir.filePath("History.dat");
    // No line end here: written straight after it, the new entry would run into "Old;1;2" and only
    // one entry would be read.
    WriteBytes(file, "Old;1;2");
    AppendRunLog(file, "New", QDateTime::currentDateTime());
    const std::vector<TRunLogEntry> entries = ReadRunLog(file);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Game, "Old");
}

} // namespace
