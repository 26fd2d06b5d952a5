// The SoundFonts offered for FluidSynth: files directly in the folders, in the folders' order.
#include "core/dosbox/SoundFonts.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SoundFonts, OnlyFilesOfTheFoldersEachOnceInTheFoldersOrder) {
    QTemporaryDir root;
    const QString user = root.path() + "/user/sounds/sf2";
    const QString system = root.path() + "/system/sounds/sf2";
    QDir().mkpath(user);
    // A folder may be named like a SoundFont too; it must not be offered.
    QDir().mkpath(system + "/Folder.sf2");
    QDir().mkpath(system + "/deeper");
    WriteBytes(user + "/Mine.sf2", "RIFF");
    for (const char* name :
         {"/FluidR3_GM.sf2", "/TimGM6mb.SF2", "/GeneralUser.sf3", "/notes.txt", "/deeper/Hidden.sf2"})
        WriteBytes(system + name, "RIFF");
    // A link to a file counts as a file of its own, so default-GM.sf2 is listed beside its target.
    // The link without a target and the one leading to a folder are left out.
    QFile::link(system + "/FluidR3_GM.sf2", system + "/default-GM.sf2");
    QFile::link(system + "/gone.sf2", system + "/broken.sf2");
    QFile::link(system + "/Folder.sf2", system + "/folder-link.sf2");

    // The user's folder is given twice but its file comes once, and the missing folder adds
    // nothing. Inside a folder names sort without regard to case: by character code
    // "default-GM.sf2" would come last, not first.
    const QStringList found = SoundFontFiles({user, system, user, root.path() + "/missing"});
    EXPECT_EQ(found, (QStringList{user + "/Mine.sf2", system + "/default-GM.sf2", system + "/FluidR3_GM.sf2",
                                  system + "/GeneralUser.sf3", system + "/TimGM6mb.SF2"}));
}

TEST(SoundFonts, TheUsersFoldersComeBeforeTheSystems) {
    // The environment belongs to the whole process, so the old values are kept and put back for
    // the tests that follow.
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", "/home/player/.local/share");
    qputenv("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    EXPECT_EQ(SoundFontFolders(),
              (QStringList{"/home/player/.local/share/dosbox/soundfonts", "/home/player/.local/share/soundfonts",
                           "/home/player/.local/share/sounds/sf2", "/usr/local/share/soundfonts",
                           "/usr/local/share/sounds/sf2", "/usr/share/soundfonts", "/usr/share/sounds/sf2"}));
    // A null value means the variable was not set: it is removed again, since setting it would
    // leave it present but empty.
    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", home}, std::pair{"XDG_DATA_DIRS", dirs}})
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
}

} // namespace
