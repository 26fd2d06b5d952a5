#pragma once

#include "core/library/GameList.h"
#include "core/settings/Store.h"
#include "gui/main/MainActions.h"
#include "gui/main/MainMenus.h"

#include <QMainWindow>

#include <optional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QScrollArea;
class QSlider;
class QSplitter;
class QTreeWidget;
class TFilterTree;
class TFileWatch;
class TFilterTreeWidget;
class TGameListView;
class TGameSearchBox;
class TProfileCommands;
class TProgramSettings;
class TThumbnailStrip;
class TfrmPreview;

// The library window: filter tree, game list, thumbnail strip, menus and toolbar.
class TConfRewriteProgress;
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // The window of the store the program runs on; start-up fills in where DOSBox is.
    explicit TfrmMain(TStore& store, QWidget* parent = nullptr);

    const TStore& Store() const { return m_store; }

    QAction* Action(const QString& name) const { return m_actions.Action(name); }
    TGameListView* GameList() const { return m_games; }
    TFilterTreeWidget* FilterTreeWidget() const { return m_tree; }
    TFilterTree* FilterTree() const { return m_filterTree; }
    QTreeWidget* ValueList() const { return m_values; }
    TProfileCommands* Commands() const { return m_commands; }
    const TMainMenus& Menus() const { return m_menus; }
    const TContextMenus& ContextMenus() const { return m_contextMenus; }
    TThumbnailStrip* Thumbnails() const { return m_preview; }
    TfrmPreview* PreviewWindow() const { return m_previewWindow; }
    // The status bar's line that says what the last command made, and where.
    QLabel* Report() const { return m_report; }

    // Fills the game list with a filter and shows it; the filter becomes the current one.
    // Shows the games of the filter; `selectName` is selected when it is among them, else the
    // game selected before.
    void FillGameList(TFilterKind kind, const QString& value, const QString& selectName = QString());
    // Fills the game list again with the current filter.
    void Refresh();
    // True while the configurations are written again for a new DOSBox, away from the window.
    bool RewritingConfigurations() const;
    // Told when the game list holds what its filter lets through.
    Q_SIGNAL void GameListFilled();
    TFilterKind FilterKind() const { return m_filterKind; }
    const QString& FilterValue() const { return m_filterValue; }

    // The caption of one of the window's hidden labels that name the tree's top nodes.
    QString NodeCaption(const QString& label) const;

    // Brings the window to the front, restoring it when minimized (a second start asks for this).
    void BringToFront();
    // The windows the language file describes, in the order they were made.
    void SetLanguageForms(const QList<QWidget*>& forms) { m_languageForms = forms; }

    // Sets every action's enabled state from the selection and what is shown.
    void UpdateActions();
    // Loads the screenshots of the selected game into the strip, or empties it.
    void lvGamesSelectItem();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildLayout();
    void bindCommands();
    void connectLists();
    void FormShow();
    void FormHide();
    void applyStoredViews(TProgramSettings& settings);
    void showExtraInfo(const TProgramSettings& settings, bool shown);
    void showFilterTree(const TProgramSettings& settings, bool shown);
    void configureDOSBoxFolder();
    void useDOSBoxFolder(const QString& folder);
    void writeLangDirValue();
    void showValueList();
    void leaveSavedSearch();
    void buildSortMenu();
    void sortGamesBy(const TPlayColumn* column);
    void storeViewStyle(const QString& style);
    void saveSettings(TProgramSettings& settings);

    void aViewStyleListExecute();
    void aViewStyleIconsExecute();
    void aShowExtraInfoExecute();
    void aShowFilterTreeExecute();
    void aShowThumbsExecute();
    void aOpenManualExecute();
    void aSendEmailExecute();
    void aVisitForumExecute();
    void aManageFiltersExecute();
    void aEditProfileExecute();
    bool editableInStore(TGameEntry& game);
    void profileAdded(const std::optional<QString>& name);
    // Adds a game from each folder (or game archive, unpacked first) in turn, each in the editor
    // filled in from the folder.
    void addGameFolders(const QStringList& folders);
    QString unpackGame(const QString& archive);
    void miCreateLangFileClick();
    // A play ended (here, or in a game started from a launcher): the list shows it when it has news.
    void playsChanged();

    TStore& m_store;
    TMainActions m_actions;
    TMainMenus m_menus;
    TContextMenus m_contextMenus;
    QSplitter* m_split = nullptr;
    QWidget* m_treePanel = nullptr;
    TFilterTreeWidget* m_tree = nullptr;
    QWidget* m_mainPanel = nullptr;
    TGameSearchBox* m_search = nullptr;
    std::vector<std::pair<const TPlayColumn*, QAction*>> m_sortActions; // the sort menu's, by their column
    TGameListView* m_games = nullptr;
    QTreeWidget* m_values = nullptr;
    TThumbnailStrip* m_preview = nullptr;
    QLabel* m_report = nullptr; // what the last command made
    QSlider* m_tileSize = nullptr;
    TConfRewriteProgress* m_confRewrite = nullptr;
    TfrmPreview* m_previewWindow = nullptr;
    TFileWatch* m_playsWatch = nullptr;   // the play records file
    TFileWatch* m_captureWatch = nullptr; // the selected game's capture folder, for the strip
    TFilterTree* m_filterTree = nullptr;
    TProfileCommands* m_commands = nullptr;
    TFilterKind m_filterKind = fkAll;
    QString m_filterValue;
    QList<QWidget*> m_languageForms;
    bool m_shownBefore = false;
    bool m_searchFromTree = false; // the search box holds a saved search the tree chose
};
