/*
 * Checks the filter tree beside the game list: how it is built from the category files, what
 * clicks, keys and drops on its nodes do, and how filters are added, removed and edited in the
 * dialog. A test puts its files into the store first and starts the window after that, because the
 * tree reads them when it is built. It then compares the tree, the value list, the shown games and
 * the bytes on disk. Prepared answers stand in for the user where a dialog would wait.
 */
#include "core/settings/IniFile.h"
#include "gui/library/ManageFiltersDialog.h"
#include "support/LibraryFixture.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace {

class FilterTree : public TLibraryTest {
protected:
    void SetUp() override {
        TLibraryTest::SetUp();
        // Zork gets no genre, so it is the game an empty genre value must find. None of the three
        // names a developer, which leaves them the default "id" that Developers.dat lists.
        AddGame(Game("Doom").Genre("Action"));
        AddGame(Game("Keen").Genre("Platform").Publisher("Apogee").Year("1991"));
        AddGame(Game("Zork"));
        // The lines are unsorted, hold a blank one, repeat "Action" and add a spelling that
        // differs only in case, so that one file covers sorting, empty values, duplicates and
        // case.
        WriteBytes(m_store.ProgramDir + "Genres.dat", "Platform\r\naction\r\n\r\nAction\r\nAction\r\n");
        WriteBytes(m_store.ProgramDir + "Developers.dat", "id\r\n");
    }

    // Takes the captions one level down in display order and keeps repeats, so comparing the
    // result checks order and duplicates as well as content.
    QStringList Children(const QString& node) const {
        QStringList texts;
        QTreeWidgetItem* item = Node(node);
        for (int i = 0; i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }

    static QStringList TopNodes(TfrmMain& window) {
        QStringList top;
        for (int i = 0; i < window.FilterTreeWidget()->topLevelItemCount(); ++i)
            top << window.FilterTreeWidget()->topLevelItem(i)->text(0);
        return top;
    }
    // The order counts too: the key test below moves through the nodes by it, from "All Games"
    // down to "Genre" in four steps.
    inline static const QStringList kTopNodes{"All Games", "Favorites", "Recently Played", "Searches",
                                              "Genre",     "Developer", "Publisher",       "Year"};

    QStringList Values() const {
        QStringList texts;
        for (int i = 0; i < m_window->ValueList()->topLevelItemCount(); ++i)
            texts << m_window->ValueList()->topLevelItem(i)->text(0);
        return texts;
    }
};

TEST_F(FilterTree, BuiltFromTheCategoryFiles) {
    TfrmMain& window = StartLibrary();
    EXPECT_EQ(TopNodes(window), kTopNodes);
    // Blank lines and duplicates stay as nodes. Case is ignored first and then breaks the tie with
    // capitals in front: the file has "action" before "Action", the tree has it after.
    EXPECT_EQ(Children("Genre"), (QStringList{"", "Action", "Action", "action", "Platform"}));
    // Keen has the publisher "Apogee", but no publisher file was written: the nodes come from the
    // files and not from the games.
    EXPECT_TRUE(Children("Publisher").isEmpty());
    EXPECT_FALSE(Node("Favorites")->icon(0).isNull());
    EXPECT_TRUE(Node("Genre")->icon(0).isNull());
    EXPECT_FALSE(Node("Genre")->isExpanded());
    EXPECT_FALSE(QFile::exists(m_store.ProgramDir + "Years.dat")) << "reading creates nothing";
}

TEST_F(FilterTree, ClicksFillTheGameListOrShowTheValueList) {
    TfrmMain& window = StartLibrary();
    TFilterTree* tree = window.FilterTree();
    tree->tvFilterClick(Node("Genre"));
    EXPECT_TRUE(window.ValueList()->isVisibleTo(&window));
    EXPECT_FALSE(window.GameList()->isVisibleTo(&window));
    EXPECT_EQ(window.ValueList()->headerItem()->text(0), "Genre");
    EXPECT_EQ(Values(), (QStringList{"", "Action", "Action", "action", "Platform"}));
    // Child 2 is the second of the two "Action" nodes; a repeated value still filters by its text.
    tree->tvFilterClick(Node("Genre")->child(2));
    EXPECT_EQ(Captions(), QStringList{"Doom"});
    EXPECT_TRUE(window.GameList()->isVisibleTo(&window));
    tree->tvFilterClick(Node("Genre")->child(0));
    EXPECT_EQ(Captions(), QStringList{"Zork"}) << "an empty value lists the games without one";
    tree->tvFilterClick(Node("Favorites"));
    EXPECT_TRUE(Captions().isEmpty());
    tree->tvFilterClick(Node("All Games"));
    EXPECT_EQ(Captions().size(), 3);
}

// Moving through the tree with keys filters as clicking does.
TEST_F(FilterTree, KeyMovesFilterAsClicksDo) {
    TfrmMain& window = StartLibrary();
    QTreeWidget* tree = window.FilterTreeWidget();
    tree->setFocus();
    tree->setCurrentItem(Node("All Games"));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), Node("Favorites"));
    EXPECT_EQ(window.FilterKind(), fkFavorites);
    EXPECT_TRUE(Captions().isEmpty());
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(window.FilterKind(), fkRecentlyPlayed);
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentItem(), Node("Searches"));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_TRUE(window.ValueList()->isVisibleTo(&window)) << "Genre lists its values";
    QTest::keyClick(tree, Qt::Key_Right); // opens Genre
    // End goes to the last visible node and Home to the first. Genre stays open meanwhile, which
    // the typed search below needs because it looks at visible nodes.
    QTest::keyClick(tree, Qt::Key_End);
    EXPECT_EQ(tree->currentItem(), Node("Year"));
    QTest::keyClick(tree, Qt::Key_Home);
    EXPECT_EQ(window.FilterKind(), fkAll);
    EXPECT_EQ(Captions().size(), 3);
    QTest::keyClicks(tree, "pl"); // typing a value's first letters; "Platform" is under the open Genre
    EXPECT_EQ(window.FilterKind(), fkGenre);
    EXPECT_EQ(Captions(), QStringList{"Keen"});
}

TEST_F(FilterTree, OpenFromTheValueList) {
    TfrmMain& window = StartLibrary();
    window.FilterTreeWidget()->setCurrentItem(Node("Developer"));
    window.FilterTree()->tvFilterClick(Node("Developer"));
    EXPECT_FALSE(window.Action("aSelectFilterInList")->isEnabled());
    window.ValueList()->setCurrentItem(window.ValueList()->topLevelItem(0));
    Trigger("aSelectFilterInList");
    EXPECT_EQ(window.FilterKind(), fkDeveloper);
    EXPECT_EQ(Captions(), (QStringList{"Doom", "Keen", "Zork"}));
}

TEST_F(FilterTree, DropsOnValueNodesAndFavorites) {
    TfrmMain& window = StartLibrary();
    TFilterTree* tree = window.FilterTree();
    QObject* list = window.GameList()->DetailsView();
    EXPECT_TRUE(tree->AcceptsDrop(list, Node("Genre")->child(4)));
    EXPECT_TRUE(tree->AcceptsDrop(list, Node("Favorites")));
    EXPECT_FALSE(tree->AcceptsDrop(list, Node("All Games")));
    // Asking has an effect of its own: a category refuses the drop but is opened by the question,
    // so that its values come within reach.
    EXPECT_FALSE(tree->AcceptsDrop(list, Node("Developer")));
    EXPECT_TRUE(Node("Developer")->isExpanded()) << "hovering a category opens it";
    EXPECT_FALSE(tree->AcceptsDrop(window.FilterTreeWidget(), Node("Favorites"))) << "only games are taken";
    EXPECT_FALSE(tree->AcceptsDrop(list, nullptr));

    // Doom is shown under its old genre when the drop changes it, so the refresh has to make it
    // disappear.
    window.FillGameList(fkGenre, "Action");
    Select({"Doom"});
    window.FilterTreeWidget()->dropped(Node("Genre")->child(4)); // "Platform"
    EXPECT_EQ(TUseIni(m_store.ConfsDir + "Doom.prof").ReadString("ExtraInfo", "Genre", ""), "Platform");
    EXPECT_TRUE(Captions().isEmpty()) << "refreshed: Doom left the Action filter";

    window.FillGameList(fkAll, "");
    Select({"Doom", "Zork"});
    // The spy is set up after the fill above, whose reset would otherwise count.
    QSignalSpy refills(window.GameList()->Model(), &QAbstractItemModel::modelReset);
    window.FilterTreeWidget()->dropped(Node("Favorites"));
    EXPECT_EQ(refills.count(), 0) << "the rows show their marks in place: what the list shows is the same";
    EXPECT_TRUE(window.GameList()
                    ->Model()
                    ->index(window.GameList()->Model()->RowOf("Zork"), 0)
                    .data(Qt::FontRole)
                    .value<QFont>()
                    .bold());
    EXPECT_EQ(SelectedCaptions(), (QStringList{"Doom", "Zork"}));
    const TUseIni index(m_store.ProfilesIndexFile);
    EXPECT_TRUE(index.ReadBool("Doom", "fav", false));
    EXPECT_TRUE(index.ReadBool("Zork", "fav", false));
    EXPECT_FALSE(index.ReadBool("Keen", "fav", false));
    EXPECT_EQ(index.ReadSectionValues("Doom").size(), 3) << "\"Fav\" is the key \"fav\"";
}

TEST_F(FilterTree, NewAndRemoveFilter) {
    TfrmMain& window = StartLibrary();
    window.FilterTreeWidget()->setCurrentItem(Node("Year"));
    window.FilterTree()->tvFilterClick(Node("Year"));
    TScriptedInteraction ui;
    // One answer for each round of the loop. The empty one at the end adds nothing, as the three
    // lines in the file show.
    ui.AnswerInput("1993").AnswerInput("1990").AnswerInput("1993").AnswerInput("");
    for (int i = 0; i < 4; ++i)
        Trigger("aNewFilter");
    EXPECT_EQ(ui.Last().title, "New Filter Year");
    EXPECT_EQ(ReadBytes(m_store.ProgramDir + "Years.dat"), QByteArray("1990\r\n1993\r\n1993\r\n"));
    EXPECT_EQ(Values(), (QStringList{"1990", "1993", "1993"}));
    EXPECT_EQ(Children("Year"), (QStringList{"1993", "1990", "1993"})) << "appended until the next build";

    // Row 1 is the first of the two "1993" rows. One removal takes one line from the file and one
    // row from the list, but both nodes from the tree, so list and tree differ afterwards.
    window.ValueList()->setCurrentItem(window.ValueList()->topLevelItem(1));
    Trigger("aRemoveFilter");
    EXPECT_EQ(Children("Year"), QStringList{"1990"}) << "every node of that value goes";
    EXPECT_EQ(Values(), (QStringList{"1990", "1993"})) << "only the selected row goes";
    EXPECT_EQ(ReadBytes(m_store.ProgramDir + "Years.dat"), QByteArray("1990\r\n1993\r\n"));
}

TEST_F(FilterTree, ManageFiltersWritesSortedFiles) {
    StartLibrary();
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmManageFilters>([](TfrmManageFilters& filters) {
        EXPECT_EQ(filters.windowTitle(), "Manage Filters");
        EXPECT_FALSE(filters.mFilters->isEnabled());
        ASSERT_EQ(filters.lvFilters->topLevelItemCount(), 4);
        filters.lvFilters->setCurrentItem(filters.lvFilters->topLevelItem(3)); // Year: no file yet
        EXPECT_TRUE(filters.mFilters->isEnabled());
        EXPECT_TRUE(filters.mFilters->toPlainText().isEmpty());
        // Lines that are empty or hold only spaces are dropped on saving, while the spaces around
        // " 1980 " are part of the value and stay. A space sorts before digits, which puts it
        // first in the file.
        filters.mFilters->setPlainText("1995\n   \n 1980 \n\n1990");
        // Changing the category must not lose the text typed for Year: both files are checked
        // after the dialog has closed.
        filters.lvFilters->setCurrentItem(filters.lvFilters->topLevelItem(0)); // Genre
        EXPECT_EQ(filters.mFilters->toPlainText(), "Platform\naction\n\nAction\nAction");
        filters.mFilters->setPlainText("zeta\nAlpha");
        filters.btClose->click();
    });
    Trigger("aManageFilters");
    EXPECT_EQ(ReadBytes(m_store.ProgramDir + "Years.dat"), QByteArray(" 1980 \r\n1990\r\n1995\r\n"));
    EXPECT_EQ(ReadBytes(m_store.ProgramDir + "Genres.dat"), QByteArray("Alpha\r\nzeta\r\n"));
    EXPECT_EQ(Children("Genre"), (QStringList{"Alpha", "zeta"})) << "the tree was rebuilt";
}

TEST_F(FilterTree, ManageFiltersClosedWithoutACategoryChangesNothing) {
    StartLibrary();
    // A newly built tree has Genre closed, so an open node afterwards shows that no rebuild took
    // place.
    Node("Genre")->setExpanded(true);
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmManageFilters>([](TfrmManageFilters& dialog) { dialog.btClose->click(); });
    Trigger("aManageFilters");
    EXPECT_TRUE(Node("Genre")->isExpanded()) << "not rebuilt";
    EXPECT_FALSE(QFile::exists(m_store.ProgramDir + "Years.dat"));
}

// Pictures of the window with 50 games in both views, the tree open on Genre, and the dialog.
TEST_F(FilterTree, Screenshots) {
    const char* genres[] = {"Action", "Adventure", "Platform", "Strategy", "Puzzle"};
    for (int i = 0; i < 50; ++i) {
        // Number 7 becomes "Game 07 Platform": two digits keep the names in numeric order, and 7 %
        // 5 picks genre 2.
        TGame game = Game(QStringLiteral("Game %1 %2").arg(i, 2, 10, QLatin1Char('0')).arg(genres[i % 5]));
        game.Genre(genres[i % 5]).Developer("Studio").Publisher("Publisher").Year(QString::number(1985 + i % 10));
        if (i % 3 == 0)
            game.WithSetup();
        if (i % 7 == 0)
            game.Favorite();
        AddGame(game);
    }
    // Replaces the file from SetUp, whose blank and repeated values would show in the open Genre
    // node. This has to happen before the start reads it.
    WriteBytes(m_store.ProgramDir + "Genres.dat", "Action\r\nAdventure\r\nPlatform\r\nPuzzle\r\nStrategy\r\n");
    TfrmMain& window = StartLibrary();
    window.resize(900, 600);
    Node("Genre")->setExpanded(true);
    EXPECT_EQ(Captions().size(), 53);
    // Without the variable the views are still drawn and compared, but no picture is saved.
    const QString target = qEnvironmentVariable("VORTAN_SCREENSHOTS");
    const QImage details = window.grab().toImage();
    Trigger("aViewStyleIcons");
    const QImage icons = window.grab().toImage();
    EXPECT_NE(details, icons);
    TfrmManageFilters dialog(m_store, [&](const QString& label) { return window.NodeCaption(label); });
    dialog.lvFilters->setCurrentItem(dialog.lvFilters->topLevelItem(0));
    if (!target.isEmpty()) {
        details.save(target + "/library-details.png");
        icons.save(target + "/library-icons.png");
        dialog.grab().save(target + "/manage-filters.png");
    }
}

// A category or search file that cannot be read (a folder, a pipe) costs only its own values: the
// tree has every node and the other files' values, and the status bar names the file and why.
TEST_F(FilterTree, AFileThatCannotBeReadCostsOnlyItself) {
    const QString searches = m_store.ProgramDir + "Searches.dat";
    const QString genres = m_store.ProgramDir + "Genres.dat";
    // The file from SetUp must go first: a folder cannot be created under a name that a file has.
    QFile::remove(genres);
    QDir().mkpath(genres);
    // A plain open of a pipe for reading blocks until a writer appears, so the start would hang
    // here unless the kind of file is checked before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(searches).constData(), 0644), 0);
    TfrmMain& window = StartLibrary();
    EXPECT_EQ(TopNodes(window), kTopNodes);
    EXPECT_TRUE(Children("Genre").isEmpty());
    EXPECT_EQ(Children("Developer"), QStringList{"id"});
    EXPECT_EQ(window.findChild<QLabel*>("lblReport")->text(), "Cannot open file \"" + searches +
                                                                  "\". It is not a regular file; Cannot open file \"" +
                                                                  genres + "\". Is a directory");
}

} // namespace
