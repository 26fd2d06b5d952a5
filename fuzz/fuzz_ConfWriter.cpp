#include "core/profiles/ConfWriter.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"

#include <QByteArray>
#include <QDirIterator>
#include <QTemporaryDir>

#include <cstdint>

// Feeds arbitrary bytes as a profile through the configuration writer, for the game and for the
// setup program: whatever the profile says, nothing is written outside its own folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString confs = dir.filePath(QStringLiteral("Confs"));
    QDir(confs).removeRecursively();
    QDir().mkpath(confs);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TStore store = TStore::In(dir.path());
    store.DOSBox.Kind = TDOSBoxKind::DOSBox;
    for (bool forSetup : {false, true}) {
        try {
            TUseIni profile(confs + QStringLiteral("/Game.prof"), bytes);
            WriteConf(profile, forSetup, store);
        } catch (const EVortanError&) {
        }
    }
    QDirIterator all(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        if (!path.startsWith(confs))
            __builtin_trap();
    }
    return 0;
}
