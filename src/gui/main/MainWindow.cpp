/*
 * Runs the main window: it lays out the filter tree, search box, game list, value list, screenshot
 * strip and status bar, and ties them to the commands. A choice in the tree comes back as a signal
 * and ends in FillGameList, which remembers the choice so that Refresh can repeat it, or in
 * showValueList. Changes of the selection or of the shown list go through UpdateActions, which
 * enables the commands. The constructor only builds and connects; FormShow prepares the library at
 * the first show and queues the question about DOSBox behind it. The window's own settings are
 * saved through saveSettings, which writes nothing while the store is read-only.
 */
#include "gui/main/MainWindow.h"
#include "gui/main/ConfRewriteProgress.h"

#include "core/dosbox/DOSBoxStart.h"
#include "core/library/ArchiveUnpack.h"
#include "core/library/Categories.h"
#include "core/library/GameFolder.h"
#include "core/library/SavedSearches.h"
#include "core/library/SharedThumbnails.h"
#include "core/profiles/CaptureFolder.h"
#include "core/profiles/ProfileMaker.h"
#include "core/settings/AppInfo.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "core/settings/StoreSetUp.h"
#include "core/settings/TextTools.h"
#include "gui/common/BackgroundWork.h"
#include "gui/common/DOSBoxDetection.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FileWatch.h"
#include "gui/common/Icons.h"
#include "gui/common/Interaction.h"
#include "gui/common/LangFileWriter.h"
#include "gui/common/ListKeys.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/common/StatusReport.h"
#include "gui/common/WidgetTools.h"
#include "gui/editing/ProfileSettings.h"
#include "gui/editing/TemplatesDialog.h"
#include "gui/exchange/ProfileExchange.h"
#include "gui/exchange/Shortcuts.h"
#include "gui/icons/IconManager.h"
#include "gui/launch/Launcher.h"
#include "gui/launch/RunLogDialog.h"
#include "gui/library/AddGamesDialog.h"
#include "gui/library/FilterTree.h"
#include "gui/library/GameListView.h"
#include "gui/library/GameSearchBox.h"
#include "gui/library/ManageFiltersDialog.h"
#include "gui/library/PreviewWindow.h"
#include "gui/library/ProfileCommands.h"
#include "gui/library/ThumbnailStrip.h"
#include "gui/main/AboutDialog.h"
#include "gui/main/WindowGeometry.h"
#include "gui/options/DefaultConfiguration.h"
#include "gui/options/DynamicOptionsDialog.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QScrollArea>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Relative path, looked up by aOpenManualExecute first beside the program and then in the shared
// data folder.
const QString kManualFile = QStringLiteral("help/vortan.html");

const QString kContactMailSubject = QStringLiteral("Vortan mail");

} // namespace

// The order of the steps counts. buildSortMenu adds to the View Style menu that BuildMainMenus
// made, connectLists needs the widgets of buildLayout and the context menus, and UpdateActions
// asks the filter tree that connectLists creates.
TfrmMain::TfrmMain(TStore& store, QWidget* parent) : QMainWindow(parent), m_store(store), m_actions(this) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTitle);
    setWindowIcon(Icons::Application());
    m_menus = BuildMainMenus(this, m_actions);
    buildSortMenu();
    m_contextMenus = BuildContextMenus(this, m_actions, m_menus.shortcuts);
    buildLayout();
    connectLists();
    bindCommands();
    UpdateActions();
}

void TfrmMain::buildLayout() {
    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setObjectName(QStringLiteral("splitMain"));
    m_split->setHandleWidth(5);
    // Neither side can be dragged shut altogether; taking the tree away is left to the
    // "aShowFilterTree" command.
    m_split->setChildrenCollapsible(false);
    m_split->setOpaqueResize(true);

    m_treePanel = new QWidget(m_split);
    m_treePanel->setObjectName(QStringLiteral("TreePanel"));
    // With collapsing off, the minimum width is where dragging stops, so 1 lets the tree become
    // almost as narrow as the user likes.
    m_treePanel->setMinimumWidth(1);
    auto* treeLayout = new QVBoxLayout(m_treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    m_tree = new TFilterTreeWidget(m_treePanel);
    treeLayout->addWidget(m_tree);
    // Hidden labels whose captions are the tree's top-node texts, so a language file covers them.
    QList<QPair<QString, QString>> nodeLabels = {
        {QStringLiteral("NodeAllGames"), QStringLiteral("All Games")},
        {QStringLiteral("NodeFavorites"), QStringLiteral("Favorites")},
        {QStringLiteral("NodeRecentlyPlayed"), QStringLiteral("Recently Played")},
        {QStringLiteral("NodeSearches"), QStringLiteral("Searches")}};
    for (const TCategory& category : Categories())
        nodeLabels.append({category.NodeLabel(), category.Name()});
    // Through std::as_const the loop reads the list without detaching it, which would copy it if
    // it were shared.
    for (const auto& [name, caption] : std::as_const(nodeLabels)) {
        auto* label = new QLabel(caption, m_treePanel);
        // NodeCaption finds the label by this name, so it has to be the label name that the tree
        // asks for.
        label->setObjectName(name);
        label->adjustSize();
        label->hide();
    }

    m_mainPanel = new QWidget(m_split);
    m_mainPanel->setObjectName(QStringLiteral("MainPanel"));
    auto* mainLayout = new QVBoxLayout(m_mainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    m_search = new TGameSearchBox(m_mainPanel);
    mainLayout->addWidget(m_search);
    m_games = new TGameListView(m_store, ThumbnailsFolder(), m_mainPanel);
    mainLayout->addWidget(m_games, 1);
    // Shares its place with the game list: FillGameList and showValueList each show one of the two
    // and hide the other. It starts hidden, as the window opens with the games.
    m_values = new QTreeWidget(m_mainPanel);
    m_values->setObjectName(QStringLiteral("lvFilters"));
    KeepSelectionVisible(m_values);
    ShowFocus(m_values);
    m_values->setRootIsDecorated(false);
    m_values->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_values->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_values->header()->setSectionsClickable(false);
    m_values->hide();
    mainLayout->addWidget(m_values, 1);
    m_preview = new TThumbnailStrip(m_mainPanel);
    mainLayout->addWidget(m_preview);
    m_previewWindow = new TfrmPreview(this);

    m_split->addWidget(m_treePanel);
    m_split->addWidget(m_mainPanel);
    // Index 1 is the main panel: it takes the additional width when the window grows, while the
    // tree keeps its own.
    m_split->setStretchFactor(1, 1);
    setCentralWidget(m_split);

    // A normal widget of the status bar: a menu's hint covers it for a moment, then it is back. Its
    // width never widens the window; the whole text is its tooltip.
    m_report = new QLabel(this);
    m_report->setObjectName(QStringLiteral("lblReport"));
    m_report->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(m_report, 1);
    // The size of the covers, beside the grid it changes.
    m_tileSize = new QSlider(Qt::Horizontal, this);
    m_tileSize->setObjectName(QStringLiteral("sldTileSize"));
    m_tileSize->setRange(kTileSizes.Least, kTileSizes.Most);
    m_tileSize->setSingleStep(kTileSizes.Step);
    m_tileSize->setPageStep(kTileSizes.Step * 4);
    // Set before valueChanged is connected below, so the starting size is not sent back to the
    // list as a change.
    m_tileSize->setValue(m_games->TileSize());
    m_tileSize->setFixedWidth(fontMetrics().averageCharWidth() * 20);
    m_tileSize->setToolTip(QStringLiteral("Size of the covers (Ctrl+wheel, Ctrl++ and Ctrl+-)"));
    statusBar()->addPermanentWidget(m_tileSize);
    m_confRewrite = new TConfRewriteProgress(this);
    statusBar()->addPermanentWidget(m_confRewrite);
    connect(m_tileSize, &QSlider::valueChanged, m_games, &TGameListView::SetTileSize);
    // The slider sizes covers only, so it is shown with the icon view and hidden with the details.
    connect(m_games, &QStackedWidget::currentChanged, m_tileSize,
            [this] { m_tileSize->setVisible(m_games->ViewStyle() == TGameListView::TViewStyle::Icons); });
    ConnectGuarded(m_games, &TGameListView::tileSizeChanged, this, [this](int size) {
        // The size can also change in the list itself, by Ctrl and the wheel, and the slider has
        // to follow. Without the blocker its valueChanged would call SetTileSize once more for a
        // change that came from there.
        const QSignalBlocker quiet(m_tileSize);
        m_tileSize->setValue(size);
        TProgramSettings settings(m_store.SettingsFile);
        settings.SetTileSize(size);
        saveSettings(settings);
    });
    // The reporter is one shared object for the whole program. With `m_report` as the context, the
    // connection ends together with the label.
    connect(&TStatusReport::Instance(), &TStatusReport::Reported, m_report, [this](const QString& text) {
        m_report->setText(text);
        m_report->setToolTip(text);
    });
}

// The filter tree, the value list and the game list: their clicks, menus, keys and drops.
void TfrmMain::connectLists() {
    // The tree gets a function for its captions and not fixed texts, so it asks the hidden labels
    // each time it needs one.
    m_filterTree = new TFilterTree(
        m_store, m_tree, m_values, [this](const QString& label) { return NodeCaption(label); }, Icons::Favorite(),
        this);
    m_commands = new TProfileCommands(
        m_store, m_games, [this] { Refresh(); }, this);
    // True only for the two views of the game list; a null source is neither of them.
    m_filterTree->isGameList = [this](QObject* source) {
        return source && (source == m_games->DetailsView() || source == m_games->IconView());
    };
    // No guard is needed here, since addGameFolders puts one around each path.
    m_games->PathsDropped = [this](const QStringList& paths) { addGameFolders(paths); };
    m_games->CoverDropped = [this](int row, const QString& picture) {
        // CoverDropped is a plain callback and not a signal, so ConnectGuarded cannot wrap it and
        // the guard is set by hand.
        RunGuarded([this, row, picture] { m_commands->UseAsCover(row, picture); });
    };
    ConnectGuarded(m_preview, &TThumbnailStrip::coverChosen, this, [this](const QString& picture) {
        // With several games selected the picture goes to the first of them; with none selected
        // nothing happens.
        if (const QList<int> rows = m_games->SelectedRows(); !rows.isEmpty())
            m_commands->UseAsCover(rows.first(), picture);
    });
    m_tree->dropped = [this](QTreeWidgetItem* target) {
        RunGuarded([this, target] { m_commands->DropOn(target); });
        // Comes after the guarded call, so the tree is repainted also when the drop ended in an
        // error message.
        m_tree->viewport()->update();
    };
    // The saved search is left before the list is filled, so its text does not narrow the games of
    // the newly chosen node. A text the user typed stays in force.
    ConnectGuarded(m_filterTree, &TFilterTree::fillRequested, this, [this](TFilterKind kind, const QString& value) {
        leaveSavedSearch();
        FillGameList(kind, value);
        if (kind == fkRecentlyPlayed)
            sortGamesBy(&PlayColumns().front()); // the last played first
    });
    // sortGamesBy and not SortBy is connected, so the check mark in the "Sort By" menu moves
    // along.
    connect(m_games, &TGameListView::sortRequested, this, &TfrmMain::sortGamesBy);
    connect(m_filterTree, &TFilterTree::valueListRequested, this, [this] {
        leaveSavedSearch();
        showValueList();
    });

    connect(m_games, &TGameListView::selectionChanged, this, &TfrmMain::UpdateActions);
    ConnectGuarded(m_search, &QLineEdit::textChanged, this, [this](const QString& text) { m_games->SetSearch(text); });
    connect(m_search, &TGameSearchBox::toList, this, [this] {
        // Entering the list with nothing selected picks its first row, so the arrow keys and
        // commands have a game to start from. An empty list has no row 0 and passes -1.
        if (m_games->SelectedRows().isEmpty())
            m_games->SelectOnly(m_games->Model()->rowCount() > 0 ? 0 : -1);
        m_games->ShownView()->setFocus(Qt::OtherFocusReason);
    });
    // What a game did while it ran shows without a click: its play when it ends, its screenshots.
    m_playsWatch = new TFileWatch(this);
    m_playsWatch->Watch(m_store.PlayRecordsFile);
    ConnectGuarded(m_playsWatch, &TFileWatch::changed, this, &TfrmMain::playsChanged);
    // Gets its folder in lvGamesSelectItem, and its signal leads back there: a new file in the
    // folder loads the strip again.
    m_captureWatch = new TFileWatch(this);
    ConnectGuarded(m_captureWatch, &TFileWatch::changed, this, &TfrmMain::lvGamesSelectItem);
    // A list left without a selection (also by a refill, or a game renamed out of the search) shows
    // no game's screenshots.
    connect(m_games, &TGameListView::selectionChanged, this, [this] {
        if (m_games->SelectedRows().isEmpty())
            lvGamesSelectItem();
    });
    // A row that loses its selection empties the strip; one that gains it loads the strip.
    ConnectGuarded(m_games->Selection(), &QItemSelectionModel::selectionChanged, this,
                   [this](const QItemSelection& selected, const QItemSelection& deselected) {
                       // When the selection moves from one row to another, one signal carries both
                       // parts. The strip has to be cleared first and loaded second; the other way
                       // round it would end up empty.
                       if (!deselected.isEmpty())
                           m_preview->ClearThumbnails();
                       if (!selected.isEmpty())
                           lvGamesSelectItem();
                   });
    ConnectGuarded(m_preview, &TThumbnailStrip::refreshRequested, this, &TfrmMain::lvGamesSelectItem);
    connect(m_preview, &TThumbnailStrip::previewRequested, m_previewWindow, &TfrmPreview::ShowFile);
    connect(m_values, &QTreeWidget::itemSelectionChanged, this, &TfrmMain::UpdateActions);
    // The actions whose keys work in the lists of games. The same object watches both game views
    // and, further down, the tree.
    auto* gameKeys = new TListKeys({Action(QStringLiteral("aRunGame")), Action(QStringLiteral("aRunSetup")),
                                    Action(QStringLiteral("aEditProfile")), Action(QStringLiteral("aRenameProfile")),
                                    Action(QStringLiteral("aRemoveProfile")),
                                    Action(QStringLiteral("aExploreGameFolder")), Action(QStringLiteral("aMarkAsFav"))},
                                   this);
    auto* valueKeys = new TListKeys({Action(QStringLiteral("aSelectFilterInList")),
                                     Action(QStringLiteral("aNewFilter")), Action(QStringLiteral("aRemoveFilter"))},
                                    this);
    // Keys that other commands use too reach these only from their list.
    for (const char* local : {"aSelectFilterInList", "aRemoveFilter"})
        Action(QString::fromLatin1(local))->setShortcutContext(Qt::WidgetShortcut);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_games->DetailsView()),
                                    static_cast<QAbstractItemView*>(m_games->IconView())}) {
        gameKeys->Watch(view);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QAbstractItemView::doubleClicked, this, [this] {
            // Goes through the action, so a double-click obeys the same enabling rule as the menu
            // entry.
            if (Action(QStringLiteral("aRunGame"))->isEnabled())
                Action(QStringLiteral("aRunGame"))->trigger();
        });
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
            // Filled anew at each opening, so the sub-menus show the values the library has now.
            // Under its own guard, a failure here is reported and the menu opens all the same.
            RunGuarded([this] { m_commands->FillSendToMenus(m_contextMenus.sendToCategories); });
            // An item view reports the position in the coordinates of its viewport, not of its
            // frame, so the viewport has to map it.
            m_contextMenus.popGames->popup(view->viewport()->mapToGlobal(at));
        });
    }
    valueKeys->Watch(m_values);
    // The tree's keys are the selected game's too; without one, the status bar says why nothing happens.
    gameKeys->Watch(m_tree);
    connect(gameKeys, &TListKeys::disabledKey, this, [this](QAction* action) {
        // A key can be disabled for other reasons too; the message is given only where a missing
        // selection explains it. The '&' is taken out because the status bar would show it as a
        // character.
        if (m_games->SelectedRows().isEmpty())
            ReportStatus(QStringLiteral("No game is selected: \"%1\" works on the game selected in the list.")
                             .arg(action->text().remove(QLatin1Char('&'))));
    });
    m_values->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_values, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_contextMenus.popFilter->popup(m_values->viewport()->mapToGlobal(at)); });
    connect(m_values, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Action(QStringLiteral("aSelectFilterInList"))->isEnabled())
            Action(QStringLiteral("aSelectFilterInList"))->trigger();
    });
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_contextMenus.popTreeview->popup(m_tree->viewport()->mapToGlobal(at)); });
    connect(m_contextMenus.expandAll, &QAction::triggered, m_tree, &QTreeWidget::expandAll);
    connect(m_contextMenus.collapseAll, &QAction::triggered, m_tree, &QTreeWidget::collapseAll);
    ConnectGuarded(m_contextMenus.refreshTree, &QAction::triggered, m_filterTree, &TFilterTree::BuildFilterTree);
    // The entry is not in the action table, so UpdateActions does not reach it. Its state is
    // worked out at the moment the menu opens.
    connect(m_contextMenus.popTreeview, &QMenu::aboutToShow, this,
            [this] { m_contextMenus.removeSearch->setEnabled(TFilterTree::IsSavedSearchNode(m_tree->currentItem())); });
    ConnectGuarded(m_contextMenus.removeSearch, &QAction::triggered, this, [this] {
        // Tested again when the command runs, because the text of the current node is about to be
        // taken as the name of a search to remove.
        if (!TFilterTree::IsSavedSearchNode(m_tree->currentItem()))
            return;
        RemoveSavedSearch(m_store, m_tree->currentItem()->text(0));
        m_filterTree->BuildFilterTree();
    });
    ConnectGuarded(m_filterTree, &TFilterTree::searchRequested, this, [this](const QString& search) {
        // All games are listed first and then narrowed by the text, through textChanged. The flag
        // is set after setText, which emits textChanged but not textEdited, so the connection
        // below does not clear it again.
        FillGameList(fkAll, QString());
        m_search->setText(search);
        m_searchFromTree = true;
    });
    // A search typed into the box is the user's own, whatever node is chosen next.
    connect(m_search, &QLineEdit::textEdited, this, [this] { m_searchFromTree = false; });
}

// Another node of the tree after a saved search: that search ends with it.
void TfrmMain::leaveSavedSearch() {
    // A text the user typed is not touched: it stays in the box and goes on narrowing the games of
    // the next node.
    if (!m_searchFromTree)
        return;
    m_searchFromTree = false;
    // Clearing emits textChanged, which takes the search off the game list as well.
    m_search->clear();
}

// The strip shows the screenshots of the first selected game while it is shown; with no game
// selected it is empty.
void TfrmMain::lvGamesSelectItem() {
    const QList<int> rows = m_games->SelectedRows();
    if (rows.isEmpty()) {
        // The folder of the game selected before must no longer be watched: a change in it would
        // lead back here for a game that is not selected.
        m_captureWatch->Watch(QString());
        m_preview->ClearThumbnails();
        return;
    }
    const QString profileFile = m_games->Model()->Row(rows.first()).Data.ProfFile;
    // isVisibleTo leaves the window's own state aside, so the answer is right also while the
    // window is not yet on the screen. With the strip switched off no pictures are loaded and no
    // folder is watched.
    if (!m_preview->isVisibleTo(this) || profileFile.isEmpty()) {
        m_captureWatch->Watch(QString());
        return;
    }
    // The folder is worked out from the game's own profile file, which is read afresh here.
    const QString folder = CaptureFolderOf(m_store, TUseIni(profileFile));
    m_captureWatch->Watch(folder); // a screenshot taken while the game is selected shows at once
    m_preview->LoadThumbnails(folder);
}

void TfrmMain::playsChanged() {
    // The list is refilled only when the records differ from the rows shown. While the value list
    // is open nothing is done, because the way back to the games runs through FillGameList, which
    // fills the list anew.
    if (m_games->isVisible() &&
        PlaysChanged(m_games->Model()->FilledRows(), m_filterKind, ReadPlayRecords(m_store.PlayRecordsFile)))
        Refresh();
}

// Reads the hidden label of that name made in buildLayout, so the answer is its present text, also
// after a change of language. A name without a label gives an empty string.
QString TfrmMain::NodeCaption(const QString& label) const {
    const QLabel* node = m_treePanel->findChild<QLabel*>(label);
    return node ? node->text() : QString();
}

// Puts the game list in the place of the value list and fills it by `kind` and `value`;
// `selectName` names the game to be selected.
void TfrmMain::FillGameList(TFilterKind kind, const QString& value, const QString& selectName) {
    m_values->hide();
    m_search->show();
    m_games->show();
    // Remembered for Refresh and for the commands that fill the list again after a change.
    m_filterKind = kind;
    m_filterValue = value;
    ::FillGameList(m_games, m_store, kind, value, selectName);
    if (m_games->SelectedRows().isEmpty())
        m_preview->ClearThumbnails(); // a new list selects silently, or nothing
    // The fill may change the selection without a signal, so the enabled states are brought up to
    // date by hand.
    UpdateActions();
    emit GameListFilled();
}

bool TfrmMain::RewritingConfigurations() const { return m_confRewrite->Running(); }

// Also leads back from the value list to the games, as FillGameList shows them each time.
void TfrmMain::Refresh() { FillGameList(m_filterKind, m_filterValue); }

// "Sort By" of the View Style menu: by name, or by each play column.
void TfrmMain::buildSortMenu() {
    m_menus.viewStyle->addSeparator();
    QMenu* menu = m_menus.viewStyle->addMenu(QStringLiteral("Sort By"));
    menu->setObjectName(QStringLiteral("miSortBy"));
    auto* group = new QActionGroup(this);
    const auto add = [this, menu, group](const QString& caption, const TPlayColumn* column) {
        QAction* action = menu->addAction(caption);
        // The caption "Name" gives "aSortByName". remove() changes the string it works on, hence
        // the copy, and it joins a caption of several words into one.
        action->setObjectName(QStringLiteral("aSortBy") + QString(caption).remove(QLatin1Char(' ')));
        action->setCheckable(true);
        // A null column stands for sorting by name, which is the order checked at the start.
        action->setChecked(column == nullptr);
        group->addAction(action);
        m_sortActions.emplace_back(column, action);
        connect(action, &QAction::triggered, this, [this, column] { sortGamesBy(column); });
    };
    add(QStringLiteral("Name"), nullptr);
    // The address of each column is kept in the lambda and in m_sortActions and compared later.
    // PlayColumns() therefore has to hand out the same lasting objects at each call.
    for (const TPlayColumn& column : PlayColumns())
        add(QString::fromLatin1(column.name), &column);
}

void TfrmMain::sortGamesBy(const TPlayColumn* column) {
    m_games->SortBy(column);
    // The order can also be changed from the list or by the Recently Played node, so the check
    // mark is set here and not left to the menu. setChecked does not emit triggered, so this does
    // not call itself again.
    for (const auto& [sortedBy, action] : m_sortActions)
        if (sortedBy == column)
            action->setChecked(true);
}

void TfrmMain::showValueList() {
    m_search->hide(); // it searches the games, not the values
    m_games->hide();
    m_values->show();
    // Which of the two lists is shown is part of the enabling rules, so the commands change with
    // it.
    UpdateActions();
}

// The lambdas capture only `this` and reach m_commands, m_filterTree and the selection when the
// command runs. They therefore see the state of that moment, not of the binding.
void TfrmMain::bindCommands() {
    m_actions.Bind(QStringLiteral("aExit"), [this] { close(); });
    m_actions.Bind(QStringLiteral("aSaveSearch"), [this] {
        // A text of spaces alone counts as no search.
        if (m_search->text().trimmed().isEmpty()) {
            ShowText(TMsgKind::Information,
                     QStringLiteral("Type a search first: Save as Filter keeps it in the tree."));
            return;
        }
        SaveSearch(m_store, m_search->text());
        m_filterTree->BuildFilterTree();
        ReportStatus(QStringLiteral("The search \"%1\" was kept in the tree, under %2")
                         .arg(m_search->text().trimmed(), NodeCaption(QStringLiteral("NodeSearches"))));
    });
    m_actions.Bind(QStringLiteral("aFind"), [this] {
        if (!m_search->isVisible())
            FillGameList(m_filterKind, m_filterValue); // from the value list back to the games
        // Has to come after the box is shown again, because a hidden widget cannot take the focus.
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    m_actions.Bind(QStringLiteral("aOpenManual"), [this] { aOpenManualExecute(); });
    m_actions.Bind(QStringLiteral("aSendEmail"), [this] { aSendEmailExecute(); });
    m_actions.Bind(QStringLiteral("aVisitForum"), [this] { aVisitForumExecute(); });
    m_actions.Bind(QStringLiteral("miVisitForum"), [this] { aVisitForumExecute(); });
    // Commands that would lead to an address the program does not have are not offered.
    Action(QStringLiteral("aSendEmail"))->setVisible(!ContactMailAddress.isEmpty());
    for (const char* forum : {"aVisitForum", "miVisitForum"})
        Action(QString::fromLatin1(forum))->setVisible(!ForumAddress.isEmpty());
    m_actions.Bind(QStringLiteral("aAbout"), [this] { TfrmAbout(m_store, this).Execute(); });
    m_actions.Bind(QStringLiteral("aViewStyleList"), [this] { aViewStyleListExecute(); });
    m_actions.Bind(QStringLiteral("aViewStyleIcons"), [this] { aViewStyleIconsExecute(); });
    m_actions.Bind(QStringLiteral("aShowExtraInfo"), [this] { aShowExtraInfoExecute(); });
    m_actions.Bind(QStringLiteral("aShowFilterTree"), [this] { aShowFilterTreeExecute(); });
    m_actions.Bind(QStringLiteral("aShowThumbs"), [this] { aShowThumbsExecute(); });
    m_actions.Bind(QStringLiteral("miCreateLangFile"), [this] { miCreateLangFileClick(); });
    m_actions.Bind(QStringLiteral("aRunDOSBox"), [this] { Launcher::RunDOSBox(m_store); });
    m_actions.Bind(QStringLiteral("aRunDBWithDefConfig"), [this] { Launcher::RunDBWithDefConfig(m_store); });
    m_actions.Bind(QStringLiteral("aEditDBConf"), [this] { Launcher::EditDBConf(m_store); });
    m_actions.Bind(QStringLiteral("aRunLog"), [this] { TfrmRunLog::ShowRunLog(m_store.HistoryFile, this); });
    m_actions.Bind(QStringLiteral("aRunGame"),
                   [this] { Launcher::RunGame(m_store, m_commands->SelectedGame(), this); });
    m_actions.Bind(QStringLiteral("aRunSetup"), [this] { Launcher::RunSetup(m_store, m_commands->SelectedGame()); });
    m_actions.Bind(QStringLiteral("aRenameProfile"), [this] { m_commands->aRenameProfileExecute(); });
    m_actions.Bind(QStringLiteral("aRemoveProfile"), [this] { m_commands->aRemoveProfileExecute(); });
    m_actions.Bind(QStringLiteral("aMarkAsFav"), [this] { m_commands->aMarkAsFavExecute(); });
    m_actions.Bind(QStringLiteral("aExploreGameFolder"), [this] { m_commands->aExploreGameFolderExecute(); });
    m_actions.Bind(QStringLiteral("aSetCover"), [this] { m_commands->aSetCoverExecute(); });
    m_actions.Bind(QStringLiteral("aExportGameList"), [this] { m_commands->aExportGameListExecute(); });
    m_actions.Bind(QStringLiteral("aSelectFilterInList"), [this] { m_filterTree->aSelectFilterInListExecute(); });
    m_actions.Bind(QStringLiteral("aNewFilter"),
                   [this] { m_filterTree->aNewFilterExecute(Action(QStringLiteral("aNewFilter"))->text()); });
    m_actions.Bind(QStringLiteral("aRemoveFilter"), [this] { m_filterTree->aRemoveFilterExecute(); });
    m_actions.Bind(QStringLiteral("aManageFilters"), [this] { aManageFiltersExecute(); });
    m_actions.Bind(QStringLiteral("miConfigureDefaults"), [this] { TConfig(m_store).EditDefaults(); });
    m_actions.Bind(QStringLiteral("aConfigOptions"), [this] { TfrmConfOpt::ShowConfOpt(m_store.ConfOptFile, this); });
    // An add that ends without a profile gives an empty optional, and profileAdded then leaves the
    // tree and the list as they are.
    m_actions.Bind(QStringLiteral("aCreateProfileWiz"), [this] {
        profileAdded(TProfile(m_store.SettingsFile, m_store).AddWithWizard(QString(), QString()));
    });
    m_actions.Bind(QStringLiteral("aAddProfileExpress"),
                   [this] { profileAdded(TProfile(m_store.SettingsFile, m_store).AddWithEditor(QString(), false)); });
    // A folder chosen here goes the same way as one dropped on the list. An empty answer means
    // that none was chosen.
    m_actions.Bind(QStringLiteral("aAddGameFolder"), [this] {
        const QString folder =
            AskFolderOfKind(m_store, QStringLiteral("GameFolders"), QStringLiteral("Add Game Folder"),
                            TProgramSettings(m_store.SettingsFile).DefaultGameFolder());
        if (!folder.isEmpty())
            addGameFolders({folder});
    });
    // The filter text pairs a caption with its patterns, divided by '|'. The first pair joins the
    // patterns of archives and images, so all files that can be added show together.
    m_actions.Bind(QStringLiteral("aAddGameArchive"), [this] {
        // The files a drop takes: archives, CD, floppy and hard-disk images.
        const QString file = AskFileOfKind(
            m_store, QStringLiteral("GameFiles"), QStringLiteral("Add Game from Archive or Image"),
            QStringLiteral("Archives and disk images|%1|Archives|%2|Disk images|%3|")
                .arg((GameArchivePatterns() + GameImagePatterns()).join(QLatin1Char(';')),
                     GameArchivePatterns().join(QLatin1Char(';')), GameImagePatterns().join(QLatin1Char(';'))),
            TProgramSettings(m_store.SettingsFile).DefaultGameFolder());
        if (!file.isEmpty())
            addGameFolders({file});
    });
    m_actions.Bind(QStringLiteral("aAddGamesFromFolder"), [this] {
        const QString root =
            AskFolderOfKind(m_store, QStringLiteral("GameFolders"), QStringLiteral("Add Games from Folder"),
                            TProgramSettings(m_store.SettingsFile).DefaultGameFolder());
        if (root.isEmpty())
            return;
        const QStringList added = TfrmAddGames::AddGames(m_store, root, this);
        if (added.isEmpty())
            return;
        // Called once with the last name and not once for each game, so the tree and the list are
        // built a single time and end with the last game selected.
        profileAdded(added.last());
        ReportStatus((added.size() == 1 ? QStringLiteral("1 game was added from %2")
                                        : QStringLiteral("%1 games were added from %2"))
                         .arg(added.size())
                         .arg(QDir::toNativeSeparators(root)));
    });
    m_actions.Bind(QStringLiteral("aAddUseTemplate"), [this] {
        // The dialog hands over a new profile through this callback; the result of Execute is not
        // used.
        TfrmTemplates templates(
            m_store, [this](const QString& name) { profileAdded(name); }, this);
        templates.Execute();
    });
    m_actions.Bind(QStringLiteral("aEditProfile"), [this] { aEditProfileExecute(); });
    m_actions.Bind(QStringLiteral("aManageIcons"), [this] { TfrmIcons(m_store, this).Execute(); });
    m_actions.Bind(QStringLiteral("aExportProfile"),
                   [this] { TfrmExport(m_store, m_commands->SelectedGame().Name, this).Execute(); });
    m_actions.Bind(QStringLiteral("aImportProfile"), [this] { profileAdded(ImportProfile(m_store)); });
    // These three open menus. "aViewStyle" is the toolbar button, and the entries of the Send To
    // and Shortcuts sub-menus copy the state of the other two; without this they would stay
    // disabled.
    m_actions.MarkUsable(QStringLiteral("aViewStyle"));
    m_actions.MarkUsable(QStringLiteral("aSendTo"));
    m_actions.MarkUsable(QStringLiteral("aShortCutAllowed"));
    m_actions.Bind(QStringLiteral("aCreateQuickShortCut"),
                   [this] { CreateQuickShortcuts(m_store, m_commands->SelectedGames()); });
    m_actions.Bind(QStringLiteral("aCreateShortCut"),
                   [this] { TfrmShortcut(m_store, m_commands->SelectedGame(), this).Execute(); });
}

// A new profile may bring new category values: the tree shows them, the list shows every game
// with the new one selected.
void TfrmMain::profileAdded(const std::optional<QString>& name) {
    if (!name)
        return;
    m_filterTree->BuildFilterTree();
    // All games are listed and not the present filter, which may leave the new game out. The first
    // node of the tree is then made current, so that tree and list agree.
    FillGameList(fkAll, QString(), *name);
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

// The paths may be folders, archives or disk images. An archive is unpacked and then treated as a
// folder, an image is added as it is, and whatever is left has to be a folder.
void TfrmMain::addGameFolders(const QStringList& folders) {
    for (const QString& dropped : folders)
        RunGuarded([this, &dropped] { // one that fails leaves the others to be added
            const bool archive = IsGameArchive(dropped);
            const QString folder = archive ? unpackGame(dropped) : dropped;
            // The user chose no place to unpack the archive into, so this path is given up without
            // a message.
            if (folder.isEmpty())
                return;
            if (archive) {
                // The folder was made for the game: it goes when the game is not added.
                const std::optional<QString> added =
                    TProfile(m_store.SettingsFile, m_store).AddFromFolder(LookAtGameFolder(folder));
                // Only a folder that was unpacked just now is removed; one the user named is left
                // alone. The report is given only when removeRecursively says that everything
                // went.
                if (!added && QDir(folder).removeRecursively())
                    ReportStatus(QStringLiteral("The game was not added; its unpacked folder %1 was removed")
                                     .arg(QDir::toNativeSeparators(folder)));
                profileAdded(added);
                return;
            }
            if (IsGameImage(folder)) {
                const QString problem = GameImageProblem(folder);
                // An empty text means the image can be used. Otherwise the text finishes the
                // sentence of the error, which the guard around this path shows before the next
                // path is tried.
                if (!problem.isEmpty())
                    throw EFileError(QStringLiteral("Cannot add a game from \"%1\". It is %2")
                                         .arg(QDir::toNativeSeparators(folder), problem));
                profileAdded(TProfile(m_store.SettingsFile, m_store).AddFromFolder(LookAtGameImage(folder)));
                return;
            }
            // Reached by files that are neither archive nor image, and by paths that do not exist.
            // It is a plain notice and no error.
            if (!QFileInfo(folder).isDir()) {
                ShowText(TMsgKind::Information,
                         QStringLiteral("\"%1\" is no folder: Vortan adds a game from the folder that holds it.")
                             .arg(QDir::toNativeSeparators(folder)));
                return;
            }
            profileAdded(TProfile(m_store.SettingsFile, m_store).AddFromFolder(LookAtGameFolder(folder)));
        });
}

// Unpacks a game's archive into a games folder the user chooses (the one chosen last time, else
// "~/Games"); the new folder, or nothing when the user chose none.
QString TfrmMain::unpackGame(const QString& archive) {
    // Where a Linux user keeps games; made for the first unpacking, so the chooser opens there.
    const QString offered = QDir::homePath() + QStringLiteral("/Games");
    // The folder is made only while none is remembered for unpacking, so a user who has chosen
    // another place does not get it again. mkpath does no harm where the folder exists.
    if (TProgramSettings(m_store.SettingsFile).LastFolder(QStringLiteral("Unpack")).isEmpty())
        QDir().mkpath(offered);
    const QString games =
        AskFolderOfKind(m_store, QStringLiteral("Unpack"),
                        QStringLiteral("Unpack \"%1\" into").arg(QFileInfo(archive).fileName()), offered);
    if (games.isEmpty())
        return QString();
    TUnpacked unpacked;
    // The lambda writes into `unpacked` by reference and the lines below read it. This relies on
    // RunAwayFromWindow coming back only when the work is done.
    RunAwayFromWindow(QStringLiteral("Unpacking %1...").arg(QFileInfo(archive).fileName()),
                      [&](TBackgroundProgress&) { unpacked = UnpackArchive(archive, games); });
    // With "a" and "b" skipped the text ends in " (left out: a; b)"; with nothing skipped the
    // third part is empty.
    ReportStatus(QStringLiteral("\"%1\" was unpacked into %2%3")
                     .arg(QFileInfo(archive).fileName(), QDir::toNativeSeparators(unpacked.Folder),
                          unpacked.Skipped.isEmpty()
                              ? QString()
                              : QStringLiteral(" (left out: %1)").arg(unpacked.Skipped.join(QStringLiteral("; ")))));
    return unpacked.Folder;
}

void TfrmMain::aEditProfileExecute() {
    TGameEntry game = m_commands->SelectedGame();
    if (game.ProfFile.isEmpty())
        return;
    // Kept for the comparison below, because editableInStore puts the path of the copy into
    // `game`.
    const QString file = game.ProfFile;
    if (!editableInStore(game))
        return;
    const bool edited = TProfile(game.ProfFile, m_store).EditWithEditor(game);
    // Nothing was edited and the path is the same, so no copy was made either: tree and list are
    // still right.
    if (!edited && game.ProfFile == file)
        return;
    m_filterTree->BuildFilterTree();
    FillGameList(m_filterKind, m_filterValue, game.Name); // also when only the copy was made
}

// A profile whose files lie outside the library is edited as a copy in it, when the user wants one.
bool TfrmMain::editableInStore(TGameEntry& game) {
    // True means `game` can be edited. When a copy was made, the two paths in `game` have been
    // changed to it, and the caller can tell by that.
    if (InStore(m_store, game.ProfFile))
        return true;
    if (ShowText(TMsgKind::Confirmation,
                 QStringLiteral("The files of \"%1\" lie outside your library (%2); Vortan does not change them. "
                                "Copy the profile into your library and edit the copy?")
                     .arg(game.Name, QDir::toNativeSeparators(game.ProfFile)),
                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    // Copying needs the entry of the index, which is looked up by name. A game the index does not
    // know is not edited.
    const std::optional<TIndexEntry> entry = TProfileIndex(m_store).Entry(game.Name);
    if (!entry)
        return false;
    const TProfileFiles copies = CopyIntoStore(m_store, *entry);
    // Both paths have to name the copy before the editor opens, or it would still be given the
    // files outside the library.
    game.ProfFile = copies.ProfFile;
    game.ConfFile = copies.ConfFile;
    return true;
}

void TfrmMain::UpdateActions() {
    TSelectionState state;
    // isVisible would be false as long as the window itself is not shown, as in the constructor.
    // isVisibleTo answers for the list within its window.
    state.gameListShown = m_games->isVisibleTo(this);
    state.selectedGames = m_games->SelectedCount();
    if (state.selectedGames > 0) {
        const QModelIndexList rows = m_games->Selection()->selectedRows();
        // selectedRows() does not promise the order of the list, so the topmost row is searched
        // for: with rows 5 and 2 selected it is 2. The count checked above keeps this from running
        // on an empty selection, where there would be nothing to point at.
        const QModelIndex first = *std::min_element(
            rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        // Taken from the text in the model's row, so it has to stay the word the model uses there.
        state.selectedGameHasSetup = m_games->Model()->Row(first.row()).SetupText == QLatin1String("Yes");
    }
    state.valueListShown = m_values->isVisibleTo(this);
    state.valueSelected = m_filterTree->ValueSelected();
    m_actions.Update(state);
}

void TfrmMain::BringToFront() {
    // raise() and activateWindow() do not bring a minimized window back to its size, so that is
    // done first.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again, for instance when the window is restored after being minimized; the
    // start-up work runs at the first one only.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    RunGuarded([this] { FormShow(); });
}

void TfrmMain::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    // A spontaneous event comes from the window system, as when the window is minimized. Geometry
    // is saved only when the program itself hides the window, which closing does too.
    if (!event->spontaneous())
        RunGuarded([this] { FormHide(); });
}

void TfrmMain::FormShow() {
    DecodeHints(this);
    // Asked before anything is written, since the flag set here decides about the preparation
    // below and about each later saveSettings.
    if (const QString problem = StoreWriteProblem(m_store); !problem.isEmpty()) {
        // The user's library is shown all the same; nothing is saved into it.
        m_store.ReadOnly = true;
        ShowText(TMsgKind::Warning,
                 QStringLiteral("Your library in \"%1\" cannot be changed: %2. You can look at your games and "
                                "start them, but nothing you change is saved.")
                     .arg(QDir::toNativeSeparators(m_store.ProgramDir), problem));
    }
    // Start-up reads the settings once and saves what it changed once. What fails on the way (a
    // folder that cannot be made, a full disk) is reported; the library is shown all the same.
    TProgramSettings settings(m_store.SettingsFile);
    // One guard covers all four steps: the first that fails skips the rest of them, and start-up
    // goes on behind the block.
    if (!m_store.ReadOnly)
        RunGuarded([this, &settings] {
            RunUpgradeStep(m_store, settings);
            CreateStoreFolders(m_store);
            RemoveSaveLeftovers(m_store);
            EnsureOptionLists(m_store, settings);
        });
    // Also copies the DOSBox folder and the debug flag into the store. The line for
    // "miCreateLangFile" and the queued configureDOSBoxFolder read them there.
    applyStoredViews(settings);
    // Stays false when learning about DOSBox fails, and then no rewriting is started.
    bool confsOutOfDate = false;
    RunGuarded([this, &settings, &confsOutOfDate] { confsOutOfDate = LearnDOSBoxOfStore(m_store, settings); });
    m_actions.Action(QStringLiteral("miCreateLangFile"))->setVisible(m_store.DebugMode);
    RestoreMainGeometry(settings, {this, m_games, m_split});
    // A tree that cannot be built (an unreadable category file) does not keep the games away.
    RunGuarded([this] { m_filterTree->BuildFilterTree(); });
    FillGameList(fkAll, QString());
    m_tree->setCurrentItem(m_tree->topLevelItem(0)); // "All Games" is what the list shows
    RunGuarded([this, &settings] { saveSettings(settings); });
    // The library is shown at once; a game started meanwhile has its own written first.
    if (confsOutOfDate)
        m_confRewrite->Start(m_store);
    // Asked once the window is on the screen, so the question has the window behind it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The queued call runs from the event loop, when the guard around FormShow is long
            // gone, so it needs its own. An error about the DOSBox folder ends the block before
            // writeLangDirValue.
            RunGuarded([this] {
                configureDOSBoxFolder();
                writeLangDirValue();
            });
        },
        Qt::QueuedConnection);
}

// The stored views are shown and written back as they are (a fresh file gets their defaults).
void TfrmMain::applyStoredViews(TProgramSettings& settings) {
    m_store.DOSBoxDir = settings.Location();
    m_store.DebugMode = settings.Debug();
    // The three values are read before the first one is written back, so what is shown and what is
    // stored are the same.
    const bool extraInfo = settings.ShowExtraInfo();
    const bool filterTree = settings.ShowFilterTree();
    const bool thumbs = settings.ShowThumbNails();
    settings.SetShowExtraInfo(extraInfo);
    settings.SetShowFilterTree(filterTree);
    settings.SetShowThumbNails(thumbs);
    // setChecked does not emit triggered, so the command behind the action does not run and the
    // view is set by the call that follows. The same holds for the other actions here.
    Action(QStringLiteral("aShowExtraInfo"))->setChecked(extraInfo);
    showExtraInfo(settings, extraInfo);
    Action(QStringLiteral("aShowFilterTree"))->setChecked(filterTree);
    showFilterTree(settings, filterTree);
    Action(QStringLiteral("aShowThumbs"))->setChecked(thumbs);
    m_preview->setVisible(thumbs);
    m_games->SetTileSize(settings.TileSize());
    // Any value other than "List" gives the icon view.
    const bool details = settings.ViewStyle() == QLatin1String("List");
    m_games->SetViewStyle(details ? TGameListView::TViewStyle::Details : TGameListView::TViewStyle::Icons);
    // Set directly as well, because the signal that normally does it is not emitted when the
    // stored style is already the one shown.
    m_tileSize->setVisible(!details);
    Action(details ? QStringLiteral("aViewStyleList") : QStringLiteral("aViewStyleIcons"))->setChecked(true);
}

// There are three ways through. A stored folder is only checked for being there, a DOSBox on the
// search path is taken without a question, and otherwise the user is asked. If that brings no
// folder holding DOSBox, the window closes.
void TfrmMain::configureDOSBoxFolder() {
    if (!m_store.DOSBoxDir.isEmpty()) {
        // Whether it still holds DOSBox is not asked here; a folder that is gone is an error.
        if (!QFileInfo(m_store.DOSBoxDir).isDir())
            throw EFileError(
                QStringLiteral("Cannot open folder \"%1\". No such file or directory").arg(m_store.DOSBoxDir));
        return;
    }
    // The DOSBox the system offers is the one the user means: asking would only make him look for it.
    if (const QString onPath = QStandardPaths::findExecutable(DOSBoxExeName); !onPath.isEmpty()) {
        // A program found as "/usr/bin/x" gives the folder "/usr/bin/", in the same form as one
        // the user picks below.
        useDOSBoxFolder(IncludeTrailingSeparator(QFileInfo(onPath).absolutePath()));
        // The way to the choice, as the menus say it now.
        const auto shown = [](QString text) { return text.remove(QLatin1Char('&')); };
        // Built after useDOSBoxFolder, which has put the folder into the store by now. The helper
        // takes its text by value, as remove() changes it in place and the captions must keep
        // their marks.
        ReportStatus(QStringLiteral("Vortan uses the DOSBox in %1 (%2). Another one can be chosen in %3 \u25B8 %4, "
                                    "page Options.")
                         .arg(QDir::toNativeSeparators(m_store.DOSBoxDir), m_store.DOSBox.Text(),
                              shown(m_menus.extra->title()),
                              shown(Action(QStringLiteral("miConfigureDefaults"))->text())));
        return;
    }
    // The close is queued, so it happens after this method has returned and not in the middle of
    // it.
    const auto quit = [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); };
    ShowText(TMsgKind::Information,
             QStringLiteral("DOSBox is not installed on this computer. Vortan starts your games in DOSBox: "
                            "install it first from your system's packages (on Debian and Ubuntu: "
                            "sudo apt install dosbox), then select the folder that holds it."));
    if (ShowMessage(TMsgKind::Warning, TMsg::war_DOSBOxNotFoundAtStart, QMessageBox::Ok | QMessageBox::Cancel) !=
        QMessageBox::Ok) {
        quit();
        return;
    }
    QString folder;
    if (BrowseForFolder(Misc().Text(TMsg::Title_DOSBoxInstallFolder), folder, QDir::homePath())) {
        folder = IncludeTrailingSeparator(folder);
        // A chosen folder counts only when DOSBox is found in it; until then neither the settings
        // nor the store are changed.
        if (HoldsDOSBox(folder)) {
            useDOSBoxFolder(folder);
            return;
        }
    }
    // Reached when the chooser was cancelled and when the chosen folder holds no DOSBox.
    ShowMessage(TMsgKind::Information, TMsg::inf_DosboxNotFoundAtLocation);
    quit();
}

void TfrmMain::useDOSBoxFolder(const QString& folder) {
    TProgramSettings settings(m_store.SettingsFile);
    settings.SetLocation(folder);
    m_store.DOSBoxDir = folder;
    // Called when the new folder is already in both the settings and the store. Saving comes last,
    // so a change this call makes to the settings is kept too.
    UseDOSBoxOfStore(m_store, settings);
    saveSettings(settings);
}

// Other tools find the language folder through the user's settings; written once.
void TfrmMain::writeLangDirValue() {
    // These are the settings of the application for this user, kept by Qt, not the library's
    // settings file. They are therefore written for a read-only library as well.
    QSettings settings;
    // A value that is there already is left alone, even when it names another folder.
    if (!settings.contains(QStringLiteral("LangDir")))
        settings.setValue(QStringLiteral("LangDir"), m_store.LangFolder);
}

void TfrmMain::FormHide() {
    // Loaded from the file again, so values saved by commands since the start are not overwritten
    // with old ones.
    TProgramSettings settings(m_store.SettingsFile);
    SaveMainGeometry(settings, {this, m_games, m_split}, Action(QStringLiteral("aShowExtraInfo"))->isChecked());
    saveSettings(settings);
}

// The window's own state (views, geometry) is kept quietly where the store can be written.
void TfrmMain::saveSettings(TProgramSettings& settings) {
    if (!m_store.ReadOnly)
        settings.Save();
}

// `style` is "List" or "Icons"; applyStoredViews compares the stored text with "List" at the next
// start.
void TfrmMain::storeViewStyle(const QString& style) {
    TProgramSettings settings(m_store.SettingsFile);
    settings.SetViewStyle(style);
    saveSettings(settings);
}

void TfrmMain::aViewStyleListExecute() {
    m_games->SetViewStyle(TGameListView::TViewStyle::Details);
    // Refilling also leaves the value list, so the chosen style is seen at once even when values
    // were shown before.
    Refresh();
    Action(QStringLiteral("aViewStyleList"))->setChecked(true);
    storeViewStyle(QStringLiteral("List"));
}

void TfrmMain::aViewStyleIconsExecute() {
    m_games->SetViewStyle(TGameListView::TViewStyle::Icons);
    Refresh();
    Action(QStringLiteral("aViewStyleIcons"))->setChecked(true);
    storeViewStyle(QStringLiteral("Icons"));
}

// Used both at start-up and by the command, so the columns are applied in the same way from the
// same settings.
void TfrmMain::showExtraInfo(const TProgramSettings& settings, bool shown) {
    ApplyExtraColumns(settings, m_games, shown);
}

void TfrmMain::showFilterTree(const TProgramSettings& settings, bool shown) {
    m_treePanel->setVisible(shown);
    // A hidden panel takes no room in the splitter, so the width is applied after the panel has
    // been shown.
    ApplyTreeWidth(settings, m_split);
}

// The action's checked state has already been flipped by triggering it.
void TfrmMain::aShowExtraInfoExecute() {
    const bool shown = Action(QStringLiteral("aShowExtraInfo"))->isChecked();
    TProgramSettings settings(m_store.SettingsFile);
    settings.SetShowExtraInfo(shown);
    saveSettings(settings);
    showExtraInfo(settings, shown);
}

void TfrmMain::aShowFilterTreeExecute() {
    const bool shown = Action(QStringLiteral("aShowFilterTree"))->isChecked();
    TProgramSettings settings(m_store.SettingsFile);
    // The panel is still visible here although the action is already unchecked, because
    // showFilterTree hides it only further down. Its width is thus the one the user last gave it.
    if (!shown && m_treePanel->isVisibleTo(this))
        settings.SetTreeWidth(m_treePanel->width()); // the width it comes back with
    settings.SetShowFilterTree(shown);
    saveSettings(settings);
    // Works on the settings object just changed, so the tree width set above is already in it when
    // ApplyTreeWidth reads it.
    showFilterTree(settings, shown);
    if (!shown)
        FillGameList(fkAll, QString()); // no tree is left to filter with
}

void TfrmMain::aManageFiltersExecute() {
    // NodeCaption is passed along so that the dialog can use the same captions as the tree, which
    // is built again only when the dialog returns true.
    if (TfrmManageFilters::Execute(
            m_store, [this](const QString& label) { return NodeCaption(label); }, this))
        m_filterTree->BuildFilterTree();
}

void TfrmMain::aShowThumbsExecute() {
    const bool shown = Action(QStringLiteral("aShowThumbs"))->isChecked();
    m_preview->setVisible(shown);
    TProgramSettings settings(m_store.SettingsFile);
    settings.SetShowThumbNails(shown);
    saveSettings(settings);
}

void TfrmMain::aOpenManualExecute() {
    // Beside the program when it runs from its build folder; in the shared data when installed.
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // For a program in "/usr/bin" this is "/usr/bin/help/vortan.html". If that does not exist,
    // cleanPath resolves the ".." and gives "/usr/share/vortan/help/vortan.html".
    const QString beside = folder + kManualFile;
    const QString manual =
        QFileInfo::exists(beside) ? beside : QDir::cleanPath(folder + QStringLiteral("../share/vortan/") + kManualFile);
    // When neither place has the manual, the message names the second one. isFile also turns away
    // a folder of that name.
    if (!QFileInfo(manual).isFile()) {
        ShowText(TMsgKind::Information,
                 QStringLiteral("The manual is missing: there is no file %1.").arg(QDir::toNativeSeparators(manual)));
        return;
    }
    OpenThroughDesktop(QUrl::fromLocalFile(manual));
}

void TfrmMain::aSendEmailExecute() {
    QUrl mail(QStringLiteral("mailto:") + ContactMailAddress);
    QUrlQuery query;
    // Set through QUrlQuery and not pasted into the address, so the space in the subject is
    // encoded when the link is handed over.
    query.addQueryItem(QStringLiteral("subject"), kContactMailSubject);
    mail.setQuery(query);
    OpenThroughDesktop(mail);
}

void TfrmMain::aVisitForumExecute() { OpenThroughDesktop(QUrl(ForumAddress)); }

void TfrmMain::miCreateLangFileClick() {
    const QString file = m_store.LangFolder + QStringLiteral("English.lang");
    // Without a list of forms, this window alone supplies the texts.
    CreateLangFile(file, m_languageForms.isEmpty() ? QList<QWidget*>{this} : m_languageForms, this);
    ReportStatus(QStringLiteral("The language file was saved as %1").arg(file));
}
