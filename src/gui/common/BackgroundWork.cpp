#include "gui/common/BackgroundWork.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>

#include <exception>
#include <thread>

void RunAwayFromWindow(const QString& text, const std::function<void()>& work) {
    QEventLoop loop;
    QProgressDialog busy(text, QString(), 0, 0, QApplication::activeWindow());
    busy.setObjectName(QStringLiteral("dlgBackgroundWork"));
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(500);
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}
