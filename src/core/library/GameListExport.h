#pragma once

#include <QByteArray>
#include <QString>

struct TStore;

// The catalogue of the library as plain text: for every profile of the index, by name without
// regard to case, its name, the four category values, "Notes:" with the notes, and a line with one
// blank. Profiles without a profile file are left out; a profile file that is missing or cannot be
// read gives empty values. Lines end with CR LF.
struct TGameListText {
    bool HasSections = false; // the index names at least one profile (so a file is worth asking for)
    QByteArray Text;
};
TGameListText GameListText(const TStore& store);

// The export's file name: ".txt" appended unless it already ends so (any letter case).
QString GameListFileName(const QString& chosen);
