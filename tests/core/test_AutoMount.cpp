#include "core/profiles/MountEntry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folder above the game's as drive C, or the first free letter after it; nothing when a mount
// holds the game already or the program is a DOS path.
TEST(AutoCreateMount, MountsTheFolderAboveTheGamesFolderAsDriveC) {
    const struct {
        const char* name;
        const char* program;
        const char* gameFolder; // where the user keeps games
        std::vector<TMountEntry> before;
        std::vector<TMountEntry> after;
    } cases[] = {
        {"game in its own folder",
         "/home/u/games/Doom/DOOM.EXE",
         "",
         {},
         {{"/home/u/games/", "Drive", "C", "false", ""}}},
        {"game right in the games folder",
         "/home/u/games/DOOM.EXE",
         "/home/u/games/",
         {},
         {{"/home/u/games/", "Drive", "C", "false", ""}}},
        {"games folder given without its final slash",
         "/home/u/games/DOOM.EXE",
         "/home/u/games",
         {},
         {{"/home/u/games/", "Drive", "C", "false", ""}}},
        {"game in the root", "/DOOM.EXE", "", {}, {{"/", "Drive", "C", "false", ""}}},
        {"game one folder below the root", "/doom/DOOM.EXE", "", {}, {{"/", "Drive", "C", "false", ""}}},
        {"C used by a template's own drive",
         "/home/u/games/Doom/DOOM.EXE",
         "",
         {{"/templates/c", "Drive", "C", "false", ""}},
         {{"/templates/c", "Drive", "C", "false", ""}, {"/home/u/games/", "Drive", "D", "false", ""}}},
        {"c in lower case is C to DOS",
         "/g/Doom/DOOM.EXE",
         "",
         {{"/cd", "CDROM", "c", "false", ""}, {"/x", "Drive", "D", "false", ""}},
         {{"/cd", "CDROM", "c", "false", ""}, {"/x", "Drive", "D", "false", ""}, {"/g/", "Drive", "E", "false", ""}}},
        {"a mount holds the game already",
         "/home/u/games/Doom/DOOM.EXE",
         "",
         {{"/home/u/", "Drive", "E", "false", ""}},
         {{"/home/u/", "Drive", "E", "false", ""}}},
        {"a DOS path names no folder here", "D:\\KEEN\\KEEN.COM", "", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<TMountEntry> entries = c.before;
        AutoCreateMount(c.program, c.gameFolder, entries);
        ASSERT_EQ(entries.size(), c.after.size()) << c.name;
        for (size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i].ToStored(), c.after[i].ToStored()) << c.name;
    }
}

TEST(UnreachablePart, NamesTheFirstNameBelowTheMountDOSCannotSpell) {
    const std::vector<TMountEntry> mounts{{"/home/jürgen/games/", "Drive", "C", "false", ""}};
    const struct {
        const char* program;
        const char* part;
    } cases[] = {
        {"/home/jürgen/games/Doom Game/DOOM.EXE", ""}, // the mount folder itself is the host's business
        {"/home/jürgen/games/Café/Doom/DOOM.EXE", "Café"}, {"/home/jürgen/games/Doom/Über/DOOM.EXE", "Über"},
        {"/home/jürgen/games/Doom/DÖÖM.EXE", "DÖÖM.EXE"},  {"/elsewhere/Café/DOOM.EXE", ""}, // no mount holds it
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnreachablePart(mounts, QString::fromUtf8(c.program)), QString::fromUtf8(c.part)) << c.program;
}

// Names that fit DOS's 8.3 form keep their characters in DOSBox, and DOSBox 0.74's cd refuses
// those DOS forbids; a long name loses them in its short name.
TEST(UnreachablePart, NamesDOSBoxListsButCannotEnter) {
    QTemporaryDir root;
    const QString games = root.path() + "/games/";
    const struct {
        const char* folder;
        const char* part;
    } cases[] = {
        {"a,b", "a,b"}, {"a=b", "a=b"}, {"a[b]", "a[b]"}, {"a.b.c", "a.b.c"},
        {"a+b", ""},    {"a b", ""},    {"a(b)", ""},     {"very long name with,comma", ""},
    };
    for (const auto& c : cases) {
        const QString folder = games + c.folder;
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile program(folder + "/GAME.EXE");
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.close();
        EXPECT_EQ(UnreachablePart({{games, "Drive", "C", "false", ""}}, folder + "/GAME.EXE"), c.part) << c.folder;
    }
}

TEST(MountEntry, HoldsComparesWholeFolderNames) {
    const TMountEntry games{"/games", "Drive", "C", "false", ""};
    EXPECT_TRUE(games.Holds("/games"));
    EXPECT_TRUE(games.Holds("/games/doom/"));
    EXPECT_FALSE(games.Holds("/games2/doom"));
    EXPECT_FALSE(TMountEntry{}.Holds("/games"));
}

// Other programs' mount lines, read back into the types this program stores, by every name DOSBox
// takes; a drive of several images only where DOSBox swaps between them.
TEST(MountEntry, TypesOfDOSBoxMountLines) {
    const struct {
        bool images;
        const char* dosboxType;
        const char* type;
    } cases[] = {
        {false, "", "Drive"},           {false, "dir", "Drive"},  {false, "CDROM", "CDROM"},
        {false, "floppy", "Floppy"},    {false, "iso", ""},       {false, "overlay", ""},
        {true, "iso", "Image"},         {true, "cdrom", "Image"}, {true, "floppy", "FloppyImage"},
        {true, "hdd", "HardDiskImage"}, {true, "", ""},           {true, "dir", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMountEntry::TypeOfDOSBoxMount(c.images, c.dosboxType), c.type) << c.images << " " << c.dosboxType;
    for (const char* set : {"Image", "FloppyImage"})
        EXPECT_TRUE(TMountEntry::HoldsImageSet(set)) << set;
    for (const char* single : {"HardDiskImage", "Drive", "CDROM", "Floppy", "Nonsense"})
        EXPECT_FALSE(TMountEntry::HoldsImageSet(single)) << single;
}

} // namespace
