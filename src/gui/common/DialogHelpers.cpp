/*
 * Asks the user for files and folders through the dialogs behind Ui() and hands back the chosen
 * path, with an empty string standing for a cancelled dialog at each stage. The variants that take
 * a kind wrap the plain ones: startFolderOf reads the last folder from the store's settings before
 * the dialog opens, and keepChoice writes the new one after it closes. Memo loading and saving,
 * the executable pickers and the opening of URLs build on the same pieces.
 */
#include "gui/common/DialogHelpers.h"

#include "core/settings/Errors.h"
#include "core/settings/FileTools.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

// Pieces are read in pairs of description and patterns, so a last piece without a partner, such as
// an empty one behind the closing bar, is left out. "Programs|*.exe;*.com|" becomes "Programs
// (*.exe *.com)".
QString QtFileFilter(const QString& filter) {
    const QStringList parts = SplitText(filter, QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns.trimmed()));
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

TFileQuestion question(const QString& title, const QString& filter, const QString& defaultExt,
                       const QString& startFolder) {
    TFileQuestion q;
    q.title = title.isEmpty() ? QStringLiteral("Enter file name") : title;
    q.filter = QtFileFilter(filter);
    // Held without its dot, since AskSaveFileName puts one in front when it compares and appends.
    q.defaultSuffix = RemoveChar(defaultExt, QLatin1Char('.'));
    q.startFolder = startFolder;
    return q;
}

// Where the chooser of a kind opens: where one was last chosen, when that folder is still there.
QString startFolderOf(const TStore& store, const QString& kind, const QString& fallback) {
    // The settings are read anew for each chooser, so a folder kept by an earlier choice is found
    // without any shared state.
    const QString last = TProgramSettings(store.SettingsFile).LastFolder(kind);
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : fallback;
}

// Remembers where the user chose; a library that cannot keep it is no reason to refuse the choice.
QString keepChoice(const TStore& store, const QString& kind, const QString& chosen, bool isFolder) {
    // A cancelled dialog must not overwrite the remembered folder, and a read-only store is never
    // written to; the caller gets its path back unchanged in both cases.
    if (chosen.isEmpty() || store.ReadOnly)
        return chosen;
    try {
        TProgramSettings settings(store.SettingsFile);
        // For a file its folder is kept: "/games/one/run.exe" stores "/games/one". A chosen folder
        // is stored as it is, not its parent.
        settings.SetLastFolder(kind, isFolder ? chosen : QFileInfo(chosen).absolutePath());
        settings.Save();
    } catch (const EFileError&) {
        // the next chooser opens at its usual place
    }
    return chosen;
}

void browseExe(const TStore& store, QLineEdit* edit, const QLineEdit* other, TMsg title) {
    // The other box only helps out while this one is empty; its text is read and never changed.
    const QString currentPath = edit->text().isEmpty() ? other->text() : edit->text();
    const QString kind = QStringLiteral("Programs");
    // A path from a box is used without a check that its folder exists; only the remembered folder
    // gets that check, in startFolderOf.
    const QString startFolder =
        !currentPath.isEmpty() ? QFileInfo(currentPath).absolutePath()
                               : startFolderOf(store, kind, TProgramSettings(store.SettingsFile).DefaultGameFolder());
    const QString chosen = AskOpenFileName(
        Misc().Text(title), QStringLiteral("Executable Files|*.exe;*.com;*.bat;*.cmd|"), QString(), startFolder);
    // Cancelling leaves the box as it was. Game and setup programs share one kind, so choosing
    // either moves the start folder of both.
    if (!chosen.isEmpty())
        edit->setText(keepChoice(store, kind, chosen, false));
}

} // namespace

QString AskOpenFileName(const QString& title, const QString& filter, const QString& defaultExt,
                        const QString& startFolder) {
    return Ui().OpenFileName(question(title, filter, defaultExt, startFolder));
}

QString AskSaveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                        const QString& startFolder, const QString& proposedName) {
    TFileQuestion q = question(title, filter, defaultExt, startFolder);
    q.proposedName = proposedName;
    QString chosen = Ui().SaveFileName(q);
    if (chosen.isEmpty() || q.defaultSuffix.isEmpty())
        return chosen;
    // With the default "txt", "notes" becomes "notes.txt" and "notes.TXT" stays, as case is
    // ignored, but "notes.md" becomes "notes.md.txt": another extension is kept as part of the
    // name. Without a default extension the name is returned as typed.
    const QString suffix = QLatin1Char('.') + q.defaultSuffix;
    const QString extension = QLatin1Char('.') + QFileInfo(chosen).suffix();
    if (QFileInfo(chosen).suffix().isEmpty() || extension.compare(suffix, Qt::CaseInsensitive) != 0)
        chosen += suffix;
    return chosen;
}

QString AskFileOfKind(const TStore& store, const QString& kind, const QString& title, const QString& filter,
                      const QString& fallback) {
    // The start folder is worked out before the dialog opens and the choice kept after it closes;
    // a cancelled dialog passes through keepChoice as an empty string.
    return keepChoice(store, kind, AskOpenFileName(title, filter, QString(), startFolderOf(store, kind, fallback)),
                      false);
}

QString AskSaveFileOfKind(const TStore& store, const QString& kind, const QString& title, const QString& filter,
                          const QString& defaultExt, const QString& fallback, const QString& proposedName) {
    return keepChoice(store, kind,
                      AskSaveFileName(title, filter, defaultExt, startFolderOf(store, kind, fallback), proposedName),
                      false);
}

QString AskFolderOfKind(const TStore& store, const QString& kind, const QString& title, const QString& fallback) {
    // The true tells keepChoice to remember the chosen folder itself.
    return keepChoice(store, kind, Ui().FolderName(title, startFolderOf(store, kind, fallback)), true);
}

void SaveMemoAs(QPlainTextEdit* memo, const QString& title, const QString& filter, const QString& startFolder,
                const QString& proposedName, const QString& defaultExt) {
    const QString fileName = AskSaveFileName(title, filter, defaultExt, startFolder, proposedName);
    // Lines are split at the newlines of the plain text, so an empty memo is written as a list of
    // one empty line.
    if (!fileName.isEmpty())
        WriteTextLines(fileName, memo->toPlainText().split(QLatin1Char('\n')));
}

void LoadMemoFrom(QPlainTextEdit* memo, const QString& title, const QString& filter, const QString& startFolder,
                  const QString& defaultExt) {
    const QString fileName = AskOpenFileName(title, filter, defaultExt, startFolder);
    if (fileName.isEmpty())
        return;
    QStringList lines;
    // The dialog may return a name that does not exist, so a failed read is raised as an error.
    // The memo is replaced only after a successful read and keeps its text otherwise.
    if (!ReadTextLines(fileName, lines))
        throw EFileError(QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(fileName));
    memo->setPlainText(lines.join(QLatin1Char('\n')));
}

bool BrowseForFolder(const QString& title, QString& folder, const QString& startFolder) {
    // Nothing is remembered here, unlike in AskFolderOfKind; the caller decides where the next
    // dialog opens.
    const QString chosen = Ui().FolderName(title, startFolder);
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}

void BrowseGameExe(const TStore& store, QLineEdit* game, const QLineEdit* setup) {
    browseExe(store, game, setup, TMsg::Title_SelectGameExe);
}

void BrowseSetupExe(const TStore& store, QLineEdit* setup, const QLineEdit* game) {
    browseExe(store, setup, game, TMsg::Title_SelectSetupExe);
}

void OpenThroughDesktop(const QUrl& url) {
    if (QDesktopServices::openUrl(url))
        return;
    // A file by its path, as the user finds it again; an address as it is.
    const QString what = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toDisplayString();
    // The failure ends in this message and is not reported to the caller.
    ShowText(TMsgKind::Information, QStringLiteral("No program was found to open %1").arg(what));
}
