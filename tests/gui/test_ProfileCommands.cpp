/*
 * Drives the library window's profile commands: rename, remove, mark as favorite, open the game
 * folder, send a value to profiles, and the game menu itself. The window tests first lay out games
 * and their files on disk, then start the window, select rows by caption and trigger actions.
 * Dialogs are answered by a script, whose answers are queued before the trigger in the order the
 * dialogs appear. Results are read back both from the list and from the files, so a command that
 * updates only one of them fails. Removal deletes files on a worker, so those tests wait for the
 * thread pool before they look at the disk.
 */
#include "core/settings/IniFile.h"
#include "gui/library/ThumbnailStrip.h"
#include "support/LibraryFixture.h"
#include "support/Screenshots.h"
#include "support/UrlRecorder.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>

namespace {

class ProfileCommands : public TLibraryTest {
protected:
    // Must run before StartLibrary. The captions are already in alphabetical order, Doom and Wolf
    // share a genre, and only Keen is a favorite with a setup program; the tests below rely on
    // these differences.
    void AddThree() {
        AddGame(Game("Doom").Genre("Action"));
        AddGame(Game("Keen").Genre("Platform").Publisher("Apogee").Year("1991").WithSetup().Favorite());
        AddGame(Game("Wolf").Genre("Action"));
    }
};

TEST_F(ProfileCommands, RenameMovesOnlyTheIndexSection) {
    AddThree();
    TfrmMain& window = StartLibrary();
    Select({"Doom"});
    TScriptedInteraction ui;
    ui.AnswerInput("Zork");
    Trigger("aRenameProfile");
    EXPECT_EQ(ui.Last().title, "Rename Profile");
    EXPECT_EQ(ui.Last().text, "New name:");
    // Zork sorts after Wolf, so the renamed row moves from first to last and the selection has to
    // move with it.
    EXPECT_EQ(Captions(), (QStringList{"Keen", "Wolf", "Zork"})) << "sorted into place";
    EXPECT_EQ(SelectedCaptions(), QStringList{"Zork"});
    // Opened only after the rename, so it shows what the command wrote to disk and not what the
    // list holds.
    const TUseIni index(m_store.ProfilesIndexFile);
    EXPECT_EQ(index.ReadSections(), (QStringList{"Keen", "Wolf", "Zork"}));
    EXPECT_EQ(index.ReadString("Zork", "prof", ""), m_store.ConfsDir + "Doom.prof") << "the files keep their names";
    EXPECT_TRUE(QFile::exists(m_store.ConfsDir + "Doom.prof"));
    (void)window;
}

// A game renamed out of the search it was found by is no longer listed: nothing is selected, and the
// strip shows no screenshots of it.
TEST_F(ProfileCommands, RenamedOutOfTheSearchLeavesNoScreenshotsShown) {
    AddThree();
    const QString shots = m_store.ProgramDir + "shots/";
    QDir().mkpath(shots);
    // The pixels are left unset, since only the number of thumbnails is checked.
    ASSERT_TRUE(QImage(64, 40, QImage::Format_RGB32).save(shots + "doom_000.png"));
    const QString profile = m_store.ConfsDir + "Doom.prof";
    // The section is appended before the window starts, so the profile already names the capture
    // folder when Doom is selected.
    WriteBytes(profile, ReadBytes(profile) + "[dosbox]\r\ncaptures=" + shots.toUtf8() + "\r\n");
    TfrmMain& window = StartLibrary();
    window.GameList()->SetSearch("doom");
    Select({"Doom"});
    // Without this wait the last check could pass merely because the screenshot had never appeared
    // in the strip.
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.Thumbnails()->Thumbnails().size() == 1; }, 5000));
    TScriptedInteraction ui;
    ui.AnswerInput("Zork");
    Trigger("aRenameProfile");
    EXPECT_EQ(Captions(), QStringList{});
    // There is no wait here: the selection and the strip must be empty as soon as the rename
    // returns.
    EXPECT_TRUE(window.GameList()->SelectedRows().isEmpty());
    EXPECT_TRUE(window.Thumbnails()->Thumbnails().isEmpty()) << "no screenshots of a game that is not listed";
}

TEST_F(ProfileCommands, RenameRefusesCollisionsAndIgnoresEmptyNames) {
    AddThree();
    StartLibrary();
    // Comparing the raw bytes also catches an index that is rewritten with the same games in
    // another order or layout.
    const QByteArray indexBefore = ReadBytes(m_store.ProfilesIndexFile);
    const struct {
        const char* answer;
        bool warned;
    } cases[] = {{"KEEN", true}, {"Doom", false}, {"", false}, {"   ", false}, {" Keen ", true}};
    // KEEN meets Keen regardless of letter case, and " Keen " meets it once the blanks around it
    // are dropped, so both warn. Doom's own name, an empty answer and one of blanks alone end the
    // command without a message.
    for (const auto& c : cases) {
        Select({"Doom"});
        TScriptedInteraction ui;
        ui.AnswerInput(c.answer);
        // The warning follows the name prompt, so its answer is queued second, and only for the
        // cases that expect one.
        if (c.warned)
            ui.AnswerMessage(QMessageBox::Ok);
        Trigger("aRenameProfile");
        if (c.warned) {
            EXPECT_EQ(ui.Last().text, "A profile with this name already exists") << c.answer;
            EXPECT_EQ(ui.Last().messageKind, TMsgKind::Warning);
        }
        EXPECT_EQ(ReadBytes(m_store.ProfilesIndexFile), indexBefore) << c.answer;
        EXPECT_EQ(Captions(), (QStringList{"Doom", "Keen", "Wolf"}));
    }
}

// A name that differs only in letter case is the profile's own: the rename is made.
TEST_F(ProfileCommands, RenameToTheSameNameInOtherLetterCase) {
    AddThree();
    StartLibrary();
    Select({"Doom"});
    TScriptedInteraction ui;
    ui.AnswerInput("DOOM");
    Trigger("aRenameProfile");
    EXPECT_EQ(Captions(), (QStringList{"DOOM", "Keen", "Wolf"}));
    // Still three sections: the old spelling is replaced, not kept beside the new one.
    EXPECT_EQ(TUseIni(m_store.ProfilesIndexFile).ReadSections(), (QStringList{"DOOM", "Keen", "Wolf"}));
    EXPECT_EQ(SelectedCaptions(), QStringList{"DOOM"});
}

// What the removal question says of the games' own files.
const QString kFilesStay = "\n\nOnly the profiles go; the games' own folders and files stay on your disk.";

// Five names is the limit for a full list. The sixth is the first to be counted instead of named,
// giving "and 1 more (6 in all)"; with eight names, 8 - 5 = 3 are left over.
TEST(RemovalQuestion, NamesTheFirstFiveAndCountsTheRest) {
    const struct {
        QStringList names;
        const char* question;
    } cases[] = {
        {{"Doom"}, "Remove Profile(s)\n\nDoom"},
        {{"A", "B", "C", "D", "E"}, "Remove Profile(s)\n\nA\nB\nC\nD\nE"},
        {{"A", "B", "C", "D", "E", "F"}, "Remove Profile(s)\n\nA\nB\nC\nD\nE\nand 1 more (6 in all)"},
        {{"A", "B", "C", "D", "E", "F", "G", "H"}, "Remove Profile(s)\n\nA\nB\nC\nD\nE\nand 3 more (8 in all)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemovalQuestion(c.names), c.question + kFilesStay);
}

TEST_F(ProfileCommands, RemoveThreeRowsAsksOnce) {
    AddThree();
    AddGame(Game("Zork").Genre("Adventure"));
    StartLibrary();
    Select({"Doom", "Keen", "Zork"});
    TScriptedInteraction ui;
    // The first round is cancelled and must leave all four games listed; the same selection is
    // then removed in the second round.
    ui.AnswerMessage(QMessageBox::Cancel);
    Trigger("aRemoveProfile");
    EXPECT_EQ(Captions().size(), 4);
    // Their capture folders: Doom's and Keen's own, empty; Zork's holds a screenshot.
    for (const char* game : {"Doom", "Keen", "Zork"}) {
        const QString prof = m_store.ConfsDir + game + ".prof";
        QDir().mkpath(m_store.CaptureFolder() + "/" + game);
        // The window is already open when the profiles gain their capture folders, so the removal
        // has to work with contents newer than those present at the start.
        WriteBytes(prof,
                   ReadBytes(prof) + "[dosbox]\r\ncaptures=" + m_store.CaptureFolder().toUtf8() + "/" + game + "\r\n");
    }
    // These bytes are no real picture; what counts is that the folder is not empty.
    WriteBytes(m_store.CaptureFolder() + "/Zork/zork_000.png", "png");
    ui.AnswerMessage(QMessageBox::Ok);
    Trigger("aRemoveProfile");
    // One question names all three games, and only one answer was queued for it.
    EXPECT_EQ(ui.Last().text, "Remove Profile(s)\n\nDoom\nKeen\nZork" + kFilesStay);
    EXPECT_EQ(ui.Last().messageKind, TMsgKind::Confirmation);
    EXPECT_EQ(ui.Last().buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(Captions(), QStringList{"Wolf"});
    EXPECT_EQ(SelectedCaptions(), QStringList{"Wolf"}) << "the game after them is selected";
    EXPECT_EQ(m_window->Report()->text(), "3 games were removed from your library");
    // The index is checked before the wait below: its sections must be gone when the command
    // returns, while the files may follow later.
    EXPECT_EQ(TUseIni(m_store.ProfilesIndexFile).ReadSections(), QStringList{"Wolf"});
    // Looking sooner would race the worker, and a file about to be deleted could still be found.
    QThreadPool::globalInstance()->waitForDone(); // the files go on a worker, once nothing names them
    for (const char* game : {"Doom", "Keen", "Zork"})
        for (const char* ext : {".prof", ".conf"})
            EXPECT_FALSE(QFile::exists(m_store.ConfsDir + game + ext)) << game << ext;
    EXPECT_TRUE(QFile::exists(m_store.ConfsDir + "Wolf.prof"));
    EXPECT_FALSE(QFileInfo::exists(m_store.CaptureFolder() + "/Doom")) << "an empty capture folder goes";
    EXPECT_FALSE(QFileInfo::exists(m_store.CaptureFolder() + "/Keen"));
    EXPECT_TRUE(QFileInfo::exists(m_store.CaptureFolder() + "/Zork/zork_000.png")) << "screenshots stay";
    EXPECT_TRUE(QFileInfo(m_store.CaptureFolder()).isDir()) << "the folder of all captures stays";

    // A single removed game is reported by name instead of by count. It is also the last one, so
    // no row remains to take the selection.
    Select({"Wolf"});
    ui.AnswerMessage(QMessageBox::Ok);
    Trigger("aRemoveProfile");
    EXPECT_EQ(m_window->Report()->text(), "\"Wolf\" was removed from your library");
    EXPECT_TRUE(m_window->GameList()->SelectedRows().isEmpty());
}

TEST_F(ProfileCommands, RemoveKeepsFilesOutsideTheProfileFolder) {
    AddThree();
    QTemporaryDir elsewhere;
    const QString stranger = elsewhere.filePath("unrelated.txt");
    WriteBytes(stranger, "someone else's file");
    TUseIni index(m_store.ProfilesIndexFile);
    // Only the prof entry is redirected, before the window starts. Keen.conf still lies in the
    // profile folder and is expected to go.
    index.WriteString("Keen", "prof", stranger); // edited by hand
    StartLibrary();
    Select({"Keen"});
    TScriptedInteraction ui;
    // The first answer confirms the removal, the second closes the notice about kept files, which
    // is why Last() is that notice.
    ui.AnswerMessage(QMessageBox::Ok).AnswerMessage(QMessageBox::Ok);
    Trigger("aRemoveProfile");
    EXPECT_EQ(ui.Last().text, "These files lie outside the profile folder and were kept:\n" + stranger);
    // Needed for the kept file as well: before the worker is done, an untouched file would prove
    // nothing.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(ReadBytes(stranger), "someone else's file");
    EXPECT_FALSE(QFile::exists(m_store.ConfsDir + "Keen.conf")) << "the store's own file goes";
    // Keen leaves the list although one of its files was kept.
    EXPECT_EQ(Captions(), QStringList({"Doom", "Wolf"}));
}

// Where a path leads decides, not how it is written: ".." back into the profile folder is the
// store's file, ".." out of it is not.
TEST_F(ProfileCommands, RemoveFollowsPathsToTheFolderTheyLeadTo) {
    AddThree();
    // This path begins with the text of the profile folder yet leads out of it, so comparing
    // prefixes alone would take its files for the store's own.
    const QString outside = m_store.ConfsDir + "../Outside/";
    QDir().mkpath(outside);
    WriteBytes(outside + "Doom.prof", "someone else's file");
    TUseIni index(m_store.ProfilesIndexFile);
    index.WriteString("Doom", "prof", outside + "Doom.prof");
    index.WriteString("Keen", "prof", m_store.ConfsDir + "../Confs/Keen.prof");
    StartLibrary();
    Select({"Doom", "Keen"});
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok).AnswerMessage(QMessageBox::Ok);
    Trigger("aRemoveProfile");
    // The notice shows the path as the index spells it, with ".." left in.
    EXPECT_EQ(ui.Last().text, "These files lie outside the profile folder and were kept:\n" + outside + "Doom.prof");
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(ReadBytes(outside + "Doom.prof"), "someone else's file");
    for (const char* file : {"Keen.prof", "Keen.conf", "Doom.conf"})
        EXPECT_FALSE(QFile::exists(m_store.ConfsDir + file)) << file;
    EXPECT_EQ(Captions(), QStringList{"Wolf"});
}

TEST_F(ProfileCommands, MarkAsFavoriteFlipsEachRow) {
    AddThree();
    TfrmMain& window = StartLibrary();
    Select({"Doom", "Keen"});
    Trigger("aMarkAsFav");
    const TUseIni index(m_store.ProfilesIndexFile);
    // Each default is the opposite of the expected value, so a missing key fails the check. Doom
    // started unmarked and Keen marked, hence one selection turns one on and the other off.
    EXPECT_TRUE(index.ReadBool("Doom", "fav", false));
    EXPECT_FALSE(index.ReadBool("Keen", "fav", true));
    const TGameListModel* model = window.GameList()->Model();
    EXPECT_TRUE(model->Row(model->RowOf("Doom")).Data.Favorite);
    EXPECT_FALSE(model->Row(model->RowOf("Keen")).Data.Favorite);
}

// A write-protected index is the user's word that it stays as it is.
TEST_F(ProfileCommands, AWriteProtectedIndexIsNeverReplaced) {
    AddThree();
    // Started while the index is still writable, so the protection meets only the favorite
    // command.
    TfrmMain& window = StartLibrary();
    ::chmod(QFile::encodeName(m_store.ProfilesIndexFile), 0444);
    const QByteArray before = ReadBytes(m_store.ProfilesIndexFile);
    Select({"Doom"});
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    Trigger("aMarkAsFav");
    ::chmod(QFile::encodeName(m_store.ProfilesIndexFile), 0644);
    EXPECT_EQ(ui.Last().text, "Cannot write file \"" + m_store.ProfilesIndexFile + "\". It is write-protected");
    EXPECT_EQ(ReadBytes(m_store.ProfilesIndexFile), before);
    const TGameListModel* model = window.GameList()->Model();
    EXPECT_FALSE(model->Row(model->RowOf("Doom")).Data.Favorite) << "the list shows what is stored";
}

TEST_F(ProfileCommands, GotoGameFolderOpensTheProgramsFolder) {
    AddThree();
    // With an empty Exe the folder must come from Setup instead. Keen's profile below is replaced
    // by one with neither, and Doom's is left as the fixture wrote it.
    WriteBytes(m_store.ConfsDir + "Wolf.prof", "[Extra]\r\nExe=\r\nSetup=/games/wolf/setup/SETUP.EXE\r\n");
    WriteBytes(m_store.ConfsDir + "Keen.prof", "[Extra]\r\n");
    StartLibrary();
    TUrlRecorder desktop;
    for (const char* game : {"Doom", "Wolf", "Keen"}) {
        Select({game});
        Trigger("aExploreGameFolder");
    }
    // Three triggers but two folders, because Keen has none to open. This is an ASSERT since the
    // next lines index into the list.
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened[0].toLocalFile(), "/games/Doom/");
    EXPECT_EQ(desktop.opened[1].toLocalFile(), "/games/wolf/setup/");
}

TEST_F(ProfileCommands, SendToWritesTheValueIntoEverySelectedProfile) {
    AddThree();
    // Qt reads "&" in a menu text as a shortcut marker, so this value shows that the action
    // carries the genre unaltered in its data.
    WriteBytes(m_store.ProgramDir + "Genres.dat", "Shooter\r\nR&D\r\n");
    WriteBytes(m_store.ProgramDir + "Years.dat", "1993\r\n");
    TfrmMain& window = StartLibrary();
    window.FillGameList(fkGenre, "Action");
    Select({"Doom", "Wolf"});
    const TContextMenus& menus = window.ContextMenus();
    // Filled by a direct call, so the entries can be checked without popping up a menu.
    window.Commands()->FillSendToMenus(menus.sendToCategories);
    QMenu* genre = menus.sendToCategories[0];
    ASSERT_EQ(genre->actions().size(), 2);
    EXPECT_EQ(genre->actions()[1]->data().toString(), "R&D") << "file order";
    EXPECT_EQ(genre->actions()[1]->toolTip(), "Genre");
    EXPECT_TRUE(menus.sendToCategories[1]->actions().isEmpty()) << "no file, nothing to offer";
    genre->actions()[1]->trigger();
    for (const char* game : {"Doom", "Wolf"})
        EXPECT_EQ(TUseIni(m_store.ConfsDir + game + ".prof").ReadString("ExtraInfo", "Genre", ""), "R&D");
    EXPECT_EQ(TUseIni(m_store.ConfsDir + "Keen.prof").ReadString("ExtraInfo", "Genre", ""), "Platform");
    // The list was filtered to Action and both of its games are now R&D, so the refreshed filter
    // matches nothing.
    EXPECT_TRUE(Captions().isEmpty()) << "refreshed: no longer Action";
    EXPECT_EQ(ReadBytes(m_store.ProgramDir + "Genres.dat"), QByteArray("Shooter\r\nR&D\r\n")) << "unchanged";
}

TEST_F(ProfileCommands, ContextMenuOfTheGameList) {
    AddThree();
    TfrmMain& window = StartLibrary();
    QStringList entries;
    // Separators become "-" and shortcut markers are dropped, so the comparison covers visible
    // captions, grouping and order. A command added to this menu has to be added to the expected
    // list too.
    for (QAction* action : window.ContextMenus().popGames->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : QString(action->text()).remove('&'));
    EXPECT_EQ(entries, (QStringList{"Run Game", "Run Setup", "-", "Edit Profile", "Rename Profile", "Set Cover...", "-",
                                    "Remove Profile", "-", "Send To", "-", "Shortcuts", "-", "Goto game folder", "-",
                                    "Mark as Favorite"}));
    EXPECT_EQ(window.ContextMenus().popGames->defaultAction(), window.Action("aRunGame"));
    Select({"Doom"});
    EXPECT_TRUE(window.ContextMenus().sendTo->menuAction()->isEnabled());
    QMenu* menu = window.ContextMenus().popGames;
    // popup() returns at once, where exec() would block until the menu closed and leave no chance
    // to take the screenshot.
    menu->popup(window.mapToGlobal(QPoint(40, 40)));
    SaveScreenshot(*menu, "game-menu");
    menu->hide();
}

} // namespace
