/*
 * Drives a real main window through its menus, toolbar, keys and actions and checks what the user
 * would see or find stored. The tests that use the window write a DOSBox setup first, then call
 * Start, then act by Trigger or by key events, and read the settings file back through a new
 * TUseIni. Dialogs and message boxes run inside the call that opens them, so their answers are
 * queued on a TScriptedInteraction beforehand. TUrlRecorder likewise has to exist before a command
 * opens a link. EnablingRules alone needs no window and tests the rule function by a table.
 */
#include "core/settings/AppInfo.h"
#include "core/settings/IniFile.h"
#include "gui/library/FilterTree.h"
#include "gui/library/GameListView.h"
#include "gui/main/AboutDialog.h"
#include "gui/main/MainActions.h"
#include "gui/options/DefaultConfigDialog.h"
#include "support/MainWindowFixture.h"
#include "support/Screenshots.h"
#include "support/UrlRecorder.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using MainWindow = TMainWindowTest;

TEST_F(MainWindow, KeysOfTheWindowRunTheirCommands) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    window.activateWindow();
    // F5 and Ctrl+Comma must both open the preferences. Each key gets its own
    // TScriptedInteraction, so AllAnswered speaks for that key alone and a dead key cannot hide
    // behind the other one.
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F5), QKeyCombination(Qt::CTRL, Qt::Key_Comma)}) {
        TScriptedInteraction ui;
        ui.AnswerExecute<TfrmConfig>([](TfrmConfig& config) {
            EXPECT_EQ(config.pcOptions->currentWidget(), config.tsProgramOptions);
            // The dialog has to be closed from inside its answer, or the key click below would not
            // return.
            config.btCancel->click();
        });
        QTest::keyClick(&window, keys.key(), keys.keyboardModifiers());
        EXPECT_TRUE(ui.AllAnswered()) << "the keys open the preferences: " << keys.toCombined();
    }
}

// A menu's entries as they read, without the marks of their keys.
QStringList entriesOf(const QMenu* menu) {
    // Hidden entries are listed too, because actions() returns them like the others. That is why
    // "Import language file.." and "Language" appear in the expected lists although both are
    // checked to be invisible.
    QStringList entries;
    for (QAction* action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("-") : QString(action->text()).remove('&'));
    return entries;
}

// The lists are compared whole, so an added, moved or renamed entry, or a lost separator, fails
// the test and has to be entered here as well.
TEST_F(MainWindow, MenusAndToolbarHoldTheirEntriesInOrder) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    const TMainMenus& menus = window.Menus();
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles.append(action->text());
    // The titles keep their '&', unlike the entries below, so this also fixes the Alt letter of
    // each menu.
    EXPECT_EQ(titles, (QStringList{"&File", "&Run", "&Profile", "&Extra", "&Help"}));
    EXPECT_EQ(entriesOf(menus.file),
              (QStringList{"Import Profile...", "Export Profile...", "-", "Import language file..", "-",
                           "Export Game List", "-", "CreateLangFile", "-", "Exit"}));
    EXPECT_EQ(entriesOf(menus.run), (QStringList{"Run Game", "Run Setup", "-", "Run DOSBox with Default Config", "-",
                                                 "Run DOSBox", "Edit dosbox.conf"}));
    EXPECT_EQ(entriesOf(menus.profile),
              (QStringList{"Add with Wizard", "Add with Editor", "Add Game Folder...",
                           "Add Game from Archive or Image...", "Add Games from Folder...", "-", "Add/Use Template",
                           "-", "Edit Profile", "-", "Remove Profile", "-", "Import/Export", "-", "Shortcuts"}));
    EXPECT_EQ(entriesOf(menus.importExport), (QStringList{"Import Profile...", "Export Profile..."}));
    EXPECT_EQ(entriesOf(menus.shortcuts), (QStringList{"Create quick shortcut", "Create Shortcut..."}));
    EXPECT_EQ(entriesOf(menus.extra),
              (QStringList{"Find", "Save as Filter", "-", "Manage Icons", "Manage Filters", "-", "View play log", "-",
                           "Preferences...", "Change Dynamic Options..."}));
    EXPECT_EQ(entriesOf(menus.help),
              (QStringList{"Manual", "-", "Send me a mail", "Visit Vortan Forum", "-", "Language", "-", "About..."}));
    // This menu has no title in the menu bar; it hangs on the toolbar's view button, which is
    // checked at the end of the test.
    EXPECT_EQ(entriesOf(menus.viewStyle), (QStringList{"Icons", "Details", "-", "Show Extra Info", "Show Filter Tree",
                                                       "Show Thumbnails", "-", "Sort By"}));
    EXPECT_FALSE(window.Action("aImportLangFile")->isVisible());
    EXPECT_FALSE(menus.language->menuAction()->isVisible());

    auto* toolbar = window.findChild<QToolBar*>("tbMain");
    ASSERT_TRUE(toolbar);
    QStringList buttons;
    for (QAction* action : toolbar->actions())
        buttons.append(action->isSeparator() ? QStringLiteral("-") : QString(action->text()).remove('&'));
    EXPECT_EQ(buttons,
              (QStringList{"Add with Wizard", "Add with Editor", "Add Game Folder...",
                           "Add Game from Archive or Image...", "-", "Add/Use Template", "-", "Preferences...", "-",
                           "Run Game", "Run Setup", "-", "Edit Profile", "-", "Remove Profile", "-", "View Style"}));
    // Every button shows an icon: the desktop theme's by its freedesktop name, or one drawn where the
    // theme has none in colour (the view style).
    for (QAction* action : toolbar->actions()) {
        if (!action->isSeparator()) {
            // The comparison works both ways: an icon taken from the theme has a name, and only
            // the view style's may have none. An action without any icon has an empty name as
            // well, so a button that lost its icon fails here.
            EXPECT_EQ(action->icon().name().isEmpty(), action->objectName() == "aViewStyle")
                << action->objectName().toStdString();
        }
    }
    // The empty name above would also fit a missing icon, so the drawn one is checked to exist.
    EXPECT_FALSE(window.Action("aViewStyle")->icon().isNull());
    EXPECT_EQ(window.Action("aRunGame")->icon().name(), "media-playback-start");
    EXPECT_EQ(window.Action("aRemoveProfile")->icon().name(), "edit-delete");
    auto* viewButton = window.findChild<QToolButton*>("tbViewStyle");
    ASSERT_TRUE(viewButton);
    EXPECT_EQ(viewButton->menu(), menus.viewStyle);
}

TEST_F(MainWindow, CommandsOfLaterWorkAreDisabledAndSelectionCommandsNeedARow) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    // These must work with an empty library: no game has been added and no row is selected.
    for (const char* usable : {"aExit",           "aOpenManual",         "aAbout",
                               "aExportGameList", "aImportProfile",      "aExportProfile",
                               "aViewStyleList",  "aViewStyleIcons",     "aShowExtraInfo",
                               "aShowFilterTree", "aShowThumbs",         "aViewStyle",
                               "aRunDOSBox",      "aRunDBWithDefConfig", "aEditDBConf",
                               "aRunLog",         "aCreateProfileWiz",   "aAddProfileExpress",
                               "aAddUseTemplate", "aManageIcons"})
        EXPECT_TRUE(window.Action(usable)->isEnabled()) << usable;
    for (const char* later : {"aImportLangFile", "aRunGame", "aRemoveProfile", "aEditProfile"})
        EXPECT_FALSE(window.Action(later)->isEnabled()) << later;
    // Selection commands: no rows, no selection.
    for (const char* selection : {"aSendTo", "aShortCutAllowed"})
        EXPECT_FALSE(window.Action(selection)->isEnabled()) << selection;
    // A submenu is greyed out through the action that stands for it in its parent menu, not
    // through the menu object.
    EXPECT_FALSE(window.Menus().shortcuts->menuAction()->isEnabled());
}

// RuleHolds takes just a rule and a state, so the conditions can be tested without building a
// window. A new rule needs at least one row that holds and one that fails.
TEST(EnablingRules, FollowTheSelectionAndWhatIsShown) {
    const struct {
        TEnableRule rule;
        // As the cases use them, the five values are: the game list is shown, the number of
        // selected games, the game has a setup, the value list is shown, a value is selected. For
        // example {true, 2, true, false, false} is two games in the game list, which is one too
        // many for RunSetup. A count left over while the game list is hidden enables nothing, as
        // {false, 3, false, true, false} shows for Multi.
        TSelectionState state;
        bool enabled;
    } cases[] = {
        {TEnableRule::Single, {true, 0, false, false, false}, false},
        {TEnableRule::Single, {true, 1, false, false, false}, true},
        {TEnableRule::Single, {true, 2, false, false, false}, false},
        {TEnableRule::Single, {false, 1, false, true, false}, false},
        {TEnableRule::Multi, {true, 0, false, false, false}, false},
        {TEnableRule::Multi, {true, 1, false, false, false}, true},
        {TEnableRule::Multi, {true, 3, false, false, false}, true},
        {TEnableRule::Multi, {false, 3, false, true, false}, false},
        {TEnableRule::RunSetup, {true, 1, true, false, false}, true},
        {TEnableRule::RunSetup, {true, 1, false, false, false}, false},
        {TEnableRule::RunSetup, {true, 2, true, false, false}, false},
        {TEnableRule::GameListShown, {true, 0, false, false, false}, true},
        {TEnableRule::GameListShown, {false, 0, false, true, false}, false},
        {TEnableRule::ValueListShown, {false, 0, false, true, false}, true},
        {TEnableRule::ValueSelected, {false, 0, false, true, false}, false},
        {TEnableRule::ValueSelected, {false, 0, false, true, true}, true},
        {TEnableRule::Always, {}, true},
        {TEnableRule::Never, {true, 1, true, true, true}, false},
    };
    // The index in the failure message counts from 0 in the order of the table.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(RuleHolds(cases[i].rule, cases[i].state), cases[i].enabled) << "case " << i;
}

TEST_F(MainWindow, ViewStyleCommandsSwitchTheListAndStoreTheStyle) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    Trigger("aViewStyleIcons");
    EXPECT_EQ(window.GameList()->ViewStyle(), TGameListView::TViewStyle::Icons);
    // Reading through a newly opened file shows that the style was stored at once, not only when
    // the window closes. The default "" makes a missing key fail.
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "ILVS", ""), "Icons");
    EXPECT_TRUE(window.Action("aViewStyleIcons")->isChecked());
    // The two style actions exclude each other, so checking one must clear the other.
    EXPECT_FALSE(window.Action("aViewStyleList")->isChecked());
    Trigger("aViewStyleList");
    EXPECT_EQ(window.GameList()->ViewStyle(), TGameListView::TViewStyle::Details);
    // The stored word for the Details style is "List", not the name of the enum value. Settings
    // files hold this word, so it cannot be changed freely.
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "ILVS", ""), "List");
}

TEST_F(MainWindow, ExtraInfoColumnsOffAndOnRestoreTheStoredWidths) {
    // Four different widths, so that a mix-up between the columns would show.
    ConfigureDOSBox("ColGenre=61\r\nColDev=62\r\nColPub=63\r\nColYear=64\r\n");
    TfrmMain& window = Start();
    // Sets a trap for the restore: the genre column is now 150 wide on screen but 61 in the
    // settings, and 61 has to come back.
    window.GameList()->SetColumnWidth(2, 150); // changed but not stored
    Trigger("aShowExtraInfo");
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "ShowExtrainfo", ""), "0");
    // Columns 2 to 5 are the extra info; a column that is switched off reports the width 0.
    for (int column = 2; column < 6; ++column)
        EXPECT_EQ(window.GameList()->ColumnWidth(column), 0);
    Trigger("aShowExtraInfo");
    const int widths[] = {61, 62, 63, 64};
    // Column 2 is compared with widths[0], which is 61, and column 5 with widths[3], which is 64.
    for (int column = 2; column < 6; ++column)
        EXPECT_EQ(window.GameList()->ColumnWidth(column), widths[column - 2]);
}

// Each command is a toggle and both panels start visible, so the first trigger hides and the
// second shows. The stored "0" is checked while the panel is hidden.
TEST_F(MainWindow, FilterTreeAndThumbnailsShowAndHide) {
    ConfigureDOSBox("TreeWidth=190\r\n");
    TfrmMain& window = Start();
    QWidget* tree = window.findChild<QWidget*>("TreePanel");
    QWidget* strip = window.findChild<QWidget*>("sbPreview");
    Trigger("aShowFilterTree");
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "ShowFilterTree", ""), "0");
    Trigger("aShowFilterTree");
    EXPECT_TRUE(tree->isVisible());
    // The tree must return with the width from the settings, not with whatever the layout would
    // give it.
    EXPECT_EQ(tree->width(), 190);
    Trigger("aShowThumbs");
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "ShowThumbNails", ""), "0");
    Trigger("aShowThumbs");
    EXPECT_TRUE(strip->isVisible());
    // No game, no screenshots: a line that says how to take them.
    EXPECT_TRUE(strip->findChild<QLabel*>("lblNoScreenshots")->isVisible());
    // The empty strip may take less than two lines of text plus 12 pixels. With a font 16 pixels
    // high that is below 44, so it does not keep the room that pictures would need.
    EXPECT_LT(strip->height(), 2 * strip->fontMetrics().height() + 12);
}

TEST_F(MainWindow, AHiddenTreeComesBackWithItsLastWidth) {
    ConfigureDOSBox("TreeWidth=190\r\n");
    TfrmMain& window = Start();
    auto* split = window.findChild<QSplitter*>();
    // QSplitter scales the sizes to the room it has, so the 40 pixels that the tree gains from 190
    // to 230 are taken from the other pane. With the sum unchanged, 230 is kept exactly.
    split->setSizes({230, split->sizes().value(1) - 40});
    Trigger("aShowFilterTree");
    Stop(); // closed with the tree hidden
    // A hidden pane has the width 0 in the splitter. What has to be stored is the last width it
    // was shown with, neither 0 nor the old 190; -1 would mean that nothing was stored.
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadInteger("ProgramSets", "TreeWidth", -1), 230);
    TfrmMain& again = Start();
    // The second window starts with the tree hidden, as the first one was closed, so the same
    // toggle now shows it.
    Trigger("aShowFilterTree");
    EXPECT_EQ(again.findChild<QWidget*>("TreePanel")->width(), 230);
}

TEST_F(MainWindow, EveryMenuEntryHasAKeyOfItsOwn) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    for (QAction* title : window.menuBar()->actions()) {
        // The letters are collected for each menu on its own: two menus may use the same letter,
        // two entries of one menu may not. Submenus are not entered.
        QString keys;
        for (QAction* entry : title->menu()->actions()) {
            // A hidden entry cannot be reached by its letter, so it may lack one or share it.
            if (entry->isSeparator() || !entry->isVisible())
                continue;
            const qsizetype mark = entry->text().indexOf('&');
            // This has to stop the test: with no mark the index is -1, and the next line would
            // take the first letter of the text for the key.
            ASSERT_GE(mark, 0) << entry->text().toStdString();
            // In a text such as "E&xit" the mark is at 1 and the key is the letter at 2. Lower
            // case makes "&X" and "&x" count as the same key.
            const QChar key = entry->text()[mark + 1].toLower();
            EXPECT_FALSE(keys.contains(key)) << entry->text().toStdString() << " in " << title->text().toStdString();
            keys += key;
        }
    }
}

TEST_F(MainWindow, AltWithALetterAndF10OpenTheMenus) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    window.activateWindow();
    // The menu bar reacts to these keys only in the active window, and activation is asynchronous,
    // so the test waits for it and gives up if it does not come.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_EQ(window.menuBar()->activeAction(), window.menuBar()->actions().first());
    // Leaves the menu bar again, so that Alt+P below starts from the plain window and not from the
    // File title chosen by F10.
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    // P is the letter marked in "&Profile"; a change of that title changes this key.
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.menuBar()->activeAction(), window.Menus().profile->menuAction());
    // An open popup holds on to keyboard and mouse, so it is closed before the test ends.
    window.Menus().profile->close();
}

// Many styles paint a selection paler in a view without the focus. The views override this in
// their palettes, and the test compares the two colour groups instead of painted pixels.
TEST_F(MainWindow, TheCurrentItemIsShownSelectedAlsoWithoutTheFocus) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    QTreeWidget* tree = window.FilterTreeWidget();
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), "All Games");
    EXPECT_TRUE(tree->currentItem()->isSelected());
    // The list type is spelled out because the three pointers have different types and the
    // compiler could not deduce a common one.
    for (QWidget* view : std::initializer_list<QWidget*>{tree, window.GameList()->DetailsView(), window.ValueList()})
        EXPECT_EQ(view->palette().color(QPalette::Inactive, QPalette::Highlight),
                  view->palette().color(QPalette::Active, QPalette::Highlight))
            << view->objectName().toStdString();
}

TEST_F(MainWindow, HelpCommandsOpenThroughTheDesktop) {
    ConfigureDOSBox();
    Start();
    // From here on opened links land in this recorder instead of starting a program on the machine
    // that runs the test.
    TUrlRecorder desktop;
    Trigger("aOpenManual");
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened[0].isLocalFile());
    EXPECT_EQ(desktop.opened[0].toLocalFile(), QCoreApplication::applicationDirPath() + "/help/vortan.html");
    // A desktop that cannot open it: the user hears which file it was.
    QDesktopServices::unsetUrlHandler("file");
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent"); // no xdg-open to hand it to
    Trigger("aOpenManual");
    // The environment belongs to the whole process, so PATH is put back before anything else can
    // depend on it.
    qputenv("PATH", path);
    // The recorder's list still holds the link of the first, successful call. The message has to
    // name it as a plain path, without the file scheme.
    EXPECT_EQ(ui.Last().text, "No program was found to open " + desktop.opened[0].toLocalFile());
    // The program has no mail address or forum of its own yet: nothing offers them.
    for (const char* missing : {"aSendEmail", "aVisitForum", "miVisitForum"})
        EXPECT_FALSE(m_window->Action(missing)->isVisible()) << missing;
}

TEST_F(MainWindow, ExitClosesTheWindowAndSavesTheGeometry) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    Trigger("aExit");
    EXPECT_FALSE(window.isVisible());
    // Only the presence of the key is checked, not the number, which depends on the size the
    // window was given.
    EXPECT_TRUE(TUseIni(m_store.SettingsFile).ValueExists("ProgramSets", "MainWidth"));
}

// A command that fails must end in a message box and not in the end of the program. The view style
// serves as the example because it writes the settings file at once.
TEST_F(MainWindow, AFailingCommandShowsTheErrorBoxAndTheWindowGoesOn) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    // The settings file turned into a folder: storing the view style fails.
    QFile::remove(m_store.SettingsFile);
    // A folder of the same name cannot be opened for writing as a file, which makes the failure
    // certain whatever rights the user has.
    QDir().mkdir(m_store.SettingsFile);
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    Trigger("aViewStyleIcons");
    EXPECT_EQ(ui.Last().title, "Vortan");
    EXPECT_EQ(ui.Last().messageKind, TMsgKind::Error);
    // The text must name the file, so that the user can tell what could not be written.
    EXPECT_TRUE(ui.Last().text.contains("vortan.ini"));
    EXPECT_TRUE(window.isVisible());
    // Frees the path again; rmdir succeeds only while the folder is empty.
    QDir().rmdir(m_store.SettingsFile);
}

TEST_F(MainWindow, BringToFrontRestoresAMinimizedWindow) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    window.showMinimized();
    // Changes of the window state arrive as events, so they are processed after minimizing and
    // again after restoring, before the state is read.
    QCoreApplication::processEvents();
    window.BringToFront();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

// Saves a picture of the window where VORTAN_SCREENSHOTS names a folder.
TEST_F(MainWindow, Screenshot) {
    ConfigureDOSBox();
    TfrmMain& window = Start();
    const QImage shot = window.grab().toImage();
    // The grabbed image is measured in device pixels and the window in logical ones, so this holds
    // at a scale factor of 1.
    EXPECT_EQ(shot.size(), window.size());
    // Every third pixel in both directions is enough, which is about one in nine. A window that
    // stayed blank would give only one or a few colours.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 10) << "menus, toolbar and lists are drawn";
    const QString target = qEnvironmentVariable("VORTAN_SCREENSHOTS");
    // The checks above run in any case; only the saving depends on the variable.
    if (!target.isEmpty())
        shot.save(target + "/main-window.png");
}

} // namespace

namespace {

TEST_F(MainWindow, TheAboutBox) {
    ConfigureDOSBox();
    Start();
    TScriptedInteraction ui;
    // The checks run inside the answer because the dialog exists only while the command is
    // running. A failed ASSERT in here leaves this function alone, not the whole test.
    ui.AnswerExecute<TfrmAbout>([this](TfrmAbout& about) {
        EXPECT_EQ(about.windowTitle(), "About Vortan " + VersionText());
        EXPECT_EQ(about.size(), QSize(572, 381));
        EXPECT_EQ(about.imTitle->pixmap().size(), QSize(321, 233));
        const QString text = about.mText->toPlainText();
        EXPECT_TRUE(text.startsWith("Vortan v2 for DOSBox 0.62\n\n")) << text.toStdString();
        EXPECT_FALSE(text.contains(VersionText())) << "the version is in the caption, not in the text";
        EXPECT_TRUE(text.contains("Your library is kept in " + m_store.ProgramDir));
        EXPECT_TRUE(text.contains("DOSBox found: unknown version"));
        // isVisibleTo asks whether the label would show whenever the dialog does, so it tells a
        // label hidden on purpose from one whose parent is not on screen.
        EXPECT_TRUE(about.lblDosBoxHomepage->isVisibleTo(&about));
        for (QLabel* none : {static_cast<QLabel*>(about.lblVortanhomepage), static_cast<QLabel*>(about.lblForum),
                             static_cast<QLabel*>(about.lblContact)})
            EXPECT_FALSE(none->isVisibleTo(&about)) << "no address: " << none->objectName().toStdString();
        EXPECT_FALSE(about.gbLangInfo->isVisibleTo(&about));

        // Enter and leave events are sent by hand, so the result does not depend on where the real
        // pointer is. The link must turn yellow and underlined, then blue and plain again.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(about.lblDosBoxHomepage, &enter);
        EXPECT_TRUE(about.lblDosBoxHomepage->font().underline());
        EXPECT_EQ(about.lblDosBoxHomepage->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(about.lblDosBoxHomepage, &leave);
        EXPECT_FALSE(about.lblDosBoxHomepage->font().underline());
        EXPECT_EQ(about.lblDosBoxHomepage->palette().color(QPalette::WindowText), QColor(Qt::blue));

        // Created just before the click, so the count of 1 belongs to this click and no browser is
        // started.
        TUrlRecorder desktop;
        QTest::mouseClick(about.lblDosBoxHomepage, Qt::LeftButton);
        ASSERT_EQ(desktop.opened.size(), 1);
        EXPECT_EQ(desktop.opened[0], QUrl("https://www.dosbox.com/"));
        SaveScreenshot(about, "about");
        QTest::keyClick(&about, Qt::Key_Escape);
        EXPECT_FALSE(about.isVisible());
    });
    Trigger("aAbout");
    // Without this the test would pass if the box never opened, since all the other checks sit in
    // the answer.
    EXPECT_TRUE(ui.AllAnswered());
}

} // namespace
