#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

// A fixture made once per size and kept for every benchmark of the run.
template <typename TFixture> const TFixture& MadeOnce(int size) {
    static std::map<int, std::unique_ptr<TFixture>> made;
    auto& slot = made[size];
    if (!slot)
        slot = std::make_unique<TFixture>(size);
    return *slot;
}

// Runs the benchmarks with an application for widgets, offscreen unless QT_QPA_PLATFORM names
// another platform (xcb, under Xvfb).
inline int RunWidgetBenchmarks(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
