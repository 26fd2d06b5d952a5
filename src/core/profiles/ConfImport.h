#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A DOSBox configuration file brought in as a profile. Its [autoexec] section is what the program
// writes from a profile itself: the mount lines become the profile's mounts, the lines that go to
// the game's folder and start it become its program, parameters and loadfix, a final "exit" closes
// DOSBox after the game; every other line stays the profile's own autoexec line, unless it would
// reach this computer past the drives the profile gives. The section itself leaves the file, so a
// configuration written from the profile never holds two.

struct TImportedConfiguration {
    QByteArray Profile;
    // What is not taken because it would reach this computer's files, folders or devices: first the
    // settings ("[serial] serial1=directserial realport:ttyS0"), then the lines of the file's
    // [autoexec] or of the profile's own autoexec lines that mount, image-mount or boot what the
    // profile does not give, or otherwise reach beyond its drives, as they were written.
    QStringList LeftOut;
};

// The profile for the configuration file `confFile` read as `bytes`: its DOSBox sections as they
// are, its [autoexec] turned into the profile's keys. Paths in the lines are taken relative to the
// configuration's folder, Windows backslashes too. A file without an [autoexec] keeps its sections.
TImportedConfiguration ProfileFromConfiguration(const QString& confFile, const QByteArray& bytes);

// True for a DOS command line that would reach this computer: it runs one of DOSBox's commands that
// mount, image-mount or boot host folders, files or devices, make images on them, or change
// DOSBox's configuration or ports; also behind "@", "call", "loadfix", "lh", "if" and "for", in any
// part of a pipe, with a drive or folder before the command and an extension after it.
bool ReachesHost(const QString& line);
