/*
 * Formats the version macros set by the build as text, once in a form for people with the build
 * number apart and once as four dotted numbers.
 */
#include "core/settings/AppInfo.h"

#ifndef VORTAN_VERSION_MAJOR
#error "The build defines the program's version"
#endif

QString VersionText() {
    return QStringLiteral("%1.%2.%3  (Build %4)")
        .arg(VORTAN_VERSION_MAJOR)
        .arg(VORTAN_VERSION_MINOR)
        .arg(VORTAN_VERSION_PATCH)
        .arg(VORTAN_VERSION_TWEAK);
}

QString VersionNumber() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(VORTAN_VERSION_MAJOR)
        .arg(VORTAN_VERSION_MINOR)
        .arg(VORTAN_VERSION_PATCH)
        .arg(VORTAN_VERSION_TWEAK);
}
