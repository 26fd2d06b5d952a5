#pragma once

#include <QString>
#include <QStringList>

// Desktop launchers (freedesktop ".desktop" files) that start DOSBox on a profile without the
// program.

enum class TLinkPlace { Desktop, QuickLaunch, SendTo, StartMenu, GivenFolder };

struct TShellLink {
    QString Name;          // the launcher's name; its file name is LauncherFileName(Name)
    QString Target;        // the program started
    QStringList Arguments; // each passed to it as it stands
    QString WorkingFolder; // empty: the target's folder
    QString Description;
    QString IconFile;        // a PNG; empty for none
    bool InTerminal = false; // the desktop opens a terminal that shows the program's output
    QString Categories;      // the menu categories; empty: a game's
};

// The folder of a place: the desktop, the applications menu ("Programs"); quick launch and
// send-to have no counterpart here and are empty.
QString LinkPlaceFolder(TLinkPlace place);

// The file name of a launcher called `name`: file-safe, never hidden ("..", ".profile") and never
// empty.
QString LauncherFileName(const QString& name);

// Writes the launcher into the place's folder (a non-empty `folder` names a sub-folder of it), or
// into `folder` itself for GivenFolder, replacing a launcher of the same name, and makes it
// executable; one on the desktop is marked trusted for the desktops that ask (through gio, where
// it can). A missing desktop
// folder is made; no other folder is. Returns its path; empty when the place has no folder. Throws
// EFileError when it cannot be written.
QString CreateShellLink(const TShellLink& link, TLinkPlace place, const QString& folder);

// The Exec value of a launcher that runs `program` with `arguments`, each quoted and escaped by
// the Desktop Entry rules.
QString DesktopExecLine(const QString& program, const QStringList& arguments);
// A value of a launcher's key with its backslashes and line breaks escaped.
QString DesktopEntryValue(const QString& value);
