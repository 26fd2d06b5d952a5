/*
 * Puts games into a store on disk and drives the library window over it. AddGame touches files
 * only and keeps the growing index in m_index; StartLibrary writes the settings before it creates
 * the window. The helpers that wait, select or read captions go through m_window, so they need a
 * started window.
 */
#pragma once

#include "MainWindowFixture.h"
#include "StandInDOSBox.h"
#include "gui/library/FilterTree.h"
#include "gui/library/GameListView.h"
#include "gui/library/ProfileCommands.h"

#include <QDir>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QTest>
#include <QTreeView>

// A store with profiles, and the library window started on it.
class TLibraryTest : public TMainWindowTest {
protected:
    // A game of the store: its name, and whatever a test sets of the rest.
    struct TGame {
        QString name;
        QString genre;
        QString developer = "id";
        QString publisher = "GT";
        QString year = "1993";
        bool setup = false;
        bool favorite = false;
        QString icon;
        QString notes;

        // Each setter returns the game itself, so calls chain:
        // Game("A").Genre("Action").WithSetup(). The reference is to the temporary that Game
        // returned, so pass the chain straight on or copy it into a TGame.
        TGame& Genre(const QString& value) { return set(genre, value); }
        TGame& Developer(const QString& value) { return set(developer, value); }
        TGame& Publisher(const QString& value) { return set(publisher, value); }
        TGame& Year(const QString& value) { return set(year, value); }
        TGame& Icon(const QString& file) { return set(icon, file); }
        TGame& Notes(const QString& value) { return set(notes, value); }
        TGame& WithSetup() {
            setup = true;
            return *this;
        }
        TGame& Favorite() {
            favorite = true;
            return *this;
        }

    private:
        TGame& set(QString& field, const QString& value) {
            field = value;
            return *this;
        }
    };
    static TGame Game(const QString& name) {
        TGame game;
        game.name = name;
        return game;
    }

    void SetUp() override {
        // The base goes first: it puts a bare script named dosbox into the folder that
        // MakeStandInDOSBox is then given.
        TMainWindowTest::SetUp();
        QDir(m_store.ProgramDir).mkpath("Confs");
        MakeStandInDOSBox(DOSBoxFolder());
    }

    // Writes the profile file, its configuration file and its index section.
    void AddGame(const TGame& game) {
        // The name serves as file name, index section and game folder alike, unescaped: "A" gives
        // A.prof, A.conf, [A] and /games/A/GAME.EXE. It must therefore suit all of these.
        const QString prof = m_store.ConfsDir + game.name + ".prof";
        QByteArray bytes = "[ExtraInfo]\r\nGenre=" + game.genre.toUtf8() + "\r\nDeveloper=" + game.developer.toUtf8() +
                           "\r\nPublisher=" + game.publisher.toUtf8() + "\r\nYear=" + game.year.toUtf8() +
                           "\r\nNotes=" + game.notes.toUtf8() + "\r\n";
        bytes += "[Extra]\r\nNrOfMounts=1\r\n0=/games/;Drive;C;false;;\r\nExe=/games/" + game.name.toUtf8() +
                 "/GAME.EXE\r\n";
        if (game.setup)
            bytes += "Setup=/games/" + game.name.toUtf8() + "/SETUP.EXE\r\n";
        WriteBytes(prof, bytes);
        WriteBytes(m_store.ConfsDir + game.name + ".conf", "[sdl]\r\nfullscreen=false\r\n");
        m_index += "[" + game.name.toUtf8() + "]\r\nprof=" + prof.toUtf8() + "\r\nconf=" + m_store.ConfsDir.toUtf8() +
                   game.name.toUtf8() + ".conf\r\nfav=" + (game.favorite ? "1" : "0") + "\r\n";
        // Belongs to the section just added, so it has to be appended before another game's
        // section begins.
        if (!game.icon.isEmpty())
            m_index += "iconfile=" + game.icon.toUtf8() + "\r\n";
        // The whole index is written anew from m_index each time: earlier games stay, but changes
        // made to the file by others since are overwritten.
        WriteBytes(m_store.ProfilesIndexFile, m_index);
    }

    // Lets the window write the configurations again for a new DOSBox, as it does away from itself.
    void WaitForConfigurations() {
        QElapsedTimer waited;
        waited.start();
        // qWait runs the event loop between looks, so the window can go on with its work; after 30
        // seconds the wait gives up and the assertion below fails.
        while (m_window->RewritingConfigurations() && waited.elapsed() < 30000)
            QTest::qWait(10);
        ASSERT_FALSE(m_window->RewritingConfigurations()) << "the configurations are still being written";
    }

    TfrmMain& StartLibrary(const QByteArray& moreSettings = {}) {
        // The extra settings follow the Location line, so keys without a section header of their
        // own land in [ProgramSets].
        ConfigureDOSBox(moreSettings);
        TfrmMain& window = Start();
        window.activateWindow();
        QCoreApplication::processEvents();
        return window;
    }

    // In the order of the model's rows, so a test can check sorting as well as content.
    QStringList Captions() const {
        QStringList captions;
        const TGameListModel* model = m_window->GameList()->Model();
        for (int row = 0; row < model->rowCount(); ++row)
            captions << model->Row(row).Caption;
        return captions;
    }

    // Selects the rows with these captions, as a user's clicks would.
    void Select(const QStringList& captions) {
        TGameListView* games = m_window->GameList();
        // Starts from nothing, so an empty list of captions leaves no row selected.
        games->Selection()->clear();
        for (const QString& caption : captions) {
            const int row = games->Model()->RowOf(caption);
            // An unknown caption ends the helper here, with the rows before it already selected.
            ASSERT_GE(row, 0) << caption.toStdString();
            games->Selection()->select(games->Model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // The first caption named becomes the current row, wherever it stands in the list;
        // NoUpdate keeps the selection made above as it is.
        if (!captions.isEmpty())
            games->Selection()->setCurrentIndex(games->Model()->index(games->Model()->RowOf(captions.first()), 0),
                                                QItemSelectionModel::NoUpdate);
    }

    QStringList SelectedCaptions() const {
        QStringList captions;
        for (int row : m_window->GameList()->SelectedRows())
            captions << m_window->GameList()->Model()->Row(row).Caption;
        return captions;
    }

    // The top node of the filter tree with this caption.
    QTreeWidgetItem* Node(const QString& caption) const {
        // The search goes into nested nodes too, so where a caption occurs more than once just the
        // first match is returned. Without a match the result is null, which callers must expect.
        const QList<QTreeWidgetItem*> found =
            m_window->FilterTreeWidget()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // The text of the index so far, one section for each AddGame call; adding the same name twice
    // gives two sections.
    QByteArray m_index;
};
