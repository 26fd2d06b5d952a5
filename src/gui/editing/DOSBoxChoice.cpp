/*
 * Lets the user pick the DOSBox of a profile, each entry carrying its installation as data and an
 * empty string standing for the library's default. Load adds just the profile's own installation,
 * Store and Installation read the current entry's data, and the first opening of the list searches
 * for the rest.
 */
#include "gui/editing/DOSBoxChoice.h"

#include "core/dosbox/DOSBoxInstallations.h"
#include "core/dosbox/ProfileDOSBox.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"

#include <QDir>

TDOSBoxChoice::TDOSBoxChoice(const TStore& store, QWidget* parent) : QComboBox(parent), m_store(store) {
    setObjectName(QStringLiteral("cbDOSBox"));
    setToolTip(QStringLiteral("The DOSBox this game runs in"));
    add(QString(), QStringLiteral("The library's DOSBox (%1)").arg(m_store.DOSBox.Text()));
}

void TDOSBoxChoice::add(const QString& installation, const QString& caption) {
    if (findData(installation) < 0)
        addItem(caption, installation);
}

void TDOSBoxChoice::Load(const TUseIni& profile) {
    const QString installation = InstallationOf(m_store, profile);
    // A profile on the default installation selects the first entry, whose data is empty, so the
    // default is not listed a second time under its path.
    const QString named = installation == DefaultInstallation(m_store) ? QString() : installation;
    add(named, QDir::toNativeSeparators(named));
    setCurrentIndex(findData(named));
}

void TDOSBoxChoice::Store(TUseIni& profile) const { SetInstallationOf(m_store, profile, currentData().toString()); }

QString TDOSBoxChoice::Installation() const {
    const QString named = currentData().toString();
    return named.isEmpty() ? DefaultInstallation(m_store) : named;
}

void TDOSBoxChoice::showPopup() {
    if (!m_searched) {
        // Set before the search, so that one ending in an error is not repeated.
        m_searched = true;
        for (const QString& installation : FindDOSBoxInstallations(DefaultInstallationSearch()) +
                                               TProgramSettings(m_store.SettingsFile).AddedDOSBoxes()) {
            if (installation == DefaultInstallation(m_store))
                continue;
            const QString caption = VersionOfInstallation(m_store, installation).Text() + QStringLiteral(" — ") +
                                    QDir::toNativeSeparators(installation);
            const int known = findData(installation);
            // Load may have added it with its bare path as caption; only the text changes, so the
            // selection stays.
            if (known >= 0)
                setItemText(known, caption);
            else
                add(installation, caption);
        }
    }
    QComboBox::showPopup();
}
