// A second program on the same library, for tests of two processes writing one store: adds games
// as a window adding a collection does, all at once.
//   add_games_process <store folder> <name prefix> <count>
// Prints how many were made; exits 0 when every one was.
#include "core/profiles/ProfileMaker.h"
#include "core/settings/Errors.h"
#include "core/settings/Store.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    const TStore store = TStore::In(arguments[1]);
    std::vector<TNewProfile> profiles;
    for (int game = 1; game <= arguments[3].toInt(); ++game)
        profiles.push_back({QStringLiteral("%1 %2").arg(arguments[2]).arg(game), "[sdl]\r\nfullscreen=false\r\n"});
    try {
        const TMadeProfiles made = MakeProfiles(store, profiles, [](int) { return true; });
        std::printf("%d\n", int(made.Made.size()));
        for (const QString& failed : made.Failed)
            std::fprintf(stderr, "%s\n", qPrintable(failed));
        return made.Failed.isEmpty() ? 0 : 1;
    } catch (const EVortanError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
}
