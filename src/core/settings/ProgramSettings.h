#pragma once

#include "core/settings/DOSBoxVersion.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class TUseIni;

// The section of the settings file that holds the program's own settings; the rest of the file is
// the default DOSBox configuration.
inline const QString ProgramSets = QStringLiteral("ProgramSets");

// The sizes of a cover in the grid of games, in pixels, and a step of the keys and the wheel.
inline constexpr struct {
    int Least = 64;
    int Default = 160;
    int Most = 320;
    int Step = 16;
} kTileSizes;

// The program's own settings: every key of [ProgramSets] with its default. Reads see the file as
// it was loaded; the setters change it in memory and Save() writes it.
class TProgramSettings {
public:
    // Loads the settings file; a missing one reads as all defaults.
    explicit TProgramSettings(const QString& settingsFile);
    // Works on a settings file opened elsewhere, which saves it (the default configuration shares
    // the file with these keys).
    explicit TProgramSettings(TUseIni& settings);
    ~TProgramSettings();
    TProgramSettings(const TProgramSettings&) = delete;
    TProgramSettings& operator=(const TProgramSettings&) = delete;

    // Writes the file; a settings file of its own only when a setting changed.
    void Save();

    // The DOSBox folder, with its final "/"; empty until configured.
    QString Location() const;
    void SetLocation(const QString& folder);
    // Where the executable-selection dialogs start.
    QString DefaultGameFolder() const;
    void SetDefaultGameFolder(const QString& folder);
    // The folder the user last chose a file or folder of a kind in ("Programs", "Archives", ...);
    // empty when none was chosen yet.
    QString LastFolder(const QString& kind) const;
    void SetLastFolder(const QString& kind, const QString& folder);
    // Whether DOSBox starts without its console. The two defaults differ on purpose: until the
    // user saves the settings page once, games start with the console hidden while the page
    // offers it unchecked.
    bool HideConsoleOnStart() const;
    bool HideConsoleShown() const;
    void SetHideConsole(bool hide);
    // Minimize the program when a game starts.
    bool Minimize() const;
    void SetMinimize(bool minimize);
    // Open the profile editor on the page used last. The two defaults differ on purpose, like the
    // console's: the settings page offers it checked, the editor opens on its first page until
    // the user saves the settings page once.
    bool ShowLastTab() const;
    bool ShowLastTabInEditor() const;
    void SetShowLastTab(bool show);
    // Shows the language-file command; set by hand only.
    bool Debug() const;

    bool ShowExtraInfo() const;
    void SetShowExtraInfo(bool shown);
    bool ShowFilterTree() const;
    void SetShowFilterTree(bool shown);
    bool ShowThumbNails() const;
    void SetShowThumbNails(bool shown);
    // "List" for the detailed list; anything else is the icon view.
    QString ViewStyle() const;
    void SetViewStyle(const QString& style);

    // The template new profiles start from: its file (empty: the default configuration) and its
    // name for the wizard's title.
    QString DefaultTemplate() const;
    QString DefaultTemplateName() const;
    void SetDefaultTemplate(const QString& file, const QString& name);
    void SetDefaultTemplateFile(const QString& file);
    void SetDefaultTemplateName(const QString& name);

    // The template dialog's place and size; centred for its designed size of `designed` on a
    // screen of `screen` when none is stored.
    QRect TemplatesGeometry(const QSize& screen, const QSize& designed) const;
    void SetTemplatesGeometry(const QRect& geometry);

    // The DOSBoxes the user added (executables and commands), beside those found on the computer.
    QStringList AddedDOSBoxes() const;
    void SetAddedDOSBoxes(const QStringList& installations);
    // The installation the library's games run in when it is not the DOSBox folder's; empty for that.
    QString DefaultDOSBox() const;
    void SetDefaultDOSBox(const QString& installation);

    // The version the configurations were last written for: they are written again when the
    // library's DOSBox speaks another dialect. Settings from before it was kept: the DOSBox
    // folder's version.
    TDOSBoxVersion ConfsWrittenFor() const;
    void SetConfsWrittenFor(const TDOSBoxVersion& version);

    // The DOSBox folder's DOSBox, and what it was asked of ("path size time"): asked again only
    // when that changes.
    TDOSBoxVersion DOSBoxVersion() const;
    QString DOSBoxVersionOf() const;
    void SetDOSBoxVersion(const TDOSBoxVersion& version, const QString& of);

    // The applications-menu folder the shortcut dialog proposes.
    QString MainStartMenuFolder() const;
    void SetMainStartMenuFolder(const QString& folder);

    // The option lists have been reset once after an upgrade.
    bool OptionListsUpgraded() const;
    void SetOptionListsUpgraded();

    // The main window's place and size; left of a window centred on a screen this wide when none
    // is stored.
    // The stored place of the main window's inside; `firstStart` before one was stored.
    QRect MainGeometry(const QRect& firstStart) const;
    void SetMainGeometry(const QRect& geometry);
    // A game-list column's width under its key ("ColGames", "ColGenre", ...).
    int ColumnWidth(const QString& key) const;
    void SetColumnWidth(const QString& key, int width);
    int TreeWidth() const;
    void SetTreeWidth(int width);
    // The size of a cover in the grid of games, in pixels, within kTileSizes.
    int TileSize() const;
    void SetTileSize(int size);

private:
    std::unique_ptr<TUseIni> m_owned;
    TUseIni& m_ini;
    QByteArray m_saved; // the document as the file holds it, for a file of its own
};
