/*
 * Rewrites a configuration from the option pages' own keys and values into those that one kind of
 * DOSBox takes. GenerationOf turns a version into a generation, DialectOf gives that generation's
 * table, and ApplyDialect walks it, renaming keys, mapping values, composing keys from several
 * settings or deleting them. Tables build on each other through `changed`: Staging 0.80 and
 * DOSBox-X on 0.74, 0.81 on 0.80, 0.82 on 0.81. An edit in one table therefore reaches those built
 * on it, except where they replace the row. The pages ask the same tables what to offer, translate
 * or report as lacking.
 */
#include "core/dosbox/Dialects.h"

#include "core/dosbox/MapperFile.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionLists.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

using TKeyValues = std::vector<std::pair<QString, QString>>;

// Gives the value in the pages' own words, or the row's Absent() when the key is not there. The
// compose functions below call it on the profile; ApplyDialect calls it on the configuration it is
// rewriting.
QString stored(const TUseIni& profile, TOptionId id) {
    const TOptionRow& row = OptionRow(id);
    return profile.ReadString(row.Section(), row.Key(), row.Absent());
}

bool storedSwitch(const TUseIni& profile, TOptionId id) {
    const TOptionRow& row = OptionRow(id);
    return profile.ReadTextBool(row.Section(), row.Key(), row.Absent());
}

// The port number of "COM1" to "COM4"; none for anything else.
std::optional<int> comPort(const QString& name) {
    // The pattern is anchored at both ends: " com2 " gives 2, while "COM5" and "COM12" give none.
    static const QRegularExpression pattern(QStringLiteral("^COM([1-4])$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(name.trimmed());
    return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
}

// MPU-401 on or off and "behave intelligently" are one key from DOSBox 0.74 on.
TKeyValues mpuMode(const TUseIni& profile) {
    // The "intelligent" switch counts only while the MPU-401 is on. Off gives "none" whatever that
    // switch says; on gives "intelligent" or "uart".
    const QString mode = !storedSwitch(profile, TOptionId::cbEnableMPU)   ? QStringLiteral("none")
                         : storedSwitch(profile, TOptionId::cbInteligent) ? QStringLiteral("intelligent")
                                                                          : QStringLiteral("uart");
    return {{QStringLiteral("mpu401"), mode}};
}

// The modem and the direct serial connection each take a serial port of their own.
TKeyValues modemPort(const TUseIni& profile) {
    // Without the switch or a valid port the result is empty, and ApplyDialect then writes no
    // serial key. COM2 with the listening port 5000 gives "serial2" the value "modem
    // listenport:5000"; a listening port that is not one to five digits is left off, and the line
    // stays a plain "modem".
    const std::optional<int> port = comPort(stored(profile, TOptionId::cbComportModem));
    if (!storedSwitch(profile, TOptionId::cbEnableModem) || !port)
        return {};
    QString line = QStringLiteral("modem");
    const QString listenPort = stored(profile, TOptionId::EditPortNr).trimmed();
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (digits.match(listenPort).hasMatch())
        line += QStringLiteral(" listenport:") + listenPort;
    return {{QStringLiteral("serial%1").arg(*port), line}};
}

// Text that is no number reads as 0 and fails the range check on the real port. When modem and
// direct connection name the same port, this line replaces the modem's, because its entry comes
// later in the table.
TKeyValues directSerialPort(const TUseIni& profile) {
    const std::optional<int> port = comPort(stored(profile, TOptionId::cbComportDC));
    const int realPort = stored(profile, TOptionId::cbComportDCReal).toInt();
    if (!storedSwitch(profile, TOptionId::cbEnableDirectSerial) || !port || realPort < 1 || realPort > 4)
        return {};
    return {{QStringLiteral("serial%1").arg(*port), QStringLiteral("directserial realport:COM%1").arg(realPort)}};
}

// DOSBox Staging 0.82 splits 0.74's "cycles" into a real-mode and a protected-mode speed. 0.74's
// forms: a number or "fixed N" (one speed for both), "max", and "auto" with an optional real-mode
// number (that in real mode, as fast as possible in protected mode). Another form writes nothing:
// Staging's own defaults then hold.
TKeyValues stagingCycles(const TUseIni& profile) {
    const QStringList words =
        stored(profile, TOptionId::cbCycles).toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Gives the number in plain form, or an empty string for zero, a negative number or any other
    // word, so that callers need only test for empty.
    const auto number = [](const QString& word) {
        bool ok = false;
        const int value = word.toInt(&ok);
        return ok && value > 0 ? QString::number(value) : QString();
    };
    const auto both = [](const QString& real, const QString& protectedMode) {
        return TKeyValues{{QStringLiteral("cpu_cycles"), real},
                          {QStringLiteral("cpu_cycles_protected"), protectedMode}};
    };
    if (words.isEmpty())
        return {};
    // Whatever follows "max", such as a percentage, is dropped.
    if (words.first() == QLatin1String("max"))
        return both(QStringLiteral("max"), QStringLiteral("max"));
    // "12000" and "fixed 12000" both give cpu_cycles 12000 and cpu_cycles_protected "auto".
    // "fixed" without a number gives an empty string here, matches nothing further down and so
    // writes nothing.
    const QString fixed = number(words.first() == QLatin1String("fixed") ? words.value(1) : words.first());
    if (!fixed.isEmpty())
        return both(fixed, QStringLiteral("auto"));
    if (words.first() == QLatin1String("auto")) {
        // "auto 5000" gives 5000 in real mode and "max" in protected mode. A bare "auto", or one
        // followed by a word that is no number, as in "auto limit 20000", takes 3000 for real
        // mode.
        const QString real = number(words.value(1));
        return both(real.isEmpty() ? QStringLiteral("3000") : real, QStringLiteral("max"));
    }
    return {};
}

// A number there gives way to the "max" of the cycles (FixedSpeedBesideMaxCycles).
TKeyValues stagingProtectedCycles(const TUseIni& profile) {
    // This entry stands after that of stagingCycles, so a speed chosen here replaces the
    // protected-mode speed written there: with cycles "fixed 12000" and "60000" chosen, "auto"
    // gives way to 60000. With cycles "max" the same "60000" is not written.
    const QString chosen = stored(profile, TOptionId::cbCyclesProtected).trimmed();
    if (chosen.isEmpty() || FixedSpeedBesideMaxCycles(stored(profile, TOptionId::cbCycles), chosen))
        return {};
    return {{QStringLiteral("cpu_cycles_protected"), chosen}};
}

// The Creative Music System is a switch of its own in DOSBox Staging and DOSBox-X, no longer an OPL
// mode; both have it only on the cards that had it (Sound Blaster 1 and 2, Game Blaster) and take
// "auto" elsewhere.
TKeyValues cmsSwitch(const TUseIni& profile) {
    const QString mode = stored(profile, TOptionId::cbOPLMode).trimmed();
    // Every other mode passes through unchanged. "cms" with an "sb2" card gives oplmode "auto" and
    // cms "on"; with "sb16" it gives only oplmode "auto", since the switch would not be supported
    // there.
    if (mode.compare(QLatin1String("cms"), Qt::CaseInsensitive) != 0)
        return {{QStringLiteral("oplmode"), mode}};
    static const QStringList withCms{QStringLiteral("sb1"), QStringLiteral("sb2"), QStringLiteral("gb")};
    TKeyValues written{{QStringLiteral("oplmode"), QStringLiteral("auto")}};
    if (withCms.contains(stored(profile, TOptionId::cbSBType).trimmed(), Qt::CaseInsensitive))
        written.emplace_back(QStringLiteral("cms"), QStringLiteral("on"));
    return written;
}

// DOSBox Staging warns at every start about a mapping file that is not there yet ("MAPPER: Failed
// loading mapperfile", measured on 0.82.2), and an empty file would leave every key unbound: the file
// is named once the mapper saved it. Until then Staging keeps its mapping in its own folder.
TKeyValues existingMapperFile(const TUseIni& profile) {
    // The empty result does more than write nothing: for Staging, ApplyDialect then deletes the
    // page's own key, so that a name already in the configuration does not reach DOSBox either.
    const QString file = MapperFileOf(profile);
    if (!QFileInfo(file).isFile())
        return {};
    return {{QStringLiteral("mapperfile"), file}};
}

// The Disney Sound Source became one of the parallel-port DACs.
TKeyValues stagingDisney(const TUseIni& profile) {
    // "none" is written out when the switch is off, so the setting does not depend on DOSBox's
    // default.
    return {{QStringLiteral("lpt_dac"),
             storedSwitch(profile, TOptionId::cbEnableDisney) ? QStringLiteral("disney") : QStringLiteral("none")}};
}

// A left-out row needs an entry of its own. Without one, ApplyDialect would not touch the row, and
// the page's key would stay in the configuration. In a later table such an entry also takes the
// place of the one inherited for that row.
TDialectEntry leftOut(TOptionId row, const char* source) {
    TDialectEntry entry{row, OptionRow(row).section, OptionRow(row).key};
    entry.leftOut = true;
    entry.source = source;
    return entry;
}

// A left-out row whose control does nothing in the generation, with what it lacks.
TDialectEntry lacking(TOptionId row, const char* what, const char* source) {
    // The text completes DialectLacks' sentence "... has no ...", so it must be a phrase that fits
    // there, such as "double buffering".
    TDialectEntry entry = leftOut(row, source);
    entry.lacks = what;
    return entry;
}

// TOptionId::Count stands for "no row". ApplyDialect and `changed` go by section and key for such
// entries, and entryFor passes over them.
TDialectEntry leftOutKey(const char* section, const char* key, const char* source) {
    TDialectEntry entry{TOptionId::Count, section, key};
    entry.leftOut = true;
    entry.source = source;
    return entry;
}

// Entries replace those of the table for the same row (for keys no page asks for: the same key);
// the others are added.
std::vector<TDialectEntry> changed(std::vector<TDialectEntry> table, const std::vector<TDialectEntry>& changes) {
    for (const TDialectEntry& change : changes) {
        // Two rows may write the same key without replacing each other, as cbMidiDevice and
        // cbMidiSynth do with "mididevice": only the row decides. For entries without a row,
        // section and key must match exactly, letter case included.
        const auto same = std::find_if(table.begin(), table.end(), [&change](const TDialectEntry& entry) {
            return entry.row == change.row &&
                   (change.row != TOptionId::Count ||
                    (qstrcmp(entry.section, change.section) == 0 && qstrcmp(entry.key, change.key) == 0));
        });
        // A replacement keeps the old entry's place, and the order matters because a later entry
        // overwrites an earlier one's key. Staging 0.82 replaces cbMidiDevice, yet cbMidiSynth
        // still comes after it and has the last word when it writes a value. New entries go to the
        // end, in the order of the changes.
        if (same != table.end())
            *same = change;
        else
            table.push_back(change);
    }
    return table;
}

constexpr char kMeasured074[] = "DOSBox 0.74-3 (Debian): every choice read back with \"config -get\"";

// DOSBox 0.74, the generation every DOSBox on Linux descends from.
std::vector<TDialectEntry> dosbox074() {
    using Id = TOptionId;
    // The fields are, in order: the row, the section and key to write, "from=to" pairs for values
    // that need another name, the choices to offer, and a function that composes keys and values.
    // A null key goes with such a function, which names the keys itself. Null pairs leave the
    // value as it is; null choices leave the page's own list as it is.
    std::vector<TDialectEntry> table{
        {Id::cbResolution, "sdl", "fullresolution", "Default=original"},
        // A profile made for a newer DOSBox may name outputs of its own.
        {Id::cbRender, "sdl", "output", "ddraw=surface,texture=opengl,texturenb=openglnb,openglhq=opengl",
         "surface,overlay,opengl,openglnb"},
        {Id::cbMachine, "dosbox", "machine", "vga=svga_s3",
         "hercules,cga,tandy,pcjr,ega,vgaonly,svga_s3,svga_et3000,svga_et4000,svga_paradise,vesa_nolfb,vesa_oldvbe"},
        {Id::cbScale, "render", "scaler", "interp2x=advinterp2x",
         "none,normal2x,normal3x,advmame2x,advmame3x,advinterp2x,advinterp3x,hq2x,hq3x,2xsai,super2xsai,supereagle,"
         "tv2x,tv3x,rgb2x,rgb3x,scan2x,scan3x"},
        {Id::cbCore, "cpu", "core", "full=normal", "normal,dynamic,simple,auto"},
        {Id::cbEnableMPU, "midi", nullptr, nullptr, nullptr, mpuMode},
        {Id::cbMidiDevice, "midi", "mididevice"},
        {Id::EditMidiConfig, "midi", "midiconfig"},
        {Id::cbSBType, "sblaster", "sbtype"},
        {Id::cbSBAddress, "sblaster", "sbbase", "210=220"},
        {Id::cbMixer, "sblaster", "sbmixer"},
        {Id::cbGUSRate, "gus", "gusrate"},
        {Id::cbGUSAddress, "gus", "gusbase", "210=220"},
        {Id::cbIrq1, "gus", "gusirq"},
        {Id::cbDMA1, "gus", "gusdma"},
        {Id::cbEnableModem, "serial", nullptr, nullptr, nullptr, modemPort},
        {Id::cbEnableDirectSerial, "serial", nullptr, nullptr, nullptr, directSerialPort},
    };
    // Entries that later tables inherit keep this source; a replacement brings its own.
    for (TDialectEntry& entry : table)
        entry.source = kMeasured074;
    return table;
}

// The sections of DOSBox Staging's configuration (its source, src/dosbox.cpp and each part's
// AddSection; "capture" from 0.81 on). Keys under any other section are applied to the section
// before it, so the page keys of "modem" and "directserial" must not reach it.
constexpr char kStagingSections[] = "sdl,dosbox,render,composite,cpu,voodoo,capture,mouse,mixer,midi,fluidsynth,mt32,"
                                    "sblaster,gus,imfc,innovation,speaker,reelmagic,joystick,serial,dos,ipx,ethernet,"
                                    "autoexec";
constexpr char kPageKey[] = "a key of the option pages that no DOSBox reads";
constexpr char kStagingMidi[] = "DOSBox Staging source, src/midi: mididevice fluidsynth and mt32, [fluidsynth] "
                                "soundfont (a name or a path), [mt32] model (auto, cm32l, mt32, mt32_old, mt32_new) "
                                "and romdir";
constexpr char kStagingSource[] = "DOSBox Staging source: the values each setting takes and its deprecated values";

// DOSBox Staging 0.80: draws with SDL textures or OpenGL and finds its MIDI device itself.
std::vector<TDialectEntry> staging080() {
    using Id = TOptionId;
    // The cputype entry has no row, so it only rewrites a value already in the configuration:
    // "486_slow" becomes "486", and nothing is added when the key is missing. The MIDI
    // synthesizer, SoundFont and MT-32 rows appear first in this table and have no entry in
    // 0.74's.
    return changed(dosbox074(),
                   {
                       {Id::cbRender, "sdl", "output", "ddraw=texture,overlay=texture,openglhq=opengl",
                        "surface,texture,texturenb,opengl,openglnb", nullptr, false, kStagingSource},
                       {Id::cbMidiDevice, "midi", "mididevice", "default=auto,win32=auto,oss=auto,coreaudio=auto",
                        nullptr, nullptr, false, kStagingSource},
                       {Id::cbCore, "cpu", "core", "full=normal", "auto,dynamic,normal,simple", nullptr, false,
                        "DOSBox Staging source, src/cpu/cpu.cpp: core takes auto, dynamic, normal, simple"},
                       {TOptionId::Count, "cpu", "cputype",
                        "386_slow=386,486_slow=486,486_prefetch=486,pentium_slow=pentium", nullptr, nullptr, false,
                        "DOSBox Staging source, src/cpu/cpu.cpp: SetDeprecatedWithAlternateValue for each"},
                       {Id::cbMidiSynth, "midi", "mididevice", nullptr, nullptr, nullptr, false, kStagingMidi},
                       {Id::cbSoundFont, "fluidsynth", "soundfont", nullptr, nullptr, nullptr, false, kStagingMidi},
                       {Id::cbMT32Model, "mt32", "model", nullptr, nullptr, nullptr, false, kStagingMidi},
                       {Id::EditMT32Roms, "mt32", "romdir", nullptr, nullptr, nullptr, false, kStagingMidi},
                       leftOut(Id::cbInteligent, kPageKey),
                       leftOut(Id::cbIRQ2, kPageKey),
                       leftOut(Id::cbDMA2, kPageKey),
                       {Id::sdlMapperFile, "sdl", nullptr, nullptr, nullptr, existingMapperFile, false,
                        "measured on 0.82.2: \"MAPPER: Failed loading mapperfile '<store>/Confs/mapper.txt' "
                        "directly or from resources\""},
                       lacking(Id::cbHwscaling, "hardware scaling", kPageKey),
                       lacking(Id::cbFullfixed, "fixed full-screen resolution", kPageKey),
                   });
}

constexpr char kFallsBack[] = "measured on 0.82.2: \"CONFIG: Setting 'output = surface' is deprecated, falling back to "
                              "the alternate: 'output = opengl'\"";

constexpr char kPicture081[] = "DOSBox Staging documentation, advanced graphics options (0.81): [render] glshader "
                               "(crt-auto, sharp, none), integer_scaling (off, horizontal, vertical), aspect (auto, "
                               "on, square, off, stretch)";

// DOSBox Staging 0.81: no more "surface" output, and the scalers gave way to shaders.
std::vector<TDialectEntry> staging081() {
    using Id = TOptionId;
    // A replacement takes over whole; its pairs are not merged with those of the older entry. That
    // is why "openglhq=opengl" is repeated here, and why "overlay" now turns into "opengl" where
    // 0.80 made it "texture". The check box and the aspect mode both write "aspect", so
    // cbAspectMode must stay after cbAspect: a ticked box gives "on", and the mode "square" then
    // overwrites it with "square-pixels".
    return changed(
        staging080(),
        {
            {Id::cbRender, "sdl", "output", "surface=opengl,ddraw=opengl,overlay=opengl,openglhq=opengl",
             "texture,texturenb,opengl,openglnb", nullptr, false, kFallsBack},
            lacking(Id::cbScale, "scalers: its shaders are on the Newer DOSBox page",
                    "measured on 0.82.2: \"CONFIG: Deprecated option 'scaler'\"; ignored since 0.81"),
            {Id::cbShader, "render", "glshader", nullptr, nullptr, nullptr, false, kPicture081},
            {Id::cbIntegerScaling, "render", "integer_scaling", nullptr, nullptr, nullptr, false, kPicture081},
            // The aspect mode, when chosen, has the last word over the check box.
            {Id::cbAspect, "render", "aspect", "true=on,false=off", nullptr, nullptr, false, kPicture081},
            {Id::cbAspectMode, "render", "aspect", "square=square-pixels", nullptr, nullptr, false,
             "measured on 0.81.2 and 0.82.2: \"CONFIG: Invalid 'aspect' setting: 'square', using 'auto'\"; "
             "both call it square-pixels"},
        });
}

constexpr char kDeprecated082[] = "measured on 0.82.2: \"CONFIG: Deprecated option\" or \"Invalid option\"";

// DOSBox Staging 0.82: two cycles settings instead of one, new names for MIDI, the PC speaker and
// the capture folder, and many 0.74 keys deprecated.
std::vector<TDialectEntry> staging082() {
    using Id = TOptionId;
    // The order of the new entries counts here. cbCycles must stay before cbCyclesProtected, as
    // both write cpu_cycles_protected and the chosen speed has to come second. EditCaptionFolder
    // stands before dosboxCaptures, because ApplyDialect reads plain values from the configuration
    // itself: a value that moves to a new key has to be read before an old key is deleted.
    return changed(
        staging081(),
        {
            {Id::cbRender, "sdl", "output",
             "surface=opengl,ddraw=opengl,overlay=opengl,openglnb=opengl,openglhq=opengl", "texture,texturenb,opengl",
             nullptr, false, kFallsBack},
            {Id::cbMachine, "dosbox", "machine", "vga=svga_s3,vgaonly=svga_paradise",
             "hercules,cga,tandy,pcjr,ega,svga_s3,svga_et3000,svga_et4000,svga_paradise,vesa_nolfb,vesa_oldvbe",
             nullptr, false,
             "measured on 0.82.2: \"CONFIG: Setting 'machine = vgaonly' is deprecated, falling back to the "
             "alternate: 'machine = svga_paradise'\""},
            {Id::cbMemory, "dosbox", "memsize", "0=1", "1,2,4,8,16,32,63,64,128", nullptr, false,
             "measured on 0.82.2: \"CONFIG: Invalid 'memsize' setting: '0'. Value outside of the valid range "
             "1-3072, using '1'\""},
            {Id::cbCycles, "cpu", nullptr, nullptr, nullptr, stagingCycles, false,
             "measured on 0.82.2: \"CONFIG: Deprecated option 'cycles'\", asking for cpu_cycles and "
             "cpu_cycles_protected; source src/cpu/cpu.cpp for their values"},
            {Id::cbCyclesProtected, "cpu", nullptr, nullptr, nullptr, stagingProtectedCycles, false,
             "DOSBox Staging source, src/cpu/cpu.cpp (0.82): cpu_cycles_protected takes auto, max or a number; "
             "measured on 0.82.2: \"fixed values are not allowed if 'cpu_cycles' is 'max', using 'auto'\""},
            {Id::cbOPLMode, "sblaster", nullptr, nullptr, nullptr, cmsSwitch, false,
             "measured on 0.82.2: \"SB16: The 'cms' setting for 'oplmode' is deprecated; use 'cms = on' instead.\" "
             "and \"'cms' setting 'on' not supported on this card, using 'auto'\" (SB1: with a Sound Blaster 1)"},
            {Id::cbMouseSense, "mouse", "mouse_sensitivity", nullptr, nullptr, nullptr, false,
             "measured on 0.82.2: [sdl] sensitivity is dropped without a word; [mouse] mouse_sensitivity, "
             "default 100"},
            // "port" comes with a later DOSBox Staging: its generation's table will name it.
            {Id::cbMidiDevice, "midi", "mididevice", "default=auto,win32=auto,coreaudio=auto", nullptr, nullptr, false,
             "measured on 0.82.2: it takes auto, oss, alsa, fluidsynth, mt32 and none; \"CONFIG: Invalid "
             "'mididevice' setting: 'port', using 'auto'\""},
            {Id::cbEnablePCS, "speaker", "pcspeaker", "true=impulse,false=none", nullptr, nullptr, false,
             "measured on 0.82.2: pcspeaker=true is deprecated; it takes impulse, discrete, none"},
            {Id::cbEnableDisney, "speaker", nullptr, nullptr, nullptr, stagingDisney, false,
             "measured on 0.82.2: \"Deprecated option 'disney'\"; source: lpt_dac = disney"},
            {Id::EditCaptionFolder, "capture", "capture_dir", nullptr, nullptr, nullptr, false,
             "measured on 0.82.2: \"Deprecated option 'captures'\"; source src/capture/capture.cpp: "
             "[capture] capture_dir"},
            leftOut(Id::dosboxCaptures, "measured on 0.82.2: \"Deprecated option 'captures'\""),
            lacking(Id::cbDoubleBuffer, "double buffering", kDeprecated082),
            lacking(Id::cbAutoLock, "auto lock", kDeprecated082),
            lacking(Id::sdlPriority, "priorities", "measured on 0.82.2: priority=higher,normal is deprecated"),
            lacking(Id::cbFrameSkip, "frame skipping", kDeprecated082),
            lacking(Id::cbOPLRate, "OPL rate of its own", kDeprecated082),
            lacking(Id::cbGUSRate, "GUS rate of its own", kDeprecated082),
            lacking(Id::cbPCSRate, "PC speaker rate of its own", kDeprecated082),
            lacking(Id::cbTandyRate, "Tandy rate of its own", kDeprecated082),
            leftOutKey("sdl", "usescancodes", kDeprecated082),
            leftOutKey("sblaster", "oplemu", kDeprecated082),
        });
}

constexpr char kMidiX[] = "DOSBox-X documentation, [midi] section: mididevice fluidsynth and mt32, fluid.soundfont, "
                          "mt32.model (auto, cm32l, mt32), mt32.romdir";

// DOSBox-X kept the full core and has outputs of its own; it names CPU types as the first
// Pentium-era DOSBox did not.
std::vector<TDialectEntry> dosboxX() {
    using Id = TOptionId;
    constexpr char source[] = "DOSBox-X source and measured on 2026.08.02: '\"386_slow\" is not a valid value for "
                              "variable: cputype.'";
    // Built on 0.74, so nothing of Staging's tables applies here. Some entries are there to undo
    // an inherited one: cbGUSAddress has no pairs, which keeps 210 from becoming 220, and cbCore
    // has none, which keeps "full" from becoming "normal". Where a value does not exist, a near
    // one stands in: a block size of 3072 becomes 4096, and both "mt32_old" and "mt32_new" become
    // "mt32".
    return changed(
        dosbox074(),
        {
            {Id::cbRender, "sdl", "output", "ddraw=surface,texture=opengl,texturenb=openglnb",
             "surface,overlay,opengl,openglnb,openglhq", nullptr, false,
             "DOSBox-X source: output values; measured on Debian's 2025.02.01: '\"texture\" is not a valid "
             "value for variable: output.'"},
            {Id::cbGUSAddress, "gus", "gusbase", nullptr, nullptr, nullptr, false,
             "measured on Debian's 2025.02.01: gusbase=210 is read back 210"},
            {Id::cbBlockSize, "mixer", "blocksize", "3072=4096", nullptr, nullptr, false,
             "measured on Debian's 2025.02.01: '\"3072\" is not a valid value for variable: blocksize.'; it "
             "takes 256, 512, 1024, 2048, 4096, 8192 (the next one up keeps at least the smoothness asked for)"},
            {Id::cbCore, "cpu", "core", nullptr, "normal,full,dynamic,simple,auto", nullptr, false,
             "DOSBox-X source: core values"},
            {Id::cbOPLMode, "sblaster", nullptr, nullptr, nullptr, cmsSwitch, false,
             "measured on Debian's 2025.02.01: '\"cms\" is not a valid value for variable: oplmode.'; its "
             "reference configuration: [sblaster] cms, on: CMS on Sound Blaster 1 and 2"},
            {TOptionId::Count, "cpu", "cputype", "386_slow=386,486_slow=486,pentium_slow=pentium", nullptr, nullptr,
             false, source},
            {Id::cbMidiSynth, "midi", "mididevice", nullptr, nullptr, nullptr, false, kMidiX},
            {Id::cbSoundFont, "midi", "fluid.soundfont", nullptr, nullptr, nullptr, false, kMidiX},
            {Id::cbMT32Model, "midi", "mt32.model", "mt32_old=mt32,mt32_new=mt32", nullptr, nullptr, false, kMidiX},
            {Id::EditMT32Roms, "midi", "mt32.romdir", nullptr, nullptr, nullptr, false, kMidiX},
        });
}

const TDialectEntry* entryFor(TDOSBoxGeneration generation, const TOptionRow& row) {
    // The wizard's rows ask the questions of the option pages again, under the same keys.
    for (const TDialectEntry& entry : DialectOf(generation).entries) {
        // Count is no row, so it must not be looked up with OptionRow.
        if (entry.row == TOptionId::Count)
            continue;
        const TOptionRow& carried = OptionRow(entry.row);
        // The comparison goes by section and key instead of by id, which is how a wizard's row
        // finds the entry of the option page's row. The first match in the table is returned.
        if (qstrcmp(carried.section, row.section) == 0 && qstricmp(carried.key, row.key) == 0)
            return &entry;
    }
    return nullptr;
}

QString mapped(const TDialectEntry& entry, const QString& value) {
    if (!entry.values)
        return value;
    // Only the first matching pair is applied, and its result is not mapped again. Case and
    // surrounding spaces are ignored in the comparison: with 0.74's outputs " DDraw " gives
    // "surface". A value without a pair, such as "opengl", comes back exactly as it was.
    for (const QString& pair : QString::fromLatin1(entry.values).split(QLatin1Char(','))) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (pair.left(equals).compare(value.trimmed(), Qt::CaseInsensitive) == 0)
            return pair.mid(equals + 1);
    }
    return value;
}

// A number of "0.82.2" as major * 1000 + minor; -1 when it has none.
int versionNumber(const QString& number) {
    // Only the first two numbers count: "0.82.2" gives 82, "0.74-3" gives 74 and "1.0" gives 1000.
    // An empty text gives -1.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(number);
    return match.hasMatch() ? match.captured(1).toInt() * 1000 + match.captured(2).toInt() : -1;
}

// In versionNumber's form, so 82 is 0.82. GenerationNote prints it after "0.", which holds only
// while the major number is 0. It must be raised together with a new table and its case in
// GenerationOf.
constexpr int kNewestStaging = 82;

// True when the version is newer than the newest table of its program.
bool NewerThanTables(const TDOSBoxVersion& version) {
    // A patch release does not count as newer: 0.82.9 is still 82, while 0.83 is 83. For DOSBox
    // and DOSBox-X the answer is false at any number.
    return version.Kind == TDOSBoxKind::Staging && versionNumber(version.Number) > kNewestStaging;
}

} // namespace

bool FixedSpeedBesideMaxCycles(const QString& cycles, const QString& protectedCycles) {
    bool number = false;
    // Only whether the text is a number matters, not which one. "60000" beside "max" or "max 90%"
    // gives true; "auto" or "max" as the protected speed gives false, as does an empty one.
    protectedCycles.trimmed().toInt(&number);
    return number && cycles.trimmed().startsWith(QLatin1String("max"), Qt::CaseInsensitive);
}

TDOSBoxGeneration GenerationOf(const TDOSBoxVersion& version) {
    switch (version.Kind) {
    case TDOSBoxKind::DOSBox:
        return TDOSBoxGeneration::DOSBox074;
    case TDOSBoxKind::X:
        return TDOSBoxGeneration::X;
    case TDOSBoxKind::Staging: {
        const int number = versionNumber(version.Number);
        // Versions before 0.80 share its table. A version without a readable number is -1; the
        // first test keeps it out of the oldest table, and it falls through to the newest, as 0.83
        // does.
        if (number >= 0 && number < 81)
            return TDOSBoxGeneration::Staging080;
        if (number == 81)
            return TDOSBoxGeneration::Staging081;
        return TDOSBoxGeneration::Staging082;
    }
    case TDOSBoxKind::Unknown:
        break;
    }
    return TDOSBoxGeneration::Unknown;
}

QString GenerationNote(const TDOSBoxVersion& version) {
    // Only a Staging newer than the tables and an unknown program get a note; the others get an
    // empty string.
    if (NewerThanTables(version))
        return QStringLiteral("Vortan knows DOSBox Staging up to 0.%1: the configurations are written as for that "
                              "version.")
            .arg(kNewestStaging);
    if (version.Kind == TDOSBoxKind::Unknown)
        return QStringLiteral("Vortan cannot tell which DOSBox this is: the configurations hold the settings of the "
                              "option pages as they are, in no DOSBox's own names.");
    return QString();
}

const TDialect& DialectOf(TDOSBoxGeneration generation) {
    // The tables are built once, on the first call, and live until the program ends. References to
    // them and the entry pointers from entryFor therefore stay valid. The empty `none` has neither
    // entries nor sections, so ApplyDialect leaves the configuration of an unknown DOSBox as it
    // is.
    static const TDialect none;
    static const TDialect v074{"DOSBox", dosbox074()};
    static const TDialect s080{"DOSBox Staging", staging080(), kStagingSections, true};
    static const TDialect s081{"DOSBox Staging", staging081(), kStagingSections, true};
    static const TDialect s082{"DOSBox Staging", staging082(), kStagingSections, true};
    static const TDialect x{"DOSBox-X", dosboxX()};
    switch (generation) {
    case TDOSBoxGeneration::DOSBox074:
        return v074;
    case TDOSBoxGeneration::Staging080:
        return s080;
    case TDOSBoxGeneration::Staging081:
        return s081;
    case TDOSBoxGeneration::Staging082:
        return s082;
    case TDOSBoxGeneration::X:
        return x;
    case TDOSBoxGeneration::Unknown:
        break;
    }
    return none;
}

// `conf` must already hold the pages' settings under their own keys, since plain entries read
// their value from it and write it back translated. Compose functions read the profile instead, so
// they see the pages' values even after earlier entries have changed the configuration.
void ApplyDialect(const TUseIni& profile, TUseIni& conf, TDOSBoxGeneration generation) {
    const TDialect& dialect = DialectOf(generation);
    // A program that warns about keys it does not know gets none of the pages' own.
    const bool strict = dialect.sections != nullptr;
    for (const TDialectEntry& entry : dialect.entries) {
        const QString section = QString::fromLatin1(entry.section);
        // Entries without a row only touch what is there: the key is deleted, or its value mapped
        // in place. A missing key is not added.
        if (entry.row == TOptionId::Count) {
            const QString key = QString::fromLatin1(entry.key);
            if (entry.leftOut)
                conf.DeleteKey(section, key);
            else if (conf.ValueExists(section, key))
                conf.PutString(section, key, mapped(entry, conf.ReadString(section, key, QString())));
            continue;
        }
        const TOptionRow& row = OptionRow(entry.row);
        if (entry.leftOut) {
            conf.DeleteKey(row.Section(), row.Key());
            continue;
        }
        // Stays empty when a compose function has nothing to say or an optional setting has no
        // value; then nothing is written for the row.
        TKeyValues written;
        if (entry.compose)
            written = entry.compose(profile);
        else if (const QString value = stored(conf, entry.row); !(row.way == TWay::Optional && value.isEmpty()))
            // the configuration's value: the capture folder is made absolute there
            written = {{QString::fromLatin1(entry.key), mapped(entry, value)}};
        // Tells whether the page's own key is among those just written, in which case deleting it
        // below would lose the new value. When "cycles" becomes cpu_cycles and
        // cpu_cycles_protected it is not, and the old key has to go. The section must match too,
        // because a setting can move to another one, as the capture folder does in 0.82.
        bool pageKeyWritten = false;
        for (const auto& [key, value] : written) {
            conf.PutString(section, key, value);
            pageKeyWritten |= section == row.Section() && key.compare(row.Key(), Qt::CaseInsensitive) == 0;
        }
        // For 0.74 and DOSBox-X, which have no list of sections, the page's key stays beside the
        // translated one.
        if (strict && !pageKeyWritten)
            conf.DeleteKey(row.Section(), row.Key());
    }
    if (!strict)
        return;
    // This comes last because the entries above still read values from the pages' own sections,
    // which are erased here. Sections the list names are kept, with any keys in them that no entry
    // deals with.
    const QStringList sections = QString::fromLatin1(dialect.sections).split(QLatin1Char(','));
    for (const QString& section : conf.ReadSections())
        if (!sections.contains(section, Qt::CaseInsensitive))
            conf.EraseSection(section);
}

// False covers two cases: a row that is left out, and a row without an entry, whose key
// ApplyDialect leaves alone. cbShader, for one, is carried from Staging 0.81 on, but not by 0.80,
// 0.74 or DOSBox-X.
bool DialectCarries(TDOSBoxGeneration generation, TOptionId id) {
    const std::vector<TDialectEntry>& entries = DialectOf(generation).entries;
    return std::any_of(entries.begin(), entries.end(),
                       [id](const TDialectEntry& entry) { return entry.row == id && !entry.leftOut; });
}

QString DialectLacks(TDOSBoxGeneration generation, TOptionId id) {
    const TDialect& dialect = DialectOf(generation);
    // For Staging 0.82 and cbDoubleBuffer this gives "DOSBox Staging has no double buffering".
    // Rows left out without such a phrase, like cbIRQ2, give an empty string.
    for (const TDialectEntry& entry : dialect.entries)
        if (entry.row == id && entry.lacks)
            return QStringLiteral("%1 has no %2")
                .arg(QString::fromLatin1(dialect.program), QString::fromLatin1(entry.lacks));
    return QString();
}

QString DialectValue(TDOSBoxGeneration generation, const TOptionRow& row, const QString& value) {
    // Translates a single value without writing anything: "ddraw" for the output gives "texture"
    // in Staging 0.80 and "opengl" in 0.81. Rows with a compose function have no pairs, so their
    // value comes back unchanged.
    const TDialectEntry* entry = entryFor(generation, row);
    return entry ? mapped(*entry, value) : value;
}

QStringList OfferedOptionList(const TUseIni& lists, const TOptionRow& row, TDOSBoxGeneration generation) {
    const QString section = QString::fromLatin1(row.optionList);
    const QStringList entries = ReadOptionList(lists, section);
    const TDialectEntry* entry = entryFor(generation, row);
    // The generation's choices replace the list only while it still equals the built-in one, entry
    // for entry and in the same order. An edited list is offered as it is, even with choices this
    // generation does not take; mapped then translates those that have a pair when the
    // configuration is written.
    if (!entry || !entry->offers || entries != ParseCommaText(BuiltInOptionValue(section)))
        return entries; // a list the user edited is the user's
    return QString::fromLatin1(entry->offers).split(QLatin1Char(','));
}
