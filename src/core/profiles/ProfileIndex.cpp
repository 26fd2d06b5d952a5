#include "core/profiles/ProfileIndex.h"

#include "core/settings/TextTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"

TProfileFiles ProfileFilesFor(const QString& name) {
    const QString base = ConfsDir + MakeValidFileName(name);
    return {base + QStringLiteral(".prof"), base + QStringLiteral(".conf")};
}

void RegisterProfile(const QString& name, const TProfileFiles& files) {
    TUseIni index(ProfilesIndexFile);
    index.PutString(name, QStringLiteral("prof"), files.ProfFile);
    index.PutString(name, QStringLiteral("conf"), files.ConfFile);
    index.PutBool(name, QStringLiteral("fav"), false);
    index.UpdateFile();
}

QString WorkProfileFile() { return ConfsDir + QStringLiteral("WorkProf.prof"); }

QString TempProfileFile() { return ConfsDir + QStringLiteral("Tempprof.prof"); }
