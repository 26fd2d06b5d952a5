#include "gui/common/DOSBoxDetection.h"

#include "core/launch/DOSBoxVersionQuery.h"
#include "core/library/GameList.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "gui/common/Interaction.h"

void UseDOSBoxOfStore(TStore& store, TProgramSettings& settings) {
    const TDOSBoxVersion before = settings.DOSBoxVersion();
    store.DOSBox = KnownDOSBoxVersion(settings, store.DOSBoxDir);
    if (store.DOSBox.Kind == before.Kind || store.ReadOnly)
        return;
    const QStringList failed = RewriteConfigurations(store);
    if (!failed.isEmpty())
        ShowText(TMsgKind::Warning,
                 QStringLiteral("The DOSBox configuration files of these profiles could not be written for %1 and "
                                "are out of date:\n%2")
                     .arg(store.DOSBox.Text(), failed.join(QLatin1Char('\n'))));
}
