/*
 * Turns a profile file into one that can be passed on, and reads such a file, a profile or a
 * DOSBox configuration for import. Both directions work on a copy in memory and drop what belongs
 * to one installation; writing adds name and notes under [Export], reading picks the notes out
 * again. Reading also works out whether the game's program can be reached on this computer. A
 * source that cannot be read or an import that is too large ends in an EFileError.
 */
#include "core/profiles/ExportFile.h"

#include "core/dosbox/ProfileDOSBox.h"
#include "core/profiles/ConfImport.h"
#include "core/profiles/Covers.h"
#include "core/profiles/DOSProgram.h"
#include "core/profiles/MountEntry.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/TextTools.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kExport = QStringLiteral("Export");
const QString kProfileName = QStringLiteral("profilename");
constexpr int kMountKeys = 57; // "0" to "56"

// Every copy of the key: a hand-edited file may hold one twice.
void deleteEvery(TUseIni& ini, const QString& section, const QString& key) {
    while (ini.ValueExists(section, key))
        ini.DeleteKey(section, key);
}

} // namespace

void WriteExportFile(const QString& profileFile, const QString& target, const QString& name, const QString& notes) {
    QByteArray bytes;
    if (!ReadWholeFile(profileFile, bytes))
        throw EFileError(QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(profileFile));
    // Holds the target's path with the profile's bytes: the edits below go into this object and
    // UpdateFile writes them to the target, so the profile file stays as it is.
    TUseIni exported(target, bytes);
    exported.PutString(kExport, QStringLiteral("notes"), EncodeLineBreaks(notes));
    exported.PutString(kExport, kProfileName, name);
    // What only makes sense on this machine, or in this machine's editor.
    for (const TOptionId id : {TOptionId::EditCaptionFolder, TOptionId::pcOptions, TOptionId::cbOverrideMounting,
                               TOptionId::cbOverrideGameStart})
        deleteEvery(exported, OptionRow(id).Section(), OptionRow(id).Key());
    // NrOfMounts goes together with the 57 numbered keys, so ReadMountEntries finds no mounts in
    // the export.
    RemoveMountKeys(exported, kMountKeys);
    ForgetInstallation(exported);
    if (!CoverTravels(exported))
        ForgetChosenCover(exported);
    exported.UpdateFile();
}

QString ExportedProfileName(const TUseIni& file) { return file.ReadString(kExport, kProfileName, QString()); }

QString ExportFileName(const QString& chosen) {
    return chosen.endsWith(QLatin1String(".vtx"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".vtx");
}

TImportFile ReadImportFile(const QString& file, const QString& pathsFrom) {
    TImportFile import;
    // Asked before reading, so that a huge file is not loaded whole. Exactly 4194304 bytes still
    // pass.
    if (const qint64 size = QFileInfo(file).size(); size > kMostImportBytes)
        throw EFileError(QStringLiteral("Cannot import \"%1\". At %2 KB it is far larger than a profile can be")
                             .arg(file)
                             .arg(size / 1024));
    if (!ReadWholeFile(file, import.Bytes))
        throw EFileError(QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(file));
    if (import.Bytes.size() > kMostImportBytes) // grew since it was looked at
        throw EFileError(QStringLiteral("Cannot import \"%1\". It is far larger than a profile can be").arg(file));
    // The reader takes relative paths from the folder of the file it is given.
    const QString readAs = pathsFrom.isEmpty() ? file : pathsFrom + QStringLiteral("/") + QFileInfo(file).fileName();
    TImportedConfiguration configuration =
        ProfileFromConfiguration(readAs, TextFromUtf8OrWindows1252(import.Bytes).toUtf8());
    import.LeftOut = std::move(configuration.LeftOut);
    // From here on the converted profile counts, not the file's own bytes: import.Bytes is
    // replaced by what `ini` holds after the removals.
    TUseIni ini(file, configuration.Profile);
    ForgetInstallation(ini);
    if (!CoverTravels(ini))
        ForgetChosenCover(ini);
    import.Bytes = ini.ToBytes();
    import.Notes = DecodeLineBreaks(ini.ReadString(kExport, QStringLiteral("Notes"), QString()));
    // A file made on Windows names "D:\Games\DOOM\DOOM.EXE": the name follows the last separator
    // of either kind, or a drive's colon.
    const QString exe = RowText(ini, TOptionId::EditGameExe);
    // In "D:\Games\DOOM\DOOM.EXE" the last separator is at 13, so the name starts at 14.
    // lastIndexOf gives -1 for what is absent, so a bare "DOOM.EXE" is taken from position 0.
    const qsizetype cut = std::max(
        {exe.lastIndexOf(QLatin1Char('\\')), exe.lastIndexOf(QLatin1Char('/')), exe.lastIndexOf(QLatin1Char(':'))});
    import.ProgramFileName = exe.mid(cut + 1);
    // The autoexec lines are needed because a DOS path is judged by the file's mounts and these
    // lines together; any other path must be a file on this computer.
    const QStringList autoexec = SplitLines(DecodeLineBreaks(RowText(ini, TOptionId::mAutoexec)));
    import.ProgramHere =
        DOSProgramOf(exe) ? MountReaches(ReadMountEntries(ini), autoexec, exe) : QFileInfo(exe).isFile();
    return import;
}
