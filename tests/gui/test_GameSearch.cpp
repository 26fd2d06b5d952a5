#include "core/library/SavedSearches.h"
#include "support/LibraryFixture.h"
#include "support/ScriptedInteraction.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

class GameSearch : public TLibraryTest {
protected:
    void SetUp() override {
        TLibraryTest::SetUp();
        AddGame(Game("Über Racer").Genre("Racing").Developer("Müller Soft").Year("1994").Notes("Needs a joystick"));
        AddGame(Game("Doom").Genre("Action"));
        AddGame(Game("Stunts").Genre("Racing").Year("1990"));
        AddGame(Game("Zork").Genre("Adventure").Favorite());
    }

    QLineEdit* Box() const { return m_window->findChild<QLineEdit*>("edSearch"); }

    // Ctrl+F, then the keys, to the widget that has the focus.
    void Search(TfrmMain& window, const QString& keys) {
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), Box());
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
};

// Typing narrows the list to the games that hold every word, within the filter tree's node; the
// first game found is selected; Esc empties the search.
TEST_F(GameSearch, TypingShowsTheGamesFoundWithinTheTreesNode) {
    TfrmMain& window = StartLibrary();
    Search(window, "RAC");
    EXPECT_EQ(Captions(), (QStringList{"Stunts", "Über Racer"}));
    EXPECT_EQ(SelectedCaptions(), QStringList{"Stunts"}) << "the first game found is selected";
    QTest::keyClicks(Box(), " 1994");
    EXPECT_EQ(Captions(), QStringList{"Über Racer"});
    EXPECT_EQ(SelectedCaptions(), QStringList{"Über Racer"});

    window.FilterTree()->tvFilterClick(Node("Favorites"));
    EXPECT_EQ(Captions(), QStringList{}) << "the search holds in the node";
    Search(window, "zo");
    EXPECT_EQ(Captions(), QStringList{"Zork"}) << "Ctrl+F selected the search: typing replaced it";
    QTest::keyClick(Box(), Qt::Key_Escape);
    EXPECT_EQ(Box()->text(), "");
    window.FilterTree()->tvFilterClick(Node("All Games"));
    EXPECT_EQ(Captions(), (QStringList{"Doom", "Stunts", "Über Racer", "Zork"}));
    EXPECT_EQ(SelectedCaptions(), QStringList{"Zork"}) << "the selected game stays selected";
}

// Typing on searches only the games shown; a key that widens the search (Backspace, a word
// replaced) finds the others again.
TEST_F(GameSearch, TypingBackWidensTheSearchAgain) {
    TfrmMain& window = StartLibrary();
    Search(window, "racer");
    EXPECT_EQ(Captions(), QStringList{"Über Racer"});
    QTest::keyClick(Box(), Qt::Key_Backspace);
    QTest::keyClick(Box(), Qt::Key_Backspace);
    EXPECT_EQ(Captions(), (QStringList{"Stunts", "Über Racer"}));
    QTest::keyClicks(Box(), " 1990");
    EXPECT_EQ(Captions(), QStringList{"Stunts"});
    QTest::keyClick(Box(), Qt::Key_Backspace);
    QTest::keyClicks(Box(), "4");
    EXPECT_EQ(Captions(), QStringList{"Über Racer"}) << "199 was searched again, not Stunts alone";
}

// The icon view shows what the search found; Enter goes on to the list without running a game, and
// the keys of the list's commands (Del removes a game there) edit the search.
TEST_F(GameSearch, TheIconViewShowsTheGamesFoundAndTheKeysStayInTheBox) {
    TfrmMain& window = StartLibrary();
    Trigger("aViewStyleIcons");
    Search(window, "muller needs");
    EXPECT_EQ(window.GameList()->IconView()->model()->rowCount(), 1);
    EXPECT_EQ(Captions(), QStringList{"Über Racer"});
    QTest::keyClick(Box(), Qt::Key_Home);
    QTest::keyClick(Box(), Qt::Key_Delete);
    EXPECT_EQ(Box()->text(), "uller needs");
    EXPECT_EQ(Captions(), QStringList{"Über Racer"}) << "no game was removed";
    QTest::keyClick(Box(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.GameList()->IconView());
    EXPECT_EQ(SelectedCaptions(), QStringList{"Über Racer"});
    EXPECT_FALSE(QFile::exists(m_store.HistoryFile)) << "no game was run";
}

// "Save as Filter" keeps the search under the tree's Searches; clicking it searches every game again;
// games dropped on it get nothing; the tree's menu removes it.
TEST_F(GameSearch, ASearchKeptAsAFilter) {
    TScriptedInteraction ui;
    TfrmMain& window = StartLibrary();
    ui.AnswerMessage(QMessageBox::Ok);
    Trigger("aSaveSearch");
    EXPECT_EQ(ui.Last().text, "Type a search first: Save as Filter keeps it in the tree.");
    Search(window, "rac ");
    Trigger("aSaveSearch");
    EXPECT_EQ(ReadSavedSearches(m_store), QStringList{"rac"});
    EXPECT_EQ(window.Report()->text(), "The search \"rac\" was kept in the tree, under Searches");
    ASSERT_NE(Node("rac"), nullptr);
    EXPECT_EQ(Node("rac")->parent(), Node("Searches"));

    window.FilterTree()->tvFilterClick(Node("Favorites"));
    QTest::keyClick(Box(), Qt::Key_Escape);
    window.FilterTree()->tvFilterClick(Node("rac"));
    EXPECT_EQ(Box()->text(), "rac");
    EXPECT_EQ(Captions(), (QStringList{"Stunts", "Über Racer"})) << "every game searched";
    // Another node ends the saved search; a search typed in the box holds across nodes.
    window.FilterTree()->tvFilterClick(Node("All Games"));
    EXPECT_EQ(Box()->text(), "");
    window.FilterTree()->tvFilterClick(Node("rac"));
    window.FilterTree()->tvFilterClick(Node("Genre"));
    EXPECT_EQ(Box()->text(), "") << "also for a node that shows its values";
    window.FilterTree()->tvFilterClick(Node("All Games"));
    Search(window, "sta");
    window.FilterTree()->tvFilterClick(Node("Favorites"));
    EXPECT_EQ(Box()->text(), "sta");
    QTest::keyClick(Box(), Qt::Key_Escape);
    EXPECT_FALSE(window.FilterTree()->AcceptsDrop(window.GameList()->DetailsView(), Node("rac")));

    window.FilterTreeWidget()->setCurrentItem(Node("rac"));
    QAction* remove = window.findChild<QAction*>("miRemoveSearch");
    remove->trigger();
    EXPECT_EQ(Node("rac"), nullptr);
    EXPECT_TRUE(ReadSavedSearches(m_store).isEmpty());
}

} // namespace
