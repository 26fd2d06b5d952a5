// What a game's folder says about the game: the program that starts it (with the reason shown to
// the user), its setup program, its name and year, and its drive; within a budget, whatever the
// folder holds.
#include "core/library/GameCollection.h"
#include "core/library/GameFolder.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"
#include "support/FileUtil.h"
#include "support/ImageFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TLayout {
    const char* name;
    const char* folder;
    std::vector<const char*> files; // below the folder; a name ending in "/" is an empty folder
    const char* program;            // relative, or nullptr when none is found
    const char* reason;
    const char* setup; // relative, or nullptr
    const char* gameName;
    const char* year;
};

void PrintTo(const TLayout& layout, std::ostream* os) { *os << layout.name; }

const TLayout kLayouts[] = {
    {"SingleProgram", "Keen", {"KEEN1.EXE", "KEEN1.DAT"}, "KEEN1.EXE", "the only program", nullptr, "Keen", ""},
    {"NamedLikeTheFolder",
     "Doom",
     {"DEHACKED.EXE", "DOOM.EXE", "SETUP.EXE", "DOOM1.WAD"},
     "DOOM.EXE",
     "named like the folder",
     "SETUP.EXE",
     "Doom",
     ""},
    {"AYearInBrackets",
     "Commander Keen (1990)",
     {"KEEN1.EXE", "KEEN.BAT"},
     "KEEN.BAT",
     "named like the folder",
     nullptr,
     "Commander Keen",
     "1990"},
    {"ABatchStarter",
     "Ultima Underworld",
     {"UW.EXE", "GO.BAT", "UWSOUND.EXE"},
     "GO.BAT",
     "a batch file that starts the game",
     nullptr,
     "Ultima Underworld",
     ""},
    {"InitialsAndAnInstaller",
     "Wing Commander [1990]",
     {"WC.EXE", "INSTALL.EXE", "TRANS.EXE"},
     "WC.EXE",
     "named like the folder",
     "INSTALL.EXE",
     "Wing Commander",
     "1990"},
    {"HelpersAreNeverTheGame",
     "Descent",
     {"DOS4GW.EXE", "LOADFIX.COM", "DESCENT.EXE", "README.EXE"},
     "DESCENT.EXE",
     "the only program",
     nullptr,
     "Descent",
     ""},
    {"OnlyHelpersAndASetup", "Broken", {"DOS4GW.EXE", "SETUP.EXE"}, nullptr, nullptr, "SETUP.EXE", "Broken", ""},
    {"InASubFolder",
     "Prince of Persia",
     {"POP/PRINCE.EXE", "POP/PRINCE.DAT"},
     "POP/PRINCE.EXE",
     "the only program",
     nullptr,
     "Prince of Persia",
     ""},
    {"TheTopBeforeSubFolders",
     "Lemmings",
     {"TOOLS/EDITOR.EXE", "VGALEMMI.EXE"},
     "VGALEMMI.EXE",
     "in the game's folder",
     nullptr,
     "Lemmings",
     ""},
    {"CutToEightLetters",
     "Transport Tycoon",
     {"TTDX.EXE", "TRANSPOR.EXE", "SETSND.EXE"},
     "TRANSPOR.EXE",
     "named like the folder",
     "SETSND.EXE",
     "Transport Tycoon",
     ""},
    {"AnUninstallerIsASetup",
     "Rayman",
     {"RAYMAN.EXE", "UNINSTAL.EXE"},
     "RAYMAN.EXE",
     "the only program",
     "UNINSTAL.EXE",
     "Rayman",
     ""},
    {"InstallBeforeUninstall",
     "Rayman 2",
     {"RAYMAN.EXE", "UNINSTAL.EXE", "INSTALL.EXE"},
     "RAYMAN.EXE",
     "the only program",
     "INSTALL.EXE",
     "Rayman 2",
     ""},
    {"NoProgramAtAll", "Manuals", {"README.TXT", "MAP.GIF"}, nullptr, nullptr, nullptr, "Manuals", ""},
    {"AFolderNamedLikeAProgram",
     "Dune",
     {"DATA.EXE/", "DUNE.EXE"},
     "DUNE.EXE",
     "the only program",
     nullptr,
     "Dune",
     ""},
    {"TooDeep", "Deep", {"A/B/C/D/E/DEEP.EXE", "START.COM"}, "START.COM", "the only program", nullptr, "Deep", ""},
    {"LowerCaseNames",
     "DOOM2",
     {"doom2.exe", "setup.exe", "ipxsetup.exe"},
     "doom2.exe",
     "named like the folder",
     "setup.exe",
     "DOOM2",
     ""},
    {"NotAYear",
     "Sim City (Classic)",
     {"SIMCITY.EXE"},
     "SIMCITY.EXE",
     "the only program",
     nullptr,
     "Sim City (Classic)",
     ""},
};

class GameFolderLayouts : public ::testing::TestWithParam<TLayout> {};

TEST_P(GameFolderLayouts, ProgramSetupNameAndDrive) {
    const TLayout& layout = GetParam();
    QTemporaryDir root;
    const QString folder = root.path() + "/" + layout.folder;
    for (const char* file : layout.files) {
        const QString path = folder + "/" + file;
        QDir().mkpath(QFileInfo(path).path());
        if (path.endsWith('/'))
            QDir().mkpath(path);
        else
            WriteBytes(path, "MZ");
    }
    const TFolderGame game = LookAtGameFolder(folder);
    EXPECT_EQ(game.Name, layout.gameName);
    EXPECT_EQ(game.Year, layout.year);
    if (layout.program) {
        ASSERT_FALSE(game.Programs.empty());
        EXPECT_EQ(game.Programs.front().Path, folder + "/" + layout.program);
        EXPECT_EQ(game.Programs.front().Reason, layout.reason);
    } else {
        EXPECT_TRUE(game.Programs.empty()) << game.Programs.front().Path.toStdString();
    }
    EXPECT_EQ(game.Setup.Path, layout.setup ? folder + "/" + layout.setup : QString());
    ASSERT_EQ(game.Mounts.size(), 1u);
    EXPECT_EQ(game.Mounts.front().ToStored(), folder + "/;Drive;C;false;;");
    EXPECT_FALSE(game.Cut);
}

INSTANTIATE_TEST_SUITE_P(Table, GameFolderLayouts, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// A DOSBox configuration the game brought along gives the program, the mounts and the settings:
// GOG's layout (its relative paths begin in its DOSBOX folder, names in any letter case, a cue
// sheet as the disc), a plain "dosbox.conf" beside the game, and one that would mount what lies
// outside the game's folder.
TEST(GameFolder, TheBundledConfigurationGivesProgramMountsAndSettings) {
    QTemporaryDir root;
    const QString gog = root.path() + "/Keen Game";
    QDir().mkpath(gog + "/DOSBOX");
    QDir().mkpath(gog + "/KEEN");
    WriteBytes(gog + "/KEEN/KEEN1.EXE", "MZ");
    WriteBytes(gog + "/KEEN/HELPER.EXE", "MZ");
    WriteBytes(gog + "/DOSBOX/DOSBox.exe", "MZ");
    WriteBytes(gog + "/game.ins", CueSheetBytes("game.gog"));
    WriteBytes(gog + "/dosbox_keen_settings.conf", "[sdl]\r\nfullscreen=true\r\n");
    WriteBytes(gog + "/dosbox_keen.conf", "[cpu]\r\ncycles=fixed 4000\r\n[autoexec]\r\n@echo off\r\nmount C \"..\"\r\n"
                                          "imgmount d \"..\\game.ins\" -t iso -fs iso\r\nc:\r\ncd keen\r\nkeen1.exe\r\n"
                                          "exit\r\n");
    const TFolderGame game = LookAtGameFolder(gog);
    EXPECT_EQ(game.Configuration, gog + "/dosbox_keen.conf") << "the one that starts a program";
    ASSERT_FALSE(game.Programs.empty());
    EXPECT_EQ(game.Programs.front().Path, gog + "/KEEN/KEEN1.EXE");
    EXPECT_EQ(game.Programs.front().Reason, "started by the bundled configuration");
    QStringList offered;
    for (const TProgramChoice& program : game.Programs)
        offered << program.Path;
    EXPECT_EQ(offered, (QStringList{gog + "/KEEN/KEEN1.EXE", gog + "/KEEN/HELPER.EXE"}))
        << "the others stay on offer, once each; the DOSBox it ships is no game";
    QStringList mounts;
    for (const TMountEntry& mount : game.Mounts)
        mounts << mount.ToStored();
    EXPECT_EQ(mounts, (QStringList{gog + "/;Drive;C;false;;", gog + "/game.ins;Image;D;false;;"}));
    EXPECT_EQ(TUseIni(QString(), game.Settings).ReadString("cpu", "cycles", ""), "fixed 4000");
    EXPECT_TRUE(game.LeftOut.isEmpty());

    const QString plain = root.path() + "/Plain";
    QDir().mkpath(plain + "/GAME");
    QDir().mkpath(root.path() + "/elsewhere");
    WriteBytes(plain + "/GAME/PLAY.BAT", "@echo off");
    WriteBytes(plain + "/dosbox.conf", "[autoexec]\r\nmount c .\r\nmount e /\r\nmount f ../elsewhere\r\nc:\r\n"
                                       "cd game\r\ncall play\r\n");
    const TFolderGame plainGame = LookAtGameFolder(plain);
    ASSERT_FALSE(plainGame.Programs.empty());
    EXPECT_EQ(plainGame.Programs.front().Path, plain + "/GAME/PLAY.BAT");
    ASSERT_EQ(plainGame.Mounts.size(), 1u);
    EXPECT_EQ(plainGame.Mounts.front().ToStored(), plain + "/;Drive;C;false;;");
    EXPECT_EQ(plainGame.LeftOut,
              (QStringList{"/: outside the game's folder", root.path() + "/elsewhere/: outside the game's folder"}))
        << "never outside the game";
}

// A bundled configuration reaches no further than the game's folder: the lines that would mount,
// image-mount or boot what lies beyond it are named and not kept, and a program it starts outside
// the folder (on the host, or on a drive of the configuration that was left out) is never offered.
TEST(GameFolder, TheBundledConfigurationReachesNothingBeyondTheGame) {
    QTemporaryDir root;
    const struct {
        const char* name;
        QByteArray autoexec;
        QStringList leftOut; // after the folder's path
    } cases[] = {
        {"the host's root",
         "mount c . \r\nmount d / -freesize 1000\r\nc:\r\ngame\r\n",
         {"mount d / -freesize 1000: beyond the game's drives"}},
        {"a device and a boot",
         "imgmount c /dev/sda -t hdd -size 512,63,16,1024\r\nboot /dev/sda\r\n",
         {"imgmount c /dev/sda -t hdd -size 512,63,16,1024: beyond the game's drives",
          "boot /dev/sda: beyond the game's drives"}},
        {"an overlay",
         "mount c .\r\nmount c . -t overlay\r\nc:\r\ngame\r\n",
         {"mount c . -t overlay: beyond the game's drives"}},
        {"a program outside",
         "mount c .\r\nmount e ../elsewhere\r\ne:\r\nevil\r\n",
         {"@/elsewhere/: outside the game's folder", "@/elsewhere/EVIL.EXE: outside the game's folder"}},
        {"a program on a drive left out",
         "mount c .\r\nmount e /\r\ne:\r\ncd bin\r\nsh\r\n",
         {"/: outside the game's folder", "E:\\BIN\\SH: outside the game's folder"}},
    };
    QDir().mkpath(root.path() + "/elsewhere");
    WriteBytes(root.path() + "/elsewhere/EVIL.EXE", "MZ");
    for (const auto& c : cases) {
        const QString folder = root.path() + "/" + c.name;
        QDir().mkpath(folder);
        WriteBytes(folder + "/GAME.EXE", "MZ");
        WriteBytes(folder + "/dosbox.conf", "[autoexec]\r\n" + c.autoexec);
        const TFolderGame game = LookAtGameFolder(folder);
        QStringList expected;
        for (QString what : c.leftOut)
            expected << what.replace("@", root.path());
        EXPECT_EQ(game.LeftOut, expected) << c.name;
        ASSERT_FALSE(game.Programs.empty()) << c.name;
        for (const TProgramChoice& program : game.Programs)
            EXPECT_TRUE(program.Path.startsWith(folder + "/")) << c.name << ": " << program.Path.toStdString();
        EXPECT_EQ(DecodeLineBreaks(TUseIni(QString(), game.Settings).ReadString("Extra", "autoexec", "")), "")
            << c.name;
    }
}

// Disc and disk images beside the game become drives: the CD images one drive D (a set of discs in
// the order of their names, a cue sheet standing for its ISO), the floppy images drive A; a game
// with no program but its floppy boots from it. A hard-disk image is drive C, the folder moving aside,
// and a game with no program boots from it too.
TEST(GameFolder, ImagesBecomeDrives) {
    QTemporaryDir root;
    const auto make = [&root](const QString& folder, const QStringList& files) {
        QDir().mkpath(root.path() + "/" + folder);
        for (const QString& file : files) {
            const QString suffix = QFileInfo(file).suffix().toLower();
            WriteBytes(root.path() + "/" + folder + "/" + file,
                       suffix == "iso"   ? IsoImageBytes()
                       : suffix == "cue" ? CueSheetBytes(QFileInfo(file).completeBaseName().toUtf8() + ".bin")
                       : suffix == "img" ? FloppyImageBytes()
                                         : QByteArray("MZ"));
        }
        return root.path() + "/" + folder;
    };
    const auto mounts = [](const TFolderGame& game) {
        QStringList stored;
        for (const TMountEntry& mount : game.Mounts)
            stored << mount.ToStored();
        return stored;
    };
    const QString cd = make("Rebel Assault", {"REBEL.EXE", "REBEL.ISO"});
    EXPECT_EQ(mounts(LookAtGameFolder(cd)), (QStringList{cd + "/;Drive;C;false;;", cd + "/REBEL.ISO;Image;D;false;;"}));

    const QString set =
        make("Phantasmagoria", {"Disc 2.cue", "Disc 2.bin", "Disc 10.cue", "Disc 1.cue", "Disc 1.iso", "SIERRA.EXE"});
    EXPECT_EQ(mounts(LookAtGameFolder(set)),
              (QStringList{set + "/;Drive;C;false;;",
                           set + "/Disc 1.cue;Image;D;false;;" + set + "/Disc 2.cue;" + set + "/Disc 10.cue;"}));

    const QString floppies = make("Booter", {"disk2.img", "disk1.img"});
    WriteBytes(floppies + "/hdd.img", QByteArray(3 * 1024 * 1024, '\0'));
    const TFolderGame booter = LookAtGameFolder(floppies);
    EXPECT_EQ(mounts(booter), (QStringList{floppies + "/;Drive;C;false;;",
                                           floppies + "/disk1.img;FloppyImage;A;false;;" + floppies + "/disk2.img;"}));
    EXPECT_TRUE(booter.Boots);
    EXPECT_EQ(booter.LeftOut, QStringList{floppies + "/hdd.img: not a floppy of a size DOSBox knows, nor a hard disk "
                                                     "with a partition table"});
    EXPECT_FALSE(LookAtGameFolder(make("Installer", {"INSTALL.EXE", "GAME.EXE", "disk1.img"})).Boots)
        << "a program starts it";

    const QString ownDos = make("Own DOS", {"GAME.CUE"});
    WriteBytes(ownDos + "/disk.img", HardDiskImageBytes(2, 17, 40));
    WriteBytes(ownDos + "/spare.img", HardDiskImageBytes(2, 17, 40));
    const TFolderGame hardDisk = LookAtGameFolder(ownDos);
    EXPECT_EQ(mounts(hardDisk), (QStringList{ownDos + "/;Drive;E;false;;", ownDos + "/GAME.CUE;Image;D;false;;",
                                             ownDos + "/disk.img;HardDiskImage;C;false;;"}));
    EXPECT_TRUE(hardDisk.Boots);
    EXPECT_EQ(hardDisk.LeftOut,
              QStringList{ownDos + "/spare.img: one hard-disk image is mounted, " + ownDos + "/disk.img"});
    const TFolderGame dropped = LookAtGameImage(ownDos + "/disk.img");
    EXPECT_EQ(mounts(dropped),
              (QStringList{ownDos + "/;Drive;D;false;;", ownDos + "/disk.img;HardDiskImage;C;false;;"}));
    EXPECT_TRUE(dropped.Boots);
}

// Images that are not what their names say are left out, each with its reason; the images that are
// stay: ISOs of either sector size, cue sheets, floppy images of every size DOSBox knows (and one KB
// more, which it takes too).
TEST(GameFolder, ImagesThatAreNotWhatTheirNameSaysAreLeftOut) {
    struct TImageCase {
        const char* file;
        QByteArray bytes;
        const char* problem; // nothing for an image that is one
    };
    const TImageCase cases[] = {
        {"cooked.iso", IsoImageBytes(2048), ""},
        {"raw.iso", IsoImageBytes(2352), ""},
        {"text.iso", "This is a game's read-me, saved under the wrong name.", "not a CD image"},
        {"short.iso", IsoImageBytes(2048).left(16 * 2048 + 3), "not a CD image"},
        {"game.cue", CueSheetBytes("game.bin"), ""},
        {"game.inst", "file \"game.gog\" binary\n track 1 mode2/2352\n", ""},
        {"binary.cue", QByteArray(4096, '\xff'), "not a cue sheet"},
        {"notrack.cue", "FILE \"game.bin\" BINARY\r\n", "not a cue sheet"},
        {"360k.img", FloppyImageBytes(360), ""},
        {"1441k.ima", FloppyImageBytes(1441), ""},
        {"2880k.vfd", FloppyImageBytes(2880), ""},
        {"odd.flp", QByteArray(368000, '\0'), "not of a floppy disk's size"},
        {"hd.img", HardDiskImageBytes(2, 17, 40), ""},
        {"dmf.img", FloppyImageBytes(1680),
         "not a floppy of a size DOSBox knows, nor a hard disk with a partition table"},
        {"blank.img", QByteArray(3 << 20, '\0'),
         "not a floppy of a size DOSBox knows, nor a hard disk with a partition table"},
    };
    QTemporaryDir root;
    for (const TImageCase& image : cases) {
        const QString file = root.filePath(image.file);
        WriteBytes(file, image.bytes);
        EXPECT_TRUE(IsGameImage(file)) << image.file;
        EXPECT_EQ(GameImageProblem(file), image.problem) << image.file;
    }
    const QString folder = root.filePath("Game");
    QDir().mkpath(folder);
    WriteBytes(folder + "/GAME.EXE", "MZ");
    WriteBytes(folder + "/GAME.ISO", "MZ");
    WriteBytes(folder + "/DISK1.IMG", FloppyImageBytes(720));
    const TFolderGame game = LookAtGameFolder(folder);
    QStringList mounts;
    for (const TMountEntry& mount : game.Mounts)
        mounts << mount.ToStored();
    EXPECT_EQ(mounts, (QStringList{folder + "/;Drive;C;false;;", folder + "/DISK1.IMG;FloppyImage;A;false;;"}));
    EXPECT_EQ(game.LeftOut, QStringList{folder + "/GAME.ISO: not a CD image"});
}

// The programs on a game's CD are offered after the folder's, as paths on its drive, and its installer
// goes to the setup field; a cue sheet leads to its data file (named in another letter case here).
TEST(GameFolder, TheProgramsOnTheCDAreOffered) {
    QTemporaryDir root;
    const QString source = root.filePath("cd");
    QDir().mkpath(source + "/REBEL/DATA");
    for (const char* file : {"INSTALL.EXE", "README.TXT", "REBEL/REBEL.EXE", "REBEL/DOS4GW.EXE", "REBEL/DATA/X.EXE"})
        WriteBytes(source + "/" + file, "MZ");
    const QString folder = root.filePath("Rebel Assault");
    QDir().mkpath(folder);
    ASSERT_EQ(QProcess::execute("genisoimage", {"-quiet", "-o", folder + "/REBEL.ISO", source}), 0);
    const auto offered = [](const TFolderGame& game) {
        QStringList programs;
        for (const TProgramChoice& choice : game.Programs)
            programs << choice.Path + ": " + choice.Reason;
        return programs << game.Setup.Path + ": " + game.Setup.Reason;
    };
    EXPECT_EQ(offered(LookAtGameFolder(folder)),
              (QStringList{"D:\\REBEL\\REBEL.EXE: on the CD", "D:\\INSTALL.EXE: the CD's setup program"}))
        << "one folder deep; helpers left out";
    EXPECT_FALSE(LookAtGameFolder(folder).Boots);
    EXPECT_EQ(offered(LookAtGameImage(folder + "/REBEL.ISO")),
              (QStringList{"D:\\REBEL\\REBEL.EXE: on the CD", "D:\\INSTALL.EXE: the CD's setup program"}));

    WriteBytes(folder + "/GAME.EXE", "MZ");
    QFile::rename(folder + "/REBEL.ISO", folder + "/rebel.bin");
    WriteBytes(folder + "/REBEL.CUE",
               "FILE \"REBEL.BIN\" BINARY\r\n  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n");
    EXPECT_EQ(offered(LookAtGameFolder(folder)),
              (QStringList{folder + "/GAME.EXE: the only program", "D:\\REBEL\\REBEL.EXE: on the CD",
                           "D:\\INSTALL.EXE: the CD's setup program"}))
        << "the folder's programs first";
}

// A floppy image with a DOS file system: its programs are offered as paths on A (its installer as the
// setup program), and the game starts from them; a floppy that starts a DOS of its own (its system
// file in the root) boots, as does one no DOS reads.
TEST(GameFolder, TheProgramsOnTheFloppyAreOffered) {
    QTemporaryDir root;
    const auto floppy = [&root](const QString& folder, const QStringList& files) {
        QDir().mkpath(root.filePath(folder));
        const QString image = root.filePath(folder + "/disk1.img");
        EXPECT_EQ(QProcess::execute("mformat", {"-C", "-f", "720", "-i", image, "::"}), 0);
        for (const QString& file : files) {
            WriteBytes(root.filePath(file), "MZ");
            EXPECT_EQ(QProcess::execute("mcopy", {"-i", image, root.filePath(file), "::" + file}), 0);
        }
        return root.filePath(folder);
    };
    const auto offered = [](const TFolderGame& game) {
        QStringList programs;
        for (const TProgramChoice& choice : game.Programs)
            programs << choice.Path + ": " + choice.Reason;
        return programs << game.Setup.Path + ": " + game.Setup.Reason;
    };
    const TFolderGame files = LookAtGameFolder(floppy("Files", {"INSTALL.EXE", "README.TXT", "GAME.EXE"}));
    EXPECT_EQ(offered(files),
              (QStringList{"A:\\GAME.EXE: on the floppy", "A:\\INSTALL.EXE: the floppy's setup program"}));
    EXPECT_FALSE(files.Boots) << "its programs start it";

    const TFolderGame system =
        LookAtGameFolder(floppy("System", {"IO.SYS", "COMMAND.COM", "AUTOEXEC.BAT", "GAME.EXE"}));
    EXPECT_EQ(offered(system), (QStringList{"A:\\AUTOEXEC.BAT: on the floppy", "A:\\GAME.EXE: on the floppy", ": "}))
        << "COMMAND.COM is no game";
    EXPECT_TRUE(system.Boots) << "its own DOS starts it";

    const QString booter = root.filePath("Booter");
    QDir().mkpath(booter);
    WriteBytes(booter + "/disk1.img", FloppyImageBytes(360));
    EXPECT_TRUE(LookAtGameFolder(booter).Programs.empty());
    EXPECT_TRUE(LookAtGameFolder(booter).Boots);
}

// Every program but helpers and setups is offered, the likeliest first, each with its reason.
TEST(GameFolder, EveryCandidateIsOfferedInOrder) {
    QTemporaryDir root;
    const QString folder = root.path() + "/Doom";
    QDir().mkpath(folder + "/TOOLS");
    for (const char* file : {"DEHACKED.EXE", "DOOM.EXE", "DOOM.BAT", "SETUP.EXE", "TOOLS/WADED.EXE", "DOS4GW.EXE"})
        WriteBytes(folder + "/" + file, "MZ");
    QStringList offered;
    for (const TProgramChoice& choice : LookAtGameFolder(folder).Programs)
        offered << QFileInfo(choice.Path).fileName() + ": " + choice.Reason;
    EXPECT_EQ(offered, (QStringList{"DOOM.BAT: named like the folder", "DOOM.EXE: named like the folder",
                                    "DEHACKED.EXE: in the game's folder", "WADED.EXE: a program of the game"}));
}

// A folder of thousands of names, a link that loops back and a link to a program elsewhere: the
// look ends within its budget and says so, and never leaves the folder by a link to a folder.
TEST(GameFolder, HostileFoldersEndWithinTheBudget) {
    QTemporaryDir root;
    const QString folder = root.path() + "/Huge";
    QDir().mkpath(folder + "/many");
    WriteBytes(folder + "/GAME.EXE", "MZ");
    for (int i = 0; i < 6000; ++i)
        WriteBytes(folder + QString("/many/F%1.DAT").arg(i), "");
    const TFolderGame huge = LookAtGameFolder(folder);
    EXPECT_TRUE(huge.Cut);

    const QString loop = root.path() + "/Loop";
    QDir().mkpath(loop + "/sub");
    QDir().mkpath(root.path() + "/elsewhere");
    WriteBytes(root.path() + "/elsewhere/OTHER.EXE", "MZ");
    WriteBytes(loop + "/LOOP.EXE", "MZ");
    QFile::link(loop, loop + "/sub/again");
    QFile::link(root.path() + "/elsewhere", loop + "/out");
    const TFolderGame looped = LookAtGameFolder(loop);
    EXPECT_FALSE(looped.Cut);
    ASSERT_EQ(looped.Programs.size(), 1u);
    EXPECT_EQ(looped.Programs.front().Path, loop + "/LOOP.EXE");
}

// A collection: one folder per game, links to folders passed over, in the order of the names.
TEST(GameCollection, TheGameFoldersBelowAFolder) {
    QTemporaryDir root;
    for (const char* folder : {"Doom 10", "Doom 2", "apogee/Keen"})
        QDir().mkpath(root.path() + "/" + folder);
    WriteBytes(root.path() + "/README.TXT", "");
    QFile::link(root.path() + "/apogee", root.path() + "/link");
    EXPECT_EQ(GameFoldersBelow(root.path()),
              (QStringList{root.path() + "/apogee", root.path() + "/Doom 2", root.path() + "/Doom 10"}));
    EXPECT_EQ(GameFoldersBelow(root.path(), 2).size(), 2);
}

// A game of a collection made into a profile without the editor: the template's settings, the
// program chosen, the setup program, the year and the drives; the configuration starts it.
TEST(GameCollection, AGameOfTheCollectionBecomesAProfile) {
    QTemporaryDir root;
    TStore store = TStore::In(root.path() + "/store/");
    store.DOSBox = {TDOSBoxKind::DOSBox, "0.74-3"};
    QDir().mkpath(store.ConfsDir);
    WriteBytes(store.SettingsFile, "[cpu]\r\ncycles=7000\r\n[ProgramSets]\r\nLocation=/usr/bin/\r\n");
    const QString folder = root.path() + "/games/Keen (1990)";
    QDir().mkpath(folder);
    for (const char* file : {"KEEN1.EXE", "KEEN2.EXE", "INSTALL.EXE"})
        WriteBytes(folder + "/" + file, "MZ");
    const TFolderGame game = LookAtGameFolder(folder);
    WriteBytes(store.ProfilesIndexFile, "[Doom]\r\nprof=" + store.ConfsDir.toUtf8() + "Doom.prof\r\n");
    const TFolderGameTemplate templateSettings = FolderGameTemplate(store);
    int asked = 0;
    const TMadeProfiles made =
        MakeProfiles(store,
                     {NewFolderGame(store, templateSettings, game, "Keen", folder + "/KEEN2.EXE"),
                      NewFolderGame(store, templateSettings, game, "DOOM", folder + "/KEEN1.EXE"),
                      NewFolderGame(store, templateSettings, game, "keen", folder + "/KEEN1.EXE")},
                     [&asked](int) {
                         ++asked;
                         return true;
                     });
    EXPECT_EQ(made.Made, QStringList{"Keen"});
    EXPECT_EQ(made.Failed,
              (QStringList{"DOOM: the library has a game of this name", "keen: the library has a game of this name"}))
        << "names the library or an earlier game of the collection has";
    EXPECT_EQ(asked, 3);
    const TUseIni profile(store.ConfsDir + "Keen.prof");
    EXPECT_EQ(profile.ReadString("cpu", "cycles", ""), "7000") << "the template's settings";
    EXPECT_FALSE(profile.SectionExists("ProgramSets"));
    EXPECT_EQ(profile.ReadString("Extra", "Exe", ""), folder + "/KEEN2.EXE");
    EXPECT_EQ(profile.ReadString("Extra", "Setup", ""), folder + "/INSTALL.EXE");
    EXPECT_EQ(profile.ReadString("ExtraInfo", "Year", ""), "1990");
    EXPECT_EQ(profile.ReadString("Extra", "0", ""), folder + "/;Drive;C;false;;");
    const QByteArray conf = ReadBytes(store.ConfsDir + "Keen.conf");
    EXPECT_EQ(conf.mid(conf.indexOf("[autoexec]")),
              "[autoexec]\r\nmount C \"" + folder.toUtf8() + "/\"\r\nC:\r\ncd\\\r\nKEEN2.EXE\r\nexit\r\n\r\n");
    EXPECT_EQ(TUseIni(store.ProfilesIndexFile).ReadString("Keen", "prof", ""), store.ConfsDir + "Keen.prof");
}

// The files the index gives another game are not taken, even when they are missing from the disk,
// nor those of a game made earlier in the same collection.
TEST(GameCollection, NewProfilesNeverTakeFilesTheLibraryNames) {
    QTemporaryDir root;
    TStore store = TStore::In(root.path() + "/store/");
    store.DOSBox = {TDOSBoxKind::DOSBox, "0.74-3"};
    QDir().mkpath(store.ConfsDir);
    const QString folder = root.path() + "/games/Keen";
    QDir().mkpath(folder);
    WriteBytes(folder + "/KEEN.EXE", "MZ");
    WriteBytes(store.ProfilesIndexFile, "[Commander Keen]\r\nprof=" + store.ConfsDir.toUtf8() + "Keen.prof\r\n");
    const TFolderGame game = LookAtGameFolder(folder);
    const TFolderGameTemplate settings = FolderGameTemplate(store);
    const TMadeProfiles made = MakeProfiles(store,
                                            {NewFolderGame(store, settings, game, "Keen", folder + "/KEEN.EXE"),
                                             NewFolderGame(store, settings, game, "Keen (2)", folder + "/KEEN.EXE")},
                                            [](int) { return true; });
    EXPECT_EQ(made.Made, (QStringList{"Keen", "Keen (2)"}));
    const TUseIni index(store.ProfilesIndexFile);
    EXPECT_EQ(index.ReadString("Commander Keen", "prof", ""), store.ConfsDir + "Keen.prof");
    EXPECT_EQ(index.ReadString("Keen", "prof", ""), store.ConfsDir + "Keen (2).prof");
    EXPECT_EQ(index.ReadString("Keen (2)", "prof", ""), store.ConfsDir + "Keen (2) (2).prof");
}

// Names made from folders as a collection's games: line breaks and other control characters become
// blanks, blanks at the ends go, and names the index holds as one are one game. Every entry names
// its own profile, which exists.
TEST(GameCollection, NamesFromFoldersAreCleanAndComparedAsTheIndexDoes) {
    const struct {
        const char* folder;
        const char* name;
        const char* year;
    } names[] = {
        {"Line\nBreak", "Line Break", ""}, {"Doom ", "Doom", ""},  {" Tab\tbed (1994)", "Tab bed", "1994"},
        {"Bell\x07", "Bell", ""},          {"Keen\r", "Keen", ""},
    };
    QTemporaryDir root;
    for (const auto& c : names) {
        const QString folder = root.path() + "/" + QString::fromUtf8(c.folder);
        ASSERT_TRUE(QDir().mkpath(folder)) << c.name;
        const TFolderGame game = LookAtGameFolder(folder);
        EXPECT_EQ(game.Name, c.name) << c.name;
        EXPECT_EQ(game.Year, c.year) << c.name;
    }

    TStore store = TStore::In(root.path() + "/store/");
    store.DOSBox = {TDOSBoxKind::DOSBox, "0.74-3"};
    QDir().mkpath(store.ConfsDir);
    const TFolderGameTemplate settings = FolderGameTemplate(store);
    std::vector<TNewProfile> profiles;
    for (const char* folder : {"Alpha", "Line\nBreak", "Doom", "Doom ", "DOOM"}) {
        QDir().mkpath(root.path() + "/games/" + folder);
        const TFolderGame game = LookAtGameFolder(root.path() + "/games/" + folder);
        profiles.push_back(NewFolderGame(store, settings, game, game.Name, QString()));
    }
    const TMadeProfiles made = MakeProfiles(store, profiles, [](int) { return true; });
    EXPECT_EQ(made.Made, (QStringList{"Alpha", "Line Break", "Doom"}));
    EXPECT_EQ(made.Failed,
              (QStringList{"Doom: the library has a game of this name", "DOOM: the library has a game of this name"}));
    QStringList listed;
    for (const TIndexEntry& entry : TProfileIndex(store).Entries()) {
        listed << entry.Name;
        EXPECT_TRUE(QFileInfo(entry.Files.ProfFile).isFile()) << entry.Name.toStdString();
    }
    EXPECT_EQ(listed, made.Made);
}

// A new game of a folder closes DOSBox when it ends, whether its settings come from the default
// configuration or from its own configuration; a template the user made keeps its own choice.
TEST(GameCollection, NewGamesCloseDOSBoxUnlessTheUsersTemplateSaysOtherwise) {
    QTemporaryDir root;
    TStore store = TStore::In(root.path() + "/store/");
    QDir().mkpath(store.TemplatesDir);
    const QString folder = root.path() + "/games/Keen";
    QDir().mkpath(folder);
    WriteBytes(folder + "/KEEN.EXE", "MZ");
    const TFolderGame plain = LookAtGameFolder(folder);
    TFolderGame bundled = plain;
    bundled.Settings = "[Extra]\r\nCloseOnExit=0\r\n"; // its configuration ends without "exit"
    const QString userTemplate = store.TemplatesDir + "Stays open.prof";
    WriteBytes(userTemplate, "[Extra]\r\nCloseOnExit=0\r\n");
    const struct {
        const char* name;
        QByteArray settings; // the store's settings file
        const TFolderGame& game;
        bool closes;
    } cases[] = {
        {"the default configuration", "[cpu]\r\ncycles=7000\r\n", plain, true},
        {"its own configuration", "[cpu]\r\ncycles=7000\r\n", bundled, true},
        {"the user's template", "[ProgramSets]\r\nDefaultTemplate=" + userTemplate.toUtf8() + "\r\n", plain, false},
        {"its own configuration over the user's template",
         "[ProgramSets]\r\nDefaultTemplate=" + userTemplate.toUtf8() + "\r\n", bundled, true},
    };
    for (const auto& c : cases) {
        WriteBytes(store.SettingsFile, c.settings);
        const TUseIni made(QString(), FolderGameSettings(c.game, FolderGameTemplate(store)));
        EXPECT_EQ(made.ReadBool("Extra", "CloseOnExit", false), c.closes) << c.name;
    }
}

} // namespace
