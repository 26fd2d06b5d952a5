/*
 * Checks how a profile becomes the configuration DOSBox runs. Mount records stored under [Extra]
 * are read into TMountEntry objects, BuildAutoexec turns them into mount lines followed by the
 * user's own lines and a block that starts the program, and WriteConf saves the profile before it
 * writes the merged settings and that [autoexec] to a .conf file. The fixture builds a small game
 * tree in a temporary store, since the program's name is looked up on disk. Lines from
 * BuildAutoexec are compared with their trailing blanks, which WriteConf drops in the file.
 */
#include "core/profiles/ConfWriter.h"
#include "core/profiles/MountEntry.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "support/FileUtil.h"
#include "support/ImageFixtures.h"
#include "support/TempStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A record holds folder, type, letter, ioctl flag, label and further images, split at semicolons.
// Only the exact text false switches -ioctl off: FALSE and a missing field both leave it on. Image
// types use IMGMOUNT and drop flag and label, a Floppy entry ignores further images, and an
// unknown type is mounted without -t.
TEST(MountEntry, StoredFormAndDOSBoxCommand) {
    const struct {
        const char* stored;
        const char* command;
    } cases[] = {
        {"/games/;Drive;C;false;;", "mount C \"/games/\"   "},
        {"/games;Drive;C;true;;", "mount C \"/games\"   -ioctl  "},
        {"/cd;CDROM;D;true;GAMECD;", "mount D \"/cd\"  -t cdrom   -ioctl  -label GAMECD"},
        {"/cd;CDROM;D;false;;", "mount D \"/cd\"  -t cdrom   "},
        {"/fd;Floppy;A;false;DISK1;", "mount A \"/fd\"  -t floppy   -label DISK1"},
        {"/iso/game.iso;Image;D;true;LABEL;", "IMGMOUNT D \"/iso/game.iso\"  -t iso "},
        {"/iso/disc1.cue;Image;D;false;;/iso/disc2.cue;/iso/disc 3.iso;",
         "IMGMOUNT D \"/iso/disc1.cue\" \"/iso/disc2.cue\" \"/iso/disc 3.iso\"  -t iso "},
        {"/fd/disk1.img;FloppyImage;A;false;;/fd/disk2.img;",
         "IMGMOUNT A \"/fd/disk1.img\" \"/fd/disk2.img\"  -t floppy "},
        {"/fd;Floppy;A;false;;/ignored;", "mount A \"/fd\"  -t floppy   "},
        {"/x;Other;E;FALSE;;", "mount E \"/x\"   -ioctl  "},
        {"/short;Drive", "mount  \"/short\"   -ioctl  "},
        {"", "mount  \"\"   -ioctl  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMountEntry::FromStored(c.stored).DOSBoxCommand(), QString::fromUtf8(c.command)) << c.stored;
    const TMountEntry entry = TMountEntry::FromStored("/a b;CDROM;D;true;LBL;");
    EXPECT_EQ(entry.Label, "LBL");
    EXPECT_EQ(entry.IoCtrl, "true");
    EXPECT_EQ(entry.ToStored(), "/a b;CDROM;D;true;LBL;");
    const TMountEntry discs = TMountEntry::FromStored("/iso/disc1.cue;Image;D;false;;/iso/disc2.cue;");
    // The folder field counts as the first image, so the field after the label holds just the
    // second disc.
    EXPECT_EQ(discs.Images(), (QStringList{"/iso/disc1.cue", "/iso/disc2.cue"}));
    EXPECT_EQ(discs.ToStored(), "/iso/disc1.cue;Image;D;false;;/iso/disc2.cue;") << "read as it was written";
}

TEST(MountEntry, CountsBeyondTheEntriesPresent) {
    // The section has three values, NrOfMounts, 0 and 1, so the count of 5 is cut to 3 and the
    // third entry comes out blank.
    TUseIni ini(QString{}, "[Extra]\r\nNrOfMounts=5\r\n0=/a;Drive;C;false;;\r\n1=/b;Drive;D;false;;\r\n");
    const std::vector<TMountEntry> entries = ReadMountEntries(ini);
    ASSERT_EQ(entries.size(), 3u) << "bounded by the section's size";
    EXPECT_EQ(entries[1].Folder, "/b");
    EXPECT_TRUE(entries[2].Folder.isEmpty());
    // With a single value in the section, the huge count yields one blank entry instead of an
    // attempt to build two billion.
    TUseIni huge(QString{}, "[Extra]\r\nNrOfMounts=2147483647\r\n");
    EXPECT_EQ(ReadMountEntries(huge).size(), 1u);
    TUseIni negative(QString{}, "[Extra]\r\nNrOfMounts=-3\r\n");
    EXPECT_TRUE(ReadMountEntries(negative).empty());
}

// A game folder tree with plain 8.3 names: /games/doom/bin/DOOM.EXE and friends.
class ConfWriter : public TTempStore {
protected:
    void SetUp() override {
        TTempStore::SetUp();
        QDir(m_store.ProgramDir).mkpath("Confs");
        QDir(m_store.ProgramDir).mkpath("games/doom/bin");
        games = m_store.ProgramDir + "games";
        WriteBytes(games + "/doom/bin/DOOM.EXE", "MZ");
        WriteBytes(games + "/doom/bin/START.BAT", "@echo off");
        WriteBytes(games + "/doom/bin/SETUP.EXE", "MZ");
    }

    // The settings live in memory under the name Doom.prof, and nothing is written until a test
    // saves them. The text passed in lands in [Extra] unless it opens another section.
    TUseIni Profile(const QByteArray& extra) const {
        return TUseIni(m_store.ConfsDir + "Doom.prof", "[Extra]\r\n" + extra);
    }

    QStringList Autoexec(const QByteArray& extra, bool forSetup = false) const {
        QStringList lines;
        BuildAutoexec(Profile(extra), lines, forSetup);
        return lines;
    }

    QByteArray Mount(const QString& folder, const char* letter = "C") const {
        return "NrOfMounts=1\r\n0=" + folder.toUtf8() + ";Drive;" + letter + ";false;;\r\n";
    }

    // Has no final slash; tests add one where the mount should have it, because the slash changes
    // the cd line.
    QString games;
};

TEST_F(ConfWriter, StartBlockForAGameTwoFoldersBelowTheMount) {
    const QStringList lines = Autoexec(Mount(games + "/") + "Exe=" + games.toUtf8() +
                                       "/doom/bin/DOOM.EXE\r\nGameParameters=-warp 1\r\nCloseOnExit=1\r\n");
    EXPECT_EQ(lines, (QStringList{"[autoexec]", "mount C \"" + games + "/\"   ", "C:", "cd\\", "cd DOOM\\BIN\\",
                                  "DOOM.EXE -warp 1", "exit"}));
}

// A game that brings its own DOS boots from its floppy image instead of starting a program, else from
// its hard-disk image on C or D; without such an image among the mounts the program starts as before.
TEST_F(ConfWriter, AGameBootsFromItsFloppyImage) {
    const QByteArray floppy = "NrOfMounts=2\r\n0=" + games.toUtf8() + "/;Drive;C;false;;\r\n1=" + games.toUtf8() +
                              "/disk1.img;FloppyImage;B;false;;" + games.toUtf8() + "/disk2.img;\r\n";
    // CloseOnExit is set, yet the boot lines expected below have no exit: boot takes the place of
    // the whole start block.
    const QByteArray program = "Exe=" + games.toUtf8() + "/doom/bin/DOOM.EXE\r\nCloseOnExit=1\r\nBoot=1\r\n";
    EXPECT_EQ(
        Autoexec(floppy + program),
        (QStringList{"[autoexec]", "mount C \"" + games + "/\"   ",
                     "IMGMOUNT B \"" + games + "/disk1.img\" \"" + games + "/disk2.img\"  -t floppy ", "boot -l B"}));
    EXPECT_EQ(Autoexec(Mount(games + "/") + program).mid(2),
              (QStringList{"C:", "cd\\", "cd DOOM\\BIN\\", "DOOM.EXE ", "exit"}))
        << "no floppy image: the program starts";

    // A hard disk of 150 cylinders of 4 heads and 17 sectors, as old MFM disks had.
    WriteBytes(games + "/hd.img", HardDiskImageBytes(4, 17, 150));
    const auto hardDisk = [this](const char* letter) {
        return "NrOfMounts=2\r\n0=" + games.toUtf8() + "/;Drive;E;false;;\r\n1=" + games.toUtf8() +
               "/hd.img;HardDiskImage;" + letter + ";false;;\r\n";
    };
    // Booting from C mounts the image as drive number 2 with -fs none, while the boot line still
    // names the letter. The -size values are bytes per sector, sectors, heads and cylinders, so
    // the image built above gives 512,17,4,150.
    EXPECT_EQ(Autoexec(hardDisk("C") + program).mid(2),
              (QStringList{"IMGMOUNT 2 \"" + games + "/hd.img\" -size 512,17,4,150  -fs none ", "boot -l C"}))
        << "booted: the BIOS's disk, whatever its file system";
    EXPECT_EQ(Autoexec(hardDisk("D") + "Exe=" + games.toUtf8() + "/doom/bin/DOOM.EXE\r\n").at(2),
              "IMGMOUNT D \"" + games + "/hd.img\" -size 512,17,4,150  -t hdd ")
        << "not booted: a drive of DOSBox's DOS";
    EXPECT_EQ(Autoexec(hardDisk("F") + program).mid(3),
              (QStringList{"E:", "cd\\", "cd DOOM\\BIN\\", "DOOM.EXE ", "exit"}))
        << "DOSBox boots no hard disk on F";
    // The image keeps its length, 4 * 17 * 150 * 512 = 5,222,400 bytes, but zeros give no geometry
    // to read, so -size is left out rather than worked out from the length.
    WriteBytes(games + "/hd.img", QByteArray(4 * 17 * 150 * 512, '\0'));
    EXPECT_EQ(Autoexec(hardDisk("C") + program).mid(2),
              (QStringList{"IMGMOUNT 2 \"" + games + "/hd.img\"  -fs none ", "boot -l C"}))
        << "no partition table: DOSBox's own guess";
}

TEST_F(ConfWriter, MountFolderWithoutFinalSeparatorGivesALeadingBackslash) {
    const QStringList lines = Autoexec(Mount(games) + "Exe=" + games.toUtf8() + "/doom/bin/DOOM.EXE\r\n");
    EXPECT_EQ(lines.mid(2), (QStringList{"C:", "cd\\", "cd \\DOOM\\BIN\\", "DOOM.EXE "}));
}

TEST_F(ConfWriter, BatchGameWithLoadfixAndTheSetupProgram) {
    const QByteArray base = Mount(games + "/") + "Exe=" + games.toUtf8() +
                            "/doom/bin/START.BAT\r\nSetup=" + games.toUtf8() +
                            "/doom/bin/SETUP.EXE\r\nSetupParameters=/s\r\nLoadhigh=1\r\n";
    // Loadhigh turns loadfix on and LoadFixVal only gives its size. mid(5) skips the header, the
    // mount line, C: and the two cd lines. A batch file is started with call so that lines after
    // it, such as exit, still run.
    EXPECT_EQ(Autoexec(base + "LoadFixVal=48\r\n").mid(5), (QStringList{"loadfix -48", "call START.BAT "}));
    EXPECT_EQ(Autoexec(base + "LoadFixVal=lots\r\n").mid(5), (QStringList{"loadfix -64", "call START.BAT "}))
        << "not a number: 64";
    // For the setup, Setup and SetupParameters replace the game and its parameters. This run ends
    // with exit in either case, and CloseOnExit adds a second one.
    const QStringList setup = Autoexec(base + "CloseOnExit=1\r\n", true);
    // A program, too, gets loadfix on a line of its own: DOSBox's loadfix would change its parameters.
    EXPECT_EQ(setup.mid(setup.size() - 4), (QStringList{"loadfix -64", "SETUP.EXE /s", "exit", "exit"}));
    const QStringList setupOpen = Autoexec(base, true);
    EXPECT_EQ(setupOpen.mid(setupOpen.size() - 3), (QStringList{"loadfix -64", "SETUP.EXE /s", "exit"}));
}

TEST_F(ConfWriter, PercentSignsFromTheUserAreDoubledForTheBatchFile) {
    // The DOS short name drops the blank and keeps six characters, 100%DO, before ~1. Doubling
    // comes after that and gives 100%%DO~1; done first, it would use up one of the six characters.
    QDir(games).mkpath("100% Doom");
    WriteBytes(games + "/100% Doom/DOOM.EXE", "MZ");
    const QStringList lines =
        Autoexec("NrOfMounts=1\r\n0=" + games.toUtf8() + "/;Drive;C;false;50%;\r\nExe=" + games.toUtf8() +
                 "/100% Doom/DOOM.EXE\r\nGameParameters=-vol 50%\r\n" + "autoexec=echo %PATH%\r\n");
    EXPECT_EQ(lines, (QStringList{"[autoexec]", "mount C \"" + games + "/\"   -label 50%%", "echo %PATH%", "C:", "cd\\",
                                  "cd 100%%DO~1\\", "DOOM.EXE -vol 50%%"}))
        << "the user's own autoexec lines are batch lines already";
}

TEST_F(ConfWriter, ARecordWhoseFieldsDoNotParseGivesNoMountLine) {
    // A folder with ";" in it, stored by an older release, splits into the wrong fields.
    const QStringList lines = Autoexec("NrOfMounts=3\r\n0=" + games.toUtf8() + "/Ann's; Mount/;Drive;C;false;;\r\n" +
                                       "1=/cd;CDROM;DD;false;;\r\n2=/floppy;Floppy;A;false;;\r\n");
    // The first record splits at the semicolon inside its folder name, so Mount/ lands in the type
    // field and Drive in the letter field. An entry whose letter field is longer than one letter,
    // like Drive or DD, gets no line, and the valid record after them is still mounted.
    EXPECT_EQ(lines, (QStringList{"[autoexec]", "mount A \"/floppy\"  -t floppy   "}));
}

TEST_F(ConfWriter, AConfigurationThatCannotBeWrittenIsNamedAsOutOfDate) {
    const QString conf = m_store.ConfsDir + "Doom.conf";
    QDir().mkpath(conf); // a folder where the configuration should be
    TUseIni profile = Profile("Exe=/g/DOOM.EXE\r\n");
    try {
        WriteConf(profile, false, m_store);
        ADD_FAILURE() << "the configuration was written";
    } catch (const EFileError& error) {
        // The message names both files because the save has two steps: the profile is already on
        // disk when writing the configuration fails, and it stays there.
        EXPECT_TRUE(error.message().startsWith("The profile \"" + m_store.ConfsDir +
                                               "Doom.prof\" was saved, but its "
                                               "DOSBox configuration \"" +
                                               conf + "\" could not be written and is out of date."))
            << error.message().toStdString();
    }
    EXPECT_TRUE(QFileInfo(m_store.ConfsDir + "Doom.prof").isFile());
}

TEST_F(ConfWriter, OverridesAndCustomLines) {
    // [13][10] stands for a line break inside a single ini value, so this setting holds two lines.
    // The blanks around the second are kept.
    const QByteArray base = Mount(games + "/") + "Exe=" + games.toUtf8() + "/doom/bin/DOOM.EXE\r\n" +
                            "autoexec=mount C /elsewhere[13][10]  set  BLASTER = A220 [13][10]\r\n";
    // OverrideMount drops the profile's mount lines, but the start block is still worked out from
    // them: C: and the cd lines rely on the user's own mount providing that drive.
    EXPECT_EQ(Autoexec(base + "OverrideMount=1\r\n"),
              (QStringList{"[autoexec]", "mount C /elsewhere", "  set  BLASTER = A220 ", "C:", "cd\\", "cd DOOM\\BIN\\",
                           "DOOM.EXE "}));
    EXPECT_EQ(
        Autoexec(base + "Overridegamestart=1\r\n"),
        (QStringList{"[autoexec]", "mount C \"" + games + "/\"   ", "mount C /elsewhere", "  set  BLASTER = A220 "}));
}

TEST_F(ConfWriter, OnlyMountsThatHoldTheProgramGetAStartBlock) {
    QDir(m_store.ProgramDir).mkpath("games2/doom");
    // D holds games2, which shares only the beginning of its name with the program's folder. E
    // holds games/doom, so /bin/ remains below it and the cd line is \BIN\. F has no folder.
    const QByteArray extra = "NrOfMounts=3\r\n0=" + games.toUtf8() + "2;Drive;D;false;;\r\n1=" + games.toUtf8() +
                             "/doom;Drive;E;false;;\r\n2=;Drive;F;false;;\r\nExe=" + games.toUtf8() +
                             "/doom/bin/DOOM.EXE\r\n";
    const QStringList lines = Autoexec(extra);
    EXPECT_EQ(lines, (QStringList{"[autoexec]", "mount D \"" + games + "2\"   ", "mount E \"" + games + "/doom\"   ",
                                  "E:", "cd\\", "cd \\BIN\\", "DOOM.EXE "}))
        << "\"/games\" is not a folder above \"/games2\"; an empty entry mounts nothing";
}

TEST_F(ConfWriter, WithoutAProgramThereIsNoStartBlockAndAMissingProgramHasNoName) {
    EXPECT_EQ(Autoexec(Mount(games)), (QStringList{"[autoexec]", "mount C \"" + games + "\"   "}));
    const QStringList missing = Autoexec(Mount(games + "/") + "Exe=" + games.toUtf8() + "/doom/bin/GONE.EXE\r\n");
    // The line is name, blank, parameters; with the name not found and no parameters, only the
    // blank is left.
    EXPECT_EQ(missing.last(), " ");
    const QStringList noFolder = Autoexec(Mount(games + "/") + "Exe=" + games.toUtf8() + "/nothere/GONE.EXE\r\n");
    EXPECT_EQ(noFolder.mid(2), (QStringList{"C:", "cd\\", " "})) << "no bare \"cd\" that only prints the folder";
}

TEST_F(ConfWriter, WriteConfCopiesMergesAndAppends) {
    // The dot in v1.2 makes sure that only the last suffix is cut when the configuration and the
    // capture folder are named after the profile.
    TUseIni profile(m_store.ConfsDir + "Doom v1.2.prof",
                    "[sdl]\r\nfullscreen=false\r\noutput=surface\r\n"
                    "[Extra]\r\nCloseOnExit=1\r\nCustomSettings=[sdl][13][10]fullscreen = true[13][10][newsec][13][10]"
                    "key=val[13][10]no equals line[13][10]=novalue[13][10]\r\n" +
                        Mount(games + "/") + "Exe=" + games.toUtf8() +
                        "/doom/bin/DOOM.EXE\r\n"
                        "[ExtraInfo]\r\nGenre=Action\r\n[Export]\r\nprofilename=Doom\r\n[autoexec]\r\nold=1\r\n");
    profile.PutString("dos", "xms", "true"); // pending: reaches the disk first
    WriteConf(profile, false, m_store);

    EXPECT_TRUE(TUseIni(m_store.ConfsDir + "Doom v1.2.prof").ValueExists("dos", "xms")) << "the profile was saved";
    const QString conf = m_store.ConfsDir + "Doom v1.2.conf";
    EXPECT_EQ(ConfFileFor(profile.FileName(), false), conf);
    const TUseIni written(conf);
    // Extra, ExtraInfo and the profile's own autoexec are left out, while Export is copied. dosbox
    // appears because WriteConf sets the capture folder, newsec comes from the custom settings,
    // and the generated autoexec is last.
    EXPECT_EQ(written.ReadSections(), (QStringList{"sdl", "Export", "dos", "dosbox", "newsec", "autoexec"}))
        << "the profile's own [autoexec] would run beside the generated one";
    EXPECT_EQ(written.ReadString("sdl", "fullscreen", ""), "true") << "custom settings win";
    EXPECT_EQ(written.ReadString("newsec", "key", ""), "val");
    EXPECT_EQ(written.ReadString("dosbox", "captures", ""), m_store.ProgramDir + "Capture/Doom v1.2");
    const QByteArray bytes = ReadBytes(conf);
    EXPECT_EQ(bytes.count("[autoexec]"), 1);
    EXPECT_FALSE(bytes.contains("old=1"));
    EXPECT_TRUE(bytes.endsWith("[autoexec]\r\nmount C \"" + games.toUtf8() +
                               "/\"\r\nC:\r\ncd\\\r\ncd DOOM\\BIN\\\r\n"
                               "DOOM.EXE\r\nexit\r\n\r\n"))
        << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("Extra"));
    EXPECT_FALSE(QFile::exists(m_store.ProgramDir + "CustSet.tmp"));
}

TEST_F(ConfWriter, SetupConfigurationAndAMissingProfile) {
    // No such file exists, so the profile is empty and the configuration holds only what WriteConf
    // adds itself: capture folder, mapping file and an [autoexec] without lines, not even exit, as
    // there is no program to start.
    TUseIni profile(m_store.ConfsDir + "Gone.prof");
    WriteConf(profile, true, m_store);
    EXPECT_EQ(ReadBytes(m_store.ConfsDir + "setup.conf"),
              "[dosbox]\r\ncaptures=" + m_store.ProgramDir.toUtf8() + "Capture/Gone\r\n\r\n[sdl]\r\nmapperfile=" +
                  m_store.ConfsDir.toUtf8() + "mapper.txt\r\n\r\n[autoexec]\r\n\r\n");
    EXPECT_FALSE(QFile::exists(m_store.ConfsDir + "Gone.conf"));
}

// DOSBox takes a folder or file relative to where it runs, or beside the configuration: every
// configuration names the capture folder and the key mapping file with absolute paths. The capture
// folder is the profile's own, named after its file, unless it names another; the mapping file the
// one all games share, unless the profile keeps keys of its own.
TEST_F(ConfWriter, TheConfigurationNamesAbsolutePaths) {
    // Relative paths have different bases: capture becomes a folder under ProgramDir,
    // keys/doom.map a file under ConfsDir.
    const QString own = m_store.ProgramDir + "Capture/Doom II";
    const QString shared = m_store.ConfsDir + "mapper.txt";
    const struct {
        const char* name;
        QByteArray profile;
        const char* section;
        const char* key;
        QString expected;
    } cases[] = {
        {"captures: no key", "[sdl]\r\nfullscreen=false\r\n", "dosbox", "captures", own},
        {"captures: empty", "[dosbox]\r\ncaptures=\r\n", "dosbox", "captures", own},
        {"captures: relative, inside the store", "[dosbox]\r\ncaptures=capture\r\n", "dosbox", "captures",
         m_store.ProgramDir + "capture"},
        {"captures: a folder of its own", "[dosbox]\r\ncaptures=/shots/doom\r\n", "dosbox", "captures", "/shots/doom"},
        {"captures: the store's shared folder, kept",
         "[dosbox]\r\ncaptures=" + m_store.CaptureFolder().toUtf8() + "\r\n", "dosbox", "captures",
         m_store.CaptureFolder()},
        {"mapping: no key", "[sdl]\r\nfullscreen=false\r\n", "sdl", "mapperfile", shared},
        {"mapping: the pages' constant", "[sdl]\r\nmapperfile=mapper.txt\r\n", "sdl", "mapperfile", shared},
        {"mapping: relative, beside the profile", "[sdl]\r\nmapperfile=keys/doom.map\r\n", "sdl", "mapperfile",
         m_store.ConfsDir + "keys/doom.map"},
        {"mapping: absolute, kept", "[sdl]\r\nmapperfile=/home/me/keys.map\r\n", "sdl", "mapperfile",
         "/home/me/keys.map"},
        {"mapping: keys of its own", "[sdl]\r\nmapperfile=mapper.txt\r\n[Extra]\r\nOwnKeyMapping=1\r\n", "sdl",
         "mapperfile", m_store.ConfsDir + "Doom II.mapper.txt"},
    };
    for (const auto& c : cases) {
        for (bool forSetup : {false, true}) {
            // Game and setup configurations follow the same rules here. The profile is built
            // afresh in each round, so no setting carries over from the round before.
            TUseIni profile(m_store.ConfsDir + "Doom II.prof", c.profile);
            WriteConf(profile, forSetup, m_store);
            EXPECT_EQ(TUseIni(ConfFileFor(profile.FileName(), forSetup)).ReadString(c.section, c.key, ""), c.expected)
                << c.name << (forSetup ? ", setup" : "");
        }
    }
}

TEST_F(ConfWriter, ApplyCustomSettingsToAFile) {
    WriteBytes(m_store.ProgramDir + "target.conf", "[cpu]\r\ncycles=3000\r\ncore=normal\r\n");
    const TUseIni profile(QString{}, "[Extra]\r\nCustomSettings=[CPU][13][10]Cycles=max[13][10]\r\n");
    ApplyCustomSettings(profile, m_store.ProgramDir + "target.conf");
    // Section and key are matched without regard to case: [CPU] finds [cpu], whose spelling stays,
    // while Cycles=max takes the place of cycles=3000. core is not named in the custom settings
    // and keeps its value.
    EXPECT_EQ(ReadBytes(m_store.ProgramDir + "target.conf"), QByteArray("[cpu]\r\nCycles=max\r\ncore=normal\r\n\r\n"));
    const TUseIni empty(QString{}, "[Extra]\r\nCustomSettings=\r\n");
    ApplyCustomSettings(empty, m_store.ProgramDir + "target.conf");
    EXPECT_FALSE(QFile::exists(m_store.ProgramDir + "CustSet.tmp"));
}

} // namespace

namespace {} // namespace
