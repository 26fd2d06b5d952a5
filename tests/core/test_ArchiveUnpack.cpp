// Games that come as archives, unpacked into a folder of their own; hostile archives are refused
// and leave nothing behind, inside the games folder or outside it.
#include "core/library/ArchiveUnpack.h"
#include "core/settings/Errors.h"
#include "support/ArchiveWriter.h"
#include "support/FileUtil.h"
#include "support/TinyMount.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every file and folder below `folder`, relative, sorted.
QStringList Tree(const QString& folder) {
    QStringList found;
    // Hidden and system entries count too, so a leftover dot file or broken link cannot go
    // unnoticed.
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        found << QDir(folder).relativeFilePath(entries.next());
    // QDirIterator promises no order, so the comparisons with fixed lists need this.
    found.sort();
    return found;
}

// Gives each test a fresh temporary folder with the target folder and the archives side by side,
// so a test can look for strays in either. It all goes when m_root is destroyed.
class ArchiveUnpack : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(m_root.path()).mkpath("Games");
        QDir(m_root.path()).mkpath("archives");
    }
    QString Games() const { return m_root.path() + "/Games"; }
    QString Archive(const QString& name) const { return m_root.path() + "/archives/" + name; }

    QTemporaryDir m_root;
};

TEST_F(ArchiveUnpack, AGameUnpacksIntoAFolderOfItsOwnBesideWhatIsThere) {
    // The entries mix a plain folder, a slash path, a backslash path and a leading "./"; all must
    // end up as ordinary paths below one folder.
    WriteArchive(
        Archive("Keen.tar"), TFormat::Tar,
        {{"KEEN/", {}}, {"KEEN/KEEN1.EXE", "MZ keen"}, {"KEEN\\LEVEL01.CK1", "level"}, {"./README.TXT", "hi"}});
    // With "Keen" taken, the archive's base name has to become "Keen (2)".
    QDir(Games()).mkpath("Keen");
    WriteBytes(Games() + "/Keen/MINE.TXT", "mine");
    const TUnpacked unpacked = UnpackArchive(Archive("Keen.tar"), Games());
    EXPECT_EQ(unpacked.Folder, Games() + "/Keen (2)");
    EXPECT_EQ(Tree(unpacked.Folder), (QStringList{"KEEN", "KEEN/KEEN1.EXE", "KEEN/LEVEL01.CK1", "README.TXT"}));
    EXPECT_EQ(ReadBytes(unpacked.Folder + "/KEEN/KEEN1.EXE"), "MZ keen");
    EXPECT_EQ(ReadBytes(unpacked.Folder + "/KEEN/LEVEL01.CK1"), "level") << "a DOS archive's backslash";
    EXPECT_EQ(Tree(Games() + "/Keen"), QStringList{"MINE.TXT"}) << "what was there stays as it was";
    EXPECT_TRUE(unpacked.Skipped.isEmpty());
}

// Links are left out (a link then used as a folder gets a real folder), never followed out.
TEST_F(ArchiveUnpack, LinksAreLeftOut) {
    // The link "etc" points to /etc, so following it would send the next entry to the system's own
    // passwd file. "copy" links to GAME.EXE, an entry of the same archive.
    WriteArchive(Archive("links.tar"), TFormat::Tar,
                 {{"GAME.EXE", "MZ"},
                  {"etc", {}, "/etc"},
                  {"etc/passwd", "not the real one"},
                  {"copy", {}, nullptr, "GAME.EXE"}});
    const TUnpacked unpacked = UnpackArchive(Archive("links.tar"), Games());
    EXPECT_EQ(Tree(unpacked.Folder), (QStringList{"GAME.EXE", "etc", "etc/passwd"}));
    // Tree lists a link and a folder by name alike, so the kind is checked here.
    EXPECT_FALSE(QFileInfo(unpacked.Folder + "/etc").isSymLink());
    EXPECT_EQ(unpacked.Skipped, (QStringList{"etc: a link or special file", "copy: a link or special file"}));
}

// One row of the table below: an archive to write, the limits to unpack it with, and the refusal
// expected. An empty budget means TUnpackBudget's own defaults.
struct THostile {
    const char* name;
    TFormat format;
    std::vector<TEntry> entries;
    TUnpackBudget budget;
    const char* message; // after "Cannot unpack "<archive>": "
};

// GoogleTest finds this by its name and prints the case's name instead of the struct's raw bytes.
void PrintTo(const THostile& c, std::ostream* os) { *os << c.name; }

// Zeros compress to almost nothing, so the ZIP stays small while its content is 1 MB.
const QByteArray kBomb(1024 * 1024, '\0');
// A macro, not a constant, so that it can be joined with the string literals of the expected
// message. It has 30 groups of 10 characters plus ".EXE", 304 in all, above the 255 bytes that
// common Linux file systems allow for a name.
#define kLongName                                                                                                      \
    "A123456789B123456789C123456789D123456789E123456789F123456789G123456789H123456789I123456789J123456789"             \
    "K123456789L123456789M123456789N123456789O123456789P123456789Q123456789R123456789S123456789T123456789"             \
    "U123456789V123456789W123456789X123456789Y123456789Z123456789a123456789b123456789c123456789d123456789.EXE"

// Each size or count case breaks just one limit. SizeBomb allows 1536 KB and 100 entries: the
// first 1024 KB file fits, the second brings the total to 2048 KB, and the message gives the limit
// as 1 MB. TooManyEntries has four one-byte files, far below 1024 bytes but one more than the 3
// allowed.
const THostile kHostile[] = {
    {"ClimbsOut",
     TFormat::Tar,
     {{"GAME.EXE", "MZ"}, {"../evil.txt", "x"}},
     {},
     "the entry \"../evil.txt\" would land outside its folder."},
    {"ClimbsOutWithBackslashes",
     TFormat::Tar,
     {{"GAME\\..\\..\\evil.txt", "x"}},
     {},
     "the entry \"GAME\\..\\..\\evil.txt\" would land outside its folder."},
    {"Absolute",
     TFormat::Tar,
     {{"/tmp/evil.txt", "x"}},
     {},
     "the entry \"/tmp/evil.txt\" would land outside its folder."},
    {"ADrive",
     TFormat::Tar,
     {{"C:\\AUTOEXEC.BAT", "x"}},
     {},
     "the entry \"C:\\AUTOEXEC.BAT\" would land outside its folder."},
    {"SizeBomb",
     TFormat::Zip,
     {{"BIG.DAT", kBomb}, {"BIG2.DAT", kBomb}},
     {1536 * 1024, 100},
     "it unpacks to more than 1 MB."},
    {"TooManyEntries",
     TFormat::Zip,
     {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}},
     {1024, 3},
     "it holds more than 3 entries."},
    {"ANameLongerThanTheSystemTakes",
     TFormat::Tar,
     {{kLongName, "x"}},
     {},
     "\"" kLongName "\" cannot be written: File name too long"},
    {"TheSameFileTwice",
     TFormat::Tar,
     {{"GAME.EXE", "MZ one"}, {"GAME.EXE", "MZ two"}},
     {},
     "\"GAME.EXE\" is there twice."},
};

class HostileArchive : public ArchiveUnpack, public ::testing::WithParamInterface<THostile> {};

TEST_P(HostileArchive, IsRefusedAndLeavesNothing) {
    const THostile& c = GetParam();
    const QString archive = Archive(QString(c.name) + (c.format == TFormat::Zip ? ".zip" : ".tar"));
    WriteArchive(archive, c.format, c.entries);
    // Caught by hand rather than with EXPECT_THROW, since the exact message matters; ADD_FAILURE
    // reports an unpacking that went through.
    try {
        UnpackArchive(archive, Games(), c.budget);
        ADD_FAILURE() << "unpacked";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.message(), "Cannot unpack \"" + archive + "\": " + c.message);
    }
    // The climbing entries would land directly in the games folder, one level above the archive's
    // own, so this check covers them too.
    EXPECT_EQ(Tree(Games()), QStringList()) << "no folder stays";
    EXPECT_EQ(Tree(m_root.path() + "/archives"), QStringList{QFileInfo(archive).fileName()}) << "nothing beside it";
    // The target of the absolute entry lies outside m_root, where Tree does not look.
    EXPECT_FALSE(QFile::exists("/tmp/evil.txt"));
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, HostileArchive, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArchiveUnpack, WhatIsNoArchiveIsRefused) {
    // The name says ZIP but the content is plain text, so the refusal has to come from reading it.
    WriteBytes(Archive("notes.zip"), "These are my notes, not an archive.");
    EXPECT_THROW(UnpackArchive(Archive("notes.zip"), Games()), EFileError);
    EXPECT_EQ(Tree(Games()), QStringList());
    // These names have no file behind them: the answer comes from the ending, in upper or lower
    // case.
    EXPECT_TRUE(IsGameArchive("Keen.ZIP"));
    EXPECT_TRUE(IsGameArchive("keen.tar.gz"));
    EXPECT_FALSE(IsGameArchive("keen.iso"));
}

// Names of a ZIP without the UTF-8 flag are code page 437, as DOS zip tools wrote them: two names
// that differ only beyond ASCII stay two files; a name with the flag is UTF-8.
TEST_F(ArchiveUnpack, NamesWithoutTheUtf8FlagAreCodePage437) {
    const QString archive = Archive("Cafe.zip");
    WriteArchive(archive, TFormat::Zip,
                 {{"CAFX.TXT", "one"},
                  {"CAFY.TXT", "two"},
                  {"\xc3\x9c"
                   "ber.txt",
                   "three"}});
    QByteArray bytes = ReadBytes(archive);
    // Each new name is as long as the old one, 8 bytes, so the lengths and offsets stored in the
    // ZIP still hold. The replacement changes every occurrence, as a ZIP stores a name both before
    // the data and in its central directory.
    bytes.replace("CAFX.TXT", "CAF\x82.TXT").replace("CAFY.TXT", "CAF\x8a.TXT"); // é and è in code page 437
    WriteBytes(archive, bytes);
    const TUnpacked unpacked = UnpackArchive(archive, Games());
    EXPECT_EQ(Tree(unpacked.Folder), (QStringList{QString::fromUtf8("CAFè.TXT"), QString::fromUtf8("CAFé.TXT"),
                                                  QString::fromUtf8("Über.txt")}));
    // Byte 82 was put into the name of the file holding "one", so this ties the decoded name to
    // its content.
    EXPECT_EQ(ReadBytes(unpacked.Folder + QString::fromUtf8("/CAFé.TXT")), "one");
}

// An archive that ends too soon, or a disk that fills while unpacking, is refused with what went
// wrong, and leaves nothing.
TEST_F(ArchiveUnpack, WhatStopsAnUnpackingIsNamed) {
    // Gives 256 KB of the repeating pattern 0, 138, 25 and so on. The largest product, 262143 *
    // 7919, is about 2.08 billion and just fits an int; a much longer loop would overflow.
    QByteArray noise;
    for (int i = 0; i < 256 * 1024; ++i)
        noise += char((i * 7919) % 251);
    const QString cut = Archive("Cut.7z");
    WriteArchive(cut, TFormat::SevenZip, {{"GAME.EXE", noise}});
    // A 7z archive keeps its directory at the end, so the first half lacks it.
    WriteBytes(cut, ReadBytes(cut).left(ReadBytes(cut).size() / 2));
    try {
        UnpackArchive(cut, Games());
        ADD_FAILURE() << "unpacked";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.message(), "Cannot unpack \"" + cut + "\": it is damaged or cut short.");
    }
    EXPECT_EQ(Tree(Games()), QStringList());

    // Half the size of the unpacked file, so writing must run out of room. Where mounting is
    // refused the test counts as skipped, though the cut archive has been checked by then.
    TTinyMount disk("128k");
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system is refused here";
    // The archive itself lies on the ordinary disk; only the unpacking meets the small one.
    const QString big = Archive("Big.zip");
    WriteArchive(big, TFormat::Zip, {{"GAME.EXE", noise}});
    try {
        UnpackArchive(big, disk.Path(""));
        ADD_FAILURE() << "unpacked";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.message(),
                  "Cannot unpack \"" + big + "\": \"GAME.EXE\" cannot be written: No space left on device");
    }
    // The partly written file and its folder must be gone as well.
    EXPECT_EQ(Tree(disk.Path("")), QStringList());
}

} // namespace
