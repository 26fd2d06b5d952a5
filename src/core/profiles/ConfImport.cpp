#include "core/profiles/ConfImport.h"

#include "core/disks/DOSShortName.h"
#include "core/disks/IsoImage.h"
#include "core/profiles/DOSProgram.h"
#include "core/profiles/MountEntry.h"
#include "core/settings/FileTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/TextTools.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

const QString kAutoexec = QStringLiteral("autoexec");

// The lines of every [autoexec] section, exactly as DOSBox reads them: up to the next section.
QStringList autoexecLinesOf(const QByteArray& bytes) {
    QStringList lines;
    bool inAutoexec = false;
    for (const QString& raw : SplitLines(QString::fromUtf8(bytes))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inAutoexec = line.compare(QStringLiteral("[autoexec]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inAutoexec && !line.isEmpty())
            lines << line;
    }
    return lines;
}

// Words of a DOS command line; a word in double quotes keeps its blanks.
QStringList wordsOf(const QString& line) {
    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    QStringList words;
    for (auto it = word.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        words << (match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2));
    }
    return words;
}

// A host path from a configuration's line: Windows separators turned, relative ones taken from the
// configuration's folder.
QString hostPath(const QString& folder, const QString& written) {
    QString path = written;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QFileInfo(path).isAbsolute() ? path : folder + QLatin1Char('/') + path);
}

// What the lines have told.
struct TReading {
    QString folder; // the configuration's
    std::vector<TMountEntry> mounts;
    QChar drive = QLatin1Char('Z'); // DOSBox starts on its own drive Z:
    QString path;                   // current folder on the drive, "KEEN\"
    QString program;
    QString parameters;
    int loadfix = 0; // KB, when the program is started through loadfix
    bool closeOnExit = false;
    QString bootLine; // "boot -l C"
    QStringList ownLines;
};

// "mount c "path" -t cdrom -label X" or "imgmount d "game.iso" -t iso": a mount entry when the
// line gives one drive of a folder or an image that exists here.
bool readMount(TReading& reading, const QStringList& words) {
    const QString command = words.value(0).toLower();
    if ((command != QLatin1String("mount") && command != QLatin1String("imgmount")) || words.size() < 3)
        return false;
    TMountEntry entry;
    entry.Letter = words[1].left(1).toUpper();
    entry.IoCtrl = QStringLiteral("false");
    QStringList sources;
    QString type;
    for (qsizetype i = 2; i < words.size(); ++i) {
        const QString word = words[i].toLower();
        const bool valueFollows = i + 1 < words.size();
        if (word == QLatin1String("-t") && valueFollows) {
            type = words[++i].toLower();
        } else if (word == QLatin1String("-label") && valueFollows) {
            entry.Label = words[++i];
        } else if ((word == QLatin1String("-fs") || word == QLatin1String("-size")) && valueFollows) {
            ++i; // the image's file system and geometry, which are found again from the image
        } else if (word == QLatin1String("-ioctl")) {
            entry.IoCtrl = QStringLiteral("true");
        } else if (!word.startsWith(QLatin1Char('-'))) {
            sources << hostPath(reading.folder, words[i]);
        } else {
            return false; // a switch this program does not write
        }
    }
    const bool images = command == QLatin1String("imgmount");
    if (sources.isEmpty() || (!images && sources.size() != 1) || words[1].size() > 2 || !words[1].at(0).isLetter())
        return false;
    entry.Type = TMountEntry::TypeOfDOSBoxMount(images, type);
    if (entry.Type.isEmpty())
        return false;
    if (images) {
        if ((sources.size() > 1 && !TMountEntry::HoldsImageSet(entry.Type)) ||
            !std::all_of(sources.begin(), sources.end(), [](const QString& file) { return QFileInfo(file).isFile(); }))
            return false;
        entry.Folder = sources.takeFirst();
        entry.MoreImages = sources;
    } else {
        if (!QFileInfo(sources[0]).isDir())
            return false;
        entry.Folder = IncludeTrailingSeparator(sources[0]);
    }
    reading.mounts.push_back(entry);
    return true;
}

// "c:", "cd keen", "cd\\keen": where the program will be started from.
bool readPlace(TReading& reading, const QString& line, const QStringList& words) {
    static const QRegularExpression driveChange(QStringLiteral("^([A-Za-z]):\\\\?$"));
    if (const QRegularExpressionMatch match = driveChange.match(line); match.hasMatch()) {
        reading.drive = match.captured(1).at(0).toUpper();
        reading.path.clear();
        return true;
    }
    static const QRegularExpression cd(QStringLiteral("^cd(?:\\s+|(?=\\\\))(.*)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = cd.match(line);
    if (!match.hasMatch() || words.size() > 2)
        return false;
    QString target = match.captured(1).trimmed();
    target.remove(QLatin1Char('"'));
    if (target.startsWith(QLatin1Char('\\'))) {
        reading.path.clear();
        target.remove(0, 1);
    }
    for (const QString& part : target.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            reading.path = reading.path.section(QLatin1Char('\\'), 0, -3, QString::SectionIncludeTrailingSep);
        else if (part != QLatin1String("."))
            reading.path += part.toUpper() + QLatin1Char('\\');
    }
    return true;
}

// Commands of DOS and DOSBox that are no game.
bool isBuiltIn(const QString& command) {
    static const QStringList builtIns{"echo",  "@echo",    "cls",    "set",    "path",   "rem", "config", "keyb",
                                      "mixer", "mount",    "pause",  "boot",   "intro",  "mem", "dir",    "copy",
                                      "del",   "type",     "ver",    "prompt", "choice", "if",  "goto",   "shift",
                                      "label", "imgmount", "rescan", "cycles", "exit",   "z:"};
    return builtIns.contains(command.toLower());
}

// "loadfix -32 game.exe -x", "call start.bat", "keen /nojoy": the game, when nothing was taken for
// it yet.
bool readProgram(TReading& reading, QStringList words) {
    if (!reading.program.isEmpty() || words.isEmpty())
        return false;
    int loadfix = 0;
    if (words[0].compare(QLatin1String("loadfix"), Qt::CaseInsensitive) == 0) {
        words.removeFirst();
        loadfix = 64;
        if (!words.isEmpty() && words[0].startsWith(QLatin1Char('-'))) {
            bool number = false;
            loadfix = words.takeFirst().mid(1).toInt(&number);
            if (!number)
                return false;
        }
    }
    if (!words.isEmpty() && words[0].compare(QLatin1String("call"), Qt::CaseInsensitive) == 0)
        words.removeFirst();
    if (words.isEmpty() || isBuiltIn(words[0]) || words[0].contains(QLatin1Char(':')))
        return false;
    reading.program = words.takeFirst();
    reading.parameters = words.join(QLatin1Char(' '));
    reading.loadfix = loadfix;
    return true;
}

// The program as the profile names it: a file of this computer when its drive is a mounted folder
// that holds it, else the DOS path on its drive. A name without extension is the first of .COM,
// .EXE and .BAT the drive holds, as DOS finds it.
QString programPath(const TReading& reading) {
    const QString name = reading.program.toUpper();
    const QStringList candidates =
        name.contains(QLatin1Char('.')) ? QStringList{name} : QStringList{name + ".COM", name + ".EXE", name + ".BAT"};
    const auto entry = std::find_if(reading.mounts.begin(), reading.mounts.end(),
                                    [&reading](const TMountEntry& e) { return e.Letter == QString(reading.drive); });
    for (const QString& candidate : candidates) {
        const QString onDrive = reading.path + candidate;
        if (entry == reading.mounts.end())
            break;
        if (entry->IsImage()) {
            if (entry->Type == QLatin1String("Image") && IsoImageHolds(entry->Folder, onDrive).value_or(false))
                return QString(reading.drive) + QStringLiteral(":\\") + onDrive;
        } else if (const QString host = HostFileOnDrive(entry->Folder, onDrive); !host.isEmpty()) {
            return host;
        }
    }
    return QString(reading.drive) + QStringLiteral(":\\") + reading.path + name;
}

// DOSBox's commands that reach this computer: they mount, image-mount or boot its folders, files
// and devices, make images on it, or set DOSBox's configuration (its folders, files to write) and
// ports (files, devices).
bool isHostCommand(const QString& command) {
    static const QStringList hostCommands{"mount",   "imgmount", "boot",   "imgmake",
                                          "vhdmake", "config",   "serial", "parallel"};
    return hostCommands.contains(command);
}

// A command word as DOS finds the program: "Z:\\MOUNT.COM" and "mount" are one command.
QString commandName(QString word) {
    while (word.startsWith(QLatin1Char('@')))
        word.remove(0, 1);
    word = word.mid(std::max(word.lastIndexOf(QLatin1Char('\\')), word.lastIndexOf(QLatin1Char(':'))) + 1).toLower();
    for (const char* extension : {".com", ".exe", ".bat"})
        if (word.endsWith(QLatin1String(extension)))
            word.chop(int(qstrlen(extension)));
    return word;
}

// The command a line of words runs, past what only starts another command: "call", "loadfix -32",
// "lh", "if not exist X", "for %%f in (...) do".
QString commandRun(QStringList words) {
    while (!words.isEmpty()) {
        const QString command = commandName(words.first());
        if (command.isEmpty() || command == QLatin1String("call") || command == QLatin1String("lh") ||
            command == QLatin1String("loadhigh")) {
            words.removeFirst();
        } else if (command == QLatin1String("loadfix")) {
            words.removeFirst();
            if (!words.isEmpty() && words.first().startsWith(QLatin1Char('-')))
                words.removeFirst();
        } else if (command == QLatin1String("if")) {
            words.removeFirst();
            if (!words.isEmpty() && words.first().compare(QLatin1String("not"), Qt::CaseInsensitive) == 0)
                words.removeFirst();
            // The test before the command: "exist X", "errorlevel N", "a==b" or "a == b".
            const QString test = words.value(0).toLower();
            qsizetype testWords = 1;
            if (test == QLatin1String("exist") || test == QLatin1String("errorlevel"))
                testWords = 2;
            else if (words.value(1) == QLatin1String("=="))
                testWords = 3;
            words = words.mid(testWords);
        } else if (command == QLatin1String("for")) {
            const auto doWord = std::find_if(words.begin(), words.end(), [](const QString& word) {
                return word.compare(QLatin1String("do"), Qt::CaseInsensitive) == 0;
            });
            words = doWord == words.end() ? QStringList() : QStringList(doWord + 1, words.end());
        } else {
            return command;
        }
    }
    return QString();
}

TReading readLines(const QString& folder, const QStringList& lines, bool findProgram) {
    TReading reading;
    reading.folder = folder;
    for (const QString& line : lines) {
        const QStringList words = wordsOf(line);
        if (words.size() == 1 && words[0].compare(QLatin1String("exit"), Qt::CaseInsensitive) == 0) {
            reading.closeOnExit = true;
            continue;
        }
        if (words.size() == 3 && words[0].compare(QLatin1String("boot"), Qt::CaseInsensitive) == 0 &&
            words[1].compare(QLatin1String("-l"), Qt::CaseInsensitive) == 0 && words[2].size() == 1) {
            reading.bootLine = line;
            continue;
        }
        if (readMount(reading, words) ||
            (findProgram && (readPlace(reading, line, words) || readProgram(reading, words))))
            continue;
        reading.ownLines << line;
    }
    return reading;
}

// Settings of a configuration that reach this computer's files, folders or devices: DOSBox would
// save its key mapping over a file, take its messages from one, write its captures, log or printed
// pages into a folder, or open a real port, a file behind a port, or a network card. An imported
// configuration's own values of them are left out; what the program writes itself (its mapper file,
// the profile's own capture folder, the modem and serial connection the editor sets) stays.
struct THostSetting {
    const char* section;
    const char* key; // a pattern: "serial[0-9]"
    bool (*isOwn)(const QString& value);
};

bool isEmpty(const QString& value) { return value.trimmed().isEmpty(); }
bool isRelative(const QString& value) { return QDir::isRelativePath(value.trimmed()); }
bool isDefaultMapper(const QString& value) {
    return isEmpty(value) || value.trimmed() == OptionRow(TOptionId::sdlMapperFile).Absent();
}
// A port that stays inside DOSBox, or talks over the network as the profile's modem does.
bool isVirtualPort(const QString& value) {
    static const QStringList virtualPorts{"disabled", "dummy", "modem", "nullmodem", "none"};
    return virtualPorts.contains(value.trimmed().section(QLatin1Char(' '), 0, 0).toLower());
}

const THostSetting kHostSettings[] = {
    {"sdl", "mapperfile", isDefaultMapper},
    {"dosbox", "language", isEmpty},
    // A relative capture folder is none: the profile gets its own.
    {"dosbox", "captures", isRelative},
    {"capture", "capture_dir", isRelative},
    {"printer", "docpath", isRelative},
    {"log", "logfile", isEmpty},
    {"serial", "serial[0-9]", isVirtualPort},
    {"parallel", "parallel[0-9]", isVirtualPort},
    {"ne2000", "realnic", isEmpty},
    {"ethernet, pcap", "realnic", isEmpty},
};

// Takes the settings of kHostSettings out of the profile; returns them as "[section] key=value".
QStringList removeHostSettings(TUseIni& profile) {
    QStringList removed;
    for (const THostSetting& setting : kHostSettings) {
        const QString section = QString::fromLatin1(setting.section);
        const QRegularExpression key(QRegularExpression::anchoredPattern(QString::fromLatin1(setting.key)),
                                     QRegularExpression::CaseInsensitiveOption);
        for (const QString& line : profile.ReadSectionValues(section)) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            const QString name = line.left(equals).trimmed();
            if (equals <= 0 || !key.match(name).hasMatch() || setting.isOwn(line.mid(equals + 1)))
                continue;
            while (profile.ValueExists(section, name))
                profile.DeleteKey(section, name);
            removed << QStringLiteral("[%1] %2").arg(section, line);
        }
    }
    return removed;
}

// Takes the [autoexec] `lines` into the profile's keys; returns the lines that stay its own.
QStringList readAutoexec(TUseIni& profile, const QString& confFile, const QStringList& lines) {
    // Without a program, the lines that went to a folder are the user's to see.
    TReading reading = readLines(QFileInfo(confFile).absolutePath(), lines, true);
    if (reading.program.isEmpty())
        reading = readLines(reading.folder, lines, false);
    if (ReadMountEntries(profile).empty())
        PutMountEntries(profile, reading.mounts);
    if (!reading.program.isEmpty() && RowText(profile, TOptionId::EditGameExe).isEmpty()) {
        PutRowText(profile, TOptionId::EditGameExe, programPath(reading));
        PutRowText(profile, TOptionId::EditGamePara, reading.parameters);
        if (reading.loadfix > 0) {
            PutRowFlag(profile, TOptionId::cbloadfix, true);
            PutRowInteger(profile, TOptionId::EditLoadFixMem, reading.loadfix);
        }
    }
    PutRowFlag(profile, TOptionId::cbCloseDBAfterExit, reading.closeOnExit);
    // Booting from the disk the profile would boot from; from another one, the line stays a line.
    if (!reading.bootLine.isEmpty()) {
        const std::vector<TMountEntry> mounts = ReadMountEntries(profile);
        const TMountEntry* disk = BootDisk(mounts);
        if (disk && wordsOf(reading.bootLine).at(2).compare(disk->Letter, Qt::CaseInsensitive) == 0)
            PutRowFlag(profile, TOptionId::cbBootFromImage, true);
        else
            reading.ownLines << reading.bootLine;
    }
    return reading.ownLines;
}

} // namespace

bool ReachesHost(const QString& line) {
    const QStringList parts = line.split(QLatin1Char('|'));
    return std::any_of(parts.begin(), parts.end(),
                       [](const QString& part) { return isHostCommand(commandRun(wordsOf(part))); });
}

TImportedConfiguration ProfileFromConfiguration(const QString& confFile, const QByteArray& bytes) {
    TImportedConfiguration imported{bytes, {}};
    TUseIni profile(confFile, bytes);
    const QString own = RowText(profile, TOptionId::mAutoexec);
    QStringList ownLines = own.isEmpty() ? QStringList() : SplitLines(DecodeLineBreaks(own));
    const bool hasAutoexec = profile.SectionExists(kAutoexec);
    if (hasAutoexec) {
        const QStringList lines = autoexecLinesOf(bytes);
        while (profile.SectionExists(kAutoexec))
            profile.EraseSection(kAutoexec);
        ownLines += readAutoexec(profile, confFile, lines);
    }
    imported.LeftOut = removeHostSettings(profile);
    QStringList kept;
    for (const QString& line : ownLines)
        (ReachesHost(line) ? imported.LeftOut : kept) << line;
    if (!hasAutoexec && imported.LeftOut.isEmpty())
        return imported; // nothing of it changes
    PutRowText(profile, TOptionId::mAutoexec, EncodeLineBreaks(kept.join(QStringLiteral("\r\n"))));
    imported.Profile = profile.ToBytes();
    return imported;
}
