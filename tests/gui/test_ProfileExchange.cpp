/*
 * Exports and imports profiles through the main window's actions, then checks the questions asked,
 * the files on disk and the list of games. Answers are queued in a TScriptedInteraction before an
 * action is triggered, and the action uses them up in order, so a test has to prepare the whole
 * conversation in advance. Profiles are written to the store before StartLibrary(), which opens
 * the window on them. One test compares the exported bytes as a whole and reads the same file back
 * in; the last one imports odd files and compares snapshots of the program folder.
 */
#include "core/settings/IniFile.h"
#include "core/settings/OptionLists.h"
#include "gui/common/NotesDialog.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/exchange/ProfileExchange.h"
#include "gui/main/MainWindow.h"
#include "gui/options/mounts/MountFrame.h"
#include "support/LibraryFixture.h"
#include "support/Screenshots.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class ProfileExchange : public TLibraryTest {
protected:
    void SetUp() override {
        // The base goes first, because the lines below already write to paths in m_store.
        TLibraryTest::SetUp();
        WriteBuiltInOptionLists(m_store.ConfOptFile);
        ASSERT_TRUE(m_games.isValid());
        QDir(m_games.path()).mkpath("Doom");
        // "MZ" is the signature a DOS program starts with. No more of the file is needed, as no
        // test runs it.
        WriteBytes(Exe(), "MZ");
    }
    QString Exe() const { return m_games.path() + "/Doom/DOOM.EXE"; }

    // A profile named "A:B" with four mounts and every key an export removes.
    void AddProfileToExport() {
        // The file name has a space where the title has a colon, so the tests can tell which of
        // the two is used: the report names "A:B", the proposed export file is "A B".
        const QString prof = m_store.ConfsDir + "A B.prof";
        WriteBytes(prof, "[sdl]\r\nfullscreen=true\r\n\r\n[dosbox]\r\nmachine=cga\r\ncaptures=/home/me/shots\r\n"
                         "memsize=16\r\n\r\n[Extra]\r\nCloseOnExit=1\r\nNrOfMounts=4\r\n0=/games/;Drive;C;false;;\r\n"
                         "1=/cd/;CDROM;D;false;;\r\n2=/floppy/;Floppy;A;false;;\r\n3=/iso/x.iso;Image;E;false;;\r\n"
                         "Exe=D:\\GAMES\\DOOM\\DOOM.EXE\r\nTab=3\r\nOverrideMount=0\r\nOverridegamestart=0\r\n\r\n"
                         "[ExtraInfo]\r\nGenre=Action\r\nNotes=\r\n\r\n");
        // The index is extended and written again as a whole, so games that a test added earlier
        // stay in it.
        m_index += "[A:B]\r\nprof=" + prof.toUtf8() + "\r\nconf=" + m_store.ConfsDir.toUtf8() + "A B.conf\r\nfav=1\r\n";
        WriteBytes(m_store.ProfilesIndexFile, m_index);
    }

    // Every file below the folder, with its bytes.
    static QMap<QString, QByteArray> FilesBelow(const QString& folder) {
        QMap<QString, QByteArray> files;
        // Hidden files count too, so a stray file cannot go unnoticed because of its name. Folders
        // are not listed: a new empty one makes no difference between two snapshots.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            files.insert(file, ReadBytes(file));
        }
        return files;
    }

    // Temporary folders, deleted with the fixture after each test: m_games plays the user's games,
    // m_out takes the .vtx files.
    QTemporaryDir m_games;
    QTemporaryDir m_out;
    // Keeps the queued answers and a record of what was asked; Asked() gives the record by
    // position, from 0.
    TScriptedInteraction m_ui;
};

// What the export must write for the profile of AddProfileToExport(). Gone are captures,
// NrOfMounts, the mounts 0 to 3, Tab, OverrideMount and Overridegamestart; the other keys keep
// their order. [Export] is new and holds the notes on a single line, with the line break as
// [13][10]. Exe is still a D: path although no mount explains it any more, so the import has to
// look for the program.
const QByteArray kExported = "[sdl]\r\nfullscreen=true\r\n\r\n[dosbox]\r\nmachine=cga\r\nmemsize=16\r\n\r\n"
                             "[Extra]\r\nCloseOnExit=1\r\nExe=D:\\GAMES\\DOOM\\DOOM.EXE\r\n\r\n"
                             "[ExtraInfo]\r\nGenre=Action\r\nNotes=\r\n\r\n"
                             "[Export]\r\nnotes=Line one[13][10]Line two\r\nprofilename=A B\r\n\r\n";

// Case is ignored and digits count as a number, so "Doom 9" comes before "Doom 10". Character
// codes would give Banana, Doom 10, Doom 9, apple, cherry instead. The names are added out of
// order, so the order of adding cannot pass for sorting.
TEST_F(ProfileExchange, TheExportListIsSortedAsPeopleSort) {
    for (const char* name : {"cherry", "Banana", "Doom 10", "apple", "Doom 9"})
        AddGame(Game(name));
    TfrmMain& window = StartLibrary();
    window.GameList()->SelectOnly(0);
    m_ui.AnswerExecute<TfrmExport>([](TfrmExport& dialog) {
        QStringList names;
        for (int row = 0; row < dialog.lvGamesExport->topLevelItemCount(); ++row)
            names << dialog.lvGamesExport->topLevelItem(row)->text(0);
        EXPECT_EQ(names, QStringList({"apple", "Banana", "cherry", "Doom 9", "Doom 10"}));
        dialog.btCancel->click();
    });
    window.Action("aExportProfile")->trigger();
}

TEST_F(ProfileExchange, ExportAndImportRoundTrip) {
    AddProfileToExport();
    TfrmMain& window = StartLibrary();
    window.GameList()->SelectOnly(0);
    // Given without a suffix; the file is expected as "A B.vtx".
    const QString target = m_out.path() + "/A B";
    // The answers follow the order of the questions: export dialog, file to save, question about
    // notes, notes. These are 0 to 3 in Asked(), hence at(1) and at(2) below. Cancel at the end
    // only leaves the dialog and does not undo the export.
    m_ui.AnswerExecute<TfrmExport>([&](TfrmExport& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Export Profile");
            ASSERT_EQ(dialog.lvGamesExport->topLevelItemCount(), 1);
            EXPECT_TRUE(dialog.lvGamesExport->topLevelItem(0)->isSelected()) << "the game list's selection";
            SaveScreenshot(dialog, "export");
            dialog.btExport->click();
            dialog.btCancel->click();
        })
        .AnswerSaveFile(target)
        .AnswerMessage(QMessageBox::Ok)
        .AnswerExecute<TfrmNotes>([](TfrmNotes& notes) {
            EXPECT_EQ(notes.windowTitle(), "Export Notes");
            notes.mNotes->setPlainText("Line one\nLine two");
            SaveScreenshot(notes, "notes");
            notes.btOK->click();
        });
    window.Action("aExportProfile")->trigger();
    const TScriptedInteraction::TAsked& save = m_ui.Asked().at(1);
    EXPECT_EQ(save.file.title, "Export A B");
    EXPECT_EQ(save.file.proposedName, "A B");
    EXPECT_EQ(save.file.defaultSuffix, "vtx");
    EXPECT_EQ(m_ui.Asked().at(2).text, "Add notes to export?");
    EXPECT_EQ(ReadBytes(target + ".vtx"), kExported);
    EXPECT_EQ(window.Report()->text(), "\"A:B\" was exported to " + target + ".vtx");

    // Import: the notes shown read-only, the Windows path's program found in the games folder,
    // the editor with the name and mounts only for the program's drive.
    WriteBytes(m_store.SettingsFile,
               ReadBytes(m_store.SettingsFile) + "DefGameLoc=" + m_games.path().toUtf8() + "\r\n");
    // A second script for the import, so positions start at 0 again and AllAnswered() speaks of
    // the import alone. The order is file to open, notes, offer to search, program found, editor.
    TScriptedInteraction ui;
    ui.AnswerOpenFile(target + ".vtx")
        .AnswerExecute<TfrmNotes>([](TfrmNotes& notes) {
            EXPECT_EQ(notes.mNotes->toPlainText(), "Line one\nLine two");
            EXPECT_TRUE(notes.mNotes->isReadOnly());
            notes.btOK->click();
        })
        .AnswerMessage(QMessageBox::Ok)
        .AnswerMessage(QMessageBox::Yes)
        .AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
            EXPECT_EQ(editor.EditProfileName->text(), "A B");
            // D:\GAMES\DOOM\DOOM.EXE has become the file in the folder "Doom" below DefGameLoc,
            // although the folder's case differs.
            EXPECT_EQ(editor.EditGameExe->text(), Exe());
            const std::vector<TMountEntry> mounts = editor.FrameMount1->Entries();
            // The export dropped the four mounts, so this one was made by the import. It is C on
            // the games folder, not the D of the exported path.
            ASSERT_EQ(mounts.size(), 1u) << "only the program's drive";
            EXPECT_EQ(mounts[0].Letter, "C");
            EXPECT_EQ(mounts[0].Folder, m_games.path() + "/");
            // Keeping "A B" would lead to A B.prof, the file the exported profile already uses.
            editor.EditProfileName->setText("Doom Imported");
            editor.btOK->click();
        });
    window.Action("aImportProfile")->trigger();
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_EQ(ui.Asked().at(2).text, "Would you like Vortan to search for the game's exe file?");
    EXPECT_EQ(ui.Asked().at(3).text, "Use " + Exe());
    EXPECT_FALSE(QFile::exists(m_store.ProgramDir + "temp.vtx"));
    const TUseIni imported(m_store.ConfsDir + "Doom Imported.prof");
    EXPECT_EQ(imported.ReadString("Extra", "Exe", ""), Exe());
    EXPECT_EQ(imported.ReadString("Export", "profilename", ""), "A B") << "the [Export] section stays";
    EXPECT_EQ(Captions(), QStringList({"A:B", "Doom Imported"}));
}

TEST_F(ProfileExchange, ExportWithoutASelectionSaysSo) {
    AddProfileToExport();
    TfrmMain& window = StartLibrary();
    m_ui.AnswerExecute<TfrmExport>([](TfrmExport& dialog) {
            // Cleared explicitly, so the test does not depend on what the dialog selects when it
            // opens. No file answer is queued: the message has to come before a file is asked for.
            dialog.lvGamesExport->clearSelection();
            dialog.btExport->click();
        })
        .AnswerMessage(QMessageBox::Ok);
    window.Action("aExportProfile")->trigger();
    EXPECT_EQ(m_ui.Last().text, "No profile selected for export");
}

// Files that are no export files: nothing crashes, nothing is written outside the profile folder,
// no profile is overwritten, and "temp.vtx" is gone.
TEST_F(ProfileExchange, HostileImportFiles) {
    // Puts A B.prof in place, without which "existingName" would have nothing to overwrite.
    AddProfileToExport();
    TfrmMain& window = StartLibrary();
    const QByteArray megabyteOfNotes = "[Export]\r\nNotes=" + QByteArray(1 << 20, 'x') + "\r\n";
    // "readable" says whether the import gets as far as the editor. Text without a section still
    // does, and so does a megabyte of notes, but not the five megabytes of "huge". In "binary" the
    // literal is split after \x7f because the E that follows is a hex digit and would be read as
    // part of the escape.
    const struct {
        const char* name;
        QByteArray bytes;
        bool readable;
    } cases[] = {
        {"binary",
         QByteArray("\x7f"
                    "ELF\0\0\1\2[\0]\xff\xfe",
                    14),
         true},
        {"huge", QByteArray(5 << 20, 'a'), false},
        {"noSections", "just text\r\nno=section\r\n", true},
        {"slashName", "[Export]\r\nprofilename=../../etc/A:B\r\n[Extra]\r\nExe=C:\\X\\..\\..\\Y.EXE\r\n", true},
        {"nulName", QByteArray("[Export]\r\nprofilename=A\0B\r\n", 29), true},
        {"existingName", "[Export]\r\nprofilename=A B\r\n", true},
        {"megabyteNotes", megabyteOfNotes, true},
    };
    for (const auto& c : cases) {
        const QString file = m_out.path() + "/" + c.name + ".vtx";
        WriteBytes(file, c.bytes);
        // Taken anew for each case, so a profile that an earlier case added is already in it and
        // is not counted again.
        const QMap<QString, QByteArray> before = FilesBelow(m_store.ProgramDir);
        TScriptedInteraction ui;
        ui.AnswerOpenFile(file);
        if (!c.readable) {
            ui.AnswerMessage(QMessageBox::Ok); // the error
        } else {
            // Of the readable files only this one has notes, so only here does the notes dialog
            // come before the question about the program.
            if (QByteArray(c.name) == "megabyteNotes")
                ui.AnswerExecute<TfrmNotes>([](TfrmNotes& notes) { notes.btOK->click(); });
            // A name that tries to leave the folder is accepted as a name: its files stay in the folder.
            const bool accept = QByteArray(c.name) == "slashName";
            ui.AnswerMessage(QMessageBox::Cancel).AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
                if (!accept) {
                    editor.btCancel->click();
                    return;
                }
                editor.EditGameExe->setText(Exe());
                editor.FrameMount1->btAutoCreate->click();
                editor.btOK->click();
            });
        }
        window.Action("aImportProfile")->trigger();
        EXPECT_FALSE(QFile::exists(m_store.ProgramDir + "temp.vtx")) << c.name;
        const QMap<QString, QByteArray> after = FilesBelow(m_store.ProgramDir);
        // value() gives an empty array for a path that is gone, so deleting a file that had
        // content fails here just as changing it does.
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // The list cache follows the list, and may be being written just then.
            if (!it.key().endsWith("vortan.ini") && !it.key().endsWith("Profiles.dat") &&
                !it.key().startsWith(m_store.ListCacheFile)) {
                EXPECT_EQ(after.value(it.key()), it.value()) << c.name << ": " << it.key().toStdString();
            }
        }
        int newProfiles = 0;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.contains(it.key()) || !(it.key().endsWith(".prof") || it.key().endsWith(".conf")))
                continue; // the category files may grow
            EXPECT_TRUE(it.key().startsWith(m_store.ConfsDir)) << c.name << ": " << it.key().toStdString();
            newProfiles += it.key().endsWith(".prof") ? 1 : 0;
        }
        // Only .prof files are counted, so a profile with its .conf beside it is one, not two.
        EXPECT_EQ(newProfiles, QByteArray(c.name) == "slashName" ? 1 : 0) << c.name;
        // The snapshots cover ProgramDir only, so the place the name points to is looked up
        // separately. cleanPath() resolves the ".." steps as text, without needing the folders
        // between to exist.
        EXPECT_FALSE(QFileInfo::exists(QDir::cleanPath(m_store.ConfsDir + "../../etc/A:B.prof"))) << c.name;
        EXPECT_TRUE(FilesBelow(m_out.path()).contains(file)) << "the import file is left as it was";
    }
}

} // namespace
