#include "core/settings/Store.h"

#include "core/settings/TextTools.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramDir;
QString ConfsDir;
QString TemplatesDir;
QString IconLibraryDir;
QString LangFolder;
QString CustomConfigsDir;
QString SettingsFile;
QString ProfilesIndexFile;
QString TemplatesIndexFile;
QString ConfOptFile;
QString HistoryFile;
QString DOSBoxDir;
bool DebugMode = false;

void SetProgramDir(const QString& folder) {
    ProgramDir = IncludeTrailingSeparator(folder);
    ConfsDir = ProgramDir + QStringLiteral("Confs/");
    TemplatesDir = ProgramDir + QStringLiteral("Templates/");
    IconLibraryDir = ProgramDir + QStringLiteral("IconLibrary/");
    LangFolder = ProgramDir + QStringLiteral("Lang/");
    CustomConfigsDir = ProgramDir + QStringLiteral("CustomConfigs");
    SettingsFile = ProgramDir + QStringLiteral("vortan.ini");
    ProfilesIndexFile = ProgramDir + QStringLiteral("Profiles.dat");
    TemplatesIndexFile = ProgramDir + QStringLiteral("Templates.dat");
    ConfOptFile = ProgramDir + QStringLiteral("ConfOpt.dat");
    HistoryFile = ProgramDir + QStringLiteral("History.dat");
}

QString DefaultStoreFolder() {
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(executableFolder).isWritable())
        return executableFolder;
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ForceFolder(dataFolder);
    return dataFolder;
}
