/*
 * Works out which key mapping file a profile uses, as an absolute path built from the profile's
 * own location.
 */
#include "core/dosbox/MapperFile.h"

#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"

#include <QDir>
#include <QFileInfo>

QString MapperFileOf(const TUseIni& profile) {
    const QFileInfo file(profile.FileName());
    const QString folder = file.absolutePath() + QLatin1Char('/');
    // Only the last suffix is dropped: "doom.v2.ini" gives "doom.v2.mapper.txt".
    if (RowFlag(profile, TOptionId::cbOwnKeyMapping))
        return folder + file.completeBaseName() + QStringLiteral(".mapper.txt");
    QString named = RowText(profile, TOptionId::sdlMapperFile).trimmed();
    if (named.isEmpty())
        named = OptionRow(TOptionId::sdlMapperFile).Absent();
    return QFileInfo(named).isAbsolute() ? named : QDir::cleanPath(folder + named);
}
