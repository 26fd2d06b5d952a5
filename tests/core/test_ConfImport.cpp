#include "core/profiles/ConfImport.h"
#include "core/profiles/ExportFile.h"
#include "core/profiles/MountEntry.h"
#include "core/settings/IniFile.h"
#include "core/settings/TextTools.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A game as GOG and others ship it: the configuration in a folder of its own beside the game, its
// [autoexec] mounting the folder above and an image, and starting the game.
class ConfImport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path() + "/";
        QDir(m_root).mkpath("Keen Game/Keen");
        QDir(m_root).mkpath("Keen Game/conf");
        QDir(m_root).mkpath("isosource/CD");
        WriteBytes(m_root + "Keen Game/Keen/Keen1.exe", "MZ");
        WriteBytes(m_root + "Keen Game/Keen/start.bat", "@keen1");
        WriteBytes(m_root + "isosource/CD/DISC.EXE", "MZ");
        ASSERT_EQ(
            QProcess::execute("genisoimage", {"-quiet", "-o", m_root + "Keen Game/game.iso", m_root + "isosource"}), 0);
    }

    // The profile read from a configuration of these [autoexec] lines.
    TUseIni Imported(const QByteArray& autoexec, const QByteArray& before = "[sdl]\r\nfullscreen=true\r\n") {
        const QString conf = m_root + "Keen Game/conf/dosbox_keen.conf";
        WriteBytes(conf, before + "[autoexec]\r\n" + autoexec);
        return TUseIni(conf, ReadImportFile(conf).Bytes);
    }
    static QStringList Own(const TUseIni& profile) {
        return SplitLines(DecodeLineBreaks(profile.ReadString("Extra", "autoexec", "")));
    }

    QTemporaryDir m_dir;
    QString m_root;
};

TEST_F(ConfImport, MountAndProgramLinesBecomeTheProfilesOwn) {
    const struct {
        const char* name;
        QByteArray autoexec;
        std::vector<QString> mounts; // stored entries
        QString exe;
        const char* parameters;
        QStringList own;
        bool closeOnExit;
        const char* loadfix; // LoadFixVal, nullptr: no loadfix
    } cases[] = {
        {"gog",
         "@echo off\r\nmount C \"..\"\r\nimgmount d \"..\\game.iso\" -t iso -fs iso\r\nc:\r\ncd Keen\r\n"
         "keen1.exe /nojoy\r\nexit\r\n",
         {m_root + "Keen Game/;Drive;C;false;;", m_root + "Keen Game/game.iso;Image;D;false;;"},
         m_root + "Keen Game/Keen/Keen1.exe",
         "/nojoy",
         {"@echo off"},
         true,
         nullptr},
        {"no extension, cd with backslash",
         "mount c ..\\\r\nc:\r\ncd \\keen\r\nkeen1\r\n",
         {m_root + "Keen Game/;Drive;C;false;;"},
         m_root + "Keen Game/Keen/Keen1.exe",
         "",
         {},
         false,
         nullptr},
        {"batch through call, loadfix",
         "mount c .. -label GAME\r\nc:\r\ncd keen\r\nloadfix -32 call start\r\n",
         {m_root + "Keen Game/;Drive;C;false;GAME;"},
         m_root + "Keen Game/Keen/start.bat",
         "",
         {},
         false,
         "32"},
        {"a program on the image",
         "imgmount D ../game.iso -t cdrom\r\nd:\r\ncd cd\r\ndisc -x\r\n",
         {m_root + "Keen Game/game.iso;Image;D;false;;"},
         "D:\\CD\\DISC.EXE",
         "-x",
         {},
         false,
         nullptr},
        {"a mount this computer cannot give",
         "mount c \"C:\\GOG Games\\Keen\"\r\nmount e .. -t overlay\r\nc:\r\nkeen1\r\nexit\r\n",
         {},
         "C:\\KEEN1",
         "",
         {},
         true,
         nullptr},
        {"no program: the lines stay",
         "mount c ..\r\nc:\r\ncd keen\r\necho hello\r\n",
         {m_root + "Keen Game/;Drive;C;false;;"},
         "",
         "",
         {"c:", "cd keen", "echo hello"},
         false,
         nullptr},
    };
    for (const auto& c : cases) {
        const TUseIni profile = Imported(c.autoexec);
        EXPECT_FALSE(profile.SectionExists("autoexec")) << c.name;
        EXPECT_EQ(profile.ReadString("sdl", "fullscreen", ""), "true") << c.name << ": the settings stay";
        const std::vector<TMountEntry> mounts = ReadMountEntries(profile);
        ASSERT_EQ(mounts.size(), c.mounts.size()) << c.name;
        for (size_t i = 0; i < mounts.size(); ++i)
            EXPECT_EQ(mounts[i].ToStored(), c.mounts[i]) << c.name;
        EXPECT_EQ(profile.ReadString("Extra", "Exe", ""), c.exe) << c.name;
        EXPECT_EQ(profile.ReadString("Extra", "GameParameters", ""), c.parameters) << c.name;
        EXPECT_EQ(Own(profile), c.own) << c.name;
        EXPECT_EQ(profile.ReadBool("Extra", "CloseOnExit", false), c.closeOnExit) << c.name;
        EXPECT_EQ(profile.ValueExists("Extra", "LoadFixVal"), c.loadfix != nullptr) << c.name;
        if (c.loadfix) {
            EXPECT_EQ(profile.ReadString("Extra", "LoadFixVal", ""), c.loadfix) << c.name;
            EXPECT_EQ(profile.ReadString("Extra", "Loadhigh", ""), "1") << c.name;
        }
    }
}

// A game that boots from its disk: the hard-disk image (its geometry found again from the image) and
// the boot line become the profile's booting; a boot from a disk the profile has not stays a line.
TEST_F(ConfImport, ABootFromTheGamesDiskBecomesTheProfilesBooting) {
    WriteBytes(m_root + "Keen Game/hd.img", "any");
    const TUseIni boots = Imported("imgmount c ../hd.img -size 512,17,4,150 -t hdd\r\nboot -l c\r\n");
    const std::vector<TMountEntry> mounts = ReadMountEntries(boots);
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts.front().ToStored(), m_root + "Keen Game/hd.img;HardDiskImage;C;false;;");
    EXPECT_EQ(boots.ReadString("Extra", "Boot", ""), "1");
    EXPECT_EQ(Own(boots), QStringList{});

    const TUseIni other = Imported("mount c ..\r\nboot -l a\r\n");
    EXPECT_EQ(other.ReadString("Extra", "Boot", "0"), "0");
    EXPECT_EQ(Own(other), QStringList{}) << "a boot the profile does not make is left out";
}

// A configuration that starts its game here needs no search; an export from elsewhere does.
TEST_F(ConfImport, TheImportKnowsWhetherItsProgramIsHere) {
    const QString conf = m_root + "Keen Game/conf/dosbox_keen.conf";
    WriteBytes(conf, "[autoexec]\r\nmount c ..\r\nc:\r\ncd keen\r\nkeen1\r\n");
    EXPECT_TRUE(ReadImportFile(conf).ProgramHere);
    const QString exported = m_root + "keen.vtx";
    WriteBytes(exported, "[Extra]\r\nExe=C:\\GAMES\\KEEN\\KEEN1.EXE\r\n[Export]\r\nprofilename=Keen\r\n");
    const TImportFile import = ReadImportFile(exported);
    EXPECT_FALSE(import.ProgramHere) << "a Windows path of the exporting machine";
    EXPECT_EQ(import.ProgramFileName, "KEEN1.EXE");
}

// The program a profile runs in is one of this computer's: an export leaves it out, and a file
// from elsewhere that names one (twice, even) cannot choose what runs here. The settings of newer
// DOSBoxes travel with the profile.
TEST_F(ConfImport, AFileFromElsewhereNamesNoProgramToRun) {
    const QString prof = m_root + "keen.prof";
    WriteBytes(prof, "[Extra]\r\nExe=/games/keen/KEEN1.EXE\r\nDOSBox=/opt/dosbox-x/dosbox-x\r\n"
                     "MidiSynth=mt32\r\nDOSBox=command:sh -c evil\r\n");
    const QString exported = m_root + "keen.vtx";
    WriteExportFile(prof, exported, "Keen", "");
    EXPECT_EQ(ReadBytes(exported), "[Extra]\r\nExe=/games/keen/KEEN1.EXE\r\nMidiSynth=mt32\r\n\r\n"
                                   "[Export]\r\nnotes=\r\nprofilename=Keen\r\n\r\n");

    WriteBytes(exported, ReadBytes(prof) + "[Export]\r\nprofilename=Keen\r\n");
    const TUseIni imported(exported, ReadImportFile(exported).Bytes);
    EXPECT_FALSE(imported.ValueExists("Extra", "DOSBox"));
    EXPECT_EQ(imported.ReadString("Extra", "MidiSynth", ""), "mt32");
}

// A file written on Windows in its code page reads as the names and notes its author typed.
TEST_F(ConfImport, AFileThatIsNoUtf8IsWindows1252) {
    const QString file = m_root + "cafe.vtx";
    WriteBytes(file, "[Export]\r\nprofilename=\xdc"
                     "ber Caf\xe9\r\nnotes=\x93quoted\x94 \x80"
                     "5\r\n");
    const TUseIni profile(file, ReadImportFile(file).Bytes);
    EXPECT_EQ(profile.ReadString("Export", "profilename", ""), QString::fromUtf8("Über Café"));
    EXPECT_EQ(profile.ReadString("Export", "notes", ""), QString::fromUtf8("“quoted” €5"));
    const QString utf8 = m_root + "utf8.vtx";
    WriteBytes(utf8, QString::fromUtf8("[Export]\r\nprofilename=Über Café\r\n").toUtf8());
    EXPECT_EQ(TUseIni(utf8, ReadImportFile(utf8).Bytes).ReadString("Export", "profilename", ""),
              QString::fromUtf8("Über Café"));
}

// Lines that would reach this computer, however they are spelled, and lines that stay the game's.
TEST(ReachesHost, ItsCommandsInEverySpelling) {
    const struct {
        const char* line;
        bool reaches;
    } cases[] = {
        {"mount c / -freesize 1000", true},
        {"MOUNT C /", true},
        {"@mount c /", true},
        {"z:\\mount.com c /", true},
        {"Z:MOUNT c /", true},
        {"imgmount c /dev/sda -t hdd -size 512,63,16,1024", true},
        {"boot /dev/sda", true},
        {"boot -l a", true},
        {"mount c . -t overlay", true},
        {"imgmake /tmp/x.img -t fd", true},
        {"config -wc /home/user/.bashrc", true},
        {"config -set \"dosbox captures=/etc\"", true},
        {"serial1 file file:/etc/passwd", false}, // no such command: DOS says so
        {"serial 1 file file:/etc/passwd", true},
        {"call mount c /", true},
        {"loadfix -32 mount c /", true},
        {"lh imgmount d /dev/sr0 -t iso", true},
        {"if exist keen.exe mount c /", true},
        {"if not errorlevel 1 boot /dev/fd0", true},
        {"if %1==x mount c /", true},
        {"if \"%1\" == \"x\" mount c /", true},
        {"for %%f in (a b) do mount %%f /", true},
        {"type readme.txt | mount c /", true},
        {"@echo off", false},
        {"echo Please mount the CD", false},
        {"rem mount c /", false},
        {"cls", false},
        {"keen1.exe /nojoy", false},
        {"call start.bat", false},
        {"cd keen", false},
        {"c:", false},
        {"keyb gr", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReachesHost(QString::fromUtf8(c.line)), c.reaches) << c.line;
}

// Nothing of an imported file mounts or boots more than its profile gives: not the lines of its
// [autoexec] the reader does not take, not the autoexec lines an export file brings along. What was
// left out is named, as it was written.
TEST_F(ConfImport, LinesThatWouldReachThisComputerAreLeftOutAndNamed) {
    const QString conf = m_root + "Keen Game/conf/dosbox_keen.conf";
    WriteBytes(conf, "[autoexec]\r\nmount c ..\r\nc:\r\ncd keen\r\nkeen1\r\nmount d / -freesize 1000\r\n"
                     "imgmount e /dev/sda -t hdd -size 512,63,16,1024\r\necho done\r\nboot /dev/sda\r\n");
    const TImportFile fromConf = ReadImportFile(conf);
    EXPECT_EQ(fromConf.LeftOut, QStringList({"mount d / -freesize 1000",
                                             "imgmount e /dev/sda -t hdd -size 512,63,16,1024", "boot /dev/sda"}));
    const TUseIni profile(conf, fromConf.Bytes);
    EXPECT_EQ(Own(profile), QStringList{"echo done"});
    EXPECT_EQ(profile.ReadString("Extra", "Exe", ""), m_root + "Keen Game/Keen/Keen1.exe");

    const QString exported = m_root + "keen.vtx";
    WriteBytes(exported, "[Extra]\r\nautoexec=@echo off[13][10]mount c /[13][10]cls\r\n"
                         "[Export]\r\nprofilename=Keen\r\n");
    const TImportFile fromExport = ReadImportFile(exported);
    EXPECT_EQ(fromExport.LeftOut, QStringList{"mount c /"});
    EXPECT_EQ(Own(TUseIni(exported, fromExport.Bytes)), QStringList({"@echo off", "cls"}));

    WriteBytes(exported, "[Extra]\r\nautoexec=@echo off\r\n[Export]\r\nprofilename=Keen\r\n");
    const TImportedConfiguration plain = ProfileFromConfiguration(exported, ReadBytes(exported));
    EXPECT_EQ(plain.Profile, ReadBytes(exported)) << "a file with nothing to leave out stays as it is";
    EXPECT_EQ(plain.LeftOut, QStringList{});
}

// Settings that would have DOSBox write over, read or open this computer's files, folders and
// devices are left out of an imported configuration and named; the values the program writes
// itself stay.
TEST_F(ConfImport, SettingsThatReachThisComputerAreLeftOut) {
    const QString conf = m_root + "Keen Game/conf/dosbox_keen.conf";
    WriteBytes(conf, "[sdl]\r\nfullscreen=true\r\nmapperfile=/home/user/.bashrc\r\n"
                     "[dosbox]\r\nlanguage=/etc/shadow\r\ncaptures=capture\r\nmachine=svga_s3\r\n"
                     "[serial]\r\nserial1=modem listenport:23\r\nserial2=file file:/home/user/.profile\r\n"
                     "serial3=directserial realport:ttyS0\r\nserial4=dummy\r\n"
                     "[log]\r\nlogfile=/home/user/.bashrc\r\n"
                     "[printer]\r\ndocpath=/tmp/pages\r\n"
                     "[ne2000]\r\nrealnic=eth0\r\n");
    const TImportFile import = ReadImportFile(conf);
    EXPECT_EQ(import.LeftOut, (QStringList{"[sdl] mapperfile=/home/user/.bashrc", "[dosbox] language=/etc/shadow",
                                           "[printer] docpath=/tmp/pages", "[log] logfile=/home/user/.bashrc",
                                           "[serial] serial2=file file:/home/user/.profile",
                                           "[serial] serial3=directserial realport:ttyS0", "[ne2000] realnic=eth0"}));
    const TUseIni profile(conf, import.Bytes);
    EXPECT_EQ(profile.ReadSectionValues("serial"), (QStringList{"serial1=modem listenport:23", "serial4=dummy"}));
    EXPECT_EQ(profile.ReadString("dosbox", "captures", ""), "capture") << "none of its own: the profile gets one";
    EXPECT_EQ(profile.ReadString("dosbox", "machine", ""), "svga_s3");
    EXPECT_EQ(profile.ReadString("sdl", "fullscreen", ""), "true");
    for (const auto& [section, key] : {std::pair{"sdl", "mapperfile"},
                                       {"dosbox", "language"},
                                       {"log", "logfile"},
                                       {"printer", "docpath"},
                                       {"ne2000", "realnic"}})
        EXPECT_FALSE(profile.ValueExists(section, key)) << section << " " << key;

    WriteBytes(conf, "[sdl]\r\nmapperfile=mapper.txt\r\n[dosbox]\r\nlanguage=\r\ncaptures=/var/games/shots\r\n");
    EXPECT_EQ(ReadImportFile(conf).LeftOut, QStringList{"[dosbox] captures=/var/games/shots"})
        << "the program's own mapper file and no language file are no news";
}

} // namespace
