#include "core/profiles/ConfWriter.h"
#include "core/profiles/ExportFile.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"

#include <QDir>
#include <QDirIterator>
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

namespace {

// Inputs the configuration-writer fuzzer keeps: each profile writes its configuration files in
// its own folder and nowhere else.
TEST(FuzzFindings, EveryWriterFindingWritesOnlyBesideItsProfile) {
    const QDir findings(QStringLiteral(VORTAN_CONFWRITER_FINDINGS));
    const QStringList names = findings.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QTemporaryDir dir;
        const QString confs = dir.filePath("Confs");
        ASSERT_TRUE(QDir().mkpath(confs));
        QFile input(findings.filePath(name));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        const QByteArray bytes = input.readAll();
        for (bool forSetup : {false, true}) {
            try {
                TUseIni profile(confs + "/Game.prof", bytes);
                TStore store = TStore::In(dir.path());
                store.DOSBox.Kind = TDOSBoxKind::DOSBox;
                WriteConf(profile, forSetup, store);
            } catch (const EVortanError&) {
            }
        }
        QDirIterator all(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
        QStringList written;
        while (all.hasNext())
            written.append(all.next().mid(dir.path().size()));
        written.sort();
        EXPECT_EQ(written, QStringList({"/Confs", "/Confs/Game.conf", "/Confs/Game.prof", "/Confs/setup.conf"}))
            << name.toStdString();
    }
}

} // namespace

namespace {

// Inputs the import fuzzer keeps: each reads as an import file or is refused, and exporting what
// was read writes the export file alone; a program's name never holds a folder.
TEST(FuzzFindings, EveryImportFindingReadsAndExportsAlone) {
    const QDir findings(QStringLiteral(VORTAN_IMPORT_FINDINGS));
    const QStringList names = findings.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QTemporaryDir dir;
        const QString exported = dir.filePath("export.vtx");
        try {
            const TImportFile import = ReadImportFile(findings.filePath(name));
            EXPECT_FALSE(import.ProgramFileName.contains('/') || import.ProgramFileName.contains('\\'))
                << name.toStdString();
            WriteExportFile(findings.filePath(name), exported, import.ProgramFileName, import.Notes);
        } catch (const EVortanError&) {
            continue;
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"export.vtx"}))
            << name.toStdString();
    }
}

} // namespace
