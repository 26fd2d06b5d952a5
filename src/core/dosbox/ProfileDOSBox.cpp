/*
 * Ties a profile to the DOSBox installation that runs it, and keeps in one versions file what each
 * installation answered about its version. A profile without a name under [Extra] follows the
 * store's default. RememberInstallationVersion writes the records; KnownInstallationVersion
 * accepts one only under a matching signature, while VersionForProfile takes it unchecked.
 */
#include "core/dosbox/ProfileDOSBox.h"

#include "core/settings/IniFile.h"
#include "core/settings/Store.h"

#include <QCryptographicHash>

namespace {

const QString kExtra = QStringLiteral("Extra");
const QString kDOSBoxKey = QStringLiteral("DOSBox");
const QString kOf = QStringLiteral("of");
const QString kVersion = QStringLiteral("version");

QString versionsFile(const TStore& store) { return store.ProgramDir + QStringLiteral("DOSBoxVersions.dat"); }

// A section per installation, named by a hash: ids are paths, which a key or section name cannot hold.
QString sectionOf(const QString& installation) {
    // The id is hashed as it stands, so two spellings of one path get two sections.
    return QString::fromLatin1(QCryptographicHash::hash(installation.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// What the versions file remembers of an installation: what it was asked of, and its answer.
struct TRemembered {
    QString of;
    TDOSBoxVersion version;
};

TRemembered remembered(const TStore& store, const QString& installation) {
    const TUseIni versions(versionsFile(store));
    const QString section = sectionOf(installation);
    return {versions.ReadString(section, kOf, QString()),
            TDOSBoxVersion::FromText(versions.ReadString(section, kVersion, QString()))};
}

} // namespace

QString DefaultInstallation(const TStore& store) {
    return store.DefaultDOSBox.isEmpty() ? DOSBoxExecutable(store.DOSBoxDir) : store.DefaultDOSBox;
}

QString InstallationOf(const TStore& store, const TUseIni& profile) {
    const QString named = profile.ReadString(kExtra, kDOSBoxKey, QString()).trimmed();
    return named.isEmpty() ? DefaultInstallation(store) : named;
}

void SetInstallationOf(const TStore& store, TUseIni& profile, const QString& installation) {
    // Choosing the default removes the key, so the profile follows a later change of default
    // instead of staying pinned.
    if (installation.isEmpty() || installation == DefaultInstallation(store))
        profile.DeleteKey(kExtra, kDOSBoxKey);
    else
        profile.PutString(kExtra, kDOSBoxKey, installation);
}

void ForgetInstallation(TUseIni& profile) {
    // Repeats until no entry is left, so a duplicate key cannot keep naming an installation.
    while (profile.ValueExists(kExtra, kDOSBoxKey))
        profile.DeleteKey(kExtra, kDOSBoxKey);
}

TDOSBoxVersion KnownInstallationVersion(const TStore& store, const QString& installation, const QString& signature) {
    const TRemembered known = remembered(store, installation);
    // An unrecorded installation reads back an empty signature, which an empty argument would
    // otherwise match.
    return !signature.isEmpty() && known.of == signature ? known.version : TDOSBoxVersion();
}

void RememberInstallationVersion(const TStore& store, const QString& installation, const QString& signature,
                                 const TDOSBoxVersion& version) {
    if (store.ReadOnly)
        return;
    TUseIni versions(versionsFile(store));
    const QString section = sectionOf(installation);
    // The section's hash cannot be turned back into the id, so the id is stored in plain text;
    // lookups here read only the other two keys.
    versions.PutString(section, QStringLiteral("installation"), installation);
    versions.PutString(section, kOf, signature);
    versions.PutString(section, kVersion, version.Text());
    versions.UpdateFile();
}

TDOSBoxVersion VersionForProfile(const TStore& store, const TUseIni& profile) {
    const QString installation = InstallationOf(store, profile);
    // The default's version is held by the store itself, so the versions file is read only for
    // other installations.
    if (installation == DefaultInstallation(store))
        return store.DOSBox;
    return remembered(store, installation).version;
}
