/*
 * Shows errors in a message box; RunGuarded turns both exception kinds it catches into such a box,
 * and any other kind passes through.
 */
#include "ErrorBox.h"

#include "Constants.h"
#include "Errors.h"
#include "Interaction.h"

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
