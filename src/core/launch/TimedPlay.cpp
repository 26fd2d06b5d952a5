/*
 * Wraps a game's command in a call of the player and takes such a call apart again. Both functions
 * rely on the same fixed positions, so a change to one needs the same change in the other.
 */
#include "core/launch/TimedPlay.h"

#include "core/settings/Store.h"

namespace {

const QString kPlay = QStringLiteral("--play");
const QString kRecords = QStringLiteral("--records");
const QString kGameFollows = QStringLiteral("--");

} // namespace

TDOSBoxCommand TimedCommand(const TStore& store, const QString& profileFile, const TDOSBoxCommand& game) {
    if (store.Player.isEmpty())
        return game;
    return {store.Player, QStringList{kPlay, profileFile, kRecords, store.PlayRecordsFile, kGameFollows, game.Program} +
                              game.Arguments};
}

std::optional<TTimedPlay> TimedPlayOf(const QStringList& arguments) {
    // Six is the fewest: three markers, two files and the program.
    if (arguments.size() < 6 || arguments[0] != kPlay || arguments[2] != kRecords || arguments[4] != kGameFollows ||
        arguments[1].isEmpty() || arguments[3].isEmpty() || arguments[5].isEmpty())
        return std::nullopt;
    // Whatever follows the program is the game's, even another "--"; with exactly six arguments
    // mid(6) is empty.
    return TTimedPlay{arguments[1], arguments[3], {arguments[5], arguments.mid(6)}};
}
