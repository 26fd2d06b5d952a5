#include "gui/library/ProfileCommands.h"

#include "core/library/Categories.h"
#include "core/library/GameListExport.h"
#include "core/library/PlayRecords.h"
#include "core/profiles/CaptureFolder.h"
#include "core/profiles/Covers.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/Store.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/common/StatusReport.h"
#include "gui/common/WidgetTools.h"
#include "gui/library/FilterTree.h"
#include "gui/library/GameListView.h"
#include "gui/library/PictureReader.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QSet>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A name without the blanks and control characters a section name loses when it is read back.
QString sectionNameOf(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

QString folderOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }

} // namespace

TProfileCommands::TProfileCommands(const TStore& store, TGameListView* games, std::function<void()> refresh,
                                   QObject* parent)
    : QObject(parent), m_store(store), m_games(games), m_refresh(std::move(refresh)) {}

TGameEntry TProfileCommands::SelectedGame() const {
    const QList<TGameEntry> games = SelectedGames();
    return games.isEmpty() ? TGameEntry() : games.first();
}

QList<TGameEntry> TProfileCommands::SelectedGames() const {
    QList<TGameEntry> games;
    for (const int row : m_games->SelectedRows()) {
        const TGameRow& game = m_games->Model()->Row(row);
        games.append({game.Caption, game.Data.ProfFile, game.Data.ConfFile});
    }
    return games;
}

void TProfileCommands::aRenameProfileExecute() {
    const QList<int> rows = m_games->SelectedRows();
    if (rows.isEmpty())
        return;
    const QString oldName = m_games->Model()->Row(rows.first()).Caption;
    const QString newName =
        sectionNameOf(Ui().InputBox(Misc().Text(TMsg::Title_RenameProfile), QStringLiteral("New name:"), oldName));
    if (newName.isEmpty() || newName == oldName)
        return; // nothing to name the profile: as if cancelled
    if (!TProfileIndex(m_store).Rename(oldName, newName)) {
        ShowMessage(TMsgKind::Warning, TMsg::war_NameAlreadyExists);
        return;
    }
    m_games->SelectOnly(m_games->Model()->Rename(rows.first(), newName));
}

namespace {

// Only the store's own files are deleted: a file the index names elsewhere (edited by hand, or
// from another machine) is someone else's. Whether a folder is the profile folder is asked once per
// folder, as thousands of files share it.
class TStoreFileTest {
public:
    explicit TStoreFileTest(const QString& profileFolder)
        : m_canonicalFolder(QFileInfo(profileFolder).canonicalFilePath()) {}

    bool InProfileFolder(const QString& file) {
        // The folder as the path names it (a bare name lies in the working folder), which its
        // canonical form then settles: cheaper than asking the file system to make each of
        // thousands of paths absolute.
        const QString named = folderOf(file);
        const QString folder = named.isEmpty() ? QStringLiteral(".") : named;
        auto known = m_inside.constFind(folder);
        if (known == m_inside.constEnd())
            known = m_inside.insert(folder, !m_canonicalFolder.isEmpty() &&
                                                QFileInfo(folder).canonicalFilePath() == m_canonicalFolder);
        return *known;
    }

private:
    QString m_canonicalFolder;
    QHash<QString, bool> m_inside;
};

// Deletes files nothing names any more, forgets the plays of the removed games and frees their
// rows, on a worker: a thousand removed games are two thousand deletions, a records file written and
// a thousand rows' texts freed one cache miss at a time, none of which the window need wait for.
void disposeAwayFromWindow(const TStore& store, const QStringList& files, std::vector<TGameRow> rows) {
    auto taken = std::make_shared<std::vector<TGameRow>>(std::move(rows));
    QStringList profileFiles;
    for (const TGameRow& row : *taken)
        profileFiles << row.Data.ProfFile;
    const QDateTime removed = QDateTime::currentDateTimeUtc();
    QThreadPool::globalInstance()->start([store, files, taken, profileFiles, removed] {
        // A capture folder the game never filled goes with it: only an empty one, only in the store.
        const QSet<QString> deleting(files.begin(), files.end());
        QStringList captures;
        for (const QString& file : profileFiles)
            if (deleting.contains(file))
                captures << CaptureFolderOf(store, TUseIni(file));
        for (const QString& file : files)
            if (QFileInfo(file).isFile())
                QFile::remove(file);
        const QString shared = QDir::cleanPath(store.CaptureFolder()); // every game's, when one names it
        for (const QString& folder : captures)
            if (QDir::cleanPath(folder) != shared && InStore(store, folder) && QDir(folder).isEmpty())
                QDir().rmdir(folder);
        try {
            // Also without a records file yet: a play of theirs still under way must not count for
            // a game made later with the same file name.
            ForgetPlays(store.PlayRecordsFile, profileFiles, removed);
        } catch (const EFileError&) {
            // the next play written drops the records of profile files that are gone
        }
        taken->clear();
    });
}

} // namespace

void TProfileCommands::writeCategoryValue(const QList<int>& rows, const TCategory& category, const QString& value) {
    QStringList outside;
    for (int row : rows) {
        const TGameRow& game = m_games->Model()->Row(row);
        if (game.Data.ProfFile.isEmpty())
            continue;
        if (InStore(m_store, game.Data.ProfFile))
            WriteCategoryValue(game.Data.ProfFile, category, value);
        else
            outside.append(game.Caption);
    }
    if (!outside.isEmpty())
        ShowText(TMsgKind::Information, OutsideStoreText(outside));
}

void TProfileCommands::aRemoveProfileExecute() {
    const QList<int> rows = m_games->SelectedRows();
    QStringList names;
    for (int row : rows)
        names.append(m_games->Model()->Row(row).Caption);
    if (ShowText(TMsgKind::Confirmation, RemovalQuestion(names), QMessageBox::Ok | QMessageBox::Cancel) !=
        QMessageBox::Ok)
        return;
    const TPaintPause pause(m_games);
    TProfileIndex(m_store).Remove(names);
    QStringList deleted;
    QStringList kept;
    TStoreFileTest storeFiles(m_store.ConfsDir);
    for (int row : rows) {
        const TGameRow& game = m_games->Model()->Row(row);
        for (const QString& file : {game.Data.ProfFile, game.Data.ConfFile}) {
            if (file.isEmpty())
                continue;
            if (storeFiles.InProfileFolder(file))
                deleted.append(file);
            else if (QFileInfo::exists(file))
                kept.append(file);
        }
    }
    const int next = *std::min_element(rows.begin(), rows.end());
    disposeAwayFromWindow(m_store, deleted, m_games->Model()->TakeRows(rows));
    // The game after the removed ones is the one to go on with.
    const int left = m_games->Model()->rowCount();
    m_games->SelectOnly(left == 0 ? -1 : std::min(next, left - 1));
    ReportStatus(names.size() == 1 ? QStringLiteral("\"%1\" was removed from your library").arg(names.first())
                                   : QStringLiteral("%1 games were removed from your library").arg(names.size()));
    if (!kept.isEmpty())
        ShowText(TMsgKind::Information, QStringLiteral("These files lie outside the profile folder and were kept:\n") +
                                            kept.join(QLatin1Char('\n')));
}

QString RemovalQuestion(const QStringList& names) {
    // Enough names to recognise what is selected; a long selection is counted, not listed.
    constexpr int kNamesShown = 5;
    QString text = Misc().Text(TMsg::con_ProfRemovalConfirm) + QStringLiteral("\n\n") +
                   names.mid(0, kNamesShown).join(QLatin1Char('\n'));
    if (names.size() > kNamesShown)
        text += QStringLiteral("\nand %1 more (%2 in all)").arg(names.size() - kNamesShown).arg(names.size());
    return text + QStringLiteral("\n\nOnly the profiles go; the games' own folders and files stay on your disk.");
}

void TProfileCommands::aMarkAsFavExecute() {
    const QList<int> rows = m_games->SelectedRows();
    markFavorites(rows, [this](int row) { return !m_games->Model()->Row(row).Data.Favorite; });
}

// One save of the index for all rows; the rows show the marks once they are saved.
void TProfileCommands::markFavorites(const QList<int>& rows, const std::function<bool(int)>& mark) {
    QStringList names;
    std::vector<bool> marks;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        names.append(m_games->Model()->Row(*row).Caption);
        marks.push_back(mark(*row));
    }
    TProfileIndex(m_store).SetFavorites(names, marks);
    for (int i = 0; i < rows.size(); ++i)
        m_games->Model()->SetFavorite(rows[rows.size() - 1 - i], marks[static_cast<size_t>(i)]);
}

void TProfileCommands::aExportGameListExecute() {
    const TGameListText list = GameListText(m_store);
    if (!list.HasSections)
        return;
    // "*" is every file here: "*.*" would hide the names without a dot.
    const QString chosen = Ui().SaveFileName({QStringLiteral("Game list"), QStringLiteral("*"), QStringLiteral("txt"),
                                              QString(), QStringLiteral("Vortan Game list")});
    if (chosen.isEmpty())
        return;
    const QString file = GameListFileName(chosen);
    WriteFileAtomically(file, list.Text);
    ReportStatus(QStringLiteral("The game list was saved as %1").arg(file));
}

void TProfileCommands::aExploreGameFolderExecute() {
    const TGameEntry game = SelectedGame();
    if (game.ProfFile.isEmpty())
        return;
    if (const QString folder = GameFolderOf(TUseIni(game.ProfFile)); !folder.isEmpty())
        OpenThroughDesktop(QUrl::fromLocalFile(folder));
}

void TProfileCommands::aSetCoverExecute() {
    const QList<int> rows = m_games->SelectedRows();
    if (rows.size() != 1)
        return;
    const QString profileFile = m_games->Model()->Row(rows.first()).Data.ProfFile;
    const QString picture = AskFileOfKind(
        m_store, QStringLiteral("Covers"), QStringLiteral("Set Cover"),
        QStringLiteral("Pictures (*.%1);;All files (*)").arg(TPictureReader::Suffixes().join(QStringLiteral(" *."))),
        GameFolderOf(TUseIni(profileFile)));
    if (!picture.isEmpty())
        UseAsCover(rows.first(), picture);
}

void TProfileCommands::UseAsCover(int row, const QString& picture) {
    const TGameRow& game = m_games->Model()->Row(row);
    if (!InStore(m_store, game.Data.ProfFile))
        throw EFileError(
            QStringLiteral("The profile of \"%1\" lies outside the library and is not changed.").arg(game.Caption));
    SetChosenCover(m_store, game.Data.ProfFile, picture);
    ReportStatus(QStringLiteral("\"%1\" has a new cover.").arg(game.Caption));
    m_refresh();
}

void TProfileCommands::FillCategoryMenu(const QStringList& values, QMenu* menu, const QString& key) {
    menu->clear();
    for (const QString& value : values) {
        QString caption = value;
        QAction* item = menu->addAction(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
        item->setData(value);
        item->setToolTip(key);
        item->setStatusTip(key);
        connect(item, &QAction::triggered, this, [this, key, value] { CategoryMenuClick(key, value); });
    }
}

void TProfileCommands::FillSendToMenus(const QList<QMenu*>& menus) {
    for (int i = 0; i < menus.size() && i < static_cast<int>(Categories().size()); ++i) {
        const TCategory& category = Categories()[static_cast<size_t>(i)];
        const QString file = CategoryFile(m_store, category);
        if (QFile::exists(file))
            FillCategoryMenu(ReadCategoryValues(file), menus[i], category.Name());
    }
}

void TProfileCommands::CategoryMenuClick(const QString& key, const QString& value) {
    writeCategoryValue(m_games->SelectedRows(), *CategoryNamed(key), value);
    m_refresh();
}

void TProfileCommands::DropOn(const QTreeWidgetItem* target) {
    const QList<int> rows = m_games->SelectedRows();
    if (TFilterTree::IsFavoritesNode(target)) {
        // The rows show their marks at once; what the list shows stays the same, so it is not filled again.
        markFavorites(rows, [](int) { return true; });
        return;
    }
    if (TFilterTree::IsValueNode(target))
        writeCategoryValue(rows, *TFilterTree::CategoryOf(target), target->text(0));
    m_refresh();
}
