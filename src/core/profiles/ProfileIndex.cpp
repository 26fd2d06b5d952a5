#include "core/profiles/ProfileIndex.h"

#include "core/profiles/DOSProgram.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const QString kProf = QStringLiteral("prof");
const QString kConf = QStringLiteral("conf");

// The program's own files in the profile folder, which no profile may take.
bool isWorkingFileName(const QString& baseName) {
    for (const char* own : {"WorkProf", "setup", "Tempprof"})
        if (baseName.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

TProfileFiles ProfileFilesFor(const TStore& store, const QString& name) {
    const QString base = store.ConfsDir + MakeValidFileName(name);
    return {base + QStringLiteral(".prof"), base + QStringLiteral(".conf")};
}

TProfileFiles FreeProfileFiles(const TStore& store, const QString& name) {
    const TUseIni index(store.ProfilesIndexFile);
    QSet<QString> named;
    for (const QString& section : index.ReadSections())
        for (const QString& key : {kProf, kConf})
            if (const QString file = index.ReadString(section, key, QString()); !file.isEmpty())
                named.insert(QFileInfo(file).absoluteFilePath());
    const QString base = MakeValidFileName(name);
    for (int number = 1;; ++number) {
        const QString candidate = number == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(number);
        const TProfileFiles files{store.ConfsDir + candidate + QStringLiteral(".prof"),
                                  store.ConfsDir + candidate + QStringLiteral(".conf")};
        const auto taken = [&named](const QString& file) {
            return QFileInfo::exists(file) || QFileInfo(file).isSymLink() ||
                   named.contains(QFileInfo(file).absoluteFilePath());
        };
        if (!isWorkingFileName(candidate) && !taken(files.ProfFile) && !taken(files.ConfFile))
            return files;
    }
}

bool ProfileNameTaken(const TStore& store, const QString& name, const QString& ownName) {
    if (!ownName.isEmpty() && name.compare(ownName, Qt::CaseInsensitive) == 0)
        return false;
    return TUseIni(store.ProfilesIndexFile).SectionExists(name);
}

void RegisterProfile(const TStore& store, const QString& name, const TProfileFiles& files) {
    TUseIni index(store.ProfilesIndexFile);
    index.PutString(name, kProf, files.ProfFile);
    index.PutString(name, kConf, files.ConfFile);
    index.PutBool(name, QStringLiteral("fav"), false);
    index.UpdateFile();
}

void MoveProfileEntry(const TStore& store, const QString& oldName, const QString& newName, const QStringList& keep) {
    TUseIni index(store.ProfilesIndexFile);
    for (const QString& line : index.ReadSectionValues(oldName)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals);
        if (!keep.contains(key, Qt::CaseInsensitive))
            index.PutString(newName, key, line.mid(equals + 1));
    }
    index.EraseSection(oldName);
    index.UpdateFile();
}

QString ResolveProgramPath(const TStore& store, const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isAbsolute() || DOSProgramOf(path))
        return path;
    return QDir::cleanPath(store.ProgramDir + path);
}

QString WorkProfileFile(const TStore& store) { return store.ConfsDir + QStringLiteral("WorkProf.prof"); }

QString TempProfileFile(const TStore& store) { return store.ConfsDir + QStringLiteral("Tempprof.prof"); }
