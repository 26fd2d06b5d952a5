#pragma once

#include "MadeOnce.h"
#include "core/settings/MemoryReuse.h"

#include <QApplication>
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
