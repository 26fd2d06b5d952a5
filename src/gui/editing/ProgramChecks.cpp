#include "gui/editing/ProgramChecks.h"

#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/options/mounts/MountFrame.h"

void AutoCreateMounts(const TStore& store, TFrameMount& frame, const QStringList& programs) {
    std::vector<TMountEntry> entries = frame.Entries();
    const QString gameFolder = TProgramSettings(store.SettingsFile).DefaultGameFolder();
    for (const QString& program : programs)
        if (!program.isEmpty())
            AutoCreateMount(program, gameFolder, entries);
    frame.SetEntries(entries);
}

bool ConfirmProgramsReachable(const std::vector<TMountEntry>& mounts, const QStringList& programs) {
    for (const QString& program : programs) {
        if (program.isEmpty())
            continue;
        const QString part = UnreachablePart(mounts, program);
        if (part.isEmpty())
            continue;
        const QString text = UnreachableProgramText(program, part) + QStringLiteral(" Keep the profile anyway?");
        return ShowText(TMsgKind::Confirmation, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    }
    return true;
}
