// The owner of the profile index and the profile maker: each change completes, or the store is as
// it was, and nothing is written outside it.
#include "core/library/ConfRewrite.h"
#include "core/profiles/ConfWriter.h"
#include "core/profiles/ProfileIndex.h"
#include "core/profiles/ProfileMaker.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/StoreSetUp.h"
#include "support/FileUtil.h"
#include "support/TempStore.h"
#include "support/TinyMount.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Fixture for tests that compare the whole store before and after a step. Files() takes the
// snapshot, and Settings() supplies the same small profile to the tests that make or save one.
class ProfileStore : public TTempStore {
protected:
    void SetUp() override {
        TTempStore::SetUp();
        CreateStoreFolders(m_store);
    }

    // Every file below the store with its bytes: what a failed step must leave as it was.
    QMap<QString, QByteArray> Files() const { return Files(m_store); }
    // Static and given its store, so that a test whose library lies on another file system can
    // take the same snapshot.
    static QMap<QString, QByteArray> Files(const TStore& store) {
        QMap<QString, QByteArray> files;
        // Hidden files are included so that a leftover temporary or lock file with a leading dot
        // shows up too. Folders themselves are not entries of the map, so only file paths and
        // contents are compared.
        for (QDirIterator it(store.ProgramDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString file = it.next();
            files.insert(file, ReadBytes(file));
        }
        return files;
    }

    // Settings as the editor leaves them in memory for a new profile.
    static QByteArray Settings() { return "[sdl]\r\nfullscreen=false\r\n[Extra]\r\nExe=/g/KEEN.EXE\r\n"; }
};

// Each character that cannot stand in a file name becomes one space, and spaces already there
// stay. In "Doom: Evil" the colon turns into a space beside the existing one, giving two. Dots are
// kept, so the ending must be appended to the whole name and not replace what follows its last
// dot.
TEST_F(ProfileStore, NamesBecomeFileNamesOnce) {
    const struct {
        const char* name;
        const char* base;
    } cases[] = {{"Doom", "Doom"},
                 {"Doom: Evil? 1/2", "Doom  Evil  1 2"},
                 {"Doom v1.2", "Doom v1.2"},
                 {"Wolf 3D.", "Wolf 3D."},
                 {"A;B & \"C\"", "A;B &  C "}};
    for (const auto& c : cases) {
        const TProfileFiles files = ProfileFilesFor(m_store, c.name);
        EXPECT_EQ(files.ProfFile, m_store.ConfsDir + c.base + ".prof");
        EXPECT_EQ(files.ConfFile, m_store.ConfsDir + c.base + ".conf");
        EXPECT_EQ(ConfFileFor(files.ProfFile, false), files.ConfFile) << "the writer writes what the index names";
    }
    EXPECT_EQ(WorkProfileFile(m_store), m_store.ConfsDir + "WorkProf.prof");
}

// The index's entries, byte for byte as the specified files hold them.
TEST_F(ProfileStore, TheIndexOwnerWritesEachChangeInOneSave) {
    // One index object goes through every change in turn, so each check below depends on the state
    // left by the calls above it.
    TProfileIndex index(m_store);
    // Without an icon the entry gets no iconfile line at all, as the expected bytes show; the
    // second entry has one, placed before its prof line.
    index.Register("Doom: Evil", ProfileFilesFor(m_store, "Doom: Evil"), std::nullopt);
    index.Register("Keen", ProfileFilesFor(m_store, "Keen"), QStringLiteral("/icons/keen.ico"));
    EXPECT_EQ(ReadBytes(m_store.ProfilesIndexFile),
              "[Doom: Evil]\r\nprof=" + m_store.ConfsDir.toUtf8() + "Doom  Evil.prof\r\nconf=" +
                  m_store.ConfsDir.toUtf8() + "Doom  Evil.conf\r\nfav=0\r\n\r\n[Keen]\r\niconfile=/icons/keen.ico\r\n" +
                  "prof=" + m_store.ConfsDir.toUtf8() + "Keen.prof\r\nconf=" + m_store.ConfsDir.toUtf8() +
                  "Keen.conf\r\nfav=0\r\n\r\n");

    EXPECT_TRUE(index.NameTaken("keen"));
    // The second argument names the profile to leave out of the search, which lets a profile keep
    // its own name when it is edited.
    EXPECT_FALSE(index.NameTaken("KEEN", "Keen")) << "its own name, in any letter case";
    EXPECT_FALSE(index.Rename("Keen", "DOOM: EVIL")) << "another profile's name";
    EXPECT_TRUE(index.Rename("Keen", "KEEN")) << "a change of letter case is a rename";
    // A lookup ignores letter case and hands back the name as it was asked for, while the listing
    // below gives the name as stored.
    EXPECT_EQ(index.Entry("keen")->Name, "keen");
    EXPECT_EQ(index.Entries()[1].Name, "KEEN");

    // Names and marks are paired by position: KEEN becomes a favourite and Doom: Evil does not.
    index.SetFavorites({"KEEN", "Doom: Evil"}, {true, false});
    // A new name and icon are set in one call. The favourite mark set just before and the file
    // paths must survive it, since the files are not renamed with the profile.
    index.Update("KEEN", "Commander Keen", "/icons/ck.ico");
    const std::vector<TIndexEntry> entries = index.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Name, "Commander Keen");
    EXPECT_TRUE(entries[1].Favorite);
    EXPECT_EQ(entries[1].IconFile, "/icons/ck.ico");
    EXPECT_EQ(entries[1].Files.ProfFile, m_store.ConfsDir + "Keen.prof") << "the files keep their names";
    EXPECT_EQ(TUseIni(m_store.ProfilesIndexFile).ReadSectionValues("Commander Keen").first(), "iconfile=/icons/ck.ico");

    index.Remove({"Commander Keen"});
    EXPECT_EQ(index.Entries().size(), 1u);
}

// Follows one make through all its results: the profile file, the configuration, the index entry
// and the profile's own capture folder.
TEST_F(ProfileStore, MakingAProfileGivesItsFilesConfigurationAndEntry) {
    // These settings come from bytes and have no file name of their own; MakeProfile chooses the
    // files from the profile's name.
    const TUseIni settings(QString(), Settings());
    const TProfileFiles files = MakeProfile(m_store, settings, "Keen", std::nullopt);
    EXPECT_EQ(files.ProfFile, m_store.ConfsDir + "Keen.prof");
    EXPECT_EQ(TUseIni(files.ProfFile).ReadString("dosbox", "captures", ""), m_store.ProgramDir + "Capture/Keen");
    EXPECT_TRUE(TUseIni(files.ConfFile).SectionExists("autoexec"));
    EXPECT_EQ(TProfileIndex(m_store).Entry("Keen")->Files.ConfFile, files.ConfFile);
    EXPECT_TRUE(QFileInfo(m_store.ProgramDir + "Capture/Keen").isDir());

    // The question mark becomes a space, so the base name is "keen " with a trailing blank and
    // does not meet Keen.prof.
    const TProfileFiles second = MakeProfile(m_store, settings, "keen?", std::nullopt);
    EXPECT_EQ(second.ProfFile, m_store.ConfsDir + "keen .prof") << "free files, never another profile's";
}

// A step that fails takes back what the steps before it wrote: no entry for files that do not
// exist, no files without an entry, no working file.
TEST_F(ProfileStore, AMakeThatFailsLeavesTheStoreAsItWas) {
    const TUseIni settings(QString(), Settings());
    // An entry made beforehand puts the index file on disk, so there is something to protect and
    // something a failed make could damage.
    TProfileIndex(m_store).Register("Other", ProfileFilesFor(m_store, "Other"), std::nullopt);
    const struct {
        const char* name;
        std::function<void()> fault;
        // 300 letters exceed the 255 bytes that common Linux file systems allow for a file name,
        // so this case needs no other fault.
        QString profileName;
    } cases[] = {
        {"a name too long for a file name", [] {}, QString(300, 'K')},
        {"an index that cannot be written", [this] { ::chmod(QFile::encodeName(m_store.ProfilesIndexFile), 0444); },
         "Keen"},
    };
    // The fault is set before the snapshot is taken, so the comparison sees only what MakeProfile
    // and the working copy did.
    for (const auto& c : cases) {
        c.fault();
        const QMap<QString, QByteArray> before = Files();
        {
            // The inner block ends the working copy's life before the files are compared; its
            // working file would otherwise count as a difference.
            const TWorkingCopy work(m_store, m_store.SettingsFile);
            EXPECT_THROW(MakeProfile(m_store, settings, c.profileName, std::nullopt), EFileError) << c.name;
        }
        EXPECT_EQ(Files(), before) << c.name;
        ::chmod(QFile::encodeName(m_store.ProfilesIndexFile), 0644);
    }
}

// A full disk in the middle: the profile file fits, its configuration does not.
TEST_F(ProfileStore, AMakeOnAFullDiskLeavesTheStoreAsItWas) {
    TTinyMount mount("1m", 64);
    if (!mount.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    const TStore store = TStore::In(mount.Path("library"));
    QDir().mkpath(store.ProgramDir);
    CreateStoreFolders(store);
    TProfileIndex(store).Register("Other", ProfileFilesFor(store, "Other"), std::nullopt);
    // Made before the disk is used up, so that the working file does not take the one file left
    // for the profile.
    const TWorkingCopy work(store, store.SettingsFile);
    // With one file left, Keen.prof can be created and Keen.conf cannot, which puts the failure
    // between the two steps.
    mount.UseUpFilesBut(1);
    const QMap<QString, QByteArray> before = Files(store);

    // What failed is told in the system's words; nothing claims a profile that was taken back.
    const QString why = "Cannot create file \"" + store.ConfsDir + "Keen.conf\". No space left on device";
    // A try block in place of EXPECT_THROW, because the message is compared as well.
    try {
        MakeProfile(store, TUseIni(QString(), Settings()), "Keen", std::nullopt);
        ADD_FAILURE() << "made";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.message(), why);
    }
    EXPECT_EQ(Files(store), before);
    // Making several profiles reports a failure in its result instead of throwing, with the
    // profile's name before the same reason.
    const TMadeProfiles made = MakeProfiles(store, {{"Keen", Settings()}}, [](int) { return true; });
    EXPECT_EQ(made.Made, QStringList{});
    EXPECT_EQ(made.Failed, QStringList{"Keen: " + why});
    EXPECT_EQ(Files(store), before);
}

// Saving an edit: the profile, its configuration and its entry change together or not at all,
// whichever of them cannot be written.
TEST_F(ProfileStore, AnEditThatCannotBeSavedChangesNothing) {
    const TProfileFiles files = MakeProfile(m_store, TUseIni(QString(), Settings()), "Keen", QStringLiteral(""));
    // Each of the three files is write-protected in turn. A refused save must leave the store
    // unchanged, so every round starts from the same state.
    for (const QString& protectedFile : {files.ProfFile, files.ConfFile, m_store.ProfilesIndexFile}) {
        const QMap<QString, QByteArray> before = Files();
        // Loaded afresh in each round; the change stays in memory until SaveProfile writes it.
        TUseIni edited(files.ProfFile);
        edited.PutString("sdl", "fullscreen", "true");
        ::chmod(QFile::encodeName(protectedFile), 0444);
        // Changing a setting and the name together means that all three files have to be written,
        // so whichever is protected stands in the way.
        EXPECT_THROW(SaveProfile(m_store, edited, "Keen", "Commander Keen", QString()), EFileError)
            << protectedFile.toStdString();
        ::chmod(QFile::encodeName(protectedFile), 0644);
        EXPECT_EQ(Files(), before) << protectedFile.toStdString();
    }

    // The same edit goes through once nothing is protected, which shows that the protection caused
    // the failures above.
    TUseIni edited(files.ProfFile);
    edited.PutString("sdl", "fullscreen", "true");
    SaveProfile(m_store, edited, "Keen", "Commander Keen", QString());
    EXPECT_EQ(TUseIni(files.ConfFile).ReadString("sdl", "fullscreen", ""), "true");
    EXPECT_TRUE(TProfileIndex(m_store).Entry("Commander Keen"));
}

// A profile whose files lie elsewhere is listed and started from them, and never rewritten; a copy
// can be made into the store.
TEST_F(ProfileStore, FilesOutsideTheStoreAreNeverWritten) {
    QTemporaryDir elsewhere;
    const QString prof = elsewhere.filePath("server.prof");
    const QString conf = elsewhere.filePath("server.conf");
    WriteBytes(prof, Settings());
    WriteBytes(conf, "the user's own server configuration");
    // Written by hand, because the paths point outside the store instead of being derived from the
    // profile's name.
    WriteBytes(m_store.ProfilesIndexFile, "[Server]\r\nprof=" + prof.toUtf8() + "\r\nconf=" + conf.toUtf8() + "\r\n");

    EXPECT_TRUE(RewriteConfigurations(m_store).isEmpty());
    EXPECT_EQ(ReadBytes(conf), "the user's own server configuration");
    TUseIni edited(prof);
    edited.PutString("sdl", "fullscreen", "true");
    // The files could be written, so the refusal comes from where they lie.
    EXPECT_THROW(SaveProfile(m_store, edited, "Server", "Server", QString()), EFileError);
    EXPECT_EQ(ReadBytes(prof), Settings());

    // Afterwards the entry points to the copies under the store's own naming, so the profile can
    // be edited from then on without touching the originals.
    const TProfileFiles copies = CopyIntoStore(m_store, *TProfileIndex(m_store).Entry("Server"));
    EXPECT_EQ(copies.ProfFile, m_store.ConfsDir + "Server.prof");
    EXPECT_EQ(ReadBytes(copies.ProfFile), Settings());
    EXPECT_EQ(TProfileIndex(m_store).Entry("Server")->Files.ConfFile, copies.ConfFile);
    EXPECT_EQ(ReadBytes(prof), Settings()) << "the original stays";
    EXPECT_EQ(ReadBytes(conf), "the user's own server configuration");
}

TEST_F(ProfileStore, TheWorkingCopyGoesWhateverHappens) {
    // Holds one section and one key the working copy must leave out, beside a machine setting it
    // must keep.
    WriteBytes(m_store.SettingsFile, "[ProgramSets]\r\nLocation=/usr/bin/\r\n[dosbox]\r\ncaptures=" +
                                         m_store.CaptureFolder().toUtf8() + "\r\nmachine=vga\r\n");
    {
        // The working file lives as long as this object, so the block's end is what removes it
        // before the last check.
        const TWorkingCopy work(m_store, m_store.SettingsFile);
        const TUseIni copy(work.FileName());
        EXPECT_FALSE(copy.SectionExists("ProgramSets"));
        EXPECT_FALSE(copy.ValueExists("dosbox", "captures")) << "the store's shared folder is no profile's own";
        EXPECT_EQ(copy.ReadString("dosbox", "machine", ""), "vga");
    }
    EXPECT_FALSE(QFileInfo::exists(WorkProfileFile(m_store)));
}

} // namespace
