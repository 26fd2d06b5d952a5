/*
 * Ranks the pictures that may stand for a game and keeps the user's own choice in the profile's
 * [Extra] section. CoverCandidates gathers the list from the stored choice, the game's folder, the
 * capture folder and the icon, and checks each file as it adds it. The stored text is either
 * relative to the store or absolute, and SetChosenCover, ChosenCover and CoverTravels all depend
 * on that distinction. Only SetChosenCover writes a profile to disk; ForgetChosenCover changes the
 * one in memory and leaves saving to its caller.
 */
#include "core/profiles/Covers.h"

#include "core/profiles/CaptureFolder.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/Store.h"
#include "core/settings/StoreLock.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kCoverSection = QStringLiteral("Extra");
const QString kCoverKey = QStringLiteral("Cover");

// Keeps the final "/". Text without a "/" gives an empty folder, so a DOS path such as
// "D:\KEEN\KEEN.EXE" names none here.
QString folderOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }

bool isRegularFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// True when `path` lies inside `folder` (both absolute, compared as written and cleaned).
bool liesInside(const QString& path, const QString& folder) {
    // An empty folder would become "/" below and so hold every absolute path.
    if (folder.isEmpty())
        return false;
    // The added "/" keeps "/games/keen2/a.png" out of "/games/keen".
    const QString inside = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(path).startsWith(inside);
}

// The pictures of the folder named like a cover, best name first; each name's files by file name.
QStringList coversInFolder(const QString& folder, const QStringList& imageSuffixes) {
    // QDir takes an empty path for the current directory, whose pictures have nothing to do with
    // the game.
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QFileInfoList entries = dir.entryInfoList();
    QStringList found;
    // The names form the outer loop so that their rank beats the alphabet: with "Box.png" and
    // "cover.jpg" in the folder, "cover.jpg" comes first.
    for (const QString& base : CoverBaseNames())
        for (const QFileInfo& entry : entries)
            if (entry.completeBaseName().compare(base, Qt::CaseInsensitive) == 0 &&
                imageSuffixes.contains(entry.suffix().toLower()))
                found << entry.filePath();
    return found;
}

QString firstScreenshot(const QString& folder) {
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.png")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QStringList shots = dir.entryList();
    return shots.isEmpty() ? QString() : dir.filePath(shots.first());
}

} // namespace

const QStringList& CoverBaseNames() {
    static const QStringList names = {QStringLiteral("cover"), QStringLiteral("box"), QStringLiteral("folder"),
                                      QStringLiteral("front")};
    return names;
}

QString GameFolderOf(const TUseIni& profile) {
    const QString game = folderOf(RowText(profile, TOptionId::EditGameExe).trimmed());
    // The setup's folder also steps in when the game is a DOS path, since folderOf finds no "/" in
    // it.
    return game.isEmpty() ? folderOf(RowText(profile, TOptionId::EditSetupEXE).trimmed()) : game;
}

QString ChosenCover(const TStore& store, const TUseIni& profile) {
    const QString chosen = profile.ReadString(kCoverSection, kCoverKey, QString()).trimmed();
    if (chosen.isEmpty())
        return chosen;
    return StorePath(store, chosen);
}

std::vector<TCoverCandidate> CoverCandidates(const TStore& store, const TUseIni& profile, const QString& iconFile,
                                             const QStringList& imageSuffixes) {
    std::vector<TCoverCandidate> candidates;
    // A chosen picture that has since been deleted drops out here, and the next source moves up. A
    // file can be listed twice, as the chosen cover and again from the game's folder.
    const auto offer = [&candidates](const QString& file, TCoverSource source) {
        if (isRegularFile(file))
            candidates.push_back({file, source});
    };
    offer(ChosenCover(store, profile), TCoverSource::Chosen);
    for (const QString& file : coversInFolder(GameFolderOf(profile), imageSuffixes))
        offer(file, TCoverSource::GameFolder);
    offer(firstScreenshot(CaptureFolderOf(store, profile)), TCoverSource::Screenshot);
    offer(iconFile, TCoverSource::Icon);
    return candidates;
}

void SetChosenCover(const TStore& store, const QString& profileFile, const QString& picture) {
    // Held from before the profile is read until it is written, so the change is one step for
    // others that take this lock.
    TStoreLock lock(store);
    if (!QFileInfo(profileFile).isFile())
        throw EFileError(QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(profileFile));
    TUseIni profile(profileFile);
    if (picture.isEmpty()) {
        ForgetChosenCover(profile);
    } else {
        const QString absolute = QFileInfo(picture).absoluteFilePath();
        // With the store at "/lib", "/lib/art/keen.png" is kept as "art/keen.png", while
        // "/pics/keen.png" stays absolute.
        const bool inStore = liesInside(absolute, store.ProgramDir);
        profile.PutString(kCoverSection, kCoverKey,
                          inStore ? QDir(store.ProgramDir).relativeFilePath(absolute) : absolute);
    }
    profile.UpdateFile();
}

bool CoverTravels(const TUseIni& profile) {
    const QString stored = profile.ReadString(kCoverSection, kCoverKey, QString()).trimmed();
    if (stored.isEmpty())
        return false;
    // Cleaning comes first so that a climb in the middle shows: "art/../../x.png" becomes
    // "../x.png", which leaves the store.
    if (QFileInfo(stored).isRelative()) // kept relative to the store it is in
        return !QDir::cleanPath(stored).startsWith(QLatin1String(".."));
    return liesInside(stored, GameFolderOf(profile));
}

void ForgetChosenCover(TUseIni& profile) {
    // Repeated until the key is gone, so a profile that holds it twice keeps no second choice.
    while (profile.ValueExists(kCoverSection, kCoverKey))
        profile.DeleteKey(kCoverSection, kCoverKey);
}
