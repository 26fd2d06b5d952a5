#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TUseIni;

// The export file of a profile (".vtx"): the profile file without what only makes sense on this
// machine (mounts, capture folder, editor state), with the profile's name and notes for the
// recipient in [Export].

// Reads the profile file and writes the export file `target`; `name` is the profile's name made
// file-safe. Throws EFileError when either cannot be done.
void WriteExportFile(const QString& profileFile, const QString& target, const QString& name, const QString& notes);

// The name an export file proposes for the profile made of it ([Export] profilename); empty in
// any other file.
QString ExportedProfileName(const TUseIni& file);

// The chosen name with ".vtx" appended unless it already ends so (any letter case).
QString ExportFileName(const QString& chosen);

// What an import needs of a file before the editor reads the rest.
struct TImportFile {
    QByteArray Bytes;        // the profile the file gives, UTF-8
    QString Notes;           // decoded; empty when there are none
    QString ProgramFileName; // the file-name part of [Extra] Exe, also of a Windows path
    // [Extra] Exe names the program as it can be started here: a file of this computer, or a DOS
    // path on a drive the file's mounts give. An export from elsewhere names neither.
    bool ProgramHere = false;
    // Its autoexec lines that were not taken because they would reach this computer (ReachesHost).
    QStringList LeftOut;
};
// Reads an export, profile or DOSBox configuration file: text written on Windows (not UTF-8) as
// Windows-1252, a DOSBox configuration's [autoexec] turned into the profile's keys, its relative
// paths taken from `pathsFrom` (empty: the file's own folder). Throws EFileError for a file that
// cannot be read, is no regular file or is larger than an export file can be.
TImportFile ReadImportFile(const QString& file, const QString& pathsFrom = QString());

// An import file is a profile: a few KB, with notes perhaps some more.
constexpr qint64 kMostImportBytes = 4 * 1024 * 1024;
