#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A home folder of the test process's own: HOME and every XDG folder point into it, so neither
// this process nor any program it starts (the program itself, DOSBox, a desktop helper) reads or
// writes the user's files. Lives as long as the process.
class TIsolatedHome {
public:
    TIsolatedHome() {
        const QString home = m_home.path();
        const struct {
            const char* variable;
            const char* folder;
        } folders[] = {{"HOME", ""},
                       {"XDG_CONFIG_HOME", "/.config"},
                       {"XDG_DATA_HOME", "/.local/share"},
                       {"XDG_STATE_HOME", "/.local/state"},
                       {"XDG_CACHE_HOME", "/.cache"},
                       {"XDG_RUNTIME_DIR", "/runtime"}};
        for (const auto& folder : folders) {
            const QString path = home + QString::fromLatin1(folder.folder);
            QDir().mkpath(path);
            qputenv(folder.variable, QFile::encodeName(path));
        }
        QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QTemporaryDir m_home;
};
