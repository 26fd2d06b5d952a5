/*
 * Runs work on a second thread while a nested event loop keeps the calling thread's windows alive.
 * The two sides share only the atomic progress fields, which a 50 ms timer copies into the dialog,
 * and `failure`, which is read after the join.
 */
#include "gui/common/BackgroundWork.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <exception>
#include <thread>

void RunAwayFromWindow(const QString& text, const std::function<void(TBackgroundProgress&)>& work, bool cancellable) {
    TBackgroundProgress progress;
    QEventLoop loop;
    QProgressDialog bar(text, cancellable ? QStringLiteral("Cancel") : QString(), 0, 0, QApplication::activeWindow());
    bar.setObjectName(QStringLiteral("dlgBackgroundWork"));
    bar.setWindowModality(Qt::ApplicationModal);
    bar.setMinimumDuration(500);
    QObject::connect(&bar, &QProgressDialog::canceled, &bar, [&progress] { progress.Cancelled = true; });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &bar, [&] {
        bar.setMaximum(progress.Total);
        bar.setValue(progress.Done);
    });
    tick.start(50);
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued, so that work finishing before loop.exec() begins still ends the loop; a direct
        // quit() at that point would be lost.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}
