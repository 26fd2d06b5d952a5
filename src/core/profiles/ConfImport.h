#pragma once

#include <QByteArray>
#include <QString>

// A DOSBox configuration file brought in as a profile. Its [autoexec] section is what the program
// writes from a profile itself: the mount lines become the profile's mounts, the lines that go to
// the game's folder and start it become its program, parameters and loadfix, a final "exit" closes
// DOSBox after the game; every other line stays the profile's own autoexec line. The section itself
// leaves the file, so a configuration written from the profile never holds two.

// The profile for the configuration file `confFile` read as `bytes`: its DOSBox sections as they
// are, its [autoexec] turned into the profile's keys. Paths in the lines are taken relative to the
// configuration's folder, Windows backslashes too. A file without an [autoexec] comes back as it is.
QByteArray ProfileFromConfiguration(const QString& confFile, const QByteArray& bytes);
