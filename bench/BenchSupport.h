#pragma once

#include "MadeOnce.h"
#include "core/settings/MemoryReuse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

// Runs the benchmarks with an application for widgets, offscreen unless QT_QPA_PLATFORM names
// another platform (xcb, under Xvfb).
inline int RunWidgetBenchmarks(int argc, char** argv) {
    KeepFreedMemoryForReuse();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Runs the window's event loop for `milliseconds`.
inline void spin(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// The longest gap between the ticks of a timer that fires every millisecond on the window's thread,
// from the first tick on: it ticks a while before it measures.
class THoldMeter {
public:
    THoldMeter() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = qMax(m_longest, m_clock.nsecsElapsed() - m_last);
            m_last = m_clock.nsecsElapsed();
        });
        m_clock.start();
        m_timer.start();
        spin(20);
        m_longest = 0;
    }
    double LongestSeconds() const { return m_longest / 1e9; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
