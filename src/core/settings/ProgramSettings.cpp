/*
 * Keeps the program's settings as entries of one ini document, turning typed getters and setters
 * into reads and writes under fixed keys. No setting is cached in a field: a getter goes to the
 * document on each call and supplies a default where the key is missing, while a setter changes
 * the document in memory. Nothing reaches the disk until Save() runs, so a caller that sets values
 * must call it afterwards, or have the owner of a shared document write it. The document is either
 * loaded and owned here or borrowed by reference, and Save() treats the two cases differently.
 */
#include "core/settings/ProgramSettings.h"

#include "core/settings/IniFile.h"

#include <QFileInfo>

namespace {

// These texts are the names stored in users' files. Changing one makes the value saved under the
// old name invisible, and its getter falls back to the default.
const QString kLocation = QStringLiteral("Location");
const QString kDefGameLoc = QStringLiteral("DefGameLoc");
const QString kDOSBoxVersion = QStringLiteral("DOSBoxVersion");
const QString kDOSBoxVersionOf = QStringLiteral("DOSBoxVersionOf");
const QString kDOSBoxInstallations = QStringLiteral("DOSBoxInstallations"); // a section of its own
const QString kDefaultDOSBox = QStringLiteral("DefaultDOSBox");
const QString kConfsWrittenFor = QStringLiteral("ConfsWrittenFor");
const QString kHideconsole = QStringLiteral("Hideconsole");
const QString kMinimize = QStringLiteral("Minimize");
const QString kShowLastTab = QStringLiteral("ShowLastTab");
const QString kDebug = QStringLiteral("Debug");
const QString kShowExtraInfo = QStringLiteral("ShowExtrainfo");
const QString kShowFilterTree = QStringLiteral("ShowFilterTree");
const QString kShowThumbNails = QStringLiteral("ShowThumbNails");
const QString kViewStyle = QStringLiteral("ILVS");
// The version is part of the key, so a flag stored under a different version's key does not count
// here.
const QString kUpgraded = QStringLiteral("Upgradedv2.42");
const QString kMainStartMenuFolder = QStringLiteral("MainStartMenuFolder");
const QString kMainLeft = QStringLiteral("MainLeft");
const QString kMainTop = QStringLiteral("MainTop");
const QString kMainWidth = QStringLiteral("MainWidth");
const QString kMainHeight = QStringLiteral("MainHeight");
const QString kTreeWidth = QStringLiteral("TreeWidth");
const QString kTileSize = QStringLiteral("TileSize");
const QString kDefaultTemplate = QStringLiteral("DefaultTemplate");
const QString kDefaultTemplateName = QStringLiteral("DefaultTemplateName");
const QString kTempLeft = QStringLiteral("tempLeft");
const QString kTempTop = QStringLiteral("tempTop");
const QString kTempWidth = QStringLiteral("tempWidth");
const QString kTempHeight = QStringLiteral("tempHeight");

} // namespace

// The initializers depend on the order in which the class declares its members: m_owned must exist
// before m_ini can refer to it, and m_ini before m_saved can be taken from it. Reordering the
// declarations would bind the reference through an empty pointer. m_saved is the document as
// ToBytes() renders it after loading, not the raw bytes of the file, so Save() compares two
// renderings of the same kind.
TProgramSettings::TProgramSettings(const QString& settingsFile)
    : m_owned(std::make_unique<TUseIni>(settingsFile)), m_ini(*m_owned), m_saved(m_ini.ToBytes()) {}

// m_owned stays null, which is how Save() recognizes a shared document. Only a reference is kept,
// so the caller's object must outlive this one.
TProgramSettings::TProgramSettings(TUseIni& settings) : m_ini(settings) {}

// Defined here rather than in the header because destroying the unique_ptr needs the complete
// TUseIni, which the header only declares.
TProgramSettings::~TProgramSettings() = default;

void TProgramSettings::Save() {
    // A file shared with the default configuration holds other changes too: it is always saved.
    const QByteArray document = m_ini.ToBytes();
    // All three conditions are needed to skip the write. The existence test makes a first start
    // create the file even when every setting still has its default, and brings back a file
    // deleted while the program runs.
    if (m_owned && document == m_saved && QFileInfo::exists(m_ini.FileName()))
        return;
    m_ini.UpdateFile();
    // Moves the baseline forward, so a second Save() without a change in between finds equal bytes
    // and returns early.
    m_saved = document;
}

QString TProgramSettings::Location() const { return m_ini.ReadString(ProgramSets, kLocation, QString()); }
void TProgramSettings::SetLocation(const QString& folder) { m_ini.PutString(ProgramSets, kLocation, folder); }

// The version is stored as text and parsed on each call; a missing key hands FromText() an empty
// string.
TDOSBoxVersion TProgramSettings::DOSBoxVersion() const {
    return TDOSBoxVersion::FromText(m_ini.ReadString(ProgramSets, kDOSBoxVersion, QString()));
}
// Reads the numbered keys "1" to Count and drops blank ones, so the result can be shorter than
// Count: with Count=3 and key 2 empty, the entries of keys 1 and 3 come back, in that order.
QStringList TProgramSettings::AddedDOSBoxes() const {
    const QString& section = kDOSBoxInstallations;
    QStringList executables;
    const int count = m_ini.ReadInteger(section, QStringLiteral("Count"), 0);
    // Keys are numbered from 1. The bound keeps a damaged Count from driving the loop: -4 becomes
    // 0 and reads nothing, 5000 becomes 100.
    for (int i = 1; i <= qBound(0, count, 100); ++i) {
        const QString executable = m_ini.ReadString(section, QString::number(i), QString()).trimmed();
        if (!executable.isEmpty())
            executables << executable;
    }
    return executables;
}

void TProgramSettings::SetAddedDOSBoxes(const QStringList& installations) {
    const QString& section = kDOSBoxInstallations;
    // The whole section goes first; otherwise replacing five entries with two would leave keys 3
    // to 5 behind in the file.
    m_ini.EraseSection(section);
    m_ini.PutInteger(section, QStringLiteral("Count"), int(installations.size()));
    for (int i = 0; i < installations.size(); ++i)
        m_ini.PutString(section, QString::number(i + 1), installations[i]);
}

QString TProgramSettings::DefaultDOSBox() const {
    return m_ini.ReadString(ProgramSets, kDefaultDOSBox, QString()).trimmed();
}
// An empty installation removes the key instead of storing a blank value; DefaultDOSBox() returns
// an empty string for a missing key.
void TProgramSettings::SetDefaultDOSBox(const QString& installation) {
    if (installation.isEmpty())
        m_ini.DeleteKey(ProgramSets, kDefaultDOSBox);
    else
        m_ini.PutString(ProgramSets, kDefaultDOSBox, installation);
}

TDOSBoxVersion TProgramSettings::ConfsWrittenFor() const {
    // Tests for the key itself, not for an empty value: a key that is present but blank is still
    // parsed and does not fall back. While the key is missing, the result follows DOSBoxVersion(),
    // so a call to SetDOSBoxVersion() changes it too.
    return m_ini.ValueExists(ProgramSets, kConfsWrittenFor)
               ? TDOSBoxVersion::FromText(m_ini.ReadString(ProgramSets, kConfsWrittenFor, QString()))
               : DOSBoxVersion();
}
void TProgramSettings::SetConfsWrittenFor(const TDOSBoxVersion& version) {
    m_ini.PutString(ProgramSets, kConfsWrittenFor, version.Text());
}

QString TProgramSettings::DOSBoxVersionOf() const { return m_ini.ReadString(ProgramSets, kDOSBoxVersionOf, QString()); }
// Both keys are written together because the second tells what the first was obtained from;
// updating one alone would pair a version with the wrong source.
void TProgramSettings::SetDOSBoxVersion(const TDOSBoxVersion& version, const QString& of) {
    m_ini.PutString(ProgramSets, kDOSBoxVersion, version.Text());
    m_ini.PutString(ProgramSets, kDOSBoxVersionOf, of);
}

QString TProgramSettings::DefaultGameFolder() const { return m_ini.ReadString(ProgramSets, kDefGameLoc, QString()); }
void TProgramSettings::SetDefaultGameFolder(const QString& folder) {
    m_ini.PutString(ProgramSets, kDefGameLoc, folder);
}

QString TProgramSettings::LastFolder(const QString& kind) const {
    // The kind becomes part of the key, so "Archives" is kept under "LastFolderArchives". The
    // setter must build the key the same way, and a new kind needs no further code.
    return m_ini.ReadString(ProgramSets, QStringLiteral("LastFolder") + kind, QString());
}
void TProgramSettings::SetLastFolder(const QString& kind, const QString& folder) {
    m_ini.PutString(ProgramSets, QStringLiteral("LastFolder") + kind, folder);
}

// Shares its key with HideConsoleShown(); the two differ only while the key is missing, and agree
// once SetHideConsole() has stored either value.
bool TProgramSettings::HideConsoleOnStart() const { return m_ini.ReadBool(ProgramSets, kHideconsole, true); }
bool TProgramSettings::HideConsoleShown() const { return m_ini.ReadBool(ProgramSets, kHideconsole, false); }
void TProgramSettings::SetHideConsole(bool hide) { m_ini.PutBool(ProgramSets, kHideconsole, hide); }

bool TProgramSettings::Minimize() const { return m_ini.ReadBool(ProgramSets, kMinimize, false); }
void TProgramSettings::SetMinimize(bool minimize) { m_ini.PutBool(ProgramSets, kMinimize, minimize); }

bool TProgramSettings::ShowLastTab() const { return m_ini.ReadBool(ProgramSets, kShowLastTab, true); }
// Same key as ShowLastTab() with the opposite default, so the first SetShowLastTab() makes both
// return the stored value.
bool TProgramSettings::ShowLastTabInEditor() const { return m_ini.ReadBool(ProgramSets, kShowLastTab, false); }
void TProgramSettings::SetShowLastTab(bool show) { m_ini.PutBool(ProgramSets, kShowLastTab, show); }

bool TProgramSettings::Debug() const { return m_ini.ReadBool(ProgramSets, kDebug, false); }

bool TProgramSettings::ShowExtraInfo() const { return m_ini.ReadBool(ProgramSets, kShowExtraInfo, true); }
void TProgramSettings::SetShowExtraInfo(bool shown) { m_ini.PutBool(ProgramSets, kShowExtraInfo, shown); }

bool TProgramSettings::ShowFilterTree() const { return m_ini.ReadBool(ProgramSets, kShowFilterTree, true); }
void TProgramSettings::SetShowFilterTree(bool shown) { m_ini.PutBool(ProgramSets, kShowFilterTree, shown); }

bool TProgramSettings::ShowThumbNails() const { return m_ini.ReadBool(ProgramSets, kShowThumbNails, true); }
void TProgramSettings::SetShowThumbNails(bool shown) { m_ini.PutBool(ProgramSets, kShowThumbNails, shown); }

QString TProgramSettings::ViewStyle() const {
    return m_ini.ReadString(ProgramSets, kViewStyle, QStringLiteral("List"));
}
void TProgramSettings::SetViewStyle(const QString& style) { m_ini.PutString(ProgramSets, kViewStyle, style); }

QString TProgramSettings::DefaultTemplate() const { return m_ini.ReadString(ProgramSets, kDefaultTemplate, QString()); }
QString TProgramSettings::DefaultTemplateName() const {
    return m_ini.ReadString(ProgramSets, kDefaultTemplateName, QStringLiteral("Default"));
}
// Sets file and name as a pair; the two setters it calls can also change one and leave the other
// as it was.
void TProgramSettings::SetDefaultTemplate(const QString& file, const QString& name) {
    SetDefaultTemplateFile(file);
    SetDefaultTemplateName(name);
}
void TProgramSettings::SetDefaultTemplateFile(const QString& file) {
    m_ini.PutString(ProgramSets, kDefaultTemplate, file);
}
void TProgramSettings::SetDefaultTemplateName(const QString& name) {
    m_ini.PutString(ProgramSets, kDefaultTemplateName, name);
}

// Each of the four values falls back separately. On a 1920 x 1080 screen with a designed size of
// 400 x 300, a missing left is 960 - 200 = 760 and a missing top is 540 - 150 = 390.
QRect TProgramSettings::TemplatesGeometry(const QSize& screen, const QSize& designed) const {
    return QRect(m_ini.ReadInteger(ProgramSets, kTempLeft, screen.width() / 2 - designed.width() / 2),
                 m_ini.ReadInteger(ProgramSets, kTempTop, screen.height() / 2 - designed.height() / 2),
                 m_ini.ReadInteger(ProgramSets, kTempWidth, 320), m_ini.ReadInteger(ProgramSets, kTempHeight, 240));
}

void TProgramSettings::SetTemplatesGeometry(const QRect& geometry) {
    m_ini.PutInteger(ProgramSets, kTempLeft, geometry.left());
    m_ini.PutInteger(ProgramSets, kTempTop, geometry.top());
    // Width and height are stored, not right and bottom, to match the QRect constructor used for
    // reading; QRect's right() is left + width - 1, so mixing the two would shrink the dialog by a
    // pixel each time.
    m_ini.PutInteger(ProgramSets, kTempWidth, geometry.width());
    m_ini.PutInteger(ProgramSets, kTempHeight, geometry.height());
}

QString TProgramSettings::MainStartMenuFolder() const {
    return m_ini.ReadString(ProgramSets, kMainStartMenuFolder, QStringLiteral("Dosgames"));
}
void TProgramSettings::SetMainStartMenuFolder(const QString& folder) {
    m_ini.PutString(ProgramSets, kMainStartMenuFolder, folder);
}

bool TProgramSettings::OptionListsUpgraded() const { return m_ini.ReadBool(ProgramSets, kUpgraded, false); }
void TProgramSettings::SetOptionListsUpgraded() { m_ini.PutBool(ProgramSets, kUpgraded, true); }

// Stored and first-start values can mix, since each key is looked up by itself: with only
// MainLeft=50 stored and a firstStart of 100, 80, 800 x 600, the result is 50, 80, 800 x 600.
QRect TProgramSettings::MainGeometry(const QRect& firstStart) const {
    return QRect(m_ini.ReadInteger(ProgramSets, kMainLeft, firstStart.left()),
                 m_ini.ReadInteger(ProgramSets, kMainTop, firstStart.top()),
                 m_ini.ReadInteger(ProgramSets, kMainWidth, firstStart.width()),
                 m_ini.ReadInteger(ProgramSets, kMainHeight, firstStart.height()));
}

void TProgramSettings::SetMainGeometry(const QRect& geometry) {
    m_ini.PutInteger(ProgramSets, kMainLeft, geometry.left());
    m_ini.PutInteger(ProgramSets, kMainTop, geometry.top());
    m_ini.PutInteger(ProgramSets, kMainWidth, geometry.width());
    m_ini.PutInteger(ProgramSets, kMainHeight, geometry.height());
}

// The caller's key is used unchanged in the same section as the other settings, so it must not
// equal one of their names. The default depends on an exact match: 290 for "ColGames", 50 for
// "ColSetup" and 70 for any other key, such as "ColGenre".
int TProgramSettings::ColumnWidth(const QString& key) const {
    const int defaultWidth = key == QLatin1String("ColGames") ? 290 : key == QLatin1String("ColSetup") ? 50 : 70;
    return m_ini.ReadInteger(ProgramSets, key, defaultWidth);
}
void TProgramSettings::SetColumnWidth(const QString& key, int width) { m_ini.PutInteger(ProgramSets, key, width); }

// Bounded on reading as well as on writing, because the file can be edited by hand: a stored 1000
// reads as 320 and a stored 10 as 64. Sizes in between are not rounded to Step, so 100 stays 100.
int TProgramSettings::TileSize() const {
    return qBound(kTileSizes.Least, m_ini.ReadInteger(ProgramSets, kTileSize, kTileSizes.Default), kTileSizes.Most);
}
void TProgramSettings::SetTileSize(int size) {
    m_ini.PutInteger(ProgramSets, kTileSize, qBound(kTileSizes.Least, size, kTileSizes.Most));
}

// Unlike TileSize(), the stored number is returned without bounds, so limits are up to the caller.
int TProgramSettings::TreeWidth() const { return m_ini.ReadInteger(ProgramSets, kTreeWidth, 170); }
void TProgramSettings::SetTreeWidth(int width) { m_ini.PutInteger(ProgramSets, kTreeWidth, width); }
