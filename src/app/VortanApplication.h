#pragma once

#include <QApplication>

// The application object. An error that escapes an event handler ends that event's action and is
// shown in the error box; the program goes on running.
class TVortanApplication : public QApplication {
    Q_OBJECT
public:
    TVortanApplication(int& argc, char** argv);
    // The names the user's folders are found by (~/.local/share/Vortan/Vortan); set before the
    // object exists too.
    static void SetNames();
    bool notify(QObject* receiver, QEvent* event) override;
};
