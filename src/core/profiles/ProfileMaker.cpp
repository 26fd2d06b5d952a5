#include "core/profiles/ProfileMaker.h"

#include "core/profiles/CaptureFolder.h"
#include "core/profiles/ConfWriter.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "core/settings/StoreLock.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <functional>
#include <vector>

namespace {

// What a step wrote, taken back when a later step fails.
class TUndo {
public:
    ~TUndo() {
        if (m_done)
            return;
        for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
            try {
                (*it)();
            } catch (const EVortanError&) {
                // the first failure is what the user hears of
            }
        }
    }
    // A file the step made: it goes again.
    void Made(const QString& file) {
        m_steps.push_back([file] { QFile::remove(file); });
    }
    // A file the step replaced: it gets its old bytes back, or goes when it had none.
    void Replaced(const QString& file) {
        QByteArray old;
        if (ReadWholeFile(file, old))
            m_steps.push_back([file, old] { WriteFileAtomically(file, old); });
        else
            Made(file);
    }
    void Done() { m_done = true; }

private:
    std::vector<std::function<void()>> m_steps;
    bool m_done = false;
};

void requireInStore(const TStore& store, const QString& file) {
    if (!InStore(store, file))
        throw EFileError(QStringLiteral("\"%1\" lies outside your library in \"%2\"; Vortan does not change it.")
                             .arg(file, store.ProgramDir));
}

} // namespace

QByteArray SourceBytes(const QString& source) {
    QByteArray bytes;
    try {
        ReadWholeFile(source, bytes);
    } catch (const EFileError&) {
        bytes.clear(); // an unreadable source: every value takes its default
    }
    return bytes;
}

QByteArray NewProfileBytes(const TStore& store, const QByteArray& source) {
    TUseIni copy(QString(), source);
    copy.EraseSection(ProgramSets);
    const TOptionRow& captures = OptionRow(TOptionId::EditCaptionFolder);
    if (NamesNoOwnCaptureFolder(store, copy.ReadString(captures.Section(), captures.Key(), QString())))
        copy.DeleteKey(captures.Section(), captures.Key());
    return copy.ToBytes();
}

QString DefaultTemplateFile(const TStore& store) {
    const QString file = TProgramSettings(store.SettingsFile).DefaultTemplate();
    return file.isEmpty() ? store.SettingsFile : file;
}

TWorkingCopy::TWorkingCopy(const TStore& store, const QString& source) : TWorkingCopy(store, SourceBytes(source)) {}

TWorkingCopy::TWorkingCopy(const TStore& store, const QByteArray& settings) : m_file(WorkProfileFile(store)) {
    TUseIni(m_file, NewProfileBytes(store, settings)).UpdateFile();
}

TWorkingCopy::~TWorkingCopy() { QFile::remove(m_file); }

// Writes a new profile (bound to its file), with its own capture folder, and its configuration;
// `undo` takes them back.
static void writeNewProfile(const TStore& store, TUseIni& made, const TProfileFiles& files, TUndo& undo) {
    GiveOwnCaptureFolder(store, made);
    undo.Made(files.ProfFile);
    made.UpdateFile();
    undo.Made(files.ConfFile);
    WriteConfFile(made, false, store);
}

TProfileFiles MakeProfile(const TStore& store, const TUseIni& profile, const QString& name,
                          const std::optional<QString>& iconFile) {
    const TStoreLock lock(store); // the free files stay free until the index names them
    const TProfileFiles files = FreeProfileFiles(store, name);
    TUndo undo;
    TUseIni made(files.ProfFile, profile.ToBytes());
    writeNewProfile(store, made, files, undo);
    TProfileIndex(store).Register(name, files, iconFile);
    undo.Done();
    MakeCaptureFolder(store, made);
    return files;
}

TMadeProfiles MakeProfiles(const TStore& store, const std::vector<TNewProfile>& profiles,
                           const std::function<bool(int made)>& goOn) {
    const TStoreLock lock(store); // the names and files free now stay free until the index names them
    TMadeProfiles result;
    const std::vector<TIndexEntry> entries = TProfileIndex(store).Entries();
    QSet<QString> taken;
    for (const TIndexEntry& entry : entries)
        taken.insert(entry.Name.toUpper()); // as the index tells its names apart
    QSet<QString> named = IndexedFiles(entries);
    TUndo undo;
    // Nothing names the new files before the index does: they reach the disk together, just before it.
    TDurableBatch batch;
    std::vector<std::pair<QString, TProfileFiles>> made;
    for (const TNewProfile& profile : profiles) {
        if (!goOn(int(made.size())))
            break;
        if (profile.Name.isEmpty() || taken.contains(profile.Name.toUpper())) {
            result.Failed << QStringLiteral("%1: the library has a game of this name").arg(profile.Name);
            continue;
        }
        try {
            const TProfileFiles files = FreeProfileFiles(store, profile.Name, named);
            TUndo own; // this profile's files, should its configuration fail
            TUseIni file(files.ProfFile, profile.Settings);
            writeNewProfile(store, file, files, own);
            own.Done();
            undo.Made(files.ProfFile);
            undo.Made(files.ConfFile);
            MakeCaptureFolder(store, file);
            made.emplace_back(profile.Name, files);
            taken.insert(profile.Name.toUpper());
            named << files.ProfFile << files.ConfFile;
        } catch (const EFileError& error) {
            result.Failed << profile.Name + QStringLiteral(": ") + error.message();
        }
    }
    batch.Flush();
    if (!made.empty())
        TProfileIndex(store).RegisterAll(made);
    undo.Done();
    for (const auto& entry : made)
        result.Made << entry.first;
    return result;
}

void SaveProfile(const TStore& store, TUseIni& profile, const QString& oldName, const QString& newName,
                 const QString& iconFile) {
    const TStoreLock lock(store);
    const QString confFile = ConfFileFor(profile.FileName(), false);
    requireInStore(store, profile.FileName());
    requireInStore(store, confFile);
    TUndo undo;
    GiveOwnCaptureFolder(store, profile);
    undo.Replaced(profile.FileName());
    profile.UpdateFile();
    undo.Replaced(confFile);
    WriteConfFile(profile, false, store);
    TProfileIndex(store).Update(oldName, newName, iconFile);
    undo.Done();
    MakeCaptureFolder(store, profile);
}

TProfileFiles CopyIntoStore(const TStore& store, const TIndexEntry& entry) {
    const TStoreLock lock(store);
    QByteArray bytes;
    if (!ReadWholeFile(entry.Files.ProfFile, bytes))
        throw EFileError(
            QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(entry.Files.ProfFile));
    const TProfileFiles files = FreeProfileFiles(store, entry.Name);
    TUndo undo;
    undo.Made(files.ProfFile);
    WriteFileAtomically(files.ProfFile, bytes); // byte for byte
    undo.Made(files.ConfFile);
    WriteConfFile(TUseIni(files.ProfFile, bytes), false, store);
    TProfileIndex(store).SetFiles(entry.Name, files);
    undo.Done();
    return files;
}
