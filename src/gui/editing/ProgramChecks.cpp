/*
 * Finds out whether DOS can reach a profile's programs through its mounts, and talks to the user
 * when it cannot. CheckPrograms takes the programs in order and returns at the first one that
 * stays unresolved; its result tells which page to show. offerMount may change the mount frame on
 * the way, so the entries are read from the frame again for each test.
 */
#include "gui/editing/ProgramChecks.h"

#include "core/profiles/DOSProgram.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/options/mounts/MountFrame.h"

#include <QFileInfo>

namespace {

// A program no mount reaches: Auto Create is offered for a path of this computer.
bool offerMount(const TStore& store, TFrameMount& frame, const QString& program) {
    // True means only that Auto Create ran, not that the program can now be reached; CheckPrograms
    // tests that again. A DOS path names no folder of this computer that could be mounted, so it
    // gets a message and no offer.
    const QString why = NoMountText(program);
    if (DOSProgramOf(program)) {
        ShowText(TMsgKind::Information, why + QStringLiteral(" Add a mount for that drive on the Mounting page."));
        return false;
    }
    if (ShowText(TMsgKind::Confirmation,
                 why + QStringLiteral(" Let Auto Create add a mount for it (on the folder above the program's "
                                      "folder)?"),
                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    AutoCreateMounts(store, frame, {program});
    return true;
}

// A DOS path's drive, as far as this computer can look into it.
TProgramIssue checkDrive(const std::vector<TMountEntry>& mounts, const TDOSProgram& program, const QString& path) {
    // Only Missing refuses the program. Unknown lets it pass, with a warning when there is a
    // source to name.
    const TDriveCheck drive = CheckOnDrive(mounts, program);
    if (drive.State == TOnDrive::Missing) {
        ShowText(TMsgKind::Information, QStringLiteral("\"%1\" is not on \"%2\", which is mounted as drive %3:.")
                                            .arg(path, drive.Source)
                                            .arg(program.Drive));
        return TProgramIssue::Program;
    }
    if (drive.State == TOnDrive::Unknown && !drive.Source.isEmpty())
        ShowText(TMsgKind::Warning, QStringLiteral("Vortan cannot look inside \"%1\" to see whether \"%2\" is on it; "
                                                   "the profile keeps the path as you typed it.")
                                        .arg(drive.Source, path));
    return TProgramIssue::None;
}

} // namespace

bool NamesAProgram(const QString& path) { return DOSProgramOf(path) || QFileInfo(path).isFile(); }

void AutoCreateMounts(const TStore& store, TFrameMount& frame, const QStringList& programs) {
    // Works on a copy of the list, so that each program is handled with the mounts added for the
    // ones before it, and the frame is updated once at the end.
    std::vector<TMountEntry> entries = frame.Entries();
    const QString gameFolder = TProgramSettings(store.SettingsFile).DefaultGameFolder();
    for (const QString& program : programs)
        if (!program.isEmpty())
            AutoCreateMount(program, gameFolder, entries);
    frame.SetEntries(entries);
}

TProgramIssue CheckPrograms(const TStore& store, TFrameMount& frame, const QStringList& programs,
                            const QStringList& autoexecLines) {
    for (const QString& program : programs) {
        if (program.isEmpty())
            continue;
        // Nothing is asked when a mount already reaches the program. Otherwise the user must
        // accept the offer and the new list must then reach it; a refusal ends the checks.
        if (!MountReaches(frame.Entries(), autoexecLines, program) &&
            (!offerMount(store, frame, program) || !MountReaches(frame.Entries(), autoexecLines, program)))
            return TProgramIssue::Mounts;
        if (const std::optional<TDOSProgram> dos = DOSProgramOf(program)) {
            if (const TProgramIssue issue = checkDrive(frame.Entries(), *dos, program); issue != TProgramIssue::None)
                return issue;
            // The check for names DOS cannot spell below is for paths of this computer only.
            continue;
        }
        const QString part = UnreachablePart(frame.Entries(), program);
        if (!part.isEmpty() &&
            ShowText(TMsgKind::Confirmation,
                     UnreachableProgramText(program, part) + QStringLiteral(" Keep the profile anyway?"),
                     QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return TProgramIssue::Program;
    }
    return TProgramIssue::None;
}
