// The DOSBoxes of the computer: found on a scratch search path and in a scratch Flatpak export
// folder, asked for their versions once, and the exact command each profile starts.
#include "core/dosbox/DOSBoxInstallations.h"
#include "core/launch/GameCommand.h"
#include "core/profiles/ConfWriter.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DOSBoxInstallations : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder :
             {"bin", "local/bin", "exports", "user-exports", "store/Confs", "games/keen", "flatpak"})
            QDir(m_root.path()).mkpath(folder);
        m_store = TStore::In(Path("store") + "/");
        m_store.DOSBoxDir = Path("bin") + "/";
        m_store.DOSBox = {TDOSBoxKind::DOSBox, "0.74-3"};
        m_search = {{Path("bin"), Path("local/bin")}, {Path("user-exports"), Path("exports")}};
        // Flatpak itself, found on the search path of the process as the program looks for it.
        StandIn(Path("flatpak/flatpak"), "dosbox-staging, version 0.82.2 (f8c24)");
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(Path("flatpak")) + ":" + m_path);
    }
    void TearDown() override { qputenv("PATH", m_path); }

    QString Path(const QString& relative) const { return m_root.path() + "/" + relative; }

    // An executable that answers "-version" with `version` and records every other start's
    // arguments, one per line, in "<itself>.args"; it counts the times it was asked.
    static void StandIn(const QString& file, const QByteArray& version) {
        WriteBytes(file, "#!/bin/sh\n"
                         "for a in \"$@\"; do [ \"$a\" = -version ] && { echo asked >> \"$0.asked\"; echo '" +
                             version +
                             "'; exit 0; }; done\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    static int TimesAsked(const QString& file) { return ReadBytes(file + ".asked").count("asked"); }

    // A profile of Keen, drive C on its folder, that closes DOSBox after the game.
    QString Profile(const QString& installation) {
        const QString prof = m_store.ConfsDir + "Keen.prof";
        QByteArray bytes = "[Extra]\r\nCloseOnExit=1\r\nNrOfMounts=2\r\n0=" + Path("games").toUtf8() +
                           "/;Drive;C;false;;\r\n1=" + Path("games/keen/disc.iso").toUtf8() +
                           ";Image;D;false;;\r\nExe=" + Path("games/keen/KEEN.EXE").toUtf8() + "\r\n";
        if (!installation.isEmpty())
            bytes += "DOSBox=" + installation.toUtf8() + "\r\n";
        WriteBytes(prof, bytes);
        WriteBytes(Path("games/keen/KEEN.EXE"), "MZ");
        WriteBytes(Path("games/keen/disc.iso"), "");
        return prof;
    }

    QTemporaryDir m_root;
    TStore m_store;
    TInstallationSearch m_search;
    QByteArray m_path;
};

TEST_F(DOSBoxInstallations, FoundOnThePathAndInFlatpaksExports) {
    StandIn(Path("bin/dosbox"), "DOSBox version 0.74-3");
    StandIn(Path("local/bin/dosbox"), "DOSBox version SVN"); // a second of a name: the first counts
    StandIn(Path("local/bin/dosbox-x"), "DOSBox-X version 2026.08.02 SDL2");
    QFile::link(Path("local/bin/dosbox-x"), Path("bin/dosbox-staging")); // the same file twice: once
    WriteBytes(Path("bin/dosbox-staging.txt"), "");
    StandIn(Path("exports/io.github.dosbox-staging"), "");
    WriteBytes(Path("user-exports/com.dosbox_x.DOSBox-X"), ""); // not executable: Flatpak's exports need not be
    EXPECT_EQ(FindDOSBoxInstallations(m_search),
              QStringList({Path("bin/dosbox"), Path("bin/dosbox-staging"), "flatpak:io.github.dosbox-staging",
                           "flatpak:com.dosbox_x.DOSBox-X"}));
    EXPECT_EQ(FindDOSBoxInstallations({{Path("nowhere")}, {}}), QStringList());
}

// The exact command each kind of installation gets: a Flatpak through "flatpak run" with every
// folder the game needs, DOSBox Staging with "-exit", every one with "-conf".
TEST_F(DOSBoxInstallations, TheCommandEachProfileStarts) {
    StandIn(Path("bin/dosbox"), "DOSBox version 0.74-3");
    StandIn(Path("local/bin/dosbox-staging"), "dosbox-staging, version 0.82.2 (f8c24)");
    StandIn(Path("local/bin/dosbox-x"), "DOSBox-X version 2026.08.02 SDL2");
    const QString conf = m_store.ConfsDir + "Keen.conf";
    const QString games = Path("games");
    const QString capture = m_store.ProgramDir + "Capture/Keen";
    const struct {
        const char* name;
        QString installation;
        QString program;
        QStringList arguments;
    } cases[] = {
        {"the library's default", "", Path("bin/dosbox"), {"-conf", conf, "-noconsole"}},
        {"DOSBox Staging",
         Path("local/bin/dosbox-staging"),
         Path("local/bin/dosbox-staging"),
         {"-conf", conf, "-noconsole", "-exit"}},
        {"DOSBox-X", Path("local/bin/dosbox-x"), Path("local/bin/dosbox-x"), {"-conf", conf, "-noconsole"}},
        {"a Flatpak",
         "flatpak:io.github.dosbox-staging",
         Path("flatpak/flatpak"),
         {"run", "--filesystem=" + games, "--filesystem=" + games + "/keen",
          "--filesystem=" + m_store.ConfsDir.chopped(1), "--filesystem=" + capture, "io.github.dosbox-staging", "-conf",
          conf, "-noconsole", "-exit"}},
        {"a command with arguments of its own",
         "command:\"" + Path("local/bin/dosbox-staging") + "\" --noprimaryconf",
         Path("local/bin/dosbox-staging"),
         {"--noprimaryconf", "-conf", conf, "-noconsole", "-exit"}},
        {"a command that runs a Flatpak, its program on the search path",
         "command:flatpak run --branch=beta io.github.dosbox-staging",
         Path("flatpak/flatpak"),
         {"run", "--filesystem=" + games, "--filesystem=" + games + "/keen",
          "--filesystem=" + m_store.ConfsDir.chopped(1), "--filesystem=" + capture, "--branch=beta",
          "io.github.dosbox-staging", "-conf", conf, "-noconsole", "-exit"}},
        {"a command whose program is missing: it fails to start",
         "command:no-such-dosbox -x",
         "no-such-dosbox -x",
         {"-conf", conf, "-noconsole"}},
    };
    // The user's Flatpak export folder, where the program looks for it.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(Path("data")));
    QDir(m_root.path()).mkpath("data/flatpak/exports/bin");
    WriteBytes(Path("data/flatpak/exports/bin/io.github.dosbox-staging"), "");
    for (const auto& c : cases) {
        const TUseIni profile(Profile(c.installation));
        const TDOSBoxCommand command = GameCommand(m_store, profile, conf, true, false, false);
        EXPECT_EQ(command.Program, c.program) << c.name;
        EXPECT_EQ(command.Arguments, c.arguments) << c.name;
    }
    qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(TimesAsked(Path("flatpak/flatpak")), 2)
        << "the Flatpak application and the command were each asked once, through flatpak run";
}

// Each installation is asked once; its configuration is written in its own dialect.
TEST_F(DOSBoxInstallations, AskedOnceAndWrittenInItsDialect) {
    const QString staging = Path("local/bin/dosbox-staging");
    StandIn(staging, "dosbox-staging, version 0.82.2 (f8c24)");
    EXPECT_EQ(VersionOfInstallation(m_store, staging).Text(), "DOSBox Staging 0.82.2");
    EXPECT_EQ(VersionOfInstallation(m_store, staging).Text(), "DOSBox Staging 0.82.2");
    EXPECT_EQ(TimesAsked(staging), 1);
    EXPECT_EQ(VersionOfInstallation(m_store, Path("bin/dosbox")).Text(), "DOSBox 0.74-3") << "the store's";
    EXPECT_EQ(VersionOfInstallation(m_store, Path("gone")).Kind, TDOSBoxKind::Unknown);

    TUseIni profile(Profile(staging));
    profile.PutString("cpu", "cycles", "max");
    WriteConf(profile, false, m_store);
    const TUseIni conf(m_store.ConfsDir + "Keen.conf");
    EXPECT_EQ(conf.ReadString("cpu", "cpu_cycles", ""), "max");
    EXPECT_FALSE(conf.ValueExists("cpu", "cycles"));
    EXPECT_FALSE(conf.SectionExists("Extra")) << "the profile's own keys stay in the profile";

    TUseIni plain(Profile(QString()));
    plain.PutString("cpu", "cycles", "max");
    WriteConf(plain, false, m_store);
    EXPECT_EQ(TUseIni(m_store.ConfsDir + "Keen.conf").ReadString("cpu", "cycles", ""), "max") << "0.74's dialect";
}

// The library's DOSBox may be any installation: the games without one of their own run in it, and
// its version is the store's.
TEST_F(DOSBoxInstallations, TheLibrarysDOSBoxChosenAmongThem) {
    const QString x = Path("local/bin/dosbox-x");
    StandIn(x, "DOSBox-X version 2026.08.02 SDL2");
    m_store.DefaultDOSBox = "command:" + x + " -fastlaunch";
    EXPECT_EQ(AskInstallationVersion(m_store, m_store.DefaultDOSBox).Text(), "DOSBox-X 2026.08.02");
    m_store.DOSBox = {TDOSBoxKind::X, "2026.08.02"};
    const QString conf = m_store.ConfsDir + "Keen.conf";
    TUseIni profile(Profile(QString()));
    const TDOSBoxCommand command = GameCommand(m_store, profile, conf, false, false, false);
    EXPECT_EQ(command.Program, x);
    EXPECT_EQ(command.Arguments, QStringList({"-fastlaunch", "-conf", conf}));
    EXPECT_EQ(TimesAsked(x), 1) << "the default's version is the store's";

    SetInstallationOf(m_store, profile, m_store.DefaultDOSBox);
    EXPECT_FALSE(profile.ValueExists("Extra", "DOSBox")) << "the default is named by no key";
    SetInstallationOf(m_store, profile, Path("bin/dosbox"));
    EXPECT_EQ(profile.ReadString("Extra", "DOSBox", ""), Path("bin/dosbox")) << "the DOSBox folder's is another now";
}

} // namespace
