// A game added from its folder: dropped onto the list or chosen with "Add Game Folder...", the
// editor opens filled in from the folder, a wrong guess of the program one choice away.
#include "core/profiles/MountEntry.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionLists.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/library/AddGamesDialog.h"
#include "gui/main/MainWindow.h"
#include "gui/options/mounts/MountFrame.h"
#include "support/ArchiveWriter.h"
#include "support/ImageFixtures.h"
#include "support/LibraryFixture.h"
#include "support/ScriptedInteraction.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QUrl>

namespace {

class AddingGameFolders : public TLibraryTest {
protected:
    void SetUp() override {
        TLibraryTest::SetUp();
        WriteBuiltInOptionLists(m_store.ConfOptFile);
        m_folder = m_games.path() + "/Wing Commander (1990)";
        QDir().mkpath(m_folder);
        for (const char* file : {"WC.EXE", "TRANS.EXE", "INSTALL.EXE", "DOS4GW.EXE"})
            WriteBytes(m_folder + "/" + file, "MZ");
    }

    // Drags the paths over the list's shown view and drops them, as a file manager does.
    void Drop(const QStringList& paths) {
        QWidget* viewport = m_window->GameList()->DetailsView()->viewport();
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        const QPoint at = viewport->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        ASSERT_TRUE(drop.isAccepted());
        QCoreApplication::processEvents(); // the drop is taken once the drag has ended
    }

    QString Prof(const QString& name) const { return m_store.ConfsDir + name + ".prof"; }
    QString Conf(const QString& name) const { return m_store.ConfsDir + name + ".conf"; }

    QTemporaryDir m_games;
    QString m_folder;
    TScriptedInteraction m_ui;
};

TEST_F(AddingGameFolders, ADroppedFolderFillsTheEditorAndAnotherProgramIsOneChoiceAway) {
    StartLibrary();
    m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.EditProfileName->text(), "Wing Commander");
        EXPECT_EQ(editor.FrameGameInfo1->cbYear->currentText(), "1990");
        EXPECT_EQ(editor.EditGameExe->text(), m_folder + "/WC.EXE");
        EXPECT_EQ(editor.EditSetupEXE->text(), m_folder + "/INSTALL.EXE");
        EXPECT_FALSE(editor.cbFoundPrograms->isHidden());
        QStringList offered;
        for (int i = 0; i < editor.cbFoundPrograms->count(); ++i)
            offered << editor.cbFoundPrograms->itemText(i);
        EXPECT_EQ(offered, (QStringList{m_folder + "/WC.EXE — named like the folder",
                                        m_folder + "/TRANS.EXE — in the game's folder"}));
        ASSERT_EQ(editor.FrameMount1->Entries().size(), 1u);
        EXPECT_EQ(editor.FrameMount1->Entries().front().ToStored(), m_folder + "/;Drive;C;false;;");
        editor.cbFoundPrograms->setFocus();
        QTest::keyClick(editor.cbFoundPrograms, Qt::Key_Down);
        EXPECT_EQ(editor.EditGameExe->text(), m_folder + "/TRANS.EXE");
        editor.btOK->click();
    });
    Drop({m_folder});
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_EQ(SelectedCaptions(), QStringList{"Wing Commander"});
    const TUseIni profile(Prof("Wing Commander"));
    EXPECT_EQ(profile.ReadString("Extra", "Exe", ""), m_folder + "/TRANS.EXE");
    EXPECT_EQ(profile.ReadString("Extra", "Setup", ""), m_folder + "/INSTALL.EXE");
    EXPECT_EQ(profile.ReadString("ExtraInfo", "Year", ""), "1990");
    const QByteArray conf = ReadBytes(Conf("Wing Commander"));
    EXPECT_EQ(conf.mid(conf.indexOf("[autoexec]")),
              "[autoexec]\r\nmount C \"" + m_folder.toUtf8() + "/\"\r\nC:\r\ncd\\\r\nTRANS.EXE\r\nexit\r\n\r\n");
}

// A game with a DOSBox configuration of its own: its program, mounts and settings fill the editor;
// what it mounts outside the game's folder is left out, and the user is told.
TEST_F(AddingGameFolders, TheGamesOwnConfigurationFillsTheEditor) {
    const QString game = m_games.path() + "/Keen Game";
    QDir().mkpath(game + "/DOSBOX");
    QDir().mkpath(game + "/KEEN");
    WriteBytes(game + "/KEEN/KEEN1.EXE", "MZ");
    WriteBytes(game + "/dosbox_keen.conf", "[cpu]\r\ncycles=fixed 4000\r\n[autoexec]\r\nmount C \"..\"\r\n"
                                           "mount E \"/\"\r\nc:\r\ncd keen\r\nkeen1.exe\r\nexit\r\n");
    StartLibrary();
    m_ui.AnswerMessage(QMessageBox::Ok).AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.EditProfileName->text(), "Keen Game");
        EXPECT_EQ(editor.cbFoundPrograms->itemText(0), game + "/KEEN/KEEN1.EXE — started by the bundled configuration");
        EXPECT_EQ(editor.cbCycles->currentText(), "fixed 4000") << "the configuration's settings";
        ASSERT_EQ(editor.FrameMount1->Entries().size(), 1u);
        EXPECT_EQ(editor.FrameMount1->Entries().front().ToStored(), game + "/;Drive;C;false;;");
        editor.btOK->click();
    });
    Drop({game});
    EXPECT_TRUE(m_ui.AllAnswered());
    ASSERT_EQ(m_ui.Asked().size(), 2u);
    EXPECT_EQ(m_ui.Asked().front().text, "Vortan leaves out what the game cannot use:\n/: outside the game's folder");
    const QByteArray conf = ReadBytes(Conf("Keen Game"));
    EXPECT_EQ(conf.mid(conf.indexOf("[autoexec]")), "[autoexec]\r\nmount C \"" + game.toUtf8() +
                                                        "/\"\r\nC:\r\ncd\\\r\ncd KEEN\\\r\nKEEN1.EXE\r\nexit\r\n\r\n");
    EXPECT_FALSE(QFile::exists(m_store.ProgramDir + "temp.vtx"));
}

// A dropped archive is unpacked into the games folder the user chooses ("Games" beside the store is
// offered), then added like a folder; a hostile one is refused with a clear word and adds nothing.
TEST_F(AddingGameFolders, ADroppedArchiveIsUnpackedThenAdded) {
    const QString zip = m_games.path() + "/Stunts.zip";
    WriteArchive(zip, TFormat::Zip, {{"STUNTS/STUNTS.COM", "MZ"}, {"STUNTS/SETUP.EXE", "MZ"}});
    const QString evil = m_games.path() + "/Evil.tar";
    WriteArchive(evil, TFormat::Tar, {{"../outside.txt", "x"}});
    TfrmMain& window = StartLibrary();
    const QString games = m_store.ProgramDir + "Games";
    m_ui.AnswerFolder(games).AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.EditProfileName->text(), "Stunts");
        EXPECT_EQ(editor.EditGameExe->text(), games + "/Stunts/STUNTS.COM") << "its one folder is not doubled";
        EXPECT_EQ(editor.EditSetupEXE->text(), games + "/Stunts/SETUP.EXE");
        editor.btOK->click();
    });
    Drop({zip});
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_EQ(m_ui.Asked().front().title, "Unpack \"Stunts.zip\" into");
    EXPECT_EQ(m_ui.Asked().front().file.startFolder, QDir::homePath() + "/Games")
        << "the Games folder of the user's home is offered";
    EXPECT_TRUE(QFileInfo(QDir::homePath() + "/Games").isDir());
    EXPECT_EQ(SelectedCaptions(), QStringList{"Stunts"});
    EXPECT_EQ(window.findChild<QLabel*>("lblReport")->text(), "\"Stunts.zip\" was unpacked into " + games + "/Stunts");

    m_ui.AnswerFolder(games).AnswerMessage(QMessageBox::Ok);
    Drop({evil});
    EXPECT_EQ(m_ui.Asked().at(m_ui.Asked().size() - 2).file.startFolder, games) << "where the user chose last";
    EXPECT_EQ(m_ui.Last().text,
              "Cannot unpack \"" + evil + "\": the entry \"../outside.txt\" would land outside its folder.");
    EXPECT_FALSE(QFile::exists(games + "/outside.txt"));
    EXPECT_FALSE(QFile::exists(games + "/Evil"));
    EXPECT_EQ(Captions(), QStringList{"Stunts"});

    // Cancelled in the editor: the folder unpacked for the game goes again; the archive stays.
    m_ui.AnswerFolder(games).AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.EditGameExe->text(), games + "/Stunts (2)/STUNTS.COM");
        editor.btCancel->click();
    });
    Drop({zip});
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_FALSE(QFile::exists(games + "/Stunts (2)"));
    EXPECT_TRUE(QFile::exists(games + "/Stunts/STUNTS.COM"));
    EXPECT_TRUE(QFile::exists(zip));
    EXPECT_EQ(window.findChild<QLabel*>("lblReport")->text(),
              "The game was not added; its unpacked folder " + games + "/Stunts (2) was removed");
    EXPECT_EQ(Captions(), QStringList{"Stunts"});
}

// With the keyboard alone: Ctrl+Shift+O in the list asks for an archive or a disk image (of the
// types a drop takes), the unpacking folder, and the editor takes Enter; a ZIP, then an ISO.
TEST_F(AddingGameFolders, AnArchiveAndAnImageAreAddedWithTheKeyboard) {
    const QString zip = m_games.path() + "/Stunts.zip";
    WriteArchive(zip, TFormat::Zip, {{"STUNTS/STUNTS.COM", "MZ"}});
    const QString iso = m_games.path() + "/Rebel Assault.iso";
    QDir().mkpath(m_games.path() + "/disc");
    WriteBytes(m_games.path() + "/disc/REBEL.EXE", "MZ");
    ASSERT_EQ(QProcess::execute("genisoimage", {"-quiet", "-o", iso, m_games.path() + "/disc"}), 0);
    TfrmMain& window = StartLibrary();
    const QString unpackInto = m_games.path() + "/unpacked";
    QDir().mkpath(unpackInto);
    const auto pressEnter = [](TfrmProfileEditor& editor) {
        editor.show(); // as its own modal loop would show it: the active window, keys go to it
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        QTest::keyClick(editor.EditProfileName, Qt::Key_Return);
    };
    // The window is active again once a dialog closes, and the list has the focus.
    const auto addFromTheList = [&window] {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.GameList()->DetailsView()->setFocus();
        QTest::keyClick(window.GameList()->DetailsView(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    };
    m_ui.AnswerOpenFile(zip).AnswerFolder(unpackInto).AnswerExecute<TfrmProfileEditor>(pressEnter);
    addFromTheList();
    EXPECT_TRUE(m_ui.AllAnswered());
    const TScriptedInteraction::TAsked& chooser = m_ui.Asked().front();
    EXPECT_EQ(chooser.title, "Add Game from Archive or Image");
    EXPECT_TRUE(chooser.file.filter.startsWith("Archives and disk images (*.zip *.7z *.rar *.lha *.lzh *.cab *.tar "
                                               "*.tar.gz *.tgz *.tar.bz2 *.tbz2 *.tar.xz *.txz *.iso *.cue *.ins "
                                               "*.inst *.ima *.vfd *.flp *.img);;"))
        << chooser.file.filter.toStdString();
    EXPECT_EQ(Captions(), QStringList{"Stunts"});
    EXPECT_EQ(TUseIni(Prof("Stunts")).ReadString("Extra", "Exe", ""), unpackInto + "/Stunts/STUNTS.COM");

    m_ui.AnswerOpenFile(iso).AnswerExecute<TfrmProfileEditor>(pressEnter);
    addFromTheList();
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_EQ(m_ui.Asked().at(3).file.startFolder, m_games.path()) << "where the last game file was chosen";
    EXPECT_EQ(Captions(), (QStringList{"Rebel Assault", "Stunts"}));
    EXPECT_EQ(TUseIni(Prof("Rebel Assault")).ReadString("Extra", "Exe", ""), "D:\\REBEL.EXE");
}

// A program Vortan found itself on a floppy image is on it: the editor keeps it without a word of
// doubt ("cannot look inside").
TEST_F(AddingGameFolders, AProgramFoundOnAFloppyIsTakenWithoutDoubt) {
    const QString floppy = m_games.path() + "/Catacomb.img";
    ASSERT_EQ(QProcess::execute("mformat", {"-C", "-f", "1440", "-i", floppy, "::"}), 0);
    WriteBytes(m_games.path() + "/CAT.EXE", "MZ");
    ASSERT_EQ(QProcess::execute("mcopy", {"-i", floppy, m_games.path() + "/CAT.EXE", "::CAT.EXE"}), 0);
    StartLibrary();
    m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.EditGameExe->text(), "A:\\CAT.EXE");
        editor.btOK->click();
    });
    Drop({floppy});
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_EQ(m_ui.Asked().size(), 1u) << "nothing asked or said but the editor: " << m_ui.Last().text.toStdString();
    EXPECT_EQ(Captions(), QStringList{"Catacomb"});
}

// A whole collection: every game folder below the one chosen is a row, ticked unless the library
// has the game or no program starts it; renamed and unticked rows are added as the user left them.
TEST_F(AddingGameFolders, ACollectionIsAddedAtOnce) {
    const QString collection = m_games.path() + "/Collection";
    for (const QString file :
         {"Doom/DOOM.EXE", "Doom/SETUP.EXE", "Keen (1990)/KEEN1.EXE", "Manuals/README.TXT", "Quake/QUAKE.EXE"}) {
        QDir().mkpath(QFileInfo(collection + "/" + file).path());
        WriteBytes(collection + "/" + file, "MZ");
    }
    AddGame(Game("Quake"));
    AddGame(Game("Commander Keen")); // the collection's Keen under another name
    TUseIni keen(Prof("Commander Keen"));
    keen.PutString("Extra", "Exe", collection + "/Keen (1990)/KEEN1.EXE");
    keen.UpdateFile();
    TfrmMain& window = StartLibrary();
    m_ui.AnswerFolder(collection).AnswerExecute<TfrmAddGames>([&](TfrmAddGames& dialog) {
        QStringList rows;
        for (int row = 0; row < dialog.twGames->rowCount(); ++row)
            rows << QString("%1 [%2] %3 | %4 | %5")
                        .arg(dialog.twGames->item(row, TfrmAddGames::colName)->text())
                        .arg(dialog.twGames->item(row, TfrmAddGames::colName)->checkState() == Qt::Checked ? "x" : " ")
                        .arg(qobject_cast<QComboBox*>(dialog.twGames->cellWidget(row, TfrmAddGames::colProgram))
                                 ->currentText())
                        .arg(dialog.twGames->item(row, TfrmAddGames::colSetup)->text())
                        .arg(dialog.twGames->item(row, TfrmAddGames::colDrives)->text());
        EXPECT_EQ(rows, (QStringList{"Doom [x] DOOM.EXE (the only program) | SETUP.EXE | C: Doom",
                                     "Keen [ ] KEEN1.EXE (the only program) |  | C: Keen (1990)",
                                     "Manuals [ ] (no program found) |  | C: Manuals",
                                     "Quake [ ] QUAKE.EXE (the only program) |  | C: Quake"}));
        EXPECT_EQ(dialog.lblSummary->text(), "1 of 4 games found will be added.");
        dialog.twGames->item(0, TfrmAddGames::colName)->setText("Doom (Shareware)");
        dialog.twGames->item(1, TfrmAddGames::colName)->setText("Keen Again");
        dialog.twGames->item(1, TfrmAddGames::colName)->setCheckState(Qt::Checked); // the user wants it twice
        dialog.btAdd->click();
    });
    QAction* action = window.findChild<QAction*>("aAddGamesFromFolder");
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_EQ(Captions(), (QStringList{"Commander Keen", "Doom (Shareware)", "Keen Again", "Quake"}));
    EXPECT_EQ(TUseIni(Prof("Keen Again")).ReadString("ExtraInfo", "Year", ""), "1990");
    EXPECT_EQ(TUseIni(Prof("Doom (Shareware)")).ReadString("Extra", "Exe", ""), collection + "/Doom/DOOM.EXE");
    EXPECT_EQ(window.findChild<QLabel*>("lblReport")->text(), "2 games were added from " + collection);
    EXPECT_NE(Node("1990"), nullptr) << "the year of a game added is in the tree";
}

// A dropped CD image becomes drive D of a new game named after it, drive C its folder, where the
// game is installed; a floppy image is drive A, booted from.
TEST_F(AddingGameFolders, ADroppedImageIsMountedInTheEditor) {
    const QString iso = m_games.path() + "/Rebel Assault (1993).iso";
    const QString floppy = m_games.path() + "/Booter.img";
    WriteBytes(iso, IsoImageBytes());
    WriteBytes(floppy, FloppyImageBytes(1440));
    StartLibrary();
    m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
            EXPECT_EQ(editor.EditProfileName->text(), "Rebel Assault");
            EXPECT_EQ(editor.FrameGameInfo1->cbYear->currentText(), "1993");
            EXPECT_EQ(editor.EditGameExe->text(), "");
            EXPECT_TRUE(editor.cbFoundPrograms->isHidden());
            QStringList mounts;
            for (const TMountEntry& mount : editor.FrameMount1->Entries())
                mounts << mount.ToStored();
            EXPECT_EQ(mounts, (QStringList{m_games.path() + "/;Drive;C;false;;", iso + ";Image;D;false;;"}));
            EXPECT_FALSE(editor.cbBootFromImage->isChecked());
            editor.btCancel->click();
        })
        .AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
            EXPECT_TRUE(editor.cbBootFromImage->isChecked());
            EXPECT_EQ(editor.FrameMount1->Entries().back().ToStored(), floppy + ";FloppyImage;A;false;;");
            editor.EditProfileName->setText("Booter");
            editor.btOK->click();
        });
    Drop({iso, floppy});
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_EQ(Captions(), QStringList{"Booter"});
    const QByteArray conf = ReadBytes(Conf("Booter"));
    EXPECT_EQ(conf.mid(conf.indexOf("[autoexec]")), "[autoexec]\r\nmount C \"" + m_games.path().toUtf8() +
                                                        "/\"\r\nIMGMOUNT A \"" + floppy.toUtf8() +
                                                        "\"  -t floppy\r\nboot -l A\r\n\r\n");
}

// A dropped file named like an image that is none is refused with the reason, and no editor opens.
TEST_F(AddingGameFolders, ADroppedFileThatIsNoImageIsRefused) {
    const QString fake = m_games.path() + "/Rebel Assault.iso";
    WriteBytes(fake, "<html>Not found</html>");
    StartLibrary();
    m_ui.AnswerMessage(QMessageBox::Ok);
    Drop({fake});
    EXPECT_TRUE(m_ui.AllAnswered());
    ASSERT_EQ(m_ui.Asked().size(), 1u);
    EXPECT_EQ(m_ui.Asked().front().text, "Cannot add a game from \"" + fake + "\". It is not a CD image");
    EXPECT_TRUE(Captions().isEmpty());
}

// "Add Game Folder..." asks for the folder; a file dropped instead is refused with a clear word, and
// the editor of an ordinary new game shows no programs found.
TEST_F(AddingGameFolders, TheMenuAsksForTheFolderAndAFileIsNoFolder) {
    TfrmMain& window = StartLibrary();
    m_ui.AnswerFolder(m_folder).AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.EditGameExe->text(), m_folder + "/WC.EXE");
        editor.btCancel->click();
    });
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_EQ(Captions(), QStringList()) << "cancelled: nothing added";

    m_ui.AnswerMessage(QMessageBox::Ok);
    Drop({m_folder + "/WC.EXE"});
    EXPECT_EQ(m_ui.Last().text,
              "\"" + m_folder + "/WC.EXE\" is no folder: Vortan adds a game from the folder that holds it.");

    m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        EXPECT_TRUE(editor.cbFoundPrograms->isHidden());
        EXPECT_TRUE(editor.lblFoundPrograms->isHidden());
        editor.btCancel->click();
    });
    QTest::keyClick(&window, Qt::Key_F3);
    EXPECT_TRUE(m_ui.AllAnswered());
}

} // namespace
