#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// A game that comes as an archive (ZIP and the other formats libarchive reads) unpacked into a
// folder of its own, to be added like any game folder. Archives are hostile until unpacked: no
// entry may leave the new folder (absolute names, "..", links are refused), the bytes written and
// the entries have a budget, and nothing that exists is overwritten.

struct TUnpackBudget {
    qint64 MostBytes = qint64(4) * 1024 * 1024 * 1024; // what is written, whatever the headers say
    int MostEntries = 50000;
};

// True for a file name archives of games come as: ".zip", ".7z", ".rar", ".lha", ".lzh", ".cab",
// ".tar" and compressed tar files.
bool IsGameArchive(const QString& file);
// Those names as a file chooser's patterns: "*.zip", "*.tar.gz", ...
QStringList GameArchivePatterns();

struct TUnpacked {
    QString Folder;      // the new folder the archive was unpacked into
    QStringList Skipped; // entries left out, each with why: links, devices
};

// Unpacks `archive` into a new folder in `gamesFolder` named after the archive ("Keen.zip": "Keen",
// or "Keen (2)" when that exists); an archive whose entries all lie in one folder gives that
// folder's contents. Throws EFileError saying what went wrong, having removed the
// new folder: an archive it cannot read, an entry that would leave the folder, the budget spent.
TUnpacked UnpackArchive(const QString& archive, const QString& gamesFolder, const TUnpackBudget& budget = {});
