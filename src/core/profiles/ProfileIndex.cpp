#include "core/profiles/ProfileIndex.h"

#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"

TProfileFiles ProfileFilesFor(const TStore& store, const QString& name) {
    const QString base = store.ConfsDir + MakeValidFileName(name);
    return {base + QStringLiteral(".prof"), base + QStringLiteral(".conf")};
}

void RegisterProfile(const TStore& store, const QString& name, const TProfileFiles& files) {
    TUseIni index(store.ProfilesIndexFile);
    index.PutString(name, QStringLiteral("prof"), files.ProfFile);
    index.PutString(name, QStringLiteral("conf"), files.ConfFile);
    index.PutBool(name, QStringLiteral("fav"), false);
    index.UpdateFile();
}

QString WorkProfileFile(const TStore& store) { return store.ConfsDir + QStringLiteral("WorkProf.prof"); }

QString TempProfileFile(const TStore& store) { return store.ConfsDir + QStringLiteral("Tempprof.prof"); }
