#pragma once

#include <QString>

#include <functional>

// Runs `work` on a thread of its own while the window keeps drawing itself, a busy bar and `text`
// shown when it takes a while; returns once it is done. What it throws is thrown here again.
void RunAwayFromWindow(const QString& text, const std::function<void()>& work);
