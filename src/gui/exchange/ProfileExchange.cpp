/*
 * Moves single profiles between installations as files. On export, a profile picked in the dialog,
 * or passed straight to ExportProfile, is written to a chosen file with optional notes. On import,
 * the chosen file is read into memory, its left-out lines and notes are shown, and its bytes go to
 * a temporary copy that may be given a new game program before the profile editor opens it. The
 * chosen import file itself is not written to, and the temporary copy must exist until the editor
 * returns.
 */
#include "gui/exchange/ProfileExchange.h"

#include "core/profiles/ExportFile.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/FileTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/common/NotesDialog.h"
#include "gui/common/StatusReport.h"
#include "gui/common/WidgetTools.h"
#include "gui/editing/ProfileSettings.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data that holds the profile file's path beside the shown name.
constexpr int kProfileFileRole = Qt::UserRole;

// Offers each file found whose path holds the program's name, until the user takes one.
QString searchForProgram(const TStore& store, const QString& programName) {
    // An empty name would give the search nothing to match, so it is reported like a search
    // without result. The caller gets an empty string for this, for no match and for a refusal.
    if (programName.isEmpty()) {
        ShowText(TMsgKind::Information, QStringLiteral("No files found"), QMessageBox::Ok);
        return QString();
    }
    // The search starts in the default game folder, or in the home folder when none is set.
    QString root = TProgramSettings(store.SettingsFile).DefaultGameFolder();
    if (root.isEmpty())
        root = QDir::homePath();
    QStringList found;
    FindFilesByText(root, programName, found);
    if (found.isEmpty())
        ShowText(TMsgKind::Information, QStringLiteral("No files found"), QMessageBox::Ok);
    for (const QString& path : std::as_const(found)) {
        // Yes takes this path, No goes on to the next, and anything else ends the questions. With
        // three files found, No and then Yes returns the second, and the third is not offered.
        const QMessageBox::StandardButton answer = ShowText(TMsgKind::Information, QStringLiteral("Use ") + path,
                                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes)
            return path;
        if (answer != QMessageBox::No)
            break;
    }
    return QString();
}

} // namespace

// The store is kept by reference, so it must outlive the dialog.
TfrmExport::TfrmExport(const TStore& store, const QString& selectedGame, QWidget* parent)
    : QDialog(parent), m_store(store) {
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Export Profile"));
    lvGamesExport = new QTreeWidget(this);
    lvGamesExport->setObjectName(QStringLiteral("lvGamesExport"));
    lvGamesExport->setHeaderLabels({QStringLiteral("Profile")});
    lvGamesExport->setRootIsDecorated(false);
    lvGamesExport->setSelectionMode(QAbstractItemView::SingleSelection);
    lvGamesExport->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvGamesExport->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvGamesExport->header()->setSectionResizeMode(QHeaderView::Stretch);
    KeepSelectionVisible(lvGamesExport);
    btExport = FormBuilder::Button(this, "btExport", "Export", "Export a selected profile");
    btCancel = FormBuilder::Button(this, "btCancel", "Cancel");
    ConnectGuarded(btExport, &QPushButton::clicked, this, [this] { btExportClick(); });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FormBuilder::Label(this, "lblSelectProfile", "Select a profile:"));
    layout->addWidget(lvGamesExport, 1);
    layout->addWidget(FormBuilder::Buttons(
        this, {{btExport, QDialogButtonBox::AcceptRole}, {btCancel, QDialogButtonBox::RejectRole}}));
    resize(320, 400);

    for (const TIndexEntry& entry : TProfileIndex(m_store).Entries()) {
        // The file path travels with the row, so an export needs no second look into the index.
        auto* item = new TNameSortedItem(lvGamesExport, {entry.Name});
        item->setData(0, kProfileFileRole, entry.Files.ProfFile);
    }
    lvGamesExport->sortItems(0, Qt::AscendingOrder);
    for (int row = 0; row < lvGamesExport->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lvGamesExport->topLevelItem(row);
        // Selects the first row that matches, ignoring letter case. An empty or unknown name
        // leaves no row chosen by this loop, and btExportClick then asks for a selection.
        if (!selectedGame.isEmpty() && item->text(0).compare(selectedGame, Qt::CaseInsensitive) == 0) {
            lvGamesExport->setCurrentItem(item);
            break;
        }
    }
}

void TfrmExport::Execute() { Ui().Execute(*this); }

// Does not call accept(), so the user can go on to the next profile.
void TfrmExport::btExportClick() {
    const QList<QTreeWidgetItem*> selected = lvGamesExport->selectedItems();
    if (selected.isEmpty()) {
        ShowMessage(TMsgKind::Information, TMsg::inf_NoProfileSelectedForExport, QMessageBox::Ok);
        return;
    }
    ExportProfile(m_store, selected.first()->text(0), selected.first()->data(0, kProfileFileRole).toString());
}

void ExportProfile(const TStore& store, const QString& name, const QString& profileFile) {
    if (name.isEmpty() || profileFile.isEmpty())
        return;
    // The file-safe name is used for the title, the proposed file name and the export itself; the
    // closing status message shows the real one.
    const QString safeName = MakeValidFileName(name);
    const QString chosen =
        AskSaveFileOfKind(store, QStringLiteral("Exports"), QStringLiteral("Export ") + safeName,
                          QStringLiteral("Vortan Export files|*.vtx|"), QStringLiteral("vtx"), QString(), safeName);
    if (chosen.isEmpty())
        return;
    QString notes;
    // Cancel here, or in the notes dialog, means an export without notes; it does not stop the
    // export.
    if (ShowText(TMsgKind::Information, QStringLiteral("Add notes to export?"),
                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok) {
        TfrmNotes dialog;
        // The text edit gives lines ending in "\n", and the notes are handed on with "\r\n":
        // "a\nb" becomes "a\r\nb".
        if (dialog.Execute())
            notes = dialog.mNotes->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    // The path derived here, which may differ from the chosen one, is both written and reported.
    const QString target = ExportFileName(chosen);
    WriteExportFile(profileFile, target, safeName, notes);
    ReportStatus(QStringLiteral("\"%1\" was exported to %2").arg(name, target));
}

// No value is returned when no file was chosen, when the path is not a regular file, or when
// AddWithEditor gives none.
std::optional<QString> ImportProfile(const TStore& store) {
    const QString chosen =
        AskFileOfKind(store, QStringLiteral("Imports"), Misc().Text(TMsg::Title_SelectImportFile),
                      QStringLiteral("Vortan Export files, Config files, Profiles|*.vtx;*.conf;*.prof|"), QString());
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
        return std::nullopt;
    const TImportFile import = ReadImportFile(chosen);
    if (!import.LeftOut.isEmpty())
        ShowText(TMsgKind::Information, LeftOutLinesText(chosen, import.LeftOut));
    if (!import.Notes.isEmpty()) {
        TfrmNotes dialog;
        dialog.mNotes->setPlainText(import.Notes);
        dialog.mNotes->setReadOnly(true);
        dialog.Execute();
    }
    // The name is appended without a separator, so ProgramDir has to end in one.
    const QString temp = store.ProgramDir + QStringLiteral("temp.vtx");
    // Declared before the file is written, so its destructor runs also when writing or the editor
    // throws. On a normal return it runs after AddWithEditor has finished with the file.
    const TFileRemover removeTemp(temp); // however the import ends
    WriteFileAtomically(temp, import.Bytes);
    // A configuration that starts its game here needs no search for it.
    if (!import.ProgramHere &&
        ShowText(TMsgKind::Confirmation, QStringLiteral("Would you like Vortan to search for the game's exe file?"),
                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok) {
        // The found path goes into the temporary copy. UpdateFile must come before the editor call
        // below, which is given the file's path and not this object. An empty search result is
        // passed on as well.
        TUseIni copy(temp);
        PutRowText(copy, TOptionId::EditGameExe, searchForProgram(store, import.ProgramFileName));
        copy.UpdateFile();
    }
    return TProfile(store.SettingsFile, store).AddWithEditor(temp, true);
}
