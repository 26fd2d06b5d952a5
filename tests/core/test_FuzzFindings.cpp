#include "core/settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Inputs the settings-file fuzzer ever found interesting stay here as tests: each loads, saves and
// loads again to the same document.
TEST(FuzzFindings, EveryFindingLoadsAndSurvivesARoundTrip) {
    const QDir findings(QStringLiteral(VORTAN_FUZZ_FINDINGS));
    const QStringList names = findings.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    QTemporaryDir dir;
    for (const QString& name : names) {
        const QString copy = dir.filePath(name);
        ASSERT_TRUE(QFile::copy(findings.filePath(name), copy));
        TUseIni first(copy);
        first.UpdateFile();
        const QByteArray saved = first.ToBytes();
        TUseIni second(copy);
        EXPECT_EQ(second.ToBytes(), saved) << name.toStdString();
        EXPECT_EQ(second.ReadSections(), first.ReadSections()) << name.toStdString();
    }
}

} // namespace
