#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// Replaces the file at `path` with `data` through a temporary file in the same folder and a
// rename, so readers see either the old or the new file, never a half-written one. A file that is
// no regular file or is write-protected is not replaced. Throws EFileError when anything fails;
// the old file is then untouched and no temporary is left.
void WriteFileAtomically(const QString& path, const QByteArray& data);

// What the temporary file of a save adds to the file's name, before six characters of its own:
// "Profiles.dat.vortan-save-Ab12Cd". Only such names are a cut-off save's leftovers.
inline constexpr char kSaveMarker[] = ".vortan-save-";

// Reads a whole file. Returns false when it does not exist; throws EFileError when it exists but
// cannot be read.
bool ReadWholeFile(const QString& path, QByteArray& data);
bool ReadWholeFile(const QString& path, std::string& data);
