// Games that come as archives, unpacked into a folder of their own; hostile archives are refused
// and leave nothing behind, inside the games folder or outside it.
#include "core/library/ArchiveUnpack.h"
#include "core/settings/Errors.h"
#include "support/ArchiveWriter.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every file and folder below `folder`, relative, sorted.
QStringList Tree(const QString& folder) {
    QStringList found;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        found << QDir(folder).relativeFilePath(entries.next());
    found.sort();
    return found;
}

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
    WriteArchive(
        Archive("Keen.tar"), TFormat::Tar,
        {{"KEEN/", {}}, {"KEEN/KEEN1.EXE", "MZ keen"}, {"KEEN\\LEVEL01.CK1", "level"}, {"./README.TXT", "hi"}});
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
    WriteArchive(Archive("links.tar"), TFormat::Tar,
                 {{"GAME.EXE", "MZ"},
                  {"etc", {}, "/etc"},
                  {"etc/passwd", "not the real one"},
                  {"copy", {}, nullptr, "GAME.EXE"}});
    const TUnpacked unpacked = UnpackArchive(Archive("links.tar"), Games());
    EXPECT_EQ(Tree(unpacked.Folder), (QStringList{"GAME.EXE", "etc", "etc/passwd"}));
    EXPECT_FALSE(QFileInfo(unpacked.Folder + "/etc").isSymLink());
    EXPECT_EQ(unpacked.Skipped, (QStringList{"etc: a link or special file", "copy: a link or special file"}));
}

struct THostile {
    const char* name;
    TFormat format;
    std::vector<TEntry> entries;
    TUnpackBudget budget;
    const char* message; // after "Cannot unpack "<archive>": "
};

void PrintTo(const THostile& c, std::ostream* os) { *os << c.name; }

const QByteArray kBomb(1024 * 1024, '\0');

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
    {"TheSameFileTwice",
     TFormat::Tar,
     {{"GAME.EXE", "MZ one"}, {"GAME.EXE", "MZ two"}},
     {},
     "\"GAME.EXE\" cannot be written (it is there twice, or the disk refused)."},
};

class HostileArchive : public ArchiveUnpack, public ::testing::WithParamInterface<THostile> {};

TEST_P(HostileArchive, IsRefusedAndLeavesNothing) {
    const THostile& c = GetParam();
    const QString archive = Archive(QString(c.name) + (c.format == TFormat::Zip ? ".zip" : ".tar"));
    WriteArchive(archive, c.format, c.entries);
    try {
        UnpackArchive(archive, Games(), c.budget);
        ADD_FAILURE() << "unpacked";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.message(), "Cannot unpack \"" + archive + "\": " + c.message);
    }
    EXPECT_EQ(Tree(Games()), QStringList()) << "no folder stays";
    EXPECT_EQ(Tree(m_root.path() + "/archives"), QStringList{QFileInfo(archive).fileName()}) << "nothing beside it";
    EXPECT_FALSE(QFile::exists("/tmp/evil.txt"));
}

INSTANTIATE_TEST_SUITE_P(Table, HostileArchive, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArchiveUnpack, WhatIsNoArchiveIsRefused) {
    WriteBytes(Archive("notes.zip"), "These are my notes, not an archive.");
    EXPECT_THROW(UnpackArchive(Archive("notes.zip"), Games()), EFileError);
    EXPECT_EQ(Tree(Games()), QStringList());
    EXPECT_TRUE(IsGameArchive("Keen.ZIP"));
    EXPECT_TRUE(IsGameArchive("keen.tar.gz"));
    EXPECT_FALSE(IsGameArchive("keen.iso"));
}

} // namespace
