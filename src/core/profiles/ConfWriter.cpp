#include "core/profiles/ConfWriter.h"

#include "core/disks/DOSShortName.h"
#include "core/dosbox/Dialects.h"
#include "core/dosbox/MapperFile.h"
#include "core/dosbox/ProfileDOSBox.h"
#include "core/profiles/CaptureFolder.h"
#include "core/profiles/DOSProgram.h"
#include "core/profiles/MountEntry.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/FileTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString kExtra = QStringLiteral("Extra");
const QString kAutoexecSection = QStringLiteral("autoexec");

// The program as DOS sees it, split into folder and name: a path of this computer, or a DOS path
// on a drive of the profile.
struct TProgram {
    QString path;
    QString folder; // with its final "/"
    QString resolvedFolder;
    QString name;
    QString parameters;
    bool isBatch = false;
    std::optional<TDOSProgram> dos;
};

TProgram programOf(const TUseIni& profile, bool forSetup) {
    TProgram program;
    program.path = RowText(profile, forSetup ? TOptionId::EditSetupEXE : TOptionId::EditGameExe);
    program.parameters = RowText(profile, forSetup ? TOptionId::EditSetupPara : TOptionId::EditGamePara);
    if (program.path.isEmpty())
        return program;
    program.dos = DOSProgramOf(program.path);
    program.name = program.dos ? program.dos->Name : QFileInfo(program.path).fileName();
    program.folder = program.path.left(program.path.size() - program.name.size());
    program.resolvedFolder = program.dos ? QString() : ResolvedPath(program.folder);
    program.isBatch = program.name.toUpper().endsWith(QLatin1String(".BAT"));
    return program;
}

// Changes to the drive and into the folder there (`folder` as "cd" takes it), and starts the
// program by its DOS name.
void appendStart(const QString& drive, const QString& folder, const QString& dosName, const TProgram& program,
                 const QString& loadfix, bool closeOnExit, bool forSetup, QStringList& lines) {
    lines << drive + QLatin1Char(':') << QStringLiteral("cd\\");
    if (!folder.isEmpty() && folder != QLatin1String("\\")) // a bare "cd" only prints the folder
        lines << QStringLiteral("cd ") + folder;
    const QString run = BatchText(dosName) + QLatin1Char(' ') + BatchText(program.parameters);
    // DOSBox's LOADFIX rebuilds a program's parameters word by word (repeating the last, dropping
    // quotes) and cannot start a batch file: alone it keeps the memory taken, then the program runs.
    if (!loadfix.isEmpty())
        lines << loadfix.trimmed();
    lines << (program.isBatch ? QStringLiteral("call ") : QString()) + run;
    if (closeOnExit)
        lines << QStringLiteral("exit");
    if (forSetup)
        lines << QStringLiteral("exit");
}

// The start from a mount entry that holds the program's host folder.
void appendStartBlock(const TMountEntry& mount, const TProgram& program, const QString& loadfix, bool closeOnExit,
                      bool forSetup, QStringList& lines) {
    // The way from the mount's folder down to the program's, as DOSBox lists the folders there
    // (links followed, as DOSBox follows them). A mount folder given without its final separator
    // leads with a backslash.
    QString relative;
    if (const std::optional<QStringList> parts =
            DOSShortPartsBelow(ResolvedPath(mount.Folder), program.resolvedFolder)) {
        relative = mount.Folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("\\");
        if (!parts->isEmpty())
            relative += BatchText(parts->join(QLatin1Char('\\'))) + QLatin1Char('\\');
    }
    appendStart(mount.Letter, relative, DOSShortName(program.resolvedFolder, program.name), program, loadfix,
                closeOnExit, forSetup, lines);
}

} // namespace

QString ConfFileFor(const QString& profileFile, bool forSetup) {
    const QFileInfo info(profileFile);
    const QString folder = IncludeTrailingSeparator(info.path());
    return folder + (forSetup ? QStringLiteral("setup.conf") : info.completeBaseName() + QStringLiteral(".conf"));
}

void BuildAutoexec(const TUseIni& profile, QStringList& lines, bool forSetup) {
    const TProgram program = programOf(profile, forSetup);
    const QString loadfix = RowFlag(profile, TOptionId::cbloadfix)
                                ? QStringLiteral("loadfix -%1 ").arg(RowInteger(profile, TOptionId::EditLoadFixMem))
                                : QString();
    const bool closeOnExit = RowFlag(profile, TOptionId::cbCloseDBAfterExit);

    lines << QLatin1Char('[') + kAutoexecSection + QLatin1Char(']');
    QStringList mountLines;
    QStringList startLines;
    const std::vector<TMountEntry> mounts = ReadMountEntries(profile);
    // A game that brings its own DOS starts from its disk image.
    const TMountEntry* bootDisk = RowFlag(profile, TOptionId::cbBootFromImage) ? BootDisk(mounts) : nullptr;
    for (const TMountEntry& mount : mounts) {
        if (mount.Folder.isEmpty() || !mount.Parses())
            continue; // an absent or empty entry has nothing to mount; a broken one no line to give
        mountLines << mount.DOSBoxCommand(&mount == bootDisk);
        if (!program.dos && FolderHolds(ResolvedPath(mount.Folder), program.resolvedFolder))
            appendStartBlock(mount, program, loadfix, closeOnExit, forSetup, startLines);
    }
    const QStringList customLines = SplitLines(DecodeLineBreaks(RowText(profile, TOptionId::mAutoexec)));
    // A program on a drive of the profile starts from that drive, once something mounts it.
    if (program.dos && MountReaches(mounts, customLines, program.path))
        appendStart(program.dos->Drive, BatchText(program.dos->Folder), program.dos->Name, program, loadfix,
                    closeOnExit, forSetup, startLines);

    if (bootDisk)
        startLines = QStringList{QStringLiteral("boot -l ") + bootDisk->Letter};

    if (!RowFlag(profile, TOptionId::cbOverrideMounting))
        lines << mountLines;
    lines << customLines;
    if (!RowFlag(profile, TOptionId::cbOverrideGameStart))
        lines << startLines;
}

void ApplyCustomSettings(const TUseIni& profile, TUseIni& target) {
    const QString custom = RowText(profile, TOptionId::mCustomSettings);
    if (custom.isEmpty())
        return;
    // Parsed by the settings file's own rules, straight from memory.
    const TUseIni settings(QString(), DecodeLineBreaks(custom).toUtf8());
    for (const QString& section : settings.ReadSections()) {
        if (section.isEmpty())
            continue;
        for (const QString& line : settings.ReadSectionValues(section)) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals <= 0)
                continue; // no "=", or no key before it
            target.PutString(section, line.left(equals), line.mid(equals + 1));
        }
    }
}

void ApplyCustomSettings(const TUseIni& profile, const QString& targetFile) {
    TUseIni target(targetFile);
    ApplyCustomSettings(profile, target);
    target.UpdateFile();
}

void WriteConf(TUseIni& profile, bool forSetup, const TStore& store) {
    profile.UpdateFile();
    try {
        WriteConfFile(profile, forSetup, store);
    } catch (const EFileError& error) {
        // The profile is saved already: the user must know which of the pair is out of date.
        throw EFileError(QStringLiteral("The profile \"%1\" was saved, but its DOSBox configuration \"%2\" could not "
                                        "be written and is out of date. %3")
                             .arg(profile.FileName(), ConfFileFor(profile.FileName(), forSetup), error.message()));
    }
}

std::recursive_mutex& ConfWriteLock() {
    static std::recursive_mutex lock;
    return lock;
}

void WriteConfFile(const TUseIni& profile, bool forSetup, const TStore& store) {
    const std::lock_guard<std::recursive_mutex> writing(ConfWriteLock());
    const QFileInfo info(profile.FileName());
    const QString source = IncludeTrailingSeparator(info.path()) + info.completeBaseName() + QStringLiteral(".prof");
    const QString target = ConfFileFor(profile.FileName(), forSetup);

    QByteArray bytes;
    if (source == profile.FileName())
        bytes = profile.ToBytes();
    else if (!ReadWholeFile(source, bytes))
        throw EFileError(QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(source));

    TUseIni merged(target, bytes);
    // DOSBox would take a relative or missing folder relative to where it runs.
    const TOptionRow& captures = OptionRow(TOptionId::EditCaptionFolder);
    merged.PutString(captures.Section(), captures.Key(), CaptureFolderOf(store, profile));
    const TOptionRow& mapper = OptionRow(TOptionId::sdlMapperFile);
    merged.PutString(mapper.Section(), mapper.Key(), MapperFileOf(profile));
    // A section a profile brought along (an imported configuration) would run next to the one
    // generated from the profile: the game twice, its drives mounted twice.
    while (merged.SectionExists(kAutoexecSection))
        merged.EraseSection(kAutoexecSection);
    ApplyDialect(profile, merged, GenerationOf(VersionForProfile(store, profile)));
    ApplyCustomSettings(profile, merged); // the user's own lines have the last word
    QStringList autoexec;
    BuildAutoexec(profile, autoexec, forSetup);
    QByteArray text = merged.ToBytes();
    for (const QString& line : std::as_const(autoexec))
        text += line.toUtf8() + "\r\n";

    // Read back by the settings file's rules: the [autoexec] lines are trimmed like any other.
    TUseIni conf(target, text);
    conf.EraseSection(kExtra);
    conf.EraseSection(QStringLiteral("ExtraInfo"));
    conf.UpdateFile();
}
