#include "core/profiles/ExportFile.h"
#include "core/settings/Errors.h"

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

// Feeds arbitrary bytes as a file to import, then exports what was read: nothing crashes, and the
// export writes only the file it was asked for.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString imported = dir.filePath(QStringLiteral("import.vtx"));
    const QString exported = dir.filePath(QStringLiteral("export.vtx"));
    QFile::remove(exported);
    {
        QFile file(imported);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    try {
        const TImportFile import = ReadImportFile(imported);
        if (import.ProgramFileName.contains(QLatin1Char('/')) || import.ProgramFileName.contains(QLatin1Char('\\')))
            __builtin_trap(); // a program's name holds no folder
        WriteExportFile(imported, exported, import.ProgramFileName, import.Notes);
    } catch (const EVortanError&) {
    }
    QDirIterator all(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (all.hasNext()) {
        const QString path = all.next();
        if (path != imported && path != exported)
            __builtin_trap();
    }
    return 0;
}
