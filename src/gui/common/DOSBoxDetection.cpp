/*
 * Settles which DOSBox the library uses and has the game configurations written again when its
 * generation changes. LearnDOSBoxOfStore updates the store and settings and reports whether a
 * rewrite is due; UseDOSBoxOfStore carries it out behind a progress bar and shows the profiles
 * that failed.
 */
#include "gui/common/DOSBoxDetection.h"

#include "core/dosbox/DOSBoxInstallations.h"
#include "core/dosbox/DOSBoxVersionQuery.h"
#include "core/dosbox/Dialects.h"
#include "core/library/ConfRewrite.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "gui/common/BackgroundWork.h"
#include "gui/common/Interaction.h"

namespace {

// Writes every configuration again away from the window, a library of thousands taking a while.
QStringList rewriteWithProgress(const TStore& store) {
    // Filled on the worker thread and read here without a lock, which holds because
    // RunAwayFromWindow joins that thread before it returns.
    QStringList failed;
    RunAwayFromWindow(
        QStringLiteral("Writing the DOSBox configurations of your games for %1...").arg(store.DOSBox.Text()),
        [&](TBackgroundProgress& progress) {
            failed = RewriteConfigurations(store, [&progress](int now, int all) {
                progress.Total = all;
                progress.Done = now;
            });
        });
    return failed;
}

} // namespace

bool LearnDOSBoxOfStore(TStore& store, TProgramSettings& settings, const TDOSBoxVersion& told) {
    const TDOSBoxVersion before = settings.ConfsWrittenFor();
    if (told.Kind != TDOSBoxKind::Unknown)
        TellDOSBoxVersion(settings, store.DOSBoxDir, told);
    store.DefaultDOSBox = settings.DefaultDOSBox();
    const TDOSBoxVersion folders = KnownDOSBoxVersion(settings, store.DOSBoxDir);
    // An installation chosen in the settings takes precedence; the folder's own version counts
    // only when none is chosen.
    store.DOSBox = store.DefaultDOSBox.isEmpty() ? folders : AskInstallationVersion(store, store.DefaultDOSBox);
    // Each generation reads its own keys: a new version of the same DOSBox may need them written anew.
    const bool outOfDate = GenerationOf(store.DOSBox) != GenerationOf(before) && !store.ReadOnly;
    if (!outOfDate)
        settings.SetConfsWrittenFor(store.DOSBox);
    return outOfDate;
}

void UseDOSBoxOfStore(TStore& store, TProgramSettings& settings, const TDOSBoxVersion& told) {
    if (!LearnDOSBoxOfStore(store, settings, told))
        return;
    // LearnDOSBoxOfStore leaves this mark untouched when it returns true, so it is moved on here,
    // where the rewrite follows.
    settings.SetConfsWrittenFor(store.DOSBox);
    const QStringList failed = rewriteWithProgress(store);
    if (!failed.isEmpty())
        ShowText(TMsgKind::Warning, ConfsOutOfDateText(store, failed));
}

QString ConfsOutOfDateText(const TStore& store, const QStringList& failed) {
    // Both texts go into one arg() call: a "%1" or "%2" inside a profile's name is then left as it
    // is, where chained calls could replace it.
    return QStringLiteral("The DOSBox configuration files of these profiles could not be written for %1 and are out "
                          "of date:\n%2")
        .arg(store.DOSBox.Text(), failed.join(QLatin1Char('\n')));
}
