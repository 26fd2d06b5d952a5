/*
 * Builds the ordered list of SoundFont folders from the XDG data locations and lists the fonts in
 * whichever folders it is given. The order of the folders carries through to the result, so a font
 * of the user's comes before the system's.
 */
#include "core/dosbox/SoundFonts.h"

#include "core/settings/NameOrder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Bounds the time one huge folder can take; matching names count towards it even when they turn
// out to be no file.
constexpr int kMostNamesPerFolder = 500;

} // namespace

QStringList SoundFontFolders() {
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    QStringList folders;
    if (!data.isEmpty()) // the user's own comes first
        folders << data.first() + QStringLiteral("/dosbox/soundfonts");
    // Two data folders, the user's and /usr/share, give 1 + 2 * 2 = 5 folders; none is checked for
    // existence here.
    for (const QString& base : data)
        folders << base + QStringLiteral("/soundfonts") << base + QStringLiteral("/sounds/sf2");
    return folders;
}

QStringList SoundFontFiles(const QStringList& folders) {
    QStringList found;
    for (const QString& folder : folders) {
        QStringList names;
        QDirIterator entries(folder, {QStringLiteral("*.sf2"), QStringLiteral("*.sf3")}, QDir::Files | QDir::Readable);
        // The iterator gives names in no set order, so the limit is applied before the sorting.
        for (int looked = 0; entries.hasNext() && looked < kMostNamesPerFolder; ++looked) {
            const QFileInfo file(entries.next());
            if (file.isFile()) // a link that leads to a file
                names << file.absoluteFilePath();
        }
        std::sort(names.begin(), names.end(), NameLess);
        for (const QString& name : std::as_const(names))
            if (!found.contains(name))
                found << name;
    }
    return found;
}
