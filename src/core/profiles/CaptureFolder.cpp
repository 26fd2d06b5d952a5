/*
 * Settles a profile's capture folder from its captures value, read trimmed through one option row:
 * a value is resolved by the store, and a blank one falls back to a folder derived from the
 * profile's file name.
 */
#include "core/profiles/CaptureFolder.h"

#include "core/settings/FileTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/Store.h"

#include <QDir>
#include <QFileInfo>

namespace {

const TOptionRow& capturesRow() { return OptionRow(TOptionId::EditCaptionFolder); }

QString capturesOf(const TUseIni& profile) {
    return profile.ReadString(capturesRow().Section(), capturesRow().Key(), QString()).trimmed();
}

} // namespace

QString OwnCaptureFolder(const TStore& store, const QString& profileFile) {
    // Only the last extension goes: "keen.v2.prof" gives "keen.v2".
    return store.CaptureFolder() + QLatin1Char('/') + QFileInfo(profileFile).completeBaseName();
}

QString CaptureFolderOf(const TStore& store, const TUseIni& profile) {
    const QString captures = capturesOf(profile);
    if (captures.isEmpty())
        return OwnCaptureFolder(store, profile.FileName());
    return StorePath(store, captures);
}

bool NamesNoOwnCaptureFolder(const TStore& store, const QString& captures) {
    const QString folder = captures.trimmed();
    // Cleaned on both sides, so a trailing slash or a "/./" makes no difference; links are not
    // resolved.
    return folder.isEmpty() || QFileInfo(folder).isRelative() ||
           QDir::cleanPath(folder) == QDir::cleanPath(store.CaptureFolder());
}

void GiveOwnCaptureFolder(const TStore& store, TUseIni& profile) {
    // Only a blank value is replaced; a relative one stays, though NamesNoOwnCaptureFolder counts
    // it as none.
    if (capturesOf(profile).isEmpty())
        profile.PutString(capturesRow().Section(), capturesRow().Key(), OwnCaptureFolder(store, profile.FileName()));
}

void MakeCaptureFolder(const TStore& store, const TUseIni& profile) {
    const QString folder = CaptureFolderOf(store, profile);
    if (!QFileInfo(folder).isDir())
        ForceFolder(folder);
}
