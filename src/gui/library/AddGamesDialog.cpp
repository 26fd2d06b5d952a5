/*
 * Adds several games at once from the folders below one root. AddGames looks at the folders away
 * from the window, then opens the dialog with a row for each game found: a tick, an editable name
 * and a choice of program. addChecked copies the ticked rows out of the widgets, makes the
 * profiles in the background and leaves the outcome in Added, Failed and LeftOut, which AddGames
 * reads once the dialog has closed. Table rows and m_games share their index, so the table must
 * keep its order.
 */
#include "gui/library/AddGamesDialog.h"

#include "core/library/Categories.h"
#include "core/library/GameCollection.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/TextTools.h"
#include "gui/common/BackgroundWork.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The drives a game gets, as the table shows them: "C: folder", "D: 2 images".
QString drivesText(const TFolderGame& game) {
    QStringList drives;
    for (const TMountEntry& mount : game.Mounts) {
        const int images = int(mount.Images().size());
        // A folder or a single image shows the last part of its path. A path ending in a slash has
        // an empty fileName, so dirName steps in: "/games/doom/" gives "doom".
        drives << mount.Letter + QStringLiteral(": ") +
                      (images > 1 ? QStringLiteral("%1 images").arg(images)
                                  : QDir::toNativeSeparators(QFileInfo(mount.Folder).fileName().isEmpty()
                                                                 ? QDir(mount.Folder).dirName()
                                                                 : QFileInfo(mount.Folder).fileName()));
    }
    return drives.join(QStringLiteral(", "));
}

} // namespace

TfrmAddGames::TfrmAddGames(const TStore& store, std::vector<TFolderGame> games, const QSet<QString>& knownPrograms,
                           QWidget* parent)
    : QDialog(parent), m_store(store), m_games(std::move(games)) {
    setObjectName(QStringLiteral("frmAddGames"));
    setWindowTitle(QStringLiteral("Add Games from Folder"));
    twGames = new QTableWidget(int(m_games.size()), colCount, this);
    twGames->setObjectName(QStringLiteral("twGames"));
    twGames->setHorizontalHeaderLabels(
        {QStringLiteral("Game"), QStringLiteral("Program (why)"), QStringLiteral("Setup"), QStringLiteral("Drives")});
    twGames->verticalHeader()->hide();
    twGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    twGames->horizontalHeader()->setSectionResizeMode(colProgram, QHeaderView::Stretch);
    lblSummary = FormBuilder::Label(this, "lblSummary", "");
    btAdd = FormBuilder::Button(this, "btAdd", "Add", "Add the ticked games to the library");
    btAdd->setDefault(true);
    btCancel = FormBuilder::Button(this, "btCancel", "Cancel");
    const TProfileIndex index(m_store);
    for (int row = 0; row < twGames->rowCount(); ++row) {
        const TFolderGame& game = m_games[size_t(row)];
        // Known means that the name is taken or that the first program found is in knownPrograms;
        // the game's further programs are not compared.
        fillRow(row, game,
                index.NameTaken(game.Name) ||
                    (!game.Programs.empty() && knownPrograms.contains(game.Programs.front().Path)));
    }
    twGames->resizeColumnToContents(colName);
    twGames->resizeColumnToContents(colDrives);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblSummary, 1);
    buttons->addWidget(
        FormBuilder::Buttons(this, {{btAdd, QDialogButtonBox::AcceptRole}, {btCancel, QDialogButtonBox::RejectRole}}));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(twGames, 1);
    layout->addLayout(buttons);
    resize(900, 500);
    showSummary();
    // Connected after the rows are filled: setItem emits itemChanged too, and showSummary reads
    // the name cell of each row, which is null until that row is filled.
    connect(twGames, &QTableWidget::itemChanged, this, &TfrmAddGames::showSummary);
    ConnectGuarded(btAdd, &QPushButton::clicked, this, &TfrmAddGames::addChecked);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The first mount's folder serves as the game's own folder, for the tooltip and for shortening
// program paths, so a game needs at least one mount. A game without programs is still ticked when
// it boots; a known one is unticked in either case.
void TfrmAddGames::fillRow(int row, const TFolderGame& game, bool known) {
    auto* name = new QTableWidgetItem(game.Name);
    name->setFlags(name->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
    // A game the library has, or one without a program to start, is not added unless the user says.
    name->setCheckState(known || (game.Programs.empty() && !game.Boots) ? Qt::Unchecked : Qt::Checked);
    name->setToolTip(known ? QStringLiteral("The library has this game already")
                           : QDir::toNativeSeparators(game.Mounts.front().Folder));
    twGames->setItem(row, colName, name);
    auto* programs = new QComboBox(twGames);
    // The text is the path relative to that folder plus the reason, while the item's data keeps
    // the full path: in "/games/doom", the program "/games/doom/bin/play.exe" shows as
    // "bin/play.exe". The first program is preselected.
    for (const TProgramChoice& program : game.Programs)
        programs->addItem(QDir::toNativeSeparators(QDir(game.Mounts.front().Folder).relativeFilePath(program.Path)) +
                              QStringLiteral(" (") + program.Reason + QLatin1Char(')'),
                          program.Path);
    // This item carries no data, so addChecked passes on an empty program for the game.
    if (game.Programs.empty())
        programs->addItem(game.Boots ? QStringLiteral("(boots from its floppy)")
                                     : QStringLiteral("(no program found)"));
    twGames->setCellWidget(row, colProgram, programs);
    auto* setup = new QTableWidgetItem(QFileInfo(game.Setup.Path).fileName());
    setup->setFlags(setup->flags() & ~Qt::ItemIsEditable);
    twGames->setItem(row, colSetup, setup);
    auto* drives = new QTableWidgetItem(drivesText(game));
    drives->setFlags(drives->flags() & ~Qt::ItemIsEditable);
    twGames->setItem(row, colDrives, drives);
}

// Runs for an edited name as well as a changed tick. With 3 of 5 rows ticked it says "3 of 5";
// with none ticked Add is disabled, so addChecked has at least one game to work on.
void TfrmAddGames::showSummary() {
    int ticked = 0;
    for (int row = 0; row < twGames->rowCount(); ++row)
        ticked += twGames->item(row, colName)->checkState() == Qt::Checked ? 1 : 0;
    lblSummary->setText(QStringLiteral("%1 of %2 games found will be added.").arg(ticked).arg(twGames->rowCount()));
    btAdd->setEnabled(ticked > 0);
}

void TfrmAddGames::addChecked() {
    struct TChosen {
        const TFolderGame* game;
        QString name;
        QString program;
    };
    // The widgets are read here, ahead of the background work, which then needs none of them. The
    // pointers into m_games hold because the vector is left unchanged while they are in use.
    std::vector<TChosen> chosen;
    for (int row = 0; row < twGames->rowCount(); ++row) {
        const QTableWidgetItem* name = twGames->item(row, colName);
        if (name->checkState() != Qt::Checked)
            continue;
        const auto* program = qobject_cast<QComboBox*>(twGames->cellWidget(row, colProgram));
        chosen.push_back({&m_games[size_t(row)], CleanGameName(name->text()), program->currentData().toString()});
    }
    RunAwayFromWindow(
        QStringLiteral("Adding %1 games...").arg(chosen.size()),
        [&](TBackgroundProgress& progress) {
            progress.Total = int(chosen.size());
            const TFolderGameTemplate base = FolderGameTemplate(m_store);
            std::vector<TNewProfile> profiles;
            for (const TChosen& game : chosen)
                profiles.push_back(NewFolderGame(m_store, base, *game.game, game.name, game.program));
            // The callback reports the count so far and returns false once the user cancels. The
            // steps after this work go on with the games that Added then names.
            const TMadeProfiles made = MakeProfiles(m_store, profiles, [&progress](int count) {
                progress.Done = count;
                return !progress.Cancelled;
            });
            Added = made.Made;
            Failed = made.Failed;
        },
        true);
    // The years of the games added join the list the filter tree and the editor offer.
    QStringList years;
    for (const TChosen& game : chosen)
        if (!game.game->Year.isEmpty() && Added.contains(game.name))
            years << game.game->Year;
    // A year the list already has, or one that two of the new games share, stays in it once.
    ChangeCategoryValues(m_store, CategoryFile(m_store, *CategoryOfKind(fkYear)), [&years](QStringList& lines) {
        lines += years;
        RemoveDuplicateLines(lines);
    });
    // What was left out is told just for games that were added; one that failed is reported
    // through Failed instead.
    for (const TChosen& game : chosen)
        if (Added.contains(game.name))
            for (const QString& what : game.game->LeftOut)
                LeftOut << game.name + QStringLiteral(": ") + what;
    accept();
}

QStringList TfrmAddGames::AddGames(const TStore& store, const QString& root, QWidget* parent) {
    std::vector<TFolderGame> games;
    QSet<QString> knownPrograms;
    bool cancelled = false;
    RunAwayFromWindow(
        QStringLiteral("Looking at the games in %1...").arg(QDir::toNativeSeparators(root)),
        [&](TBackgroundProgress& progress) {
            knownPrograms = ProgramsOfLibrary(store);
            const QStringList folders = GameFoldersBelow(root);
            progress.Total = int(folders.size());
            for (const QString& folder : folders) {
                // Asked between folders, so the folder in hand is finished first. The local flag
                // carries the answer out to the code after the work, where progress is out of
                // reach.
                if (progress.Cancelled) {
                    cancelled = true;
                    return;
                }
                games.push_back(LookAtGameFolder(folder));
                ++progress.Done;
            }
        },
        true);
    // A cancelled scan is dropped whole, even when some games were found, and no dialog opens.
    if (cancelled)
        return {};
    if (games.empty()) {
        ShowText(TMsgKind::Information,
                 QStringLiteral("\"%1\" holds no game folders.").arg(QDir::toNativeSeparators(root)));
        return {};
    }
    TfrmAddGames dialog(store, std::move(games), knownPrograms, parent);
    // When the user cancels without adding, the three lists are still empty, so no message follows
    // and the result is empty.
    Ui().Execute(dialog);
    if (!dialog.Failed.isEmpty())
        ShowText(TMsgKind::Warning, QStringLiteral("These games were not added:\n%1").arg(dialog.Failed.join('\n')));
    if (!dialog.LeftOut.isEmpty())
        ShowText(
            TMsgKind::Information,
            QStringLiteral("Vortan leaves out what the games added cannot use:\n%1").arg(dialog.LeftOut.join('\n')));
    return dialog.Added;
}
