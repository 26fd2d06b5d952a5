/*
 * Checks in tables how a DOS path splits into its parts, which mounts reach a program, and whether
 * the image or folder behind a drive holds a file. The image tests share a fixture that builds a
 * small CD image anew for each of them, then look into it whole, cut short or spread over raw
 * sectors. The last test joins these steps: a path is split, its letter picks a mount, and the
 * mount's source is searched.
 */
#include "core/disks/IsoImage.h"
#include "core/profiles/DOSProgram.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(DOSProgram, ADriveLetterAndABackslashMakeADOSPath) {
    const struct {
        const char* path;
        const char* drive; // empty: a path of this computer
        const char* folder;
        const char* name;
    } cases[] = {
        {"D:\\KEEN\\KEEN.COM", "D", "KEEN\\", "KEEN.COM"},
        {"d:\\keen.com", "D", "", "keen.com"},
        {"E:\\A\\B C\\GO.BAT", "E", "A\\B C\\", "GO.BAT"},
        {"/games/keen/KEEN.COM", "", "", ""},
        {"keen/KEEN.COM", "", "", ""},
        {"D:KEEN.COM", "", "", ""},
        {"D:\\", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const std::optional<TDOSProgram> dos = DOSProgramOf(c.path);
        // An empty drive in the table expects no value at all: "D:KEEN.COM" lacks the backslash
        // after the colon, and "D:\" lacks a name.
        ASSERT_EQ(dos.has_value(), *c.drive != 0) << c.path;
        if (!dos)
            continue;
        EXPECT_EQ(QString(dos->Drive), c.drive) << c.path;
        EXPECT_EQ(dos->Folder, QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(dos->Name, QString::fromUtf8(c.name)) << c.path;
    }
}

// A mount leads DOS to a program of this computer when it holds its folder, to a DOS path when it
// gives its drive; the profile's own autoexec lines may give the drive too.
TEST(DOSProgram, WhichMountsReachAProgram) {
    const std::vector<TMountEntry> mounts{{"/games/", "Drive", "C", "false", ""},
                                          {"/iso/keen.iso", "Image", "d", "false", ""}};
    // The mounting lines vary in form: blanks before the command, a quoted path with a blank in
    // it, a leading "@". "mount -u g" takes a drive away, so G must not be among the letters.
    const QStringList own{"echo hello", "  imgmount E \"/iso/disc 2.iso\" -t iso", "@mount f /floppy -t floppy",
                          "mount -u g"};
    EXPECT_EQ(LettersMountedBy(own), "EF");
    const struct {
        const char* program;
        bool reached;
    } cases[] = {
        {"/games/doom/DOOM.EXE", true}, {"/elsewhere/DOOM.EXE", false},
        {"D:\\KEEN\\KEEN.COM", true},   {"E:\\SETUP.EXE", true},
        {"F:\\INSTALL.BAT", true},      {"G:\\GAME.EXE", false},
        {"Z:\\COMMAND.COM", false},     {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MountReaches(mounts, own, c.program), c.reached) << c.program;
}

// A CD image made here: its ISO 9660 names are what DOSBox shows on the drive.
class IsoImage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath("source/KEEN/DATA");
        WriteBytes(m_dir.filePath("source/KEEN/KEEN.COM"), "MZ");
        WriteBytes(m_dir.filePath("source/KEEN/DATA/LEVEL1.DAT"), "level");
        WriteBytes(m_dir.filePath("source/README"), "no extension");
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without
        // its image. The image lies beside "source", not in it, so it cannot take itself in.
        ASSERT_EQ(QProcess::execute("genisoimage", {"-quiet", "-o", Image(), m_dir.filePath("source")}), 0)
            << "genisoimage is installed by scripts/test";
    }
    QString Image() const { return m_dir.filePath("keen.iso"); }

    QTemporaryDir m_dir;
};

TEST_F(IsoImage, ItsListingTellsWhichFilesItHolds) {
    // A folder ("KEEN") and a path that goes on below a file must give a firm false; an empty
    // optional, which means unreadable, would fail the comparison.
    const struct {
        const char* path;
        bool held;
    } cases[] = {
        {"KEEN\\KEEN.COM", true}, {"keen\\keen.com", true},     {"KEEN\\DATA\\LEVEL1.DAT", true},
        {"README", true},         {"KEEN\\GONE.EXE", false},    {"OTHER\\KEEN.COM", false},
        {"KEEN", false},          {"KEEN\\KEEN.COM\\X", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsoImageHolds(Image(), c.path), std::optional<bool>(c.held)) << c.path;
}

TEST_F(IsoImage, WhatIsNoISOImageCannotBeRead) {
    WriteBytes(m_dir.filePath("disc.cue"), "FILE \"disc.bin\" BINARY\r\n  TRACK 01 MODE1/2352\r\n");
    const QByteArray iso = ReadBytes(Image());
    // The volume descriptor in sector 16 takes bytes 32768 to 34815, so it survives a cut at
    // 40000, which falls inside sector 19.
    WriteBytes(m_dir.filePath("cut.iso"), iso.left(40000)); // the volume is there, its root is not
    // Opening a pipe for reading waits for a writer, and none comes here: a reader that opened it
    // like a plain file would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath("pipe.iso")).constData(), 0600), 0);
    for (const char* file : {"disc.cue", "cut.iso", "pipe.iso", "missing.iso"})
        EXPECT_EQ(IsoImageHolds(m_dir.filePath(file), "KEEN\\KEEN.COM"), std::nullopt) << file;
}

// A raw image (2352-byte sectors, as a BIN of a CUE sheet) holds the same listing.
TEST_F(IsoImage, RawSectorsAreReadToo) {
    const QByteArray cooked = ReadBytes(Image());
    QByteArray raw;
    // Each sector becomes 16 + 2048 + 288 = 2352 bytes, which moves the data of sector 16 from
    // byte 32768 to 16 * 2352 + 16 = 37648. The added bytes are zeros, without a sync pattern, so
    // the image must be recognised without one.
    for (qsizetype at = 0; at < cooked.size(); at += 2048)
        raw += QByteArray(16, '\0') + cooked.mid(at, 2048) + QByteArray(288, '\0');
    WriteBytes(m_dir.filePath("keen.bin"), raw);
    EXPECT_EQ(IsoImageHolds(m_dir.filePath("keen.bin"), "KEEN\\KEEN.COM"), std::optional<bool>(true));
    EXPECT_EQ(IsoImageHolds(m_dir.filePath("keen.bin"), "KEEN\\NONE.COM"), std::optional<bool>(false));
}

// On the drive a mount gives: an image is looked into (a floppy's root folder), a folder is walked by
// the names DOSBox shows, an image that cannot be read says nothing either way.
TEST_F(IsoImage, CheckOnDriveLooksWhereTheDriveComesFrom) {
    QDir(m_dir.path()).mkpath("dos/Long Game Folder");
    WriteBytes(m_dir.filePath("dos/Long Game Folder/GAME.EXE"), "MZ");
    WriteBytes(m_dir.filePath("disc.cue"), "FILE \"disc.bin\" BINARY\r\n");
    const QString floppy = m_dir.filePath("disk1.img");
    ASSERT_EQ(QProcess::execute("mformat", {"-C", "-f", "720", "-i", floppy, "::"}), 0);
    ASSERT_EQ(QProcess::execute("mcopy", {"-i", floppy, m_dir.filePath("dos/Long Game Folder/GAME.EXE"), "::GAME.EXE"}),
              0);
    // This has the size of a 720 KB floppy but no file system, so B must come out as Unknown, not
    // Missing.
    WriteBytes(m_dir.filePath("blank.img"), QByteArray(720 * 1024, '\0'));
    const std::vector<TMountEntry> mounts{{Image(), "Image", "D", "false", ""},
                                          {m_dir.filePath("dos") + "/", "Drive", "E", "false", ""},
                                          {m_dir.filePath("disc.cue"), "Image", "F", "false", ""},
                                          {floppy, "FloppyImage", "A", "false", ""},
                                          {m_dir.filePath("blank.img"), "FloppyImage", "B", "false", ""}};
    // LONGGA~1 is "Long Game Folder" without its blanks, cut to six letters and numbered. F is a
    // cue sheet whose disc.bin does not exist, and G has no mount, so both are Unknown.
    const struct {
        const char* program;
        TOnDrive state;
    } cases[] = {
        {"D:\\KEEN\\KEEN.COM", TOnDrive::There},
        {"D:\\KEEN\\NOPE.COM", TOnDrive::Missing},
        {"E:\\LONGGA~1\\GAME.EXE", TOnDrive::There},
        {"e:\\longga~1\\game.exe", TOnDrive::There},
        {"E:\\LONGGA~1\\NOPE.EXE", TOnDrive::Missing},
        {"F:\\SETUP.EXE", TOnDrive::Unknown},
        {"G:\\GAME.EXE", TOnDrive::Unknown},
        {"A:\\GAME.EXE", TOnDrive::There},
        {"a:\\game.exe", TOnDrive::There},
        {"A:\\NOPE.EXE", TOnDrive::Missing},
        {"A:\\SUB\\GAME.EXE", TOnDrive::Unknown},
        {"B:\\GAME.EXE", TOnDrive::Unknown},
    };
    // The optional is dereferenced unchecked, so each program in the table must be a full DOS
    // path: letter, colon, backslash and name.
    for (const auto& c : cases)
        EXPECT_EQ(CheckOnDrive(mounts, *DOSProgramOf(c.program)).State, c.state) << c.program;
    EXPECT_EQ(CheckOnDrive(mounts, *DOSProgramOf("D:\\KEEN\\NOPE.COM")).Source, Image());
}

} // namespace
