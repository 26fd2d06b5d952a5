#pragma once

#include <QString>

#include <atomic>
#include <functional>

// How far work away from the window has come, and whether the user cancelled it; the work updates
// the counts and looks at `Cancelled` between its steps.
struct TBackgroundProgress {
    std::atomic<int> Done{0};
    std::atomic<int> Total{0}; // 0 while unknown: a busy bar
    std::atomic<bool> Cancelled{false};
};

// Runs `work` on a thread of its own while the window keeps drawing itself, a progress bar and
// `text` shown when it takes a while (with Cancel when `cancellable`); returns once it is done.
// What it throws is thrown here again.
void RunAwayFromWindow(const QString& text, const std::function<void(TBackgroundProgress&)>& work,
                       bool cancellable = false);
