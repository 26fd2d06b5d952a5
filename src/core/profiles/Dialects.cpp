/*
 * Carries choices stored under the option pages' keys over to the section, key and value that a
 * given kind of DOSBox reads. One table per known kind says where each choice goes; those for
 * Staging and DOSBox-X are the 0.74 table with some entries replaced. ApplyDialect walks a whole
 * table and writes into a configuration, while DialectValue and OfferedOptionList look up the one
 * entry for a row. An entry either copies one value, changed through a list of pairs, or has a
 * function that composes key and value from several rows.
 */
#include "core/profiles/Dialects.h"

#include "core/settings/IniFile.h"
#include "core/settings/OptionLists.h"

#include <QRegularExpression>

namespace {

using TKeyValue = std::optional<std::pair<QString, QString>>;

// A choice missing from the profile reads as the row's Absent value, so ApplyDialect writes a
// default for it instead of skipping it.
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
    // Blanks around the name are trimmed first: " com2 " gives 2. COM5 or an empty text gives
    // none, and the callers then write no serial line.
    static const QRegularExpression pattern(QStringLiteral("^COM([1-4])$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(name.trimmed());
    return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
}

// MPU-401 on or off and "behave intelligently" are one key from DOSBox 0.74 on.
TKeyValue mpuMode(const TUseIni& profile) {
    // The main switch decides first: with it off the answer is "none" whatever the other one says.
    // A pair comes back in that case too, so the key is written even when the MPU is off.
    const QString mode = !storedSwitch(profile, TOptionId::cbEnableMPU)   ? QStringLiteral("none")
                         : storedSwitch(profile, TOptionId::cbInteligent) ? QStringLiteral("intelligent")
                                                                          : QStringLiteral("uart");
    return std::make_pair(QStringLiteral("mpu401"), mode);
}

// The modem and the direct serial connection each take a serial port of their own.
TKeyValue modemPort(const TUseIni& profile) {
    const std::optional<int> port = comPort(stored(profile, TOptionId::cbComportModem));
    if (!storedSwitch(profile, TOptionId::cbEnableModem) || !port)
        return std::nullopt;
    QString line = QStringLiteral("modem");
    const QString listenPort = stored(profile, TOptionId::EditPortNr).trimmed();
    // Port COM2 with "5000" gives serial2 the value "modem listenport:5000". Text that is not one
    // to five digits only drops the listenport part; the modem stays.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (digits.match(listenPort).hasMatch())
        line += QStringLiteral(" listenport:") + listenPort;
    return std::make_pair(QStringLiteral("serial%1").arg(*port), line);
}

TKeyValue directSerialPort(const TUseIni& profile) {
    const std::optional<int> port = comPort(stored(profile, TOptionId::cbComportDC));
    // Stored as a bare number, unlike the emulated port. toInt gives 0 for empty or other text,
    // which the range test below turns away.
    const int realPort = stored(profile, TOptionId::cbComportDCReal).toInt();
    if (!storedSwitch(profile, TOptionId::cbEnableDirectSerial) || !port || realPort < 1 || realPort > 4)
        return std::nullopt;
    return std::make_pair(QStringLiteral("serial%1").arg(*port),
                          QStringLiteral("directserial realport:COM%1").arg(realPort));
}

// DOSBox 0.74, the generation every DOSBox on Linux descends from.
std::vector<TDialectEntry> dosbox074() {
    using Id = TOptionId;
    // Fields left off at the end of an entry are null: without `values` the choice is copied
    // unchanged, without `offers` the option list stays as it is. Entries with a composing
    // function name no key, because the function returns it.
    return {
        {Id::cbResolution, "sdl", "fullresolution", "Default=original"},
        {Id::cbRender, "sdl", "output", "ddraw=surface", "surface,overlay,opengl,openglnb"},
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
}

// A generation that differs from 0.74 in some entries: those replace 0.74's for the same row.
std::vector<TDialectEntry> changedFrom074(const std::vector<TDialectEntry>& changes) {
    // An entry is replaced whole, so a change must repeat the fields it wants to keep. A change
    // for a row that 0.74 does not have matches nothing and is dropped.
    std::vector<TDialectEntry> table = dosbox074();
    for (const TDialectEntry& change : changes)
        for (TDialectEntry& entry : table)
            if (entry.row == change.row)
                entry = change;
    return table;
}

// DOSBox Staging draws with SDL textures or OpenGL and finds its MIDI device itself.
std::vector<TDialectEntry> staging() {
    using Id = TOptionId;
    // Rows not listed here keep 0.74's entry, so the core "full" still becomes "normal". Each old
    // output names "texture" directly, because a value is mapped only once.
    return changedFrom074({
        {Id::cbRender, "sdl", "output", "surface=texture,overlay=texture,ddraw=texture",
         "texture,texturenb,opengl,openglnb"},
        {Id::cbMidiDevice, "midi", "mididevice", "default=auto,win32=auto,oss=auto,coreaudio=auto"},
    });
}

// DOSBox-X kept the full core and has outputs of its own.
std::vector<TDialectEntry> dosboxX() {
    using Id = TOptionId;
    // The null `values` of the core matters: it takes away 0.74's "full=normal", so "full" passes
    // through.
    return changedFrom074({
        {Id::cbRender, "sdl", "output", "ddraw=surface", "surface,overlay,opengl,openglnb,openglhq"},
        {Id::cbCore, "cpu", "core", nullptr, "normal,full,dynamic,simple,auto"},
    });
}

// Compares section and key instead of the row id, which lets rows with the same key share an
// entry. The result points into a static table and stays valid.
const TDialectEntry* entryFor(TDOSBoxKind kind, const TOptionRow& row) {
    // The wizard's rows ask the questions of the option pages again, under the same keys.
    for (const TDialectEntry& entry : DialectOf(kind)) {
        const TOptionRow& carried = OptionRow(entry.row);
        if (qstrcmp(carried.section, row.section) == 0 && qstricmp(carried.key, row.key) == 0)
            return &entry;
    }
    return nullptr;
}

QString mapped(const TDialectEntry& entry, const QString& value) {
    if (!entry.values)
        return value;
    // Only the comparison trims and ignores case: " VGA " finds "vga=svga_s3" and gives "svga_s3",
    // while a value without a pair goes back as it came, blanks included.
    for (const QString& pair : QString::fromLatin1(entry.values).split(QLatin1Char(','))) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (pair.left(equals).compare(value.trimmed(), Qt::CaseInsensitive) == 0)
            return pair.mid(equals + 1);
    }
    return value;
}

} // namespace

const std::vector<TDialectEntry>& DialectOf(TDOSBoxKind kind) {
    // The tables are built on the first call and kept until the program ends, so references to
    // them and pointers into them may be held.
    static const std::vector<TDialectEntry> none;
    static const std::vector<TDialectEntry> v074 = dosbox074();
    static const std::vector<TDialectEntry> vStaging = staging();
    static const std::vector<TDialectEntry> vX = dosboxX();
    switch (kind) {
    case TDOSBoxKind::DOSBox:
        return v074;
    case TDOSBoxKind::Staging:
        return vStaging;
    case TDOSBoxKind::X:
        return vX;
    case TDOSBoxKind::Unknown:
        break;
    }
    return none;
}

void ApplyDialect(const TUseIni& profile, TUseIni& conf, TDOSBoxKind kind) {
    for (const TDialectEntry& entry : DialectOf(kind)) {
        const QString section = QString::fromLatin1(entry.section);
        // Composed entries have a null key and must not reach the plain write below. When the
        // function returns none, nothing is written and `conf` keeps whatever it already holds for
        // that port.
        if (entry.compose) {
            if (const TKeyValue keyValue = entry.compose(profile))
                conf.PutString(section, keyValue->first, keyValue->second);
            continue;
        }
        conf.PutString(section, QString::fromLatin1(entry.key), mapped(entry, stored(profile, entry.row)));
    }
}

QString DialectValue(TDOSBoxKind kind, const TOptionRow& row, const QString& value) {
    const TDialectEntry* entry = entryFor(kind, row);
    return entry ? mapped(*entry, value) : value;
}

QStringList OfferedOptionList(const TUseIni& lists, const TOptionRow& row, TDOSBoxKind kind) {
    const QString section = QString::fromLatin1(row.optionList);
    const QStringList entries = ReadOptionList(lists, section);
    const TDialectEntry* entry = entryFor(kind, row);
    // The generation's list is used only if the file's entries equal the built-in ones in number,
    // order and spelling. One added entry is enough to keep the file's list.
    if (!entry || !entry->offers || entries != ParseCommaText(BuiltInOptionValue(section)))
        return entries; // a list the user edited is the user's
    return QString::fromLatin1(entry->offers).split(QLatin1Char(','));
}
