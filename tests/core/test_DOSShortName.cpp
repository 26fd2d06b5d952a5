#include "core/profiles/DOSShortName.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DOSShortName, NamesAsDOSBoxMakesThemUpInListingOrder) {
    const struct {
        QStringList names;
        QStringList expected;
    } cases[] = {
        {{".", "..", "GAME.EXE", "setup.exe", "Readme"}, {".", "..", "GAME.EXE", "SETUP.EXE", "README"}},
        {{"LongFolderAlpha", "LongFolderBeta"}, {"LONGFO~1", "LONGFO~2"}},
        {{"LongFolderBeta", "LongFolderAlpha"}, {"LONGFO~1", "LONGFO~2"}},
        {{"My Games", "my game.exe", "a b"}, {"MYGAME~1", "MYGAME~2.EXE", "AB~1"}},
        {{"game.v1.exe", "data.backup.dat", "a.b.c"}, {"GAME~1.EXE", "DATA~1.DAT", "A.B.C"}},
        {{"install.html", "x.jpeg"}, {"INSTAL~1.HTM", "X~1.JPE"}},
        {{"ABCDEFGHI", "ABCDEFGHIJ", "ABCDEFGH"}, {"ABCDEF~1", "ABCDEF~2", "ABCDEFGH"}},
        {{".hidden"}, {"HIDDEN~1"}},
        {{"trailing.", "x"}, {"TRAILING", "X"}},
        {{"GAME", "game"}, {"GAME", "GAME~1"}}, // the second would clash with the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(DOSShortNamesInOrder(c.names), c.expected) << c.names.join(", ").toStdString();
}

TEST(DOSShortName, TenLongNamesCountOnAndShortenTheirStem) {
    QStringList names;
    for (int i = 0; i < 11; ++i)
        names << QStringLiteral("Adventure part %1").arg(i);
    const QStringList shortNames = DOSShortNamesInOrder(names);
    EXPECT_EQ(shortNames[0], "ADVENT~1");
    EXPECT_EQ(shortNames[8], "ADVENT~9");
    EXPECT_EQ(shortNames[9], "ADVEN~10");
    EXPECT_EQ(shortNames[10], "ADVEN~11");
}

TEST(DOSShortName, FoldersBelowAMountedFolder) {
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    QDir(root).mkpath("Long Folder Name/sub");
    WriteBytes(root + "Long Folder Name/sub/My Game.exe", "x");
    EXPECT_EQ(DOSShortPartsBelow(root, root + "Long Folder Name/sub/"), (QStringList{"LONGFO~1", "SUB"}));
    EXPECT_EQ(DOSShortPartsBelow(dir.path(), root + "Long Folder Name"), QStringList{"LONGFO~1"});
    EXPECT_EQ(DOSShortPartsBelow(root, root), QStringList{});
    EXPECT_EQ(DOSShortName(root + "Long Folder Name/sub", "My Game.exe"), "MYGAME~1.EXE");
    EXPECT_FALSE(DOSShortPartsBelow(root, root + "missing/").has_value());
    EXPECT_FALSE(DOSShortPartsBelow(root + "gone", root + "gone/x").has_value());
    EXPECT_EQ(DOSShortName(root, "missing"), "");
}

} // namespace
