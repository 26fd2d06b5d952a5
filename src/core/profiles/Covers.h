#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TUseIni;
struct TStore;

// A game's cover: the picture the grid of games shows for it. The user may choose one; otherwise a
// picture in the game's folder named like a cover is taken, then its first screenshot, then its icon.
enum class TCoverSource { Chosen, GameFolder, Screenshot, Icon };

struct TCoverCandidate {
    QString File;
    TCoverSource Source;
    friend bool operator==(const TCoverCandidate& a, const TCoverCandidate& b) {
        return a.File == b.File && a.Source == b.Source;
    }
};

// The names, best first, a picture in a game's folder goes by when it is the game's cover (any letter
// case, with the suffix of a picture type).
const QStringList& CoverBaseNames();

// The game's folder (ending in "/"): that of its program, else that of its setup; empty when it names
// neither.
QString GameFolderOf(const TUseIni& profile);

// The cover the user chose for the profile, as an absolute path; empty when none is chosen.
QString ChosenCover(const TStore& store, const TUseIni& profile);

// The pictures that may be the game's cover, best first: the chosen one, pictures of its folder
// named by CoverBaseNames (in that order), the first screenshot of its capture folder by name, its
// icon file. Only regular files are offered; `imageSuffixes` are those of the picture types that can
// be read (lower case, no dot). Whether a file really holds a picture is for the reader to find out.
std::vector<TCoverCandidate> CoverCandidates(const TStore& store, const TUseIni& profile, const QString& iconFile,
                                             const QStringList& imageSuffixes);

// Makes `picture` the profile's chosen cover, or chooses none for an empty one. A picture inside the
// store is kept relative to it, so the store can move. Throws EFileError when the profile cannot be
// written.
void SetChosenCover(const TStore& store, const QString& profileFile, const QString& picture);

// Whether the profile's chosen cover means something in another library: it lies in the game's folder,
// or in the store (kept relative to it). An export keeps the choice only then, and an import only
// takes such a one.
bool CoverTravels(const TUseIni& profile);
// Takes the chosen cover out of a profile (an export or import where it does not travel).
void ForgetChosenCover(TUseIni& profile);
