/*
 * Drives the main window's game list over a store that each test fills: filtering, cell texts,
 * icons, selection, enabled commands, keys, column widths, export, and the rewriting of
 * configurations when another DOSBox is found. Games are usually added first, then the window is
 * started, and the checks read the list's model, the named actions, the status bar or the files
 * written. Starting a game is observed through the arguments recorded in the DOSBox folder. The
 * rewriting runs beside the window on another thread, so tests that depend on its result wait for
 * its end before they read the files.
 */
#include "core/library/Categories.h"
#include "core/profiles/ConfWriter.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "gui/common/Icons.h"
#include "support/LibraryFixture.h"
#include "support/Screenshots.h"

#include <QDirIterator>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSet>
#include <QTest>
#include <QTreeView>

namespace {

class GameList : public TLibraryTest {
protected:
    // The values are chosen to tell near matches apart: "Action", "action" and "Action RPG" are
    // three genres, and only Keen has a setup. What a game does not set comes from the fixture,
    // such as the developer "id" of Doom, Keen and Wolf; alpha's empty strings clear such
    // defaults. Its small letter shows that sorting ignores case: alpha comes first in the list,
    // not last.
    void AddSample() {
        AddGame(Game("Doom").Genre("Action"));
        AddGame(Game("Keen").Genre("Platform").Publisher("Apogee").Year("1991").WithSetup().Favorite());
        AddGame(Game("Prince").Genre("action").Developer("Broderbund").Publisher("Broderbund").Year("1989"));
        AddGame(Game("Wolf").Genre("Action RPG").Publisher("Apogee").Year("1992").Favorite());
        AddGame(Game("alpha").Developer("").Publisher("").Year(""));
    }

    // Every file of the store with its bytes.
    QMap<QString, QByteArray> StoreContents() const {
        QMap<QString, QByteArray> contents;
        QDirIterator it(m_store.ProgramDir, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            contents.insert(file, ReadBytes(file));
        }
        return contents;
    }

    // Delivers a single key press straight to the widget. sendEvent returns after the event has
    // been handled, so the effect can be checked on the next line, and it does not take ownership,
    // so the event can live on the stack.
    void SendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        to->setFocus();
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(to, &press);
    }
};

TEST_F(GameList, FillsUnderEachFilterKind) {
    AddSample();
    TfrmMain& window = StartLibrary();
    // Filters compare whole values with case. "Action" leaves out Prince ("action") and Wolf
    // ("Action RPG"); an empty genre finds alpha, the one game without a genre; and a value that
    // no game has gives an empty list instead of all games.
    const struct {
        TFilterKind kind;
        const char* value;
        QStringList expected;
    } cases[] = {
        {fkAll, "", {"alpha", "Doom", "Keen", "Prince", "Wolf"}},
        {fkFavorites, "", {"Keen", "Wolf"}},
        {fkGenre, "Action", {"Doom"}}, // not "action", not "Action RPG"
        {fkDeveloper, "id", {"Doom", "Keen", "Wolf"}},
        {fkPublisher, "Apogee", {"Keen", "Wolf"}},
        {fkYear, "1989", {"Prince"}},
        {fkGenre, "", {"alpha"}},
        {fkYear, "2000", {}},
    };
    for (const auto& c : cases) {
        window.FillGameList(c.kind, c.value);
        EXPECT_EQ(Captions(), c.expected) << int(c.kind) << " " << c.value;
        EXPECT_EQ(window.FilterKind(), c.kind);
        EXPECT_EQ(window.FilterValue(), c.value);
    }
}

TEST_F(GameList, RowsShowTheProfilesValues) {
    AddSample();
    TfrmMain& window = StartLibrary();
    const TGameListModel* model = window.GameList()->Model();
    const int keen = model->RowOf("Keen");
    // In column order: caption, setup, genre, developer, publisher, year. "id" is the fixture's
    // default, as Keen names no developer.
    const QStringList expected{"Keen", "Yes", "Platform", "id", "Apogee", "1991"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(model->data(model->index(keen, column), Qt::DisplayRole).toString(), expected[column]);
    EXPECT_TRUE(model->data(model->index(keen, 0), Qt::FontRole).value<QFont>().bold()) << "favourites in bold";
    EXPECT_FALSE(model->data(model->index(model->RowOf("Doom"), 0), Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model->Row(model->RowOf("Doom")).SetupText, "No");
    EXPECT_EQ(model->Row(keen).Data.ProfFile, m_store.ConfsDir + "Keen.prof");
    EXPECT_EQ(model->Row(keen).Data.ConfFile, m_store.ConfsDir + "Keen.conf");
}

TEST_F(GameList, BrokenEntriesAreListedEmptyAndNothingIsWritten) {
    QDir(m_store.ProgramDir).mkpath("Confs/folder.prof");
    // Five entries without a usable profile: an empty path, a path to nothing, a folder where a
    // file should be, a caption with characters that can mean something in an ini file, and no
    // path at all. Each must still give a row.
    m_index = "[No Profile]\r\nprof=\r\n[Missing]\r\nprof=/no/such.prof\r\n[Unreadable]\r\nprof=" +
              m_store.ConfsDir.toUtf8() + "folder.prof\r\n[Semi;colon & Amp]\r\nprof=/x\r\n[Ünïcødé]\r\nfav=true\r\n";
    WriteBytes(m_store.ProfilesIndexFile, m_index);
    ConfigureDOSBox();
    // Taken after DOSBox is configured and before the window starts, so that a difference can only
    // come from the start.
    const QMap<QString, QByteArray> before = StoreContents();
    TfrmMain& window = Start();
    // "Ünïcødé" stands before "Unreadable": the accented letter sorts with U, where plain code
    // order would put it at the end.
    EXPECT_EQ(Captions(), (QStringList{"Missing", "No Profile", "Semi;colon & Amp", "Ünïcødé", "Unreadable"}));
    for (int row = 0; row < 5; ++row) {
        const TGameRow& game = window.GameList()->Model()->Row(row);
        EXPECT_EQ(game.SetupText, "No");
        EXPECT_TRUE(game.Data.Genre.isEmpty());
        EXPECT_FALSE(game.Data.Favorite) << "\"true\" is no number";
    }
    const QMap<QString, QByteArray> after = StoreContents();
    for (auto it = before.begin(); it != before.end(); ++it) {
        // These two files may change on a start, so they are left out. The other files from before
        // must keep their bytes, and a file that has vanished compares as empty.
        if (!it.key().endsWith("vortan.ini") && !it.key().endsWith("ConfOpt.dat")) {
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
}

TEST_F(GameList, IconsFromTheIconFiles) {
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picture.save(m_store.ProgramDir + "game.png");
    WriteBytes(m_store.ProgramDir + "notanicon.ico", "plain text");
    // A and C share a picture, B names a file that is no picture and D names none, so rows 0 to 3
    // cover a read icon, a failed one, a shared one and a missing one.
    AddGame(Game("A").Genre("x").Icon(m_store.ProgramDir + "game.png"));
    AddGame(Game("B").Genre("x").Icon(m_store.ProgramDir + "notanicon.ico"));
    AddGame(Game("C").Genre("x").Icon(m_store.ProgramDir + "game.png"));
    AddGame(Game("D").Genre("x"));
    TfrmMain& window = StartLibrary();
    const TGameListModel* model = window.GameList()->Model();
    const auto tileOf = [](const QString& name) { return Icons::GameTile(name).pixmap(16).toImage(); };
    const QIcon a = model->Icon(0);
    EXPECT_EQ(a.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(model->Icon(1).pixmap(16).toImage(), tileOf("B")) << "a file that is no picture: the game's tile";
    EXPECT_EQ(model->Icon(2).cacheKey(), a.cacheKey()) << "the same file twice is read once and shown twice";
    EXPECT_EQ(model->Icon(3).pixmap(16).toImage(), tileOf("D"));
    // Without this the two tile checks could pass with one tile that is the same for all games.
    EXPECT_NE(tileOf("B"), tileOf("D"));
    EXPECT_EQ(model->data(model->index(0, TGameListModel::colGames), Qt::DecorationRole).value<QIcon>().cacheKey(),
              a.cacheKey())
        << "what the views show";
    // Same path, new content: an icon kept by path across the fill would still be red.
    picture.fill(Qt::blue);
    picture.save(m_store.ProgramDir + "game.png");
    window.Refresh();
    EXPECT_EQ(model->Icon(0).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue)) << "read again after a fill";
}

TEST_F(GameList, TheSelectedRowStaysSelectedAcrossRefills) {
    AddSample();
    TfrmMain& window = StartLibrary();
    // Named in the reverse of the list order, so the result shows that the order of selecting does
    // not decide.
    Select({"Wolf", "Doom"});
    window.Refresh();
    EXPECT_EQ(SelectedCaptions(), QStringList{"Doom"}) << "of several, the first in list order";
    window.FillGameList(fkFavorites, "");
    EXPECT_TRUE(SelectedCaptions().isEmpty()) << "Doom is no favourite";
    // Wolf is row 1 among the favourites and row 4 among all games, so the selection must follow
    // the game and not the row number.
    Select({"Wolf"});
    window.FillGameList(fkAll, "");
    EXPECT_EQ(SelectedCaptions(), QStringList{"Wolf"});
    EXPECT_EQ(window.GameList()->Selection()->currentIndex().row(), window.GameList()->Model()->RowOf("Wolf"));
}

TEST_F(GameList, EnablingRulesFollowTheSelection) {
    AddSample();
    TfrmMain& window = StartLibrary();
    // "single" needs exactly one game, "multi" at least one, and the setup command exactly one
    // that has a setup: Keen alone enables it, Keen together with Doom does not.
    const struct {
        QStringList selected;
        bool single;
        bool multi;
        bool setup;
    } cases[] = {{{}, false, false, false},
                 {{"Doom"}, true, true, false},
                 {{"Keen"}, true, true, true},
                 {{"Keen", "Doom"}, false, true, false}};
    for (const auto& c : cases) {
        Select(c.selected);
        for (const char* single : {"aRunGame", "aRenameProfile", "aExploreGameFolder", "aEditProfile"})
            EXPECT_EQ(window.Action(single)->isEnabled(), c.single) << single << " " << c.selected.size();
        for (const char* multi : {"aRemoveProfile", "aMarkAsFav", "aSendTo"})
            EXPECT_EQ(window.Action(multi)->isEnabled(), c.multi) << multi << " " << c.selected.size();
        EXPECT_EQ(window.Action("aRunSetup")->isEnabled(), c.setup);
    }
    // Doom alone would enable the run command, so its being disabled afterwards comes from the
    // hidden list.
    Select({"Doom"});
    window.FilterTree()->tvFilterClick(Node("Genre"));
    EXPECT_FALSE(window.Action("aRunGame")->isEnabled()) << "the game list is hidden";
    EXPECT_FALSE(window.Action("aViewStyle")->isEnabled());
    EXPECT_TRUE(window.Action("aNewFilter")->isEnabled());
}

// What the mouse selects, in either view: a click on an icon selects the game as a click on its row does.
TEST_F(GameList, ClickedGamesEnableTheirCommandsInBothViews) {
    AddSample();
    TfrmMain& window = StartLibrary();
    for (const char* style : {"aViewStyleList", "aViewStyleIcons"}) {
        Trigger(style);
        Select({});
        // Asked for after the switch, since the view shown is a different widget in each round.
        QAbstractItemView* view = window.GameList()->ShownView();
        const TGameListModel* model = window.GameList()->Model();
        const auto click = [view, model](const QString& caption, Qt::KeyboardModifiers keys) {
            // visualRect is in viewport coordinates, so the click has to go to the viewport and
            // not to the view.
            const QRect cell = view->visualRect(model->index(model->RowOf(caption), 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, keys, cell.center());
        };
        click("Doom", Qt::NoModifier);
        EXPECT_EQ(SelectedCaptions(), QStringList{"Doom"}) << style;
        EXPECT_TRUE(window.Action("aRunGame")->isEnabled()) << style;
        EXPECT_TRUE(window.Action("aRemoveProfile")->isEnabled()) << style;
        click("Keen", Qt::ControlModifier);
        EXPECT_EQ(SelectedCaptions().size(), 2) << style;
        EXPECT_FALSE(window.Action("aRunGame")->isEnabled()) << style << ": one game runs at a time";
        EXPECT_TRUE(window.Action("aMarkAsFav")->isEnabled()) << style;
    }
}

TEST_F(GameList, KeysReachTheCommandsOfTheFocusedList) {
    AddSample();
    // One value only, so that row 0 of the value list further down is "Platform", which finds
    // Keen.
    WriteBytes(m_store.ProgramDir + "Genres.dat", "Platform\r\n");
    TfrmMain& window = StartLibrary();
    QWidget* details = window.GameList()->DetailsView();
    Select({"Doom"});
    SendKey(details, Qt::Key_Return);
    EXPECT_EQ(RecordedArguments(DOSBoxFolder()).value(1), m_store.ConfsDir + "Doom.conf") << "Enter runs the game";
    // If the record stayed, the next check would pass on what the first start left.
    QFile::remove(DOSBoxFolder() + "args.txt");
    // The keypad's key has a code of its own, so the list has to handle both.
    SendKey(details, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(RecordedArguments(DOSBoxFolder()).value(1), m_store.ConfsDir + "Doom.conf") << "so does the keypad's";

    TScriptedInteraction ui;
    // Renaming to the same name and cancelling the removal leave Doom in place for the Ctrl+M
    // check that follows.
    ui.AnswerInput("Doom").AnswerMessage(QMessageBox::Cancel);
    SendKey(details, Qt::Key_F2);
    EXPECT_EQ(ui.Asked()[0].title, "Rename Profile") << "F2 in the list renames";
    SendKey(details, Qt::Key_Delete);
    EXPECT_TRUE(ui.Last().text.startsWith("Remove Profile(s)\n\nDoom\n\n")) << ui.Last().text.toStdString();
    SendKey(details, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(window.GameList()->Model()->Row(window.GameList()->Model()->RowOf("Doom")).Data.Favorite);

    // In the value list, Enter opens the selected value.
    window.FilterTreeWidget()->setCurrentItem(Node("Genre"));
    window.FilterTree()->tvFilterClick(Node("Genre"));
    window.ValueList()->setCurrentItem(window.ValueList()->topLevelItem(0));
    ASSERT_TRUE(window.Action("aSelectFilterInList")->isEnabled());
    SendKey(window.ValueList(), Qt::Key_Return);
    EXPECT_TRUE(window.GameList()->isVisibleTo(&window));
    EXPECT_EQ(window.FilterKind(), fkGenre);
    EXPECT_EQ(Captions(), QStringList{"Keen"});
}

// The entries of the menu bar that show a key, in all its menus.
QList<QAction*> entriesWithKeys(const QMenuBar* bar) {
    QList<QAction*> found;
    // Works off a queue: an entry that opens a submenu is replaced by that menu's entries at the
    // end of the queue, so nested menus are covered without recursion. Entries without a key are
    // passed over.
    QList<QAction*> pending = bar->actions();
    while (!pending.isEmpty()) {
        QAction* action = pending.takeFirst();
        if (action->menu())
            pending += action->menu()->actions();
        else if (!action->shortcut().isEmpty())
            found << action;
    }
    return found;
}

// A key shown in a menu does what that entry says, whether the tree or the list has the focus;
// no two entries show the same key.
TEST_F(GameList, EveryKeyInTheMenusRunsItsEntryWhereverTheFocusIs) {
    AddSample();
    TfrmMain& window = StartLibrary();
    Select({"Keen"}); // every entry enabled: one game, with a setup
    const QList<QAction*> entries = entriesWithKeys(window.menuBar());
    // Guards against a loop over no entries, which would pass without testing anything.
    ASSERT_GE(entries.size(), 8);
    QStringList ran;
    QSet<QKeySequence> shown;
    for (QAction* entry : entries) {
        EXPECT_FALSE(shown.contains(entry->shortcut())) << entry->shortcut().toString().toStdString();
        shown.insert(entry->shortcut());
        // The real handlers would act on the game, for example rename or run it. They are cut off
        // before the recorder is connected, because this call removes every receiver of the
        // signal, the recorder included.
        QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr); // only the key's way is tested
        QObject::connect(entry, &QAction::triggered, &window, [&ran, entry] { ran << entry->objectName(); });
    }
    for (QWidget* focus :
         {static_cast<QWidget*>(window.FilterTreeWidget()), static_cast<QWidget*>(window.GameList()->DetailsView())}) {
        for (QAction* entry : entries) {
            focus->setFocus();
            Select({"Keen"});
            ran.clear();
            // The first key combination of the shortcut; there is one, since entries without a key
            // were left out.
            const QKeyCombination key = entry->shortcut()[0];
            QTest::keyClick(focus, key.key(), key.keyboardModifiers());
            // Comparing the whole list catches a key that runs nothing, another entry, or two
            // entries.
            EXPECT_EQ(ran, QStringList{entry->objectName()})
                << entry->shortcut().toString().toStdString() << " in " << focus->objectName().toStdString();
        }
    }
}

// With no game selected, a key of the selected game's commands says so in the status bar, in the
// list and in the tree; and no row looks current (a focus frame like an edit box): a click into the
// empty part of the list leaves none.
TEST_F(GameList, WithoutASelectionTheKeysSaySoAndNoRowIsCurrent) {
    AddSample();
    TfrmMain& window = StartLibrary();
    QTreeView* list = window.GameList()->DetailsView();
    Select({"Keen"});
    ASSERT_TRUE(window.GameList()->Selection()->currentIndex().isValid());
    // Five pixels above the lower edge. The five rows must leave that part free, which the next
    // line makes certain.
    const QPoint empty(10, list->viewport()->height() - 5);
    ASSERT_FALSE(list->indexAt(empty).isValid()) << "the list's empty part";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
    EXPECT_TRUE(window.GameList()->SelectedRows().isEmpty());
    EXPECT_FALSE(window.GameList()->Selection()->currentIndex().isValid()) << "no current row is left";
    const struct {
        QWidget* focus;
        Qt::Key key;
        const char* command;
    } cases[] = {
        {list, Qt::Key_F2, "Rename Profile"},
        {list, Qt::Key_Delete, "Remove Profile"},
        {list, Qt::Key_Return, "Run Game"},
        {window.FilterTreeWidget(), Qt::Key_F2, "Rename Profile"},
    };
    for (const auto& c : cases) {
        // Each key must write the message anew: the last case expects the same text as the first.
        window.Report()->clear();
        c.focus->setFocus();
        QTest::keyClick(c.focus, c.key);
        EXPECT_EQ(window.Report()->text(),
                  QString("No game is selected: \"%1\" works on the game selected in the list.").arg(c.command))
            << c.command;
    }
}

// The list and the tree show which of them has the keys: the focused one's frame takes the colour
// of the selection, the other's does not.
TEST_F(GameList, TheFocusedViewShowsIt) {
    AddSample();
    TfrmMain& window = StartLibrary();
    window.activateWindow();
    // A widget has the keyboard focus only in an active window, and activation takes time, so the
    // test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* list = window.GameList()->DetailsView();
    QWidget* tree = window.FilterTreeWidget();
    // A pixel at the left edge, halfway down, lies on the frame and clear of the corners.
    const auto frameColour = [](QWidget* view) { return view->grab().toImage().pixelColor(0, view->height() / 2); };
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    // Both ways round, so that a view also has to give the colour back when it loses the focus.
    for (QWidget* focused : {list, tree}) {
        focused->setFocus();
        QWidget* other = focused == list ? tree : list;
        ASSERT_TRUE(focused->hasFocus());
        EXPECT_EQ(frameColour(focused), highlight) << focused->metaObject()->className();
        EXPECT_NE(frameColour(other), highlight) << other->metaObject()->className();
    }
}

TEST_F(GameList, DoubleClickRunsTheGameAndViewStylesKeepTheRows) {
    AddSample();
    TfrmMain& window = StartLibrary();
    Trigger("aViewStyleIcons");
    EXPECT_EQ(window.GameList()->ShownView(), window.GameList()->IconView());
    EXPECT_EQ(Captions().size(), 5);
    Select({"Prince"});
    // Row 3 is Prince in the order alpha, Doom, Keen, Prince, Wolf. The view's signal is emitted
    // directly, so no mouse timing is involved.
    emit window.GameList()->IconView()->doubleClicked(window.GameList()->Model()->index(3, 0));
    EXPECT_EQ(RecordedArguments(DOSBoxFolder()).value(1), m_store.ConfsDir + "Prince.conf");
    Trigger("aViewStyleList");
    EXPECT_EQ(SelectedCaptions(), QStringList{"Prince"});
}

TEST_F(GameList, RunSetupUsesTheSelectedProfile) {
    AddSample();
    StartLibrary();
    Select({"Keen"});
    Trigger("aRunSetup");
    // The setup starts from a configuration of its own, setup.conf, and not from Keen.conf.
    EXPECT_EQ(RecordedArguments(DOSBoxFolder()).value(1), m_store.ConfsDir + "setup.conf");
}

TEST_F(GameList, HidingTheTreeListsAllGames) {
    AddSample();
    TfrmMain& window = StartLibrary();
    // A filter other than the default has to be active, or the return to all games could not be
    // seen.
    window.FillGameList(fkFavorites, "");
    Trigger("aShowFilterTree");
    EXPECT_EQ(Captions().size(), 5);
    EXPECT_EQ(window.FilterKind(), fkAll);
}

} // namespace

namespace {

// Adds nothing to the base. The store starts without games, so each test adds just those whose
// text lengths or icons matter to it.
class GameListRoom : public TLibraryTest {};

TEST_F(GameListRoom, CutValuesGetTheRoomAWideWindowHas) {
    AddGame(Game("Space Quest Collection").Genre("Adventure Games").Developer("Sierra On-Line"));
    TfrmMain& window = StartLibrary();
    TGameListView* games = window.GameList();
    const int genre = TGameListModel::ColumnOf(*CategoryNamed("Genre"));
    const QFontMetrics metrics(games->DetailsView()->font());
    window.resize(600, 500);
    // Layout follows a resize through the event loop, so widths are read only after the events
    // have been handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(games->ColumnWidth(genre), 70) << "no room to spare: the stored width";
    window.resize(1400, 700);
    QCoreApplication::processEvents();
    EXPECT_GE(games->ColumnWidth(genre), metrics.horizontalAdvance("Adventure Games"));
    EXPECT_LE(games->DetailsView()->header()->length(), games->DetailsView()->viewport()->width());
}

TEST_F(GameListRoom, AnEmptyListHasNoSidewaysScrollBar) {
    TfrmMain& window = StartLibrary();
    window.resize(500, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.GameList()->DetailsView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Added to the store behind the open window; the list learns of it through Refresh.
    AddGame(Game("Doom"));
    window.Refresh();
    EXPECT_EQ(window.GameList()->DetailsView()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

} // namespace

namespace {

TEST_F(GameListRoom, ACellShowsABoundedFirstLine) {
    // These are 52,428,800 characters, of which the cell may show the first 256, so that the views
    // never have to measure or draw the whole text. Keen's eight letters are under the limit and
    // stay whole.
    AddGame(Game("Doom").Genre(QString(50 * 1024 * 1024, 'x')));
    AddGame(Game("Keen").Genre("Platform"));
    TfrmMain& window = StartLibrary();
    const TGameListModel* model = window.GameList()->Model();
    const int genre = TGameListModel::ColumnOf(*CategoryNamed("Genre"));
    EXPECT_EQ(model->data(model->index(model->RowOf("Doom"), genre), Qt::DisplayRole).toString(), QString(256, 'x'));
    EXPECT_EQ(model->data(model->index(model->RowOf("Keen"), genre), Qt::DisplayRole).toString(), "Platform");
}

} // namespace

namespace {

TEST_F(GameListRoom, AMissingIconFileGivesTheGamesTileNotAFileOfAnotherName) {
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Qt's image reader can try known suffixes when a file is missing, so asking for doom.bmp
    // could bring up doom.bmp.png. The red picture lies there to make such a find visible.
    ASSERT_TRUE(picture.save(m_store.ProgramDir + "doom.bmp.png"));
    AddGame(Game("Doom").Icon(m_store.ProgramDir + "doom.bmp"));
    TfrmMain& window = StartLibrary();
    const TGameListModel* model = window.GameList()->Model();
    EXPECT_EQ(model->Icon(model->RowOf("Doom")).pixmap(16).toImage(), Icons::GameTile("Doom").pixmap(16).toImage())
        << "the game's tile";
}

} // namespace

namespace {

// A DOSBox of another generation than before: every configuration is written again in its
// dialect, the profiles stay as they are.
TEST_F(GameList, ANewDOSBoxGetsEveryConfigurationInItsDialect) {
    AddGame(Game("Doom").Genre("Action"));
    const QByteArray profile = ReadBytes(m_store.ConfsDir + "Doom.prof");
    // This text decides which DOSBox is recognised, and so the dialect; it must be in place before
    // the start.
    WriteBytes(DOSBoxFolder() + "version.txt", "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.\n");
    StartLibrary();
    // The files are written in the background; reading them earlier could find them not yet
    // written.
    WaitForConfigurations();
    EXPECT_EQ(m_store.DOSBox.Text(), "DOSBox 0.74-3");
    EXPECT_EQ(ReadBytes(m_store.ConfsDir + "Doom.prof"), profile);
    // The profile names none of these keys: what 0.74 reads carries the pages' defaults.
    EXPECT_EQ(
        ReadBytes(m_store.ConfsDir + "Doom.conf"),
        "[dosbox]\r\ncaptures=" + m_store.ProgramDir.toUtf8() +
            "Capture/Doom\r\nmachine=svga_s3\r\n\r\n[sdl]\r\nmapperfile=" + m_store.ConfsDir.toUtf8() +
            "mapper.txt\r\nfullresolution=\r\noutput=surface\r\n\r\n" +
            QByteArray("[render]\r\nscaler=normal2x\r\n\r\n[cpu]\r\ncore=normal\r\n\r\n[midi]\r\nmpu401=intelligent"
                       "\r\nmididevice=Default\r\nmidiconfig=\r\n\r\n[sblaster]\r\nsbtype=sb16\r\nsbbase=220\r\n"
                       "sbmixer=true\r\n\r\n[gus]\r\ngusrate=22050\r\ngusbase=240\r\ngusirq=5\r\ngusdma=1\r\n\r\n"
                       "[autoexec]\r\nmount C \"/games/\"\r\nC:\r\ncd\\\r\n\r\n"));
}

// A newer version of the same DOSBox that reads other keys: DOSBox Staging 0.82 splits 0.81's cycles
// in two, so the configurations written for 0.81 are written again.
TEST_F(GameList, ANewGenerationOfTheSameDOSBoxGetsEveryConfigurationAgain) {
    AddGame(Game("Doom").Genre("Action"));
    WriteBytes(DOSBoxFolder() + "version.txt", "dosbox-staging, version 0.82.2 (f8c24)\n");
    // An old file with only the one key. The expected result also has core=normal, so the
    // rewriting does more than split the cycles.
    WriteBytes(m_store.ConfsDir + "Doom.conf", "[cpu]\r\ncycles=3000\r\n");
    // The added setting says which DOSBox the files on disk were written for; its difference from
    // the version found starts the rewriting.
    StartLibrary("ConfsWrittenFor=DOSBox Staging 0.81.2\r\n");
    WaitForConfigurations();
    EXPECT_EQ(m_store.DOSBox.Text(), "DOSBox Staging 0.82.2");
    const TUseIni conf(m_store.ConfsDir + "Doom.conf");
    EXPECT_EQ(conf.ReadSectionValues("cpu"),
              QStringList({"core=normal", "cpu_cycles=3000", "cpu_cycles_protected=auto"}));
    // The setting now names the new version, so it again matches the files on disk.
    EXPECT_EQ(TProgramSettings(m_store.SettingsFile).ConfsWrittenFor().Text(), "DOSBox Staging 0.82.2");
}

} // namespace

namespace {

// The library is shown and used while its configurations are written again for a new DOSBox, the
// progress in the status bar; a game started meanwhile has its own written first, and only its own.
TEST_F(GameList, TheLibraryIsUsedWhileItsConfigurationsAreWrittenAgain) {
    AddGame(Game("Doom"));
    AddGame(Game("Quake"));
    WriteBytes(DOSBoxFolder() + "version.txt", "dosbox-staging, version 0.82.2 (f8c24)\n");
    // As 0.81's writer left them: cycles in one key, an absolute capture folder.
    const QByteArray before = "[dosbox]\r\ncaptures=" + Path("Capture").toUtf8() + "\r\n\r\n[cpu]\r\ncycles=3000\r\n";
    for (const char* game : {"Doom", "Quake"})
        WriteBytes(m_store.ConfsDir + game + ".conf", before);
    // While the test holds the lock, the window's writer cannot write a configuration.
    std::unique_lock<std::recursive_mutex> held(ConfWriteLock());
    TfrmMain& window = StartLibrary("ConfsWrittenFor=DOSBox Staging 0.81.2\r\n");
    EXPECT_EQ(Captions(), QStringList({"Doom", "Quake"}));
    ASSERT_TRUE(window.RewritingConfigurations());
    auto* progress = window.findChild<QProgressBar*>("pbConfRewrite");
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->maximum(), 2);
    EXPECT_EQ(window.Report()->text(), "Writing the DOSBox configurations of your games for DOSBox Staging 0.82.2...");
    SaveScreenshot(window, "main-rewriting-configurations");
    EXPECT_EQ(TProgramSettings(m_store.SettingsFile).ConfsWrittenFor().Text(), "DOSBox Staging 0.81.2")
        << "a start cut short writes them again";

    Select({"Quake"});
    SendKey(window.GameList()->DetailsView(), Qt::Key_Return);
    EXPECT_EQ(RecordedArguments(DOSBoxFolder()).value(1), m_store.ConfsDir + "Quake.conf");
    EXPECT_EQ(TUseIni(m_store.ConfsDir + "Quake.conf").ReadString("cpu", "cpu_cycles", ""), "3000")
        << "written for 0.82 before it ran";
    EXPECT_EQ(ReadBytes(m_store.ConfsDir + "Doom.conf"), before) << "the others wait for the writer";

    // The lock has to be released before the wait, or the writer could not finish while the test
    // waits for it.
    held.unlock();
    WaitForConfigurations();
    EXPECT_EQ(TUseIni(m_store.ConfsDir + "Doom.conf").ReadString("cpu", "cpu_cycles", ""), "3000");
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(window.Report()->text(),
              "The DOSBox configurations of your games are written for DOSBox Staging 0.82.2.");
    EXPECT_EQ(TProgramSettings(m_store.SettingsFile).ConfsWrittenFor().Text(), "DOSBox Staging 0.82.2");
}

TEST_F(GameList, ExportGameListAsksForTheFileAndAddsTxt) {
    AddGame(Game("Doom").Genre("Action"));
    TfrmMain& window = StartLibrary();
    TScriptedInteraction ui;
    // Two requests follow: the first is given a file, the second is cancelled with an empty name.
    ui.AnswerSaveFile(Path("games.lst")).AnswerSaveFile(QString());
    window.Action("aExportGameList")->trigger();
    const TScriptedInteraction::TAsked& asked = ui.Asked().at(0);
    EXPECT_EQ(asked.file.title, "Game list");
    EXPECT_EQ(asked.file.defaultSuffix, "txt");
    EXPECT_EQ(asked.file.proposedName, "Vortan Game list");
    // ".lst" is not the expected suffix, so ".txt" is added behind it rather than replacing it.
    // Developer, publisher and year are the fixture's defaults, since only the genre was set.
    EXPECT_EQ(ReadBytes(Path("games.lst.txt")),
              QByteArray("Doom\r\nGenre            : Action\r\nDeveloper        : id\r\nPub              : GT\r\n"
                         "Publication Year : 1993\r\nNotes:\r\n\r\n \r\n"));
    EXPECT_EQ(window.Report()->text(), "The game list was saved as " + Path("games.lst.txt"));
    window.Action("aExportGameList")->trigger(); // cancelled: nothing written
    // An empty name with the suffix added would give this file.
    EXPECT_FALSE(QFile::exists(Path(".txt")));
}

} // namespace
