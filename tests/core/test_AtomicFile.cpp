/*
 * Saves and reads whole files on a real file system and checks what is on disk afterwards. A save
 * has to put the new bytes in the target, through symbolic links too, or raise EFileError with the
 * old file still in place. The failures are real ones: a full or read-only tmpfs, a file size
 * limit, a pipe, a device and an oversized file. Some tests save through TUseIni, others call
 * WriteFileAtomically directly.
 */
#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "support/FileUtil.h"
#include "support/TinyMount.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
// show. Sorting by name gives the fixed order the expected lists rely on.
QStringList entriesBeside(const QString& file) {
    return QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A document much larger than the room left for it.
void growDocument(TUseIni& ini, int keys) {
    // Each value has 200 characters, so 1000 keys come to over 200,000 bytes against a 64k disk,
    // and 200 keys to over 40,000 against a limit of 4096. PutString only changes memory;
    // UpdateFile does the writing.
    for (int i = 0; i < keys; ++i)
        ini.PutString("Big", QStringLiteral("key%1").arg(i), QString(200, 'x'));
}

TEST(AtomicFile, ReplacesTheFileAndKeepsItsMode) {
    QTemporaryDir dir;
    const QString file = dir.filePath("a.ini");
    WriteBytes(file, "old");
    ::chmod(QFile::encodeName(file).constData(), 0640);
    WriteFileAtomically(file, "new");
    EXPECT_EQ(ReadBytes(file), QByteArray("new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    // The mask drops the file type bits. 0640 is neither 0600 nor 0644, the usual modes of a new
    // file, so a save that lost the old mode would be noticed.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entriesBeside(file), QStringList{"a.ini"});
}

TEST(AtomicFile, WritesThroughASymbolicLink) {
    QTemporaryDir dir;
    WriteBytes(dir.filePath("real.ini"), "old");
    ASSERT_TRUE(QFile::link(dir.filePath("real.ini"), dir.filePath("link.ini")));
    WriteFileAtomically(dir.filePath("link.ini"), "new");
    // Renaming a new file onto the link itself would leave a plain link.ini and the old bytes in
    // real.ini.
    EXPECT_TRUE(QFileInfo(dir.filePath("link.ini")).isSymLink());
    EXPECT_EQ(ReadBytes(dir.filePath("real.ini")), QByteArray("new"));
}

TEST(AtomicFile, FullDiskKeepsTheOldFileWhole) {
    TTinyMount disk("64k");
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs was refused here";
    const QString file = disk.Path("Profiles.dat");
    WriteBytes(file, "[Doom]\r\nprof=a\r\n\r\n");
    disk.Fill();
    TUseIni ini(file);
    growDocument(ini, 1000);
    EXPECT_THROW(ini.UpdateFile(), EFileError);
    EXPECT_EQ(ReadBytes(file), QByteArray("[Doom]\r\nprof=a\r\n\r\n"));
    EXPECT_EQ(entriesBeside(file), (QStringList{"Profiles.dat", "filler"})) << "no temporary file is left";
    EXPECT_EQ(ini.ReadString("Doom", "prof", ""), "a") << "memory is unchanged";
}

TEST(AtomicFile, ReadOnlyFolderRaisesTheFileError) {
    TTinyMount disk("64k");
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs was refused here";
    const QString file = disk.Path("vortan.ini");
    WriteBytes(file, "[ProgramSets]\r\nLocation=/usr/bin/\r\n\r\n");
    ASSERT_TRUE(disk.MakeReadOnly());
    TUseIni ini(file);
    EXPECT_EQ(ini.ReadString("ProgramSets", "Location", ""), "/usr/bin/");
    try {
        ini.WriteString("ProgramSets", "Debug", "1");
        ADD_FAILURE() << "saving on a read-only file system succeeded";
    } catch (const EFileError& error) {
        EXPECT_TRUE(error.message().contains("vortan.ini")) << error.message().toStdString();
    }
    EXPECT_EQ(ReadBytes(file), QByteArray("[ProgramSets]\r\nLocation=/usr/bin/\r\n\r\n"));
}

TEST(AtomicFile, FileSizeLimitFailsTheSaveInsteadOfKillingTheProgram) {
    QTemporaryDir dir;
    const QString file = dir.filePath("big.ini");
    WriteBytes(file, "[a]\r\nk=v\r\n\r\n");
    TUseIni ini(file);
    growDocument(ini, 200);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tight = old;
    // Only the soft limit is lowered, so the process may raise it again without privileges. By
    // default a write past the limit raises SIGXFSZ, which ends the process and would take the
    // whole test run with it.
    tight.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    // The outcome is kept in a flag and checked once the limit is restored, because the limit
    // holds for the whole process, including test output written to a file.
    bool failed = false;
    try {
        ini.UpdateFile();
    } catch (const EFileError&) {
        failed = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadBytes(file), QByteArray("[a]\r\nk=v\r\n\r\n"));
    EXPECT_EQ(entriesBeside(file), QStringList{"big.ini"});
}

TEST(AtomicFile, ReadWholeFile) {
    QTemporaryDir dir;
    QByteArray data;
    // A missing file is an ordinary answer, false, while a path that exists but is no readable
    // file, like the folder below, raises EFileError.
    EXPECT_FALSE(ReadWholeFile(dir.filePath("missing"), data));
    QByteArray big(300000, 'z');
    WriteBytes(dir.filePath("big"), big);
    ASSERT_TRUE(ReadWholeFile(dir.filePath("big"), data));
    EXPECT_EQ(data, big);
    EXPECT_THROW(ReadWholeFile(dir.path(), data), EFileError);
}

} // namespace

namespace {

// Files that are not plain files, met in a store by accident or on purpose.
class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const char* name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(HostileFiles, ASaveThroughAChainOfLinksReplacesTheFileAtItsEnd) {
    WriteFileAtomically(Path("real.ini"), "old");
    ASSERT_TRUE(QFile::link(Path("real.ini"), Path("middle.ini")));
    // first.ini leads to middle.ini and that to real.ini. Following just one link would replace
    // middle.ini with a plain file.
    ASSERT_TRUE(QFile::link(Path("middle.ini"), Path("first.ini")));
    WriteFileAtomically(Path("first.ini"), "new");
    QByteArray read;
    ASSERT_TRUE(ReadWholeFile(Path("real.ini"), read));
    EXPECT_EQ(read, "new");
    EXPECT_TRUE(QFileInfo(Path("middle.ini")).isSymLink());
    EXPECT_TRUE(QFileInfo(Path("first.ini")).isSymLink());
}

TEST_F(HostileFiles, APipeIsNeitherReplacedNorWaitedFor) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.dat")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Path("pipe.dat"), Path("link.dat")));
    // The error names the path the caller gave, so for link.dat it does not mention pipe.dat.
    for (const char* name : {"pipe.dat", "link.dat"}) {
        try {
            WriteFileAtomically(Path(name), "data");
            ADD_FAILURE() << name << " was written";
        } catch (const EFileError& error) {
            EXPECT_EQ(error.message(), "Cannot write file \"" + Path(name) + "\". It is not a regular file");
        }
        QByteArray read;
        EXPECT_THROW(ReadWholeFile(Path(name), read), EFileError) << name; // at once, without a writer
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Path("pipe.dat")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is still a pipe";
}

TEST_F(HostileFiles, DevicesAndHugeFilesAreNotRead) {
    QByteArray read;
    // /dev/zero has no end, so reading until the end would not return.
    EXPECT_THROW(ReadWholeFile("/dev/zero", read), EFileError);
    QFile huge(Path("huge.prof"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // This is 314,572,800 bytes, above the limit of 256 MB, which is 268,435,456 when counted in
    // the same units.
    ASSERT_TRUE(huge.resize(qint64(300) * 1024 * 1024)); // sparse: no disk is used
    huge.close();
    try {
        ReadWholeFile(Path("huge.prof"), read);
        ADD_FAILURE() << "a 300 MB profile was read";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.message(), "Cannot open file \"" + Path("huge.prof") +
                                       "\". At 300 MB it is larger than any file of the store can be (256 MB)");
    }
}

} // namespace
