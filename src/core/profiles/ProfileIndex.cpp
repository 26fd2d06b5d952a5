/*
 * Keeps the profile index, an ini file with one section per profile, and finds unused file names
 * for new profiles. A changing method takes the store lock first, then reads the index afresh,
 * edits it in memory and saves it with one UpdateFile, so no edit rests on an older reading. The
 * reading methods take no lock. FreeProfileFiles only looks and reserves nothing, so a caller
 * holds the lock from that call until the index names the files, as MakeProfile does.
 */
#include "core/profiles/ProfileIndex.h"

#include "core/profiles/DOSProgram.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "core/settings/StoreLock.h"
#include "core/settings/TextTools.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// The keys of an entry, named here only.
const QString kProf = QStringLiteral("prof");
const QString kConf = QStringLiteral("conf");
const QString kFavorite = QStringLiteral("fav");
const QString kIconFile = QStringLiteral("iconfile");

// The program's own files in the profile folder, which no profile may take.
bool isWorkingFileName(const QString& baseName) {
    // Two of these are the base names WorkProfileFile and TempProfileFile use, and must change
    // with them. The names are barred even while no such file exists: TWorkingCopy would write
    // over a profile called "WorkProf" and then delete it.
    for (const char* own : {"WorkProf", "setup", "Tempprof"})
        if (baseName.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

TProfileIndex::TProfileIndex(const TStore& store) : m_store(store) {}

// The order of the keys here sets the column numbers Entry reads: 0 prof, 1 conf, 2 iconfile, 3
// fav.
TIndexTable::TIndexTable(const TStore& store)
    : m_table(store.ProfilesIndexFile, {kProf, kConf, kIconFile, kFavorite}) {}

std::optional<TIndexEntry> TIndexTable::Entry(size_t i) const {
    QString name = m_table.Name(i);
    if (name.isEmpty())
        return std::nullopt;
    return TIndexEntry{std::move(name),
                       {m_table.Value(i, 0), m_table.Value(i, 1)},
                       m_table.BoolValue(i, 3, false),
                       m_table.Value(i, 2)};
}

std::vector<TIndexEntry> TProfileIndex::Entries() const {
    const TIndexTable table(m_store);
    std::vector<TIndexEntry> entries;
    entries.reserve(table.Size());
    // Nameless sections are skipped, so a position in the result need not be the section's number
    // in the table.
    for (size_t i = 0; i < table.Size(); ++i)
        if (std::optional<TIndexEntry> entry = table.Entry(i))
            entries.push_back(std::move(*entry));
    return entries;
}

std::optional<TIndexEntry> TProfileIndex::Entry(const QString& name) const {
    const TUseIni index(m_store.ProfilesIndexFile);
    // Without this test an absent profile would look like an entry whose keys are all missing,
    // which reads as empty strings and no favourite mark.
    if (name.isEmpty() || !index.SectionExists(name))
        return std::nullopt;
    return TIndexEntry{name,
                       {index.ReadString(name, kProf, QString()), index.ReadString(name, kConf, QString())},
                       index.ReadBool(name, kFavorite, false),
                       index.ReadString(name, kIconFile, QString())};
}

QString TProfileIndex::IconFile(const QString& name) const {
    return name.isEmpty() ? QString() : TUseIni(m_store.ProfilesIndexFile).ReadString(name, kIconFile, QString());
}

bool TProfileIndex::NameTaken(const QString& name, const QString& ownName) const {
    // A profile may keep its own name or change its letter case: "doom" to "Doom" is not taken.
    if (!ownName.isEmpty() && name.compare(ownName, Qt::CaseInsensitive) == 0)
        return false;
    return TUseIni(m_store.ProfilesIndexFile).SectionExists(name);
}

namespace {

void putNewEntry(TUseIni& index, const QString& name, const TProfileFiles& files) {
    index.PutString(name, kProf, files.ProfFile);
    index.PutString(name, kConf, files.ConfFile);
    index.PutBool(name, kFavorite, false);
}

} // namespace

void TProfileIndex::RegisterAll(const std::vector<std::pair<QString, TProfileFiles>>& profiles) {
    const TStoreLock lock(m_store);
    TUseIni index(m_store.ProfilesIndexFile);
    for (const auto& [name, files] : profiles)
        putNewEntry(index, name, files);
    index.UpdateFile();
}

void TProfileIndex::Register(const QString& name, const TProfileFiles& files, const std::optional<QString>& iconFile) {
    const TStoreLock lock(m_store);
    TUseIni index(m_store.ProfilesIndexFile);
    // No value leaves the icon key unwritten. The icon goes in before the other keys, as in
    // Update.
    if (iconFile)
        index.PutString(name, kIconFile, *iconFile);
    putNewEntry(index, name, files);
    index.UpdateFile();
}

bool TProfileIndex::Rename(const QString& oldName, const QString& newName) {
    const TStoreLock lock(m_store);
    // Checked under the lock, so no other holder of it can take the name between the check and the
    // save.
    if (NameTaken(newName, oldName))
        return false;
    TUseIni index(m_store.ProfilesIndexFile);
    index.RenameSection(oldName, newName, false);
    index.UpdateFile();
    return true;
}

void TProfileIndex::Update(const QString& oldName, const QString& newName, const QString& iconFile) {
    const TStoreLock lock(m_store);
    TUseIni index(m_store.ProfilesIndexFile);
    // Names differing only in case mean the same section, so the copying branch would erase the
    // very entry it had just filled.
    if (newName.compare(oldName, Qt::CaseInsensitive) == 0) {
        index.RenameSection(oldName, newName, false); // letter case only, or nothing
        index.PutString(newName, kIconFile, iconFile);
    } else {
        // The new entry starts with its icon, then takes the old one's other keys in their order.
        index.PutString(newName, kIconFile, iconFile);
        for (const QString& line : index.ReadSectionValues(oldName)) {
            // Splits at the first "=" only: "conf=/a=b.conf" gives the key "conf" and the value
            // "/a=b.conf". Lines with no "=" or nothing before it are dropped, and the old icon is
            // passed over so that it cannot replace the new one.
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals > 0 && line.left(equals).compare(kIconFile, Qt::CaseInsensitive) != 0)
                index.PutString(newName, line.left(equals), line.mid(equals + 1));
        }
        index.EraseSection(oldName);
    }
    index.UpdateFile();
}

void TProfileIndex::SetFavorites(const QStringList& names, const std::vector<bool>& marks) {
    const TStoreLock lock(m_store);
    TUseIni index(m_store.ProfilesIndexFile);
    // `marks` is read by the positions of `names`, so it must be at least as long.
    for (qsizetype i = 0; i < names.size(); ++i)
        index.PutBool(names[i], kFavorite, marks[static_cast<size_t>(i)]);
    index.UpdateFile();
}

void TProfileIndex::SetFiles(const QString& name, const TProfileFiles& files) {
    const TStoreLock lock(m_store);
    TUseIni index(m_store.ProfilesIndexFile);
    index.PutString(name, kProf, files.ProfFile);
    index.PutString(name, kConf, files.ConfFile);
    index.UpdateFile();
}

// Only the index entries go; the profiles' files stay on disk.
void TProfileIndex::Remove(const QStringList& names) {
    const TStoreLock lock(m_store);
    TUseIni index(m_store.ProfilesIndexFile);
    index.EraseSections(names);
    index.UpdateFile();
}

TProfileFiles ProfileFilesFor(const TStore& store, const QString& name) {
    const QString base = store.ConfsDir + MakeValidFileName(name);
    return {base + QStringLiteral(".prof"), base + QStringLiteral(".conf")};
}

QSet<QString> IndexedFiles(const std::vector<TIndexEntry>& entries) {
    QSet<QString> named;
    for (const TIndexEntry& entry : entries)
        for (const QString& file : {entry.Files.ProfFile, entry.Files.ConfFile})
            if (!file.isEmpty())
                named.insert(QFileInfo(file).absoluteFilePath());
    return named;
}

TProfileFiles FreeProfileFiles(const TStore& store, const QString& name) {
    return FreeProfileFiles(store, name, IndexedFiles(TProfileIndex(store).Entries()));
}

TProfileFiles FreeProfileFiles(const TStore& store, const QString& name, const QSet<QString>& named) {
    const QString base = MakeValidFileName(name);
    // Both files must be free under one number: if only "Doom.conf" exists, the pair becomes "Doom
    // (2).prof" and "Doom (2).conf".
    for (int number = 1;; ++number) {
        const QString candidate = number == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(number);
        const TProfileFiles files{store.ConfsDir + candidate + QStringLiteral(".prof"),
                                  store.ConfsDir + candidate + QStringLiteral(".conf")};
        const auto taken = [&named](const QString& file) {
            // exists() follows links and is false for a broken one, hence the separate link test.
            // The set covers files the index names but the disk lacks.
            return QFileInfo::exists(file) || QFileInfo(file).isSymLink() ||
                   named.contains(QFileInfo(file).absoluteFilePath());
        };
        if (!isWorkingFileName(candidate) && !taken(files.ProfFile) && !taken(files.ConfFile))
            return files;
    }
}

QString ResolveProgramPath(const TStore& store, const QString& path) {
    return path.isEmpty() || DOSProgramOf(path) ? path : StorePath(store, path);
}

// One fixed name per library, so only one TWorkingCopy may live at a time: its destructor removes
// this file.
QString WorkProfileFile(const TStore& store) { return store.ConfsDir + QStringLiteral("WorkProf.prof"); }

QString TempProfileFile(const TStore& store) { return store.ConfsDir + QStringLiteral("Tempprof.prof"); }
