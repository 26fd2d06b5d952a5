#include "core/library/GameFolder.h"

#include "core/disks/DOSShortName.h"
#include "core/disks/FatImage.h"
#include "core/disks/HardDiskImage.h"
#include "core/disks/IsoImage.h"
#include "core/profiles/DOSProgram.h"
#include "core/profiles/ExportFile.h"
#include "core/settings/Errors.h"
#include "core/settings/FileTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/NameOrder.h"
#include "core/settings/OptionRows.h"
#include "core/settings/TextTools.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kMostDepth = 4;    // the folder itself is depth 0
constexpr int kMostNames = 5000; // names looked at in all
constexpr int kMostYear = 2099;

// What a program of the folder is for, by its name.
enum class TRole { Helper, Setup, Game };

struct TNameRule {
    const char* names; // an anchored, case-blind pattern of the base name (no extension)
    TRole role;
};

// Programs by name: the helpers DOS games bring along are never the game, and the setup programs go
// to the setup field. Every other program may be the game.
const TNameRule kNameRules[] = {
    // DOS extenders, memory and mouse drivers, CD extensions, unpackers, text viewers, shop forms.
    {"COMMAND|LOADFIX|DOS4GW|DOS32A|CWSDPMI|PMODEW|RTM|RTMRES|DPMI16BI|32RTM|UNIVBE|VBEPLUS|MOUSE|CTMOUSE|GMOUSE|"
     "EMM386|"
     "HIMEM|SMARTDRV|MSCDEX|SHSUCDX|PKUNZIP|UNZIP|PKZIP|LHA|ARJ|UNARJ|README|READ|READ_ME|README\\w*|HELP|ORDER|"
     "CATALOG|REGISTER|VENDOR|DIAGNOSE|DIAG|SBTEST|TESTSB|MIDPAK\\w*|DIGPAK\\w*",
     TRole::Helper},
    // Installers, sound and controller set-up, and the uninstallers beside them.
    {"INSTALL\\w*|INSTAL|SETUP\\w*|SETSOUND|SETSND|SNDSETUP|SOUNDSET|SOUNDSET\\w*|SOUND|SOUNDCFG|CONFIG|CONFIGUR|"
     "CONFIGURE|SETMAIN|SETBLAST|SET-BLST|SETMIDI|UNINST\\w*|DEINSTAL",
     TRole::Setup},
};

TRole roleOf(const QString& baseName) {
    static const std::vector<std::pair<QRegularExpression, TRole>> patterns = [] {
        std::vector<std::pair<QRegularExpression, TRole>> made;
        for (const TNameRule& rule : kNameRules)
            made.emplace_back(QRegularExpression(QStringLiteral("^(?:%1)$").arg(QLatin1String(rule.names)),
                                                 QRegularExpression::CaseInsensitiveOption),
                              rule.role);
        return made;
    }();
    for (const auto& [pattern, role] : patterns)
        if (pattern.match(baseName).hasMatch())
            return role;
    return TRole::Game;
}

// The letters and digits of a text, in capitals.
QString compact(const QString& text) {
    QString letters;
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            letters += c.toUpper();
    return letters;
}

// A program is named like its folder when its name is a word of the folder's name, the folder's
// name cut to eight letters, or the initials of its words ("Wing Commander": WC).
bool namedLikeFolder(const QString& baseName, const QString& folderName) {
    const QString program = compact(baseName);
    if (program.isEmpty())
        return false;
    const QStringList words = folderName.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts);
    QString initials;
    for (const QString& word : words) {
        if (compact(word) == program)
            return true;
        initials += compact(word).left(1);
    }
    return compact(folderName).left(8) == program || (words.size() > 1 && initials == program);
}

struct TFound {
    QFileInfo file;
    int depth;
};

// One rule of the game's order: a candidate that meets it comes before one that does not, the first
// rule that tells two apart deciding. Its reason is the first that a candidate meets.
struct TRankRule {
    const char* reason;
    bool (*meets)(const TFound& found, const QString& folderName);
};

bool isBatch(const TFound& found) {
    return found.file.suffix().compare(QLatin1String("bat"), Qt::CaseInsensitive) == 0;
}

const TRankRule kRankRules[] = {
    {"named like the folder",
     [](const TFound& found, const QString& folderName) {
         return namedLikeFolder(found.file.completeBaseName(), folderName);
     }},
    {"a batch file that starts the game", [](const TFound& found, const QString&) { return isBatch(found); }},
    {"in the game's folder", [](const TFound& found, const QString&) { return found.depth == 0; }},
    {"a program of the game", [](const TFound&, const QString&) { return true; }},
};

// The folder of the Windows DOSBox a game ships beside it (GOG's "DOSBOX", holding "DOSBox.exe"),
// with a final "/"; empty when there is none. The emulator is no program of the game.
QString shippedDOSBox(const QString& root) {
    for (const QFileInfo& folder : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (folder.fileName().compare(QLatin1String("DOSBOX"), Qt::CaseInsensitive) == 0 && !folder.isSymLink() &&
            !QDir(folder.filePath()).entryList({QStringLiteral("dosbox.exe")}, QDir::Files).isEmpty())
            return folder.filePath() + QLatin1Char('/');
    return QString();
}

// The programs below the folder; the walk stops at the budget.
std::vector<TFound> programsIn(const QString& folder, bool& cut) {
    std::vector<TFound> found;
    const QString root = QDir(folder).absolutePath();
    const QString dosbox = shippedDOSBox(root);
    QDirIterator entries(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories); // links to folders are not followed
    int looked = 0;
    while (entries.hasNext()) {
        if (++looked > kMostNames) {
            cut = true;
            break;
        }
        const QFileInfo entry = entries.nextFileInfo();
        const QString path = entry.filePath();
        const int depth = int(QStringView(path).mid(root.size() + 1).count(QLatin1Char('/')));
        if (depth > kMostDepth || !IsDOSProgramName(entry.fileName()) || !entry.isFile() ||
            (!dosbox.isEmpty() && path.startsWith(dosbox)))
            continue;
        found.push_back({entry, depth});
    }
    return found;
}

// Where a candidate stands: the index of the first rank rule it meets.
size_t rankOf(const TFound& found, const QString& folderName) {
    for (size_t i = 0; i < std::size(kRankRules); ++i)
        if (kRankRules[i].meets(found, folderName))
            return i;
    return std::size(kRankRules);
}

// ".BAT" before ".EXE" before ".COM" among equals, as a batch file usually starts the program.
int suffixOrder(const QFileInfo& file) {
    const QString suffix = file.suffix().toLower();
    return suffix == QLatin1String("bat") ? 0 : suffix == QLatin1String("exe") ? 1 : 2;
}

constexpr int kMostConfigurations = 8;

enum class TImageKind { None, Disc, Floppy, HardDisk };

// The floppy sizes DOSBox knows, in KB; it takes an image with one KB more of them too.
bool isFloppySize(qint64 bytes) {
    const qint64 kb = bytes / 1024;
    for (const qint64 size : {160, 180, 200, 320, 360, 400, 720, 1200, 1440, 2880})
        if (bytes % 1024 == 0 && (kb == size || kb == size + 1))
            return true;
    return false;
}

// CD images: ".iso", and cue sheets (".cue", GOG's ".ins"/".inst"); floppy images: ".ima", ".vfd",
// ".flp", and ".img" of a floppy's size; any other ".img" is a hard disk.
const struct {
    const char* suffix;
    TImageKind kind;
} kImageSuffixes[] = {
    {"iso", TImageKind::Disc},   {"cue", TImageKind::Disc},     {"ins", TImageKind::Disc},
    {"inst", TImageKind::Disc},  {"ima", TImageKind::Floppy},   {"vfd", TImageKind::Floppy},
    {"flp", TImageKind::Floppy}, {"img", TImageKind::HardDisk},
};

TImageKind imageKind(const QFileInfo& file) {
    if (!file.isFile())
        return TImageKind::None;
    const QString suffix = file.suffix().toLower();
    for (const auto& image : kImageSuffixes)
        if (suffix == QLatin1String(image.suffix))
            return image.kind == TImageKind::HardDisk && isFloppySize(file.size()) ? TImageKind::Floppy : image.kind;
    return TImageKind::None;
}

// `size` bytes of the file from `offset`; fewer at its end.
QByteArray bytesAt(const QString& file, qint64 offset, qint64 size) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(offset))
        return {};
    return in.read(size);
}

// A cue sheet's first 64 KB, and the first line naming the file of its tracks ("FILE "x.bin" BINARY").
QString cueSheetHead(const QString& file) { return QString::fromLatin1(bytesAt(file, 0, 64 * 1024)); }
QRegularExpressionMatch cueFileLine(const QString& head) {
    static const QRegularExpression fileLine(QStringLiteral("^\\s*FILE\\s+(?:\"([^\"]+)\"|(\\S+))"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::MultilineOption);
    return fileLine.match(head);
}

// A cue sheet names the file of its tracks and the tracks.
bool isCueSheet(const QString& file) {
    static const QRegularExpression trackLine(QStringLiteral("^\\s*TRACK\\s"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::MultilineOption);
    const QString head = cueSheetHead(file);
    return cueFileLine(head).hasMatch() && trackLine.match(head).hasMatch();
}

// The file that holds a disc's data track: an ISO itself, the first file a cue sheet names (beside
// it, in any letter case); empty when there is none.
QString discData(const QString& disc) {
    if (disc.endsWith(QLatin1String(".iso"), Qt::CaseInsensitive))
        return disc;
    const QRegularExpressionMatch file = cueFileLine(cueSheetHead(disc));
    if (!file.hasMatch())
        return QString();
    const QString named = QFileInfo(file.captured(1) + file.captured(2)).fileName(); // never a path elsewhere
    const QDir folder = QFileInfo(disc).dir();
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.compare(named, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return QString();
}

// Why an image is not what its name says, or nothing.
QString imageProblem(const QFileInfo& file, TImageKind kind) {
    if (kind == TImageKind::Floppy)
        return isFloppySize(file.size()) ? QString() : QStringLiteral("not of a floppy disk's size");
    if (kind == TImageKind::HardDisk)
        return HardDiskGeometry(file.filePath())
                   ? QString()
                   : QStringLiteral("not a floppy of a size DOSBox knows, nor a hard disk with a partition table");
    if (file.suffix().compare(QLatin1String("iso"), Qt::CaseInsensitive) == 0)
        return IsIsoImage(file.filePath()) ? QString() : QStringLiteral("not a CD image");
    return isCueSheet(file.filePath()) ? QString() : QStringLiteral("not a cue sheet");
}

// The game's name from a folder's or file's name; a year in brackets at its end goes to Year.
void takeName(const QString& fileName, TFolderGame& game) {
    const QString name = CleanGameName(fileName);
    static const QRegularExpression yearPattern(QStringLiteral("^(.*?)\\s*[\\(\\[]\\s*(\\d{4})\\s*[\\)\\]]\\s*$"));
    const QRegularExpressionMatch year = yearPattern.match(name);
    const int number = year.hasMatch() ? year.captured(2).toInt() : 0;
    if (number >= 1970 && number <= kMostYear && !year.captured(1).isEmpty()) {
        game.Name = year.captured(1);
        game.Year = year.captured(2);
    } else {
        game.Name = name;
    }
}

// What the folder's top holds, read once: its files and its folders, in the order of their names.
struct TTopOfFolder {
    QDir dir;
    QFileInfoList files;
    QStringList folders;
};

TTopOfFolder topOf(const QString& root) {
    TTopOfFolder top{QDir(root), {}, {}};
    const QFileInfoList entries = top.dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries.mid(0, kMostNames)) {
        if (entry.isDir())
            top.folders << entry.fileName();
        else
            top.files << entry;
    }
    return top;
}

// The disc and disk images at the folder's top, by kind, in the order of their names (disc 1 before
// disc 2, disc 10 after disc 9): CD images (".iso", and cue sheets: ".cue", GOG's ".ins"/".inst"),
// floppy images (".ima", ".vfd", ".flp", ".img" of a floppy's size) and hard-disk images. An ISO a
// cue sheet stands for is left to the cue sheet; of the rest, the first image names the set. A
// hard-disk image is drive C (where DOSBox boots a hard disk from); the folder then moves to the
// first letter the images leave.
void takeImages(const TTopOfFolder& top, TFolderGame& game) {
    QStringList discs;
    QStringList floppies;
    QStringList hardDisks;
    for (const QFileInfo& file : top.files) {
        const TImageKind kind = imageKind(file);
        if (kind == TImageKind::None)
            continue;
        const QString problem = imageProblem(file, kind);
        if (!problem.isEmpty())
            game.LeftOut << QStringLiteral("%1: %2").arg(file.absoluteFilePath(), problem);
        else if (kind == TImageKind::Disc)
            discs << file.absoluteFilePath();
        else if (kind == TImageKind::Floppy)
            floppies << file.absoluteFilePath();
        else
            hardDisks << file.absoluteFilePath();
    }
    // A cue sheet and the ISO of the same name are one disc.
    discs.removeIf([&discs](const QString& disc) {
        if (!disc.endsWith(QLatin1String(".iso"), Qt::CaseInsensitive))
            return false;
        const QString base = disc.chopped(4);
        return std::any_of(discs.begin(), discs.end(), [&base, &disc](const QString& other) {
            return other != disc && other.startsWith(base + QLatin1Char('.'), Qt::CaseInsensitive);
        });
    });
    std::sort(discs.begin(), discs.end(), NameLess);
    std::sort(floppies.begin(), floppies.end(), NameLess);
    std::sort(hardDisks.begin(), hardDisks.end(), NameLess);
    for (const QString& more : hardDisks.mid(1))
        game.LeftOut << QStringLiteral("%1: one hard-disk image is mounted, %2").arg(more, hardDisks.front());
    const auto set = [&game](QStringList images, const char* type, const char* letter) {
        if (images.isEmpty())
            return;
        TMountEntry entry{images.takeFirst(), QString::fromLatin1(type), QString::fromLatin1(letter),
                          QStringLiteral("false"), QString()};
        entry.MoreImages = images;
        game.Mounts.push_back(entry);
    };
    set(floppies, "FloppyImage", "A");
    set(discs, "Image", "D");
    if (!hardDisks.isEmpty()) {
        game.Mounts.front().Letter = discs.isEmpty() ? QStringLiteral("D") : QStringLiteral("E");
        set(hardDisks.mid(0, 1), "HardDiskImage", "C");
    }
}

// The disks whose programs are looked for: each with the DOS paths of its programs from its root.
struct TDiskLook {
    const char* type; // the mount's
    const char* onIt; // the reason a program of it is offered
    const char* setupOnIt;
    QStringList (*programs)(const TMountEntry& mount);
};

const TDiskLook kDiskLooks[] = {
    {"FloppyImage", "on the floppy", "the floppy's setup program",
     [](const TMountEntry& mount) {
         QStringList programs = FatRootOf(mount.Folder).Names;
         programs.removeIf([](const QString& name) { return !IsDOSProgramName(name); });
         return programs;
     }},
    {"Image", "on the CD", "the CD's setup program",
     [](const TMountEntry& mount) { return IsoImagePrograms(discData(mount.Folder), 1); }},
};

// The programs on the game's floppy and CD, as DOS paths on their drives, after those of the folder;
// their installer goes to the setup field when the folder has none.
void takeDiskPrograms(TFolderGame& game) {
    for (const TDiskLook& look : kDiskLooks) {
        const auto disk = std::find_if(game.Mounts.begin(), game.Mounts.end(),
                                       [&look](const TMountEntry& mount) { return mount.Type == look.type; });
        if (disk == game.Mounts.end())
            continue;
        const QString drive = disk->Letter + QStringLiteral(":\\");
        for (const QString& program : look.programs(*disk)) {
            switch (roleOf(QFileInfo(program.section(QLatin1Char('\\'), -1)).completeBaseName())) {
            case TRole::Game:
                game.Programs.push_back({drive + program, QString::fromLatin1(look.onIt)});
                break;
            case TRole::Setup:
                if (game.Setup.Path.isEmpty())
                    game.Setup = {drive + program, QString::fromLatin1(look.setupOnIt)};
                break;
            case TRole::Helper:
                break;
            }
        }
    }
}

// A game boots from its disk when nothing else starts it: no program of its folder, and a floppy that
// starts a DOS of its own, or no program on its disks at all.
bool bootsFromItsDisk(const TFolderGame& game, bool folderHasPrograms) {
    const TMountEntry* disk = BootDisk(game.Mounts);
    if (!disk || folderHasPrograms)
        return false;
    return game.Programs.empty() || (disk->Type == QLatin1String("FloppyImage") && FatRootOf(disk->Folder).HoldsDOS());
}

// A mount of the configuration that stays in the game's folder: the folder, or an image's file.
bool withinFolder(const TMountEntry& mount, const QString& root) {
    return FolderHolds(ResolvedPath(root), ResolvedPath(mount.Folder));
}

// A program of the configuration the game's drives reach: a file in its folder, or a DOS path on
// one of the drives it keeps.
bool reachedByGame(const QString& program, const TFolderGame& game, const QString& root) {
    if (const std::optional<TDOSProgram> dos = DOSProgramOf(program))
        return std::any_of(game.Mounts.begin(), game.Mounts.end(), [&dos](const TMountEntry& mount) {
            return mount.Letter.compare(QString(dos->Drive), Qt::CaseInsensitive) == 0;
        });
    return FolderHolds(ResolvedPath(root), ResolvedPath(program));
}

// The DOSBox configuration the game brought along: "dosbox*.conf" at the folder's top, one that
// starts a program first. GOG starts DOSBox in the game's "DOSBOX" folder, where the relative paths
// of its configurations begin; elsewhere they begin at the configuration's own folder.
void takeBundledConfiguration(const TTopOfFolder& top, TFolderGame& game) {
    const QDir& dir = top.dir;
    const auto gog = std::find_if(top.folders.begin(), top.folders.end(), [](const QString& name) {
        return name.compare(QLatin1String("DOSBOX"), Qt::CaseInsensitive) == 0;
    });
    const QString pathsFrom = gog == top.folders.end() ? QString() : dir.filePath(*gog);
    QStringList names;
    for (const QFileInfo& file : top.files)
        if (file.fileName().startsWith(QLatin1String("dosbox"), Qt::CaseInsensitive) &&
            file.fileName().endsWith(QLatin1String(".conf"), Qt::CaseInsensitive))
            names << file.fileName();
    QString program;
    QStringList leftOutLines;
    for (const QString& name : names.mid(0, kMostConfigurations)) {
        TImportFile import;
        try {
            import = ReadImportFile(dir.filePath(name), pathsFrom);
        } catch (const EFileError&) {
            continue; // unreadable, or far too large: not the game's configuration
        }
        const QString starts = RowText(TUseIni(QString(), import.Bytes), TOptionId::EditGameExe);
        if (!game.Configuration.isEmpty() && (starts.isEmpty() || !program.isEmpty()))
            continue;
        game.Configuration = dir.filePath(name);
        game.Settings = import.Bytes;
        leftOutLines = import.LeftOut;
        program = starts;
    }
    if (game.Configuration.isEmpty())
        return;
    for (const QString& line : leftOutLines)
        game.LeftOut << QStringLiteral("%1: beyond the game's drives").arg(line);
    std::vector<TMountEntry> mounts;
    for (const TMountEntry& mount : ReadMountEntries(TUseIni(QString(), game.Settings))) {
        if (withinFolder(mount, dir.path()))
            mounts.push_back(mount);
        else
            game.LeftOut << QStringLiteral("%1: outside the game's folder").arg(mount.Folder);
    }
    if (!mounts.empty())
        game.Mounts = mounts;
    if (program.isEmpty())
        return;
    if (!reachedByGame(program, game, dir.path())) {
        game.LeftOut << QStringLiteral("%1: outside the game's folder").arg(program);
        return;
    }
    game.Programs.erase(std::remove_if(game.Programs.begin(), game.Programs.end(),
                                       [&program](const TProgramChoice& choice) { return choice.Path == program; }),
                        game.Programs.end());
    game.Programs.insert(game.Programs.begin(), {program, QStringLiteral("started by the bundled configuration")});
}

} // namespace

bool IsGameImage(const QString& file) { return imageKind(QFileInfo(file)) != TImageKind::None; }

QStringList GameImagePatterns() {
    QStringList patterns;
    for (const auto& image : kImageSuffixes)
        patterns << QStringLiteral("*.") + QLatin1String(image.suffix);
    return patterns;
}

QString GameImageProblem(const QString& file) {
    const QFileInfo image(file);
    return imageProblem(image, imageKind(image));
}

TFolderGame LookAtGameImage(const QString& file) {
    TFolderGame game;
    const QFileInfo image(file);
    takeName(image.completeBaseName(), game);
    const TImageKind kind = imageKind(image);
    game.Mounts.push_back({IncludeTrailingSeparator(image.absolutePath()), QStringLiteral("Drive"),
                           kind == TImageKind::HardDisk ? QStringLiteral("D") : QStringLiteral("C"),
                           QStringLiteral("false"), QString()});
    const auto drive = [&image](const char* type, const char* letter) {
        return TMountEntry{image.absoluteFilePath(), QString::fromLatin1(type), QString::fromLatin1(letter),
                           QStringLiteral("false"), QString()};
    };
    game.Mounts.push_back(kind == TImageKind::Floppy     ? drive("FloppyImage", "A")
                          : kind == TImageKind::HardDisk ? drive("HardDiskImage", "C")
                                                         : drive("Image", "D"));
    takeDiskPrograms(game);
    game.Boots = bootsFromItsDisk(game, false);
    return game;
}

TFolderGame LookAtGameFolder(const QString& folder) {
    TFolderGame game;
    const QFileInfo info(folder);
    takeName(info.fileName(), game);
    game.Mounts.push_back({IncludeTrailingSeparator(info.absoluteFilePath()), QStringLiteral("Drive"),
                           QStringLiteral("C"), QStringLiteral("false"), QString()});

    std::vector<TFound> games;
    std::vector<TFound> setups;
    for (const TFound& found : programsIn(folder, game.Cut)) {
        switch (roleOf(found.file.completeBaseName())) {
        case TRole::Game:
            games.push_back(found);
            break;
        case TRole::Setup:
            setups.push_back(found);
            break;
        case TRole::Helper:
            break;
        }
    }
    const QString& gameName = game.Name; // a year in the folder's name is no part of a program's
    const auto order = [&gameName](const TFound& a, const TFound& b) {
        const auto key = [&gameName](const TFound& f) {
            return std::make_tuple(rankOf(f, gameName), f.depth, suffixOrder(f.file), f.file.absoluteFilePath());
        };
        return key(a) < key(b);
    };
    std::sort(games.begin(), games.end(), order);
    std::sort(setups.begin(), setups.end(), order);
    for (const TFound& found : games)
        game.Programs.push_back({found.file.absoluteFilePath(),
                                 games.size() == 1 ? QStringLiteral("the only program")
                                                   : QString::fromLatin1(kRankRules[rankOf(found, gameName)].reason)});
    if (!setups.empty())
        game.Setup = {setups.front().file.absoluteFilePath(), QStringLiteral("a setup program")};
    const TTopOfFolder top = topOf(info.absoluteFilePath());
    takeImages(top, game);
    takeBundledConfiguration(top, game);
    const bool folderHasPrograms = !game.Programs.empty();
    takeDiskPrograms(game);
    game.Boots = bootsFromItsDisk(game, folderHasPrograms);
    return game;
}
