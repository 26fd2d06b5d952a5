#include "app/SingleInstance.h"
#include "gui/main/MainWindow.h"
#include "core/settings/Store.h"
#include "app/VortanApplication.h"
#include "gui/common/MessageCatalogue.h"

int main(int argc, char** argv) {
    TVortanApplication app(argc, argv);
    SetProgramDir(DefaultStoreFolder());

    TSingleInstance instance(InstanceKeyOf(ProgramDir));
    if (!instance.BecomeFirst())
        return instance.ActivateFirst() ? 0 : 1;

    TfrmMain mainWindow;
    TMisc catalogue;
    mainWindow.SetLanguageForms({&mainWindow, &catalogue});
    QObject::connect(&instance, &TSingleInstance::activationRequested, &mainWindow, &TfrmMain::BringToFront);
    mainWindow.show();
    return app.exec();
}
