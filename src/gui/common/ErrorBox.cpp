/*
 * Runs a user action and turns its exceptions into an error box: the program's own errors with
 * their message, other standard exceptions with what() decoded as local 8-bit text.
 */
#include "gui/common/ErrorBox.h"

#include "core/settings/AppInfo.h"
#include "core/settings/Errors.h"
#include "gui/common/Interaction.h"

void ShowErrorBox(const QString& message) { Ui().Message(TMsgKind::Error, AppTitle, message, QMessageBox::Ok); }

void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const EVortanError& error) {
        ShowErrorBox(error.message());
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    }
}
