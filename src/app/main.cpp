#include "app/SingleInstance.h"
#include "app/VortanApplication.h"
#include "core/settings/Store.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/main/MainWindow.h"

#ifndef VORTAN_BUILD_FOLDER
#error "The build names the folder it puts the program into"
#endif

int main(int argc, char** argv) {
    TVortanApplication app(argc, argv);
    TStore store = TStore::In(DefaultStoreFolder(QStringLiteral(VORTAN_BUILD_FOLDER)));

    TSingleInstance instance(store.ProgramDir);
    if (!instance.BecomeFirst())
        return instance.ActivateFirst() ? 0 : 1;

    TfrmMain mainWindow(store);
    TMisc catalogue;
    mainWindow.SetLanguageForms({&mainWindow, &catalogue});
    QObject::connect(&instance, &TSingleInstance::activationRequested, &mainWindow, &TfrmMain::BringToFront);
    mainWindow.show();
    return app.exec();
}
