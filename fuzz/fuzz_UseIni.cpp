#include "core/settings/IniFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// A key the program itself could write: no blanks or control characters at its ends, and not
// starting like a section header or a comment, which would read back as something else.
bool writableKey(const QString& key) {
    return !key.isEmpty() && key.front().unicode() > 32 && key.back().unicode() > 32 &&
           !key.startsWith(QLatin1Char('[')) && !key.startsWith(QLatin1Char(';'));
}

} // namespace

// Loads arbitrary bytes as a settings file, reads and writes through every kind of operation,
// saves, and checks that the saved document loads back to itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    TUseIni ini(path);
    const QStringList sections = ini.ReadSections();
    for (const QString& section : sections) {
        if (section.isEmpty())
            continue;
        for (const QString& line : ini.ReadSectionValues(section)) {
            const QString key = line.section(QLatin1Char('='), 0, 0);
            if (!line.contains(QLatin1Char('=')) || !writableKey(key))
                continue;
            ini.ReadInteger(section, key, 0);
            ini.ReadTextBool(section, key, QStringLiteral("true"));
            ini.WriteTag(section, key, QStringLiteral("T"), QStringLiteral("v"));
        }
    }
    if (!sections.isEmpty() && !sections.first().isEmpty()) {
        ini.RenameSection(sections.first(), QStringLiteral("renamed"), true);
        ini.PutString(QStringLiteral("renamed"), QStringLiteral("k"), QStringLiteral("x"));
    }
    ini.UpdateFile();
    const QByteArray saved = ini.ToBytes();
    TUseIni again(path);
    if (again.ToBytes() != saved)
        __builtin_trap();
    return 0;
}
