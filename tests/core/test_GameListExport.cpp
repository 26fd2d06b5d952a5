/*
 * Checks the text that GameListText builds from a store folder, and the file name that
 * GameListFileName gives it. The fixture writes an index, Profiles.dat, and the profiles it names
 * into a temporary folder; TStore::In then opens that folder as a store. HasSections tells an
 * index without sections, or no index at all, from one that has something to list.
 */
#include "core/library/GameListExport.h"
#include "core/settings/Store.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GameListExport : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.path() + "/" + name; }
    QTemporaryDir m_dir;
};

TEST_F(GameListExport, EveryProfileByNameWithItsValuesAndNotes) {
    // The notes hold their line break as the literal text [13][10]; the expected list has a real
    // CR LF in its place.
    WriteBytes(Path("Doom.prof"), "[ExtraInfo]\r\nGenre=Action\r\nDeveloper=id\r\nPublisher=GT\r\nYear=1993\r\n"
                                  "Notes=Rip and tear.[13][10]Twice.\r\n");
    WriteBytes(Path("alpha.prof"), "[Extra]\r\nExe=/x\r\n");
    QDir(m_dir.path()).mkdir("Pipe.prof"); // a folder where the profile should be: listed empty
    // The index order is not the list order: alpha comes before Doom, though a capital D sorts
    // first by byte. NoProfile, whose prof is empty, is not listed, while Gone, whose file does
    // not exist, is listed with empty values.
    WriteBytes(Path("Profiles.dat"), "[Doom]\r\nprof=" + Path("Doom.prof").toUtf8() +
                                         "\r\n[NoProfile]\r\nprof=\r\n[alpha]\r\nprof=" + Path("alpha.prof").toUtf8() +
                                         "\r\n[Gone]\r\nprof=" + Path("gone.prof").toUtf8() +
                                         "\r\n[Pipe]\r\nprof=" + Path("Pipe.prof").toUtf8() + "\r\n");
    const TGameListText list = GameListText(TStore::In(m_dir.path()));
    EXPECT_TRUE(list.HasSections);
    const QByteArray empty = "Genre            : \r\nDeveloper        : \r\nPub              : \r\n"
                             "Publication Year : \r\nNotes:\r\n\r\n \r\n";
    EXPECT_EQ(list.Text, "alpha\r\n" + empty +
                             "Doom\r\nGenre            : Action\r\nDeveloper        : id\r\nPub              : GT\r\n"
                             "Publication Year : 1993\r\nNotes:\r\nRip and tear.\r\nTwice.\r\n \r\n"
                             "Gone\r\n" +
                             empty + "Pipe\r\n" + empty);
}

TEST_F(GameListExport, NoIndexOrNoSections) {
    EXPECT_FALSE(GameListText(TStore::In(m_dir.path())).HasSections) << "no index";
    WriteBytes(Path("Profiles.dat"), "; nothing\r\n");
    const TGameListText list = GameListText(TStore::In(m_dir.path()));
    EXPECT_FALSE(list.HasSections);
    EXPECT_TRUE(list.Text.isEmpty());
}

TEST(GameListFileName, TxtIsAddedUnlessThere) {
    EXPECT_EQ(GameListFileName("/home/me/games.lst"), "/home/me/games.lst.txt");
    EXPECT_EQ(GameListFileName("/home/me/games.TXT"), "/home/me/games.TXT");
    EXPECT_EQ(GameListFileName("/home/me/Vortan Game list"), "/home/me/Vortan Game list.txt");
}

} // namespace
