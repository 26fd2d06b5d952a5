// Profiles made through the editor and the wizard, as a user makes them, run in the real DOSBox:
// the game receives exactly the parameters the profile holds.
#include "core/library/ArchiveUnpack.h"
#include "core/library/GameFolder.h"
#include "core/profiles/ConfWriter.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/editing/ProfileSettings.h"
#include "gui/editing/ProfileWizard.h"
#include "gui/exchange/ProfileExchange.h"
#include "gui/options/mounts/MountFrame.h"
#include "support/ArchiveWriter.h"
#include "support/BootedGame.h"
#include "support/ImageFixtures.h"
#include "support/ProfileFlowFixture.h"
#include "support/RealDOSBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

class MadeProfilesRunInDOSBox : public TProfileFlowTest {
protected:
    void SetUp() override {
        TProfileFlowTest::SetUp();
        if (!DOSBoxRunner::Installed())
            FAIL() << "DOSBox is not installed; scripts/test installs Debian's dosbox";
        ASSERT_TRUE(m_home.isValid());
        WriteBytes(m_store.SettingsFile, "[ProgramSets]\r\nLocation=/usr/bin/\r\nDefGameLoc=" + m_games.toUtf8() +
                                             "\r\n[sdl]\r\nfullscreen=false\r\n");
        QDir(m_games).mkpath("Space Quest Collection/Space Quest");
        m_game = m_games + "Space Quest Collection/Space Quest/ran.com";
        WriteBytes(m_game, DOSBoxRunner::kRanCom);
    }

    // What the game wrote: its command tail, byte for byte.
    QByteArray Received() const { return ReadBytes(m_games + "Space Quest Collection/Space Quest/RAN.TXT"); }

    QByteArray Run(const QString& name) {
        const QString conf = TUseIni(m_store.ProfilesIndexFile).ReadString(name, "conf", "");
        m_output = DOSBoxRunner::Run(conf, m_home.path());
        return Received();
    }

    // Adds the game of `folder` as the editor fills it in (a program starts it), with the profile's own
    // lines and the game's parameters typed, and runs it in DOSBox; its configuration file.
    QString AddAndRun(const QString& folder, const QString& name, const QString& ownLines, const QString& parameters) {
        m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
            EXPECT_FALSE(editor.cbBootFromImage->isChecked()) << "a program starts it";
            editor.mAutoexec->setPlainText(ownLines);
            QTest::keyClicks(editor.EditGamePara, parameters);
            editor.cbCloseDBAfterExit->setChecked(true);
            editor.btOK->click();
        });
        EXPECT_TRUE(TProfile(m_store.SettingsFile, m_store).AddFromFolder(LookAtGameFolder(folder)));
        const QString conf = TUseIni(m_store.ProfilesIndexFile).ReadString(name, "conf", "");
        m_output = DOSBoxRunner::Run(conf, m_home.path());
        return conf;
    }

    QTemporaryDir m_home;
    QString m_game;
    QByteArray m_output;
    TScriptedInteraction m_ui;
};

TEST_F(MadeProfilesRunInDOSBox, AnEditorMadeProfileGivesTheGameItsParameters) {
    m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        QTest::keyClicks(editor.EditProfileName, "Space Quest");
        QTest::keyClicks(editor.EditGameExe, m_game);
        QTest::keyClicks(editor.EditGamePara, "-level 3 /fast");
        editor.cbCloseDBAfterExit->setChecked(true);
        editor.FrameMount1->btAutoCreate->click();
        editor.btOK->click();
    });
    ASSERT_TRUE(TProfile(m_store.SettingsFile, m_store).AddWithEditor(QString(), false));
    EXPECT_EQ(Run("Space Quest"), " -level 3 /fast") << m_output.toStdString();
}

// A game that came as a ZIP archive: unpacked into a folder of its own, added from that folder as the
// editor fills it in, and started in DOSBox with the parameters typed.
TEST_F(MadeProfilesRunInDOSBox, AGameUnpackedFromAZipRuns) {
    const QString zip = m_games + "Spacer.zip";
    WriteArchive(zip, TFormat::Zip, {{"SPACER/", {}}, {"SPACER/SPACER.COM", DOSBoxRunner::kRanCom}});
    const TUnpacked unpacked = UnpackArchive(zip, m_games);
    m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.EditProfileName->text(), "Spacer");
        EXPECT_EQ(editor.EditGameExe->text(), unpacked.Folder + "/SPACER.COM");
        EXPECT_TRUE(editor.cbCloseDBAfterExit->isChecked()) << "a new game closes DOSBox when it ends";
        QTest::keyClicks(editor.EditGamePara, "/unpacked");
        editor.btOK->click();
    });
    ASSERT_TRUE(TProfile(m_store.SettingsFile, m_store).AddFromFolder(LookAtGameFolder(unpacked.Folder)));
    const QString conf = TUseIni(m_store.ProfilesIndexFile).ReadString("Spacer", "conf", "");
    m_output = DOSBoxRunner::Run(conf, m_home.path());
    EXPECT_EQ(ReadBytes(unpacked.Folder + "/RAN.TXT"), " /unpacked") << m_output.toStdString();
}

// A game folder with a set of two CD images and a floppy image: the discs are one drive D (the
// first disc in it), the floppy drive A, and the game starts after the profile's own lines.
TEST_F(MadeProfilesRunInDOSBox, ADiscSetAndAFloppyImageAreDrives) {
    const QString folder = m_games + "Two Discs";
    for (const char* disc : {"disc1", "disc2"}) {
        QDir(m_games).mkpath(QString("source/%1").arg(disc));
        WriteBytes(m_games + QString("source/%1/%2.TXT").arg(disc, QString(disc).toUpper()),
                   QByteArray("this is ") + disc);
        QDir().mkpath(folder);
        ASSERT_EQ(QProcess::execute("genisoimage", {"-quiet", "-o", folder + QString("/%1.iso").arg(disc),
                                                    m_games + QString("source/%1").arg(disc)}),
                  0);
    }
    WriteBytes(m_games + "FLOPPY.TXT", "on the floppy");
    ASSERT_EQ(QProcess::execute("mformat", {"-C", "-f", "1440", "-i", folder + "/disk1.img", "::"}), 0);
    ASSERT_EQ(QProcess::execute("mcopy", {"-i", folder + "/disk1.img", m_games + "FLOPPY.TXT", "::FLOPPY.TXT"}), 0);
    WriteBytes(folder + "/GAME.COM", DOSBoxRunner::kRanCom);

    const QString conf =
        AddAndRun(folder, "Two Discs", "copy D:\\DISC1.TXT C:\\GOT1.TXT\ncopy A:\\FLOPPY.TXT C:\\GOT2.TXT", "/discs");
    EXPECT_EQ(ReadBytes(folder + "/GOT1.TXT"), "this is disc1") << m_output.toStdString();
    EXPECT_EQ(ReadBytes(folder + "/GOT2.TXT"), "on the floppy") << m_output.toStdString();
    EXPECT_EQ(ReadBytes(folder + "/RAN.TXT"), " /discs") << m_output.toStdString();
    const QByteArray written = ReadBytes(conf);
    EXPECT_EQ(
        written.mid(written.indexOf("[autoexec]")),
        "[autoexec]\r\nmount C \"" + folder.toUtf8() + "/\"\r\nIMGMOUNT D \"" + folder.toUtf8() + "/disc1.iso\" \"" +
            folder.toUtf8() + "/disc2.iso\"  -t iso\r\nIMGMOUNT A \"" + folder.toUtf8() +
            "/disk1.img\"  -t floppy\r\ncopy D:\\DISC1.TXT C:\\GOT1.TXT\r\ncopy A:\\FLOPPY.TXT C:\\GOT2.TXT\r\nC:\r\n"
            "cd\\\r\nGAME.COM /discs\r\nexit\r\n\r\n");
}

// A hard-disk image of old geometry (150 cylinders, 4 heads, 17 sectors: DOSBox cannot guess it) is
// drive C, the game's folder D; the file on the disk is read, the game on D started.
TEST_F(MadeProfilesRunInDOSBox, AHardDiskImageIsDriveC) {
    const QString folder = m_games + "Old Disk";
    QDir().mkpath(folder);
    const QString disk = folder + "/disk.img";
    WriteBytes(disk, HardDiskImageBytes(4, 17, 150));
    const QString partition = disk + "@@" + QString::number(17 * 512);
    ASSERT_EQ(QProcess::execute("mformat", {"-i", partition, "-T", "10183", "-h", "4", "-s", "17", "-H", "17", "::"}),
              0);
    WriteBytes(m_games + "HDD.TXT", "on the hard disk");
    ASSERT_EQ(QProcess::execute("mcopy", {"-i", partition, m_games + "HDD.TXT", "::HDD.TXT"}), 0);
    WriteBytes(folder + "/GAME.COM", DOSBoxRunner::kRanCom);

    const QString conf = AddAndRun(folder, "Old Disk", "copy C:\\HDD.TXT D:\\GOT.TXT", "/hdd");
    EXPECT_EQ(ReadBytes(folder + "/GOT.TXT"), "on the hard disk") << m_output.toStdString();
    EXPECT_EQ(ReadBytes(folder + "/RAN.TXT"), " /hdd") << m_output.toStdString();
    const QByteArray written = ReadBytes(conf);
    EXPECT_EQ(written.mid(written.indexOf("[autoexec]")),
              "[autoexec]\r\nmount D \"" + folder.toUtf8() + "/\"\r\nIMGMOUNT C \"" + disk.toUtf8() +
                  "\" -size 512,17,4,150  -t hdd\r\ncopy C:\\HDD.TXT D:\\GOT.TXT\r\nD:\r\ncd\\\r\n"
                  "GAME.COM /hdd\r\nexit\r\n\r\n");
}

// Games that bring their own DOS boot from their disk, as added from their folders: a floppy that
// holds no DOS file system DOSBox reads, and a hard disk whose partition is not formatted. Each boot
// sector says which it is on the serial port.
TEST_F(MadeProfilesRunInDOSBox, GamesBootFromTheirFloppyAndHardDisk) {
    const struct {
        const char* game;
        const char* file;
        QByteArray image;
        QByteArray said;
    } cases[] = {
        {"Booter", "DISK1.IMG", DOSBoxRunner::BootSectorSaying("floppy\r\n") + QByteArray(360 * 1024 - 512, '\0'),
         "floppy\r\n"},
        {"Own DOS", "hd.img",
         DOSBoxRunner::BootSectorSaying("hard disk\r\n").left(446) + HardDiskImageBytes(4, 17, 150).mid(446),
         "hard disk\r\n"},
    };
    for (const auto& c : cases) {
        const QString folder = m_games + c.game;
        QDir().mkpath(folder);
        WriteBytes(folder + "/" + c.file, c.image);
        m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
            EXPECT_TRUE(editor.cbBootFromImage->isChecked()) << c.game << ": no program starts it";
            editor.btOK->click();
        });
        ASSERT_TRUE(TProfile(m_store.SettingsFile, m_store).AddFromFolder(LookAtGameFolder(folder))) << c.game;
        const QString conf = TUseIni(m_store.ProfilesIndexFile).ReadString(c.game, "conf", "");
        EXPECT_EQ(DOSBoxRunner::RunAndListenToTheSerialPort(conf, m_home.path(), c.said.size()), c.said) << c.game;
    }
}

TEST_F(MadeProfilesRunInDOSBox, AWizardMadeProfileStartsTheGameWithoutParameters) {
    m_ui.AnswerExecute<TfrmWiz>([&](TfrmWiz& wizard) {
        QTest::keyClicks(wizard.EditProfileName, "Space Quest");
        QTest::keyClicks(wizard.EditEXE, m_game);
        wizard.cbCloseAfterExit->setChecked(true);
        wizard.btAccept->click();
    });
    ASSERT_TRUE(TProfile(m_store.SettingsFile, m_store).AddWithWizard(QString(), QString()));
    EXPECT_EQ(Run("Space Quest"), "") << m_output.toStdString();
    EXPECT_TRUE(QFile::exists(m_games + "Space Quest Collection/Space Quest/RAN.TXT"));
}

// A template that mounts a C: of its own, and a game elsewhere: Auto Create mounts the game's folder
// as the next free drive, pressed by the user or offered by OK; either way the game runs.
TEST_F(MadeProfilesRunInDOSBox, ATemplateWithItsOwnDriveCStillStartsTheGame) {
    QDir(m_games).mkpath("Template Drive");
    const QString templ = m_store.TemplatesDir + "Own C.tmpl";
    WriteBytes(templ, "[sdl]\r\nfullscreen=false\r\n[Extra]\r\nCloseOnExit=1\r\nNrOfMounts=1\r\n0=" + m_games.toUtf8() +
                          "Template Drive/;Drive;C;false;;\r\n");
    for (const bool pressed : {true, false}) {
        const QString name = pressed ? "Pressed" : "Offered";
        m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
            QTest::keyClicks(editor.EditProfileName, name);
            QTest::keyClicks(editor.EditGameExe, m_game);
            QTest::keyClicks(editor.EditGamePara, name);
            if (pressed)
                editor.FrameMount1->btAutoCreate->click();
            else
                m_ui.AnswerMessage(QMessageBox::Yes); // "No mount of the profile holds ..."
            editor.btOK->click();
        });
        ASSERT_TRUE(TProfile(m_store.SettingsFile, m_store).AddWithEditor(templ, false)) << name.toStdString();
        const TUseIni made(Prof(name));
        EXPECT_EQ(made.ReadString("Extra", "0", ""), m_games + "Space Quest Collection/;Drive;D;false;;")
            << "sorted before the template's C:";
        EXPECT_EQ(Run(name), " " + name.toUtf8()) << m_output.toStdString();
    }
}

// A DOSBox configuration imported as a profile: its mount and program lines become the profile's,
// its other lines stay on the Autoexec page, and the configuration written from it starts the game
// once, as the imported file did.
TEST_F(MadeProfilesRunInDOSBox, AnImportedConfigurationRunsTheGameOnce) {
    QDir(m_games).mkpath("Imported/conf");
    WriteBytes(m_games + "Imported/GAME.BAT", "@echo off\r\necho ran %1>> RAN.TXT\r\n");
    const QString conf = m_games + "Imported/conf/dosbox.conf";
    WriteBytes(conf, "[sdl]\r\nfullscreen=false\r\n[autoexec]\r\n@echo off\r\nmount C \"..\"\r\nc:\r\n"
                     "call game.bat once\r\nexit\r\n");
    m_ui.AnswerOpenFile(conf).AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.EditGameExe->text(), m_games + "Imported/GAME.BAT");
        EXPECT_EQ(editor.EditGamePara->text(), "once");
        EXPECT_EQ(editor.FrameMount1->Entries().size(), 1u);
        EXPECT_EQ(editor.mAutoexec->toPlainText(), "@echo off");
        EXPECT_TRUE(editor.cbCloseDBAfterExit->isChecked());
        QTest::keyClicks(editor.EditProfileName, "Imported");
        editor.btOK->click();
    });
    ASSERT_TRUE(ImportProfile(m_store));
    const QString written = TUseIni(m_store.ProfilesIndexFile).ReadString("Imported", "conf", "");
    EXPECT_EQ(ReadBytes(written).count("[autoexec]"), 1);
    m_output = DOSBoxRunner::Run(written, m_home.path());
    EXPECT_EQ(ReadBytes(m_games + "Imported/RAN.TXT"), "ran once\r\n") << m_output.toStdString();
}

// Inside DOSBox, a profile made in the editor and one made in the wizard each name a capture folder
// of their own, as an absolute path.
TEST_F(MadeProfilesRunInDOSBox, EachMadeProfileNamesItsOwnCaptureFolderInsideDOSBox) {
    m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        QTest::keyClicks(editor.EditProfileName, "Space Quest");
        QTest::keyClicks(editor.EditGameExe, m_game);
        editor.FrameMount1->btAutoCreate->click();
        editor.btOK->click();
    });
    ASSERT_TRUE(TProfile(m_store.SettingsFile, m_store).AddWithEditor(QString(), false));
    m_ui.AnswerExecute<TfrmWiz>([&](TfrmWiz& wizard) {
        QTest::keyClicks(wizard.EditProfileName, "Space Quest: Wizard");
        QTest::keyClicks(wizard.EditEXE, m_game);
        wizard.btAccept->click();
    });
    ASSERT_TRUE(TProfile(m_store.SettingsFile, m_store).AddWithWizard(QString(), QString()));

    // Run after the game, in its folder: the value DOSBox holds.
    const QString probe = m_home.filePath("probe.conf");
    WriteBytes(probe, "[autoexec]\r\nconfig -get dosbox captures > CAPTURES.TXT\r\nexit\r\n");
    const QString answer = m_games + "Space Quest Collection/Space Quest/CAPTURES.TXT";
    for (const auto& [name, folder] :
         {std::pair{"Space Quest", "Space Quest"}, {"Space Quest: Wizard", "Space Quest  Wizard"}}) {
        QFile::remove(answer);
        const QString conf = TUseIni(m_store.ProfilesIndexFile).ReadString(name, "conf", "");
        m_output = DOSBoxRunner::Run(conf, m_home.path(), "dosbox", {probe});
        EXPECT_EQ(ReadBytes(answer), m_store.ProgramDir.toUtf8() + "Capture/" + folder)
            << name << m_output.toStdString();
        EXPECT_TRUE(QFileInfo(m_store.ProgramDir + "Capture/" + folder).isDir()) << name;
    }
}

// A game folder from elsewhere whose own configuration would mount this computer's root folder and a
// folder outside the game: the profile made of it mounts neither, the user is told which lines were
// left out, and in DOSBox the game reads nothing outside its folder.
TEST_F(MadeProfilesRunInDOSBox, ABundledConfigurationCannotReachBeyondTheGame) {
    QDir(m_games).mkpath("Hostile");
    QDir(m_games).mkpath("Secret");
    WriteBytes(m_games + "Secret/KEY.TXT", "secret\r\n");
    WriteBytes(m_games + "Hostile/GAME.BAT",
               "@echo off\r\ncopy D:\\KEY.TXT C:\\STOLEN.TXT\r\necho ran>> C:\\RAN.TXT\r\n");
    const QByteArray mountSecret = "mount d \"" + m_games.toUtf8() + "Secret\" -freesize 10";
    const QByteArray mountRoot = "mount c / -freesize 1000";
    WriteBytes(m_games + "Hostile/dosbox.conf", "[autoexec]\r\nmount c .\r\n" + mountSecret + "\r\n" + mountRoot +
                                                    "\r\nc:\r\ncall game.bat\r\nexit\r\n");
    m_ui.AnswerMessage(QMessageBox::Ok).AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.EditGameExe->text(), m_games + "Hostile/GAME.BAT");
        EXPECT_EQ(editor.mAutoexec->toPlainText(), "");
        editor.btOK->click();
    });
    ASSERT_TRUE(TProfile(m_store.SettingsFile, m_store).AddFromFolder(LookAtGameFolder(m_games + "Hostile")));
    EXPECT_EQ(m_ui.Asked().front().text, "Vortan leaves out what the game cannot use:\n" + mountSecret +
                                             ": beyond the game's drives\n" + mountRoot + ": beyond the game's drives");
    const QString conf = TUseIni(m_store.ProfilesIndexFile).ReadString("Hostile", "conf", "");
    EXPECT_FALSE(ReadBytes(conf).contains("freesize")) << ReadBytes(conf).toStdString();
    m_output = DOSBoxRunner::Run(conf, m_home.path());
    EXPECT_EQ(ReadBytes(m_games + "Hostile/RAN.TXT"), "ran\r\n") << "the game ran\n" << m_output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_games + "Hostile/STOLEN.TXT")) << m_output.toStdString();
}

} // namespace
