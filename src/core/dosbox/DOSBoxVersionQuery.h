#pragma once

#include "core/settings/DOSBoxVersion.h"

#include <QString>
#include <QStringList>

class TProgramSettings;

// Asks the executable for its version ("-version"), with a time limit: one that is missing, not
// executable, hangs or prints something else is an unknown version.
TDOSBoxVersion AskDOSBoxVersion(const QString& executable, int timeLimitMs = 3000);
// The same for a program that starts DOSBox with `before` its own arguments ("flatpak run <id>").
TDOSBoxVersion AskCommandVersion(const QString& program, const QStringList& before, int timeLimitMs);

// What tells one executable from another without reading it: its path, size and time; empty when
// `file` is no file.
QString ExecutableSignature(const QString& file);

// The version of the DOSBox in `dosboxFolder`: the one the settings remember for that very
// executable (same path, size and time), else asked once and remembered in the settings (which
// the caller saves).
TDOSBoxVersion KnownDOSBoxVersion(TProgramSettings& settings, const QString& dosboxFolder);

// Remembers what the user says the DOSBox in `dosboxFolder` is, for that very executable.
void TellDOSBoxVersion(TProgramSettings& settings, const QString& dosboxFolder, const TDOSBoxVersion& version);
