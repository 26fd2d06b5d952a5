#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <utility>

// Shows an error that ended a user action, in an error box titled with the application's title.
void ShowErrorBox(const QString& message);

// Runs one user action; an error it raises ends the action and is shown in the error box.
void RunGuarded(const std::function<void()>& action);

// Connects a signal to a user action, each run guarded as by RunGuarded. The action takes as many
// of the signal's arguments as it declares.
template <typename Sender, typename Signal, typename Action>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, const QObject* context, Action action) {
    // Declared to take exactly the arguments the action takes, so that Qt drops the others.
    return QObject::connect(
        sender, signal, context,
        [action = std::move(action)](auto&&... arguments) -> decltype(std::declval<const Action&>()(arguments...)) {
            RunGuarded([&] { action(arguments...); });
        });
}

// The same for a slot of the receiver that takes no arguments.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*slot)()) {
    return ConnectGuarded(sender, signal, receiver, [receiver, slot] { (receiver->*slot)(); });
}
