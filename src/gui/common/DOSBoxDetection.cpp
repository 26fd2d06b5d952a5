#include "gui/common/DOSBoxDetection.h"

#include "core/launch/DOSBoxInstallations.h"
#include "core/launch/DOSBoxVersionQuery.h"
#include "core/library/GameList.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "gui/common/Interaction.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

// Writes every configuration again on a thread of its own, a library of thousands taking a
// while; the window keeps drawing itself and a progress bar shows how far the writing is.
QStringList rewriteWithProgress(const TStore& store) {
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    QStringList failed;
    QEventLoop loop;
    QProgressDialog progress(
        QStringLiteral("Writing the DOSBox configurations of your games for %1...").arg(store.DOSBox.Text()), QString(),
        0, 0, QApplication::activeWindow());
    progress.setObjectName(QStringLiteral("dlgRewriteProgress"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        progress.setMaximum(total);
        progress.setValue(done);
    });
    tick.start(50);
    std::thread writer([&] {
        failed = RewriteConfigurations(store, [&](int now, int all) {
            total = all;
            done = now;
        });
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    writer.join();
    return failed;
}

} // namespace

void UseDOSBoxOfStore(TStore& store, TProgramSettings& settings, const TDOSBoxVersion& told) {
    const TDOSBoxVersion before = settings.ConfsWrittenFor();
    if (told.Kind != TDOSBoxKind::Unknown)
        TellDOSBoxVersion(settings, store.DOSBoxDir, told);
    store.DefaultDOSBox = settings.DefaultDOSBox();
    const TDOSBoxVersion folders = KnownDOSBoxVersion(settings, store.DOSBoxDir);
    store.DOSBox = store.DefaultDOSBox.isEmpty() ? folders : AskInstallationVersion(store, store.DefaultDOSBox);
    settings.SetConfsWrittenFor(store.DOSBox);
    if (store.DOSBox.Kind == before.Kind || store.ReadOnly)
        return;
    const QStringList failed = rewriteWithProgress(store);
    if (!failed.isEmpty())
        ShowText(TMsgKind::Warning,
                 QStringLiteral("The DOSBox configuration files of these profiles could not be written for %1 and "
                                "are out of date:\n%2")
                     .arg(store.DOSBox.Text(), failed.join(QLatin1Char('\n'))));
}
