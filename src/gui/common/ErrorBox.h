#pragma once

#include <QString>
#include <functional>

// Shows an error that ended a user action, in an error box titled with the application's title.
void ShowErrorBox(const QString& message);

// Runs one user action; an error it raises ends the action and is shown in the error box.
void RunGuarded(const std::function<void()>& action);
