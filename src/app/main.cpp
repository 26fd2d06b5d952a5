/*
 * Starts the program in one of two ways: with --play it runs and times one game and ends with that
 * game's code; otherwise it opens the main window, unless another instance already holds the
 * store, which is then asked to come forward.
 */
#include "app/LargeLibraryStart.h"
#include "app/PlayMode.h"
#include "app/SingleInstance.h"
#include "app/StartReport.h"
#include "app/VortanApplication.h"
#include "core/settings/MemoryReuse.h"
#include "core/settings/Store.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/main/MainWindow.h"

#include <QFileInfo>

#include <cstdio>

#ifndef VORTAN_BUILD_FOLDER
#error "The build names the folder it puts the program into"
#endif

int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();
    // A game started through the player: no window, no single-instance rule.
    if (argc > 1 && QByteArray(argv[1]) == "--play") {
        QCoreApplication player(argc, argv);
        // mid(1) drops the program's own name, so "--play" is the first argument the parser sees.
        const std::optional<TTimedPlay> play = TimedPlayOf(player.arguments().mid(1));
        if (!play) {
            std::fprintf(stderr, "vortan: --play <profile file> --records <file> -- <program> [arguments]\n");
            return 2;
        }
        return PlayTimed(*play, QFileInfo(play->RecordsFile).absolutePath());
    }

    // Comes before the application object, since a second start replaces the process and runs main
    // again from the top.
    StartAgainForALargeLibrary(argv, QStringLiteral(VORTAN_BUILD_FOLDER));
    TVortanApplication app(argc, argv);
    TStore store = TStore::In(DefaultStoreFolder(QStringLiteral(VORTAN_BUILD_FOLDER)));
    store.Player = QCoreApplication::applicationFilePath();

    TSingleInstance instance(store.ProgramDir);
    // Settled before the window is built, so a later start never opens the store's window twice.
    if (!instance.BecomeFirst())
        return instance.ActivateFirst() ? 0 : 1;

    TfrmMain mainWindow(store);
    TMisc catalogue;
    mainWindow.SetLanguageForms({&mainWindow, &catalogue});
    QObject::connect(&instance, &TSingleInstance::activationRequested, &mainWindow, &TfrmMain::BringToFront);
    TStartReport::WatchIfAsked(mainWindow);
    mainWindow.show();
    return app.exec();
}
