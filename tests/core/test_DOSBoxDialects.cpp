// Every choice of the option pages, written for Debian's DOSBox 0.74 and read back inside it with
// "config -get": each takes effect, and DOSBox finds no value it does not take.
#include "core/dosbox/Dialects.h"
#include "core/profiles/ConfWriter.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"
#include "support/FileUtil.h"
#include "support/RealDOSBox.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// Serves in two directions: as an expectation it names what DOSBox must hold in the end, and in
// writeChoice it is a raw key put into the profile. An expected value is compared exactly, letter
// case included, which is why SBTypeNone chooses "None" but expects "none".
struct TKeyInForce {
    const char* section;
    const char* key;
    const char* value; // as "config -get" prints it
};

// The name does more than label. It becomes the last part of the test's name, so it must be unique
// and made of letters and digits, and kInForceInX finds a choice by it. The pairs in set are
// applied in order, so a later pair for the same row wins.
struct TChoice {
    const char* name;
    std::vector<std::pair<TOptionId, const char*>> set; // one control, or one with those it needs
    std::vector<TKeyInForce> inForce;                   // empty: DOSBox 0.74 has no such setting
};

// GoogleTest prints a parameter through this function when a test fails; without it the message
// would show the raw bytes of the struct.
void PrintTo(const TChoice& c, std::ostream* os) { *os << c.name; }

using Id = TOptionId;

// The first list is what an option page stores, the second what DOSBox must report, and they
// differ where a value is translated: interp2x comes back as advinterp2x, ddraw as surface,
// address 210 as 220. Some choices depend on others. With the modem on, COM3 and port 2323 give
// "modem listenport:2323" on serial3 while serial2 stays dummy, but COM4 without the modem leaves
// serial4 disabled. The first entry sets nothing and so checks the defaults.
const TChoice kChoices[] = {
    {"Defaults",
     {},
     {{"sdl", "output", "surface"},
      {"dosbox", "machine", "svga_s3"},
      {"render", "scaler", "normal2x"},
      {"cpu", "core", "normal"},
      {"midi", "mpu401", "intelligent"},
      {"midi", "mididevice", "default"},
      {"sblaster", "sbtype", "sb16"},
      {"sblaster", "sbbase", "220"},
      {"gus", "gusbase", "240"},
      {"gus", "gusirq", "5"},
      {"gus", "gusdma", "1"},
      {"sdl", "fullresolution", ""},
      {"serial", "serial1", "dummy"},
      {"serial", "serial2", "dummy"}}},
    {"Fullscreen", {{Id::cbFullscreen, "true"}}, {{"sdl", "fullscreen", "true"}}},
    {"DoubleBuffer", {{Id::cbDoubleBuffer, "true"}}, {{"sdl", "fulldouble", "true"}}},
    {"Fullfixed", {{Id::cbFullfixed, "true"}}, {}},
    {"Resolution", {{Id::cbResolution, "640x480"}}, {{"sdl", "fullresolution", "640x480"}}},
    {"ResolutionDefault", {{Id::cbResolution, "Default"}}, {{"sdl", "fullresolution", "original"}}},
    {"RenderOverlay", {{Id::cbRender, "overlay"}}, {{"sdl", "output", "overlay"}}},
    {"RenderOpenGL", {{Id::cbRender, "openglnb"}}, {{"sdl", "output", "openglnb"}}},
    {"RenderDirectDraw", {{Id::cbRender, "ddraw"}}, {{"sdl", "output", "surface"}}},
    {"HardwareScaling", {{Id::cbHwscaling, "2.00"}}, {}},
    {"AutoLock", {{Id::cbAutoLock, "true"}}, {{"sdl", "autolock", "true"}}},
    {"MouseSensitivity", {{Id::cbMouseSense, "250"}}, {{"sdl", "sensitivity", "250"}}},
    {"Priority", {{Id::sdlPriority, "lowest,lowest"}}, {{"sdl", "priority", "lowest,lowest"}}},
    {"MachineHercules", {{Id::cbMachine, "hercules"}}, {{"dosbox", "machine", "hercules"}}},
    {"MachineCGA", {{Id::cbMachine, "cga"}}, {{"dosbox", "machine", "cga"}}},
    {"MachineTandy", {{Id::cbMachine, "tandy"}}, {{"dosbox", "machine", "tandy"}}},
    {"MachineOf074", {{Id::cbMachine, "svga_et4000"}}, {{"dosbox", "machine", "svga_et4000"}}},
    {"Memory", {{Id::cbMemory, "32"}}, {{"dosbox", "memsize", "32"}}},
    {"FrameSkip", {{Id::cbFrameSkip, "3"}}, {{"render", "frameskip", "3"}}},
    {"Aspect", {{Id::cbAspect, "true"}}, {{"render", "aspect", "true"}}},
    {"ScaleNone", {{Id::cbScale, "none"}}, {{"render", "scaler", "none"}}},
    {"ScaleTV", {{Id::cbScale, "tv2x"}}, {{"render", "scaler", "tv2x"}}},
    {"ScaleInterp", {{Id::cbScale, "interp2x"}}, {{"render", "scaler", "advinterp2x"}}},
    {"CoreFull", {{Id::cbCore, "full"}}, {{"cpu", "core", "normal"}}},
    {"CoreDynamic", {{Id::cbCore, "dynamic"}}, {{"cpu", "core", "dynamic"}}},
    {"CoreSimple", {{Id::cbCore, "simple"}}, {{"cpu", "core", "simple"}}},
    {"Cycles", {{Id::cbCycles, "8000"}}, {{"cpu", "cycles", "8000"}}},
    {"CyclesUp", {{Id::EditUp, "1000"}}, {{"cpu", "cycleup", "1000"}}},
    {"CyclesDown", {{Id::EditDown, "50"}}, {{"cpu", "cycledown", "50"}}},
    {"NoSound", {{Id::cbEnableSound, "true"}}, {{"mixer", "nosound", "true"}}},
    {"MixerRate", {{Id::cbMainRate, "44100"}}, {{"mixer", "rate", "44100"}}},
    {"BlockSize", {{Id::cbBlockSize, "4096"}}, {{"mixer", "blocksize", "4096"}}},
    {"Prebuffer", {{Id::EditPrebuffer, "20"}}, {{"mixer", "prebuffer", "20"}}},
    {"MPUOff", {{Id::cbEnableMPU, "false"}}, {{"midi", "mpu401", "none"}}},
    {"MPUNotIntelligent", {{Id::cbInteligent, "false"}}, {{"midi", "mpu401", "uart"}}},
    {"MidiDevice", {{Id::cbMidiDevice, "none"}}, {{"midi", "mididevice", "none"}}},
    {"MidiConfig", {{Id::EditMidiConfig, "128:0"}}, {{"midi", "midiconfig", "128:0"}}},
    {"SBTypeNone", {{Id::cbSBType, "None"}}, {{"sblaster", "sbtype", "none"}}},
    {"SBTypeSB1", {{Id::cbSBType, "sb1"}}, {{"sblaster", "sbtype", "sb1"}}},
    {"SBTypePro2", {{Id::cbSBType, "sbpro2"}}, {{"sblaster", "sbtype", "sbpro2"}}},
    {"SBAddress240", {{Id::cbSBAddress, "240"}}, {{"sblaster", "sbbase", "240"}}},
    {"SBAddress210", {{Id::cbSBAddress, "210"}}, {{"sblaster", "sbbase", "220"}}},
    {"SBIrq", {{Id::cbSBIrq, "5"}}, {{"sblaster", "irq", "5"}}},
    {"SBDma", {{Id::cbSBDMA, "3"}}, {{"sblaster", "dma", "3"}}},
    {"SBHdma", {{Id::cbSBHDMA, "6"}}, {{"sblaster", "hdma", "6"}}},
    {"SBMixer", {{Id::cbMixer, "false"}}, {{"sblaster", "sbmixer", "false"}}},
    {"OPLMode", {{Id::cbOPLMode, "opl2"}}, {{"sblaster", "oplmode", "opl2"}}},
    {"OPLModeCMS", {{Id::cbOPLMode, "cms"}}, {{"sblaster", "oplmode", "cms"}}},
    {"OPLRate", {{Id::cbOPLRate, "44100"}}, {{"sblaster", "oplrate", "44100"}}},
    {"GusOff", {{Id::cbEnableGus, "false"}}, {{"gus", "gus", "false"}}},
    {"GusRate", {{Id::cbGUSRate, "44100"}}, {{"gus", "gusrate", "44100"}}},
    {"GusAddress", {{Id::cbGUSAddress, "260"}}, {{"gus", "gusbase", "260"}}},
    {"GusAddress210", {{Id::cbGUSAddress, "210"}}, {{"gus", "gusbase", "220"}}},
    {"GusIrq1", {{Id::cbIrq1, "7"}}, {{"gus", "gusirq", "7"}}},
    {"GusIrq2", {{Id::cbIRQ2, "11"}}, {}},
    {"GusDma1", {{Id::cbDMA1, "3"}}, {{"gus", "gusdma", "3"}}},
    {"GusDma2", {{Id::cbDMA2, "0"}}, {}},
    {"UltraDir", {{Id::EditUltraDir, "C:\\GUS"}}, {{"gus", "ultradir", "C:\\GUS"}}},
    {"PCSpeakerOff", {{Id::cbEnablePCS, "false"}}, {{"speaker", "pcspeaker", "false"}}},
    {"PCSpeakerRate", {{Id::cbPCSRate, "44100"}}, {{"speaker", "pcrate", "44100"}}},
    {"TandyRate", {{Id::cbTandyRate, "11025"}}, {{"speaker", "tandyrate", "11025"}}},
    {"DisneyOff", {{Id::cbEnableDisney, "false"}}, {{"speaker", "disney", "false"}}},
    {"XMSOff", {{Id::cbXMS, "false"}}, {{"dos", "xms", "false"}}},
    {"EMSOff", {{Id::cbEMS, "false"}}, {{"dos", "ems", "false"}}},
    {"Modem", {{Id::cbEnableModem, "true"}}, {{"serial", "serial2", "modem listenport:23"}}},
    {"ModemPortAndComport",
     {{Id::cbEnableModem, "true"}, {Id::cbComportModem, "COM3"}, {Id::EditPortNr, "2323"}},
     {{"serial", "serial3", "modem listenport:2323"}, {"serial", "serial2", "dummy"}}},
    {"ModemComportAlone", {{Id::cbComportModem, "COM4"}}, {{"serial", "serial4", "disabled"}}},
    {"DirectSerial", {{Id::cbEnableDirectSerial, "true"}}, {{"serial", "serial1", "directserial realport:COM1"}}},
    {"DirectSerialPorts",
     {{Id::cbEnableDirectSerial, "true"}, {Id::cbComportDC, "COM4"}, {Id::cbComportDCReal, "2"}},
     {{"serial", "serial4", "directserial realport:COM2"}}},
    {"DirectSerialSpeed", {{Id::cbBPS, "9600"}}, {}},
    {"DirectSerialParity", {{Id::cbParity, "E"}}, {}},
    {"DirectSerialByteSize", {{Id::cbByteSize, "5"}}, {}},
    {"DirectSerialStopBit", {{Id::cbStopBit, "2"}}, {}},
    {"IPX", {{Id::cbEnableIPX, "true"}}, {{"ipx", "ipx", "true"}}},
};

// Writes, in the folder, a profile as the option pages store one (every key with its default, then
// the choices) with those autoexec lines and drive C on the folder, and its configuration for
// `dosbox`; returns the configuration file.
QString writeChoice(const QString& folder, const TChoice& c, const QStringList& autoexec, const TDOSBoxVersion& dosbox,
                    const std::vector<TKeyInForce>& broughtAlong = {}) {
    // The order of the writes below matters: keys brought along first, then the default of each
    // row, then the choice. A later step replaces what an earlier one put under the same key, so
    // the choice has the last word. Callers create the Confs folder beforehand.
    TUseIni profile(folder + "/Confs/Game.prof");
    for (const TKeyInForce& key : broughtAlong)
        profile.PutString(key.section, key.key, key.value);
    // Rows of the Extra section are skipped because it holds the program's own data, such as the
    // mount and the autoexec lines put there below. Rows of a group after AfterMounts are left out
    // as well.
    for (const TOptionRow& row : OptionRows())
        if (row.group <= TRowGroup::AfterMounts && row.Section() != "Extra")
            profile.PutString(row.Section(), row.Key(), row.Absent());
    for (const auto& [id, value] : c.set)
        profile.PutString(OptionRow(id).Section(), OptionRow(id).Key(), value);
    // One mount, numbered from 0, makes the test folder drive C. That is how a file DOSBox writes
    // as C:\KEY0.TXT can be read afterwards as KEY0.TXT in the folder.
    profile.PutString("Extra", "NrOfMounts", "1");
    profile.PutString("Extra", "0", folder + "/;Drive;C;false;;");
    // The exit at the end closes DOSBox once the lines before it are done; without it the emulator
    // would wait at its prompt and the run would not end by itself. The line breaks are encoded
    // because an ini value has to stay on one line.
    profile.PutString("Extra", "autoexec", EncodeLineBreaks((autoexec + QStringList{"exit"}).join("\r\n")));
    TStore store = TStore::In(folder);
    // The version has to be in the store before WriteConf is called, since that is where WriteConf
    // learns which DOSBox it writes for.
    store.DOSBox = dosbox;
    WriteConf(profile, false, store);
    // The same flag goes to both calls, so that the path returned is the file just written.
    return ConfFileFor(profile.FileName(), false);
}

class DOSBox074Dialect : public ::testing::TestWithParam<TChoice>, protected TRealDOSBoxFolders {
protected:
    // GoogleTest builds a new fixture for each choice and calls SetUp on it before the test body,
    // so the folders are there when writeChoice puts the profile into them.
    void SetUp() override { MakeFolders(); }
};

// Looks at a run from two sides: what DOSBox printed, and what its keys hold. Both are needed,
// since a value can be accepted without a word and still have no effect. A choice with an empty
// inForce is judged by the printed text alone.
TEST_P(DOSBox074Dialect, TheChoiceTakesEffectWithoutAWarning) {
    const TChoice& c = GetParam();
    QStringList dumps;
    // Each key gets a file of its own, numbered by its place in inForce, so the loop at the end
    // can pair file and expectation by index. For Modem the autoexec becomes "config -get serial
    // serial2 > C:\KEY0.TXT" followed by exit.
    for (size_t i = 0; i < c.inForce.size(); ++i)
        dumps << QString("config -get %1 %2 > C:\\KEY%3.TXT").arg(c.inForce[i].section, c.inForce[i].key).arg(i);
    const QString conf = writeChoice(m_root.path(), c, dumps, {TDOSBoxKind::DOSBox, "0.74-3"});
    const QByteArray said = DOSBoxRunner::Run(conf, m_home.path());
    // Attached to each failure, because the configuration and the output together tell a key that
    // was written wrongly from one that DOSBox refused.
    const std::string context =
        "configuration:\n" + ReadBytes(conf).toStdString() + "\nDOSBox said:\n" + said.toStdString();
    EXPECT_FALSE(said.contains("is not a valid value")) << context;
    EXPECT_FALSE(said.contains("lies outside the range")) << context;
    // The whole content of the file is compared without trimming. Here DOSBox 0.74 is expected to
    // write the bare value with no line end, unlike DOSBox-X further down.
    for (size_t i = 0; i < c.inForce.size(); ++i)
        EXPECT_EQ(ReadBytes(m_root.path() + QString("/KEY%1.TXT").arg(i)), QByteArray(c.inForce[i].value))
            << c.inForce[i].section << " " << c.inForce[i].key << "\n"
            << context;
}

INSTANTIATE_TEST_SUITE_P(EveryControl, DOSBox074Dialect, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// A value for every setting only newer DOSBoxes have.
const std::vector<std::pair<TOptionId, const char*>> kEveryNewerSetting = {
    {Id::cbMidiSynth, "mt32"},     {Id::cbSoundFont, "/usr/share/sounds/sf2/FluidR3_GM.sf2"},
    {Id::cbMT32Model, "mt32_old"}, {Id::EditMT32Roms, "/home/player/mt32-roms"},
    {Id::cbShader, "sharp"},       {Id::cbIntegerScaling, "vertical"},
    {Id::cbAspectMode, "stretch"}, {Id::cbCyclesProtected, "50000"},
    {Id::cbCycles, "8000"},        {Id::cbAspect, "true"},
};

// Each generation's configuration, for every choice, holds nothing its table leaves out or maps
// away, and (for DOSBox Staging 0.82) nothing the real program was measured to call deprecated or
// invalid.
struct TGenerationCase {
    const char* name;
    TDOSBoxVersion version;
    // What GenerationOf must make of the version. A case therefore checks two things: that the
    // version string selects this table, and that the configuration written for it obeys the
    // table.
    TDOSBoxGeneration generation;
};

void PrintTo(const TGenerationCase& c, std::ostream* os) { *os << c.name; }

class EveryGeneration : public ::testing::TestWithParam<TGenerationCase> {};

// What the real programs logged as deprecated or invalid on the configurations the program wrote
// before (DOSBox Staging 0.81.2 and 0.82.2, Debian's DOSBox-X 2025.02.01), by the generation that
// refused it.
const struct {
    // An entry counts for exactly this generation and is not inherited by a later one, which is
    // why aspect=square is listed once for Staging081 and again for Staging082.
    TDOSBoxGeneration generation;
    const char* section;
    const char* key;
    const char* values; // comma text of refused values; nullptr: the key itself
} kMeasuredRefusals[] = {
    {TDOSBoxGeneration::Staging081, "render", "aspect", "square"},
    {TDOSBoxGeneration::Staging081, "sdl", "output", "surface,openglhq"},
    {TDOSBoxGeneration::Staging082, "sdl", "fulldouble", nullptr},
    {TDOSBoxGeneration::Staging082, "sdl", "autolock", nullptr},
    {TDOSBoxGeneration::Staging082, "sdl", "usescancodes", nullptr},
    {TDOSBoxGeneration::Staging082, "sdl", "sensitivity", nullptr},
    {TDOSBoxGeneration::Staging082, "sdl", "priority", nullptr},
    {TDOSBoxGeneration::Staging082, "sdl", "mapperfile", nullptr}, // no mapping saved yet: "Failed loading"
    {TDOSBoxGeneration::Staging082, "gus", "gusrate", nullptr},
    {TDOSBoxGeneration::Staging082, "speaker", "pcrate", nullptr},
    {TDOSBoxGeneration::Staging082, "speaker", "tandyrate", nullptr},
    {TDOSBoxGeneration::Staging082, "speaker", "disney", nullptr},
    {TDOSBoxGeneration::Staging082, "dosbox", "captures", nullptr},
    {TDOSBoxGeneration::Staging082, "render", "frameskip", nullptr},
    {TDOSBoxGeneration::Staging082, "render", "scaler", nullptr},
    {TDOSBoxGeneration::Staging082, "sblaster", "oplemu", nullptr},
    {TDOSBoxGeneration::Staging082, "sblaster", "oplrate", nullptr},
    {TDOSBoxGeneration::Staging082, "sblaster", "oplmode", "cms"},
    {TDOSBoxGeneration::Staging082, "cpu", "cycles", nullptr},
    {TDOSBoxGeneration::Staging082, "sdl", "output", "surface,openglnb,overlay,ddraw,openglhq"},
    {TDOSBoxGeneration::Staging082, "cpu", "cputype", "386_slow,486_slow,pentium_slow"},
    {TDOSBoxGeneration::Staging082, "midi", "mididevice", "default,port,win32,coreaudio"},
    {TDOSBoxGeneration::Staging082, "speaker", "pcspeaker", "true"},
    {TDOSBoxGeneration::Staging082, "render", "aspect", "square"},
    {TDOSBoxGeneration::Staging082, "dosbox", "machine", "vgaonly"},
    {TDOSBoxGeneration::Staging082, "dosbox", "memsize", "0"},
    {TDOSBoxGeneration::X, "sblaster", "oplmode", "cms"},
    {TDOSBoxGeneration::X, "mixer", "blocksize", "3072"},
    {TDOSBoxGeneration::X, "sdl", "output", "texture,texturenb"},
    {TDOSBoxGeneration::X, "cpu", "cputype", "386_slow,486_slow,pentium_slow"},
};

// The choices that led to the refusals measured, beyond those of the option pages above.
const TChoice kMeasuredChoices[] = {
    {"MidiDevices", {{Id::cbMidiDevice, "win32"}}, {}},
    {"MidiCoreAudio", {{Id::cbMidiDevice, "coreaudio"}}, {}},
    {"AspectSquare", {{Id::cbAspectMode, "square"}}, {}},
    {"MachineVGAOnly", {{Id::cbMachine, "vgaonly"}}, {}},
    {"MemoryNone", {{Id::cbMemory, "0"}}, {}},
    {"OPLModeCMSOnASoundBlaster1", {{Id::cbOPLMode, "cms"}, {Id::cbSBType, "sb1"}}, {}},
    {"RenderOpenGLHQ", {{Id::cbRender, "openglhq"}}, {}},
    {"RenderTexture", {{Id::cbRender, "texture"}}, {}},
    {"RenderTextureNB", {{Id::cbRender, "texturenb"}}, {}},
    {"BlockSize3072", {{Id::cbBlockSize, "3072"}}, {}},
    {"CyclesMaxWithFixedProtected", {{Id::cbCycles, "max"}, {Id::cbCyclesProtected, "20000"}}, {}},
};

// Every choice of the pages and every one measured, each with every setting only newer DOSBoxes have.
std::vector<TChoice> everyChoice() {
    // Works on a copy, so kChoices itself keeps the plain choices that the 0.74 tests use.
    std::vector<TChoice> choices(std::begin(kChoices), std::end(kChoices));
    for (TChoice& c : choices) {
        c.set.push_back({Id::cbCycles, c.name == std::string("Cycles") ? "8000" : "auto"});
        c.set.insert(c.set.end(), kEveryNewerSetting.begin(), kEveryNewerSetting.end());
    }
    // Added after the loop, so these hold exactly the pairs listed for them.
    // CyclesMaxWithFixedProtected depends on that: its max and 20000 would be replaced by 8000 and
    // 50000 if the newer settings were appended to it.
    choices.insert(choices.end(), std::begin(kMeasuredChoices), std::end(kMeasuredChoices));
    return choices;
}

// Starts no DOSBox. It writes a configuration for each choice and holds the file against two
// separate sources: the dialect table, and the measured refusals above. The second can catch what
// the first cannot, namely a table that is obeyed but incomplete.
TEST_P(EveryGeneration, WritesNothingItsTableRefuses) {
    const TGenerationCase& g = GetParam();
    // Fatal, because with another generation the table fetched next would be the wrong one and the
    // failures after it would mislead.
    ASSERT_EQ(GenerationOf(g.version), g.generation);
    const TDialect& dialect = DialectOf(g.generation);
    for (const TChoice& c : everyChoice()) {
        // A new folder for each choice keeps the keys of one profile out of the next, since both
        // are called Game.prof.
        QTemporaryDir root;
        QDir(root.path()).mkpath("Confs");
        // Keys a template or an imported configuration brings along, as 0.74 wrote them.
        const QString file = writeChoice(
            root.path(), c, {}, g.version,
            {{"sdl", "usescancodes", "true"}, {"sblaster", "oplemu", "default"}, {"cpu", "cputype", "386_slow"}});
        const TUseIni conf(file);
        const std::string context = std::string(c.name) + "\n" + ReadBytes(file).toStdString();
        for (const TDialectEntry& entry : dialect.entries) {
            // Count stands for "no row": such an entry carries its section and key itself. With a
            // row, the names come from the row, that is, from where the profile keeps the setting.
            const bool ofARow = entry.row != TOptionId::Count;
            const QString section = ofARow ? OptionRow(entry.row).Section() : QString(entry.section);
            const QString key = ofARow ? OptionRow(entry.row).Key() : QString(entry.key);
            // For a key left out, absence is the whole check. There is no value to judge, so the
            // loop goes on to the next entry.
            if (entry.leftOut) {
                EXPECT_FALSE(conf.ValueExists(section, key))
                    << section.toStdString() << " " << key.toStdString() << "\n"
                    << context;
                continue;
            }
            // An entry without a key or without a value list has no translation that could be
            // tested.
            if (!entry.key || !entry.values)
                continue;
            // Read under the entry's own section and key, the names this generation uses, and not
            // under the ones worked out above, which may be the row's. A key that was not written
            // reads as an empty string and so passes the checks below.
            const QString written = conf.ReadString(entry.section, entry.key, QString());
            // The list holds comma-separated pairs of the form from=to, and section('=', 0, 0)
            // takes the part before the sign. Finding that part in the file means a translation
            // was not applied: with a pair square=square-pixels, square would fail and
            // square-pixels pass.
            for (const QString& pair : QString(entry.values).split(','))
                EXPECT_NE(written.compare(pair.section('=', 0, 0), Qt::CaseInsensitive), 0)
                    << entry.key << "=" << written.toStdString() << " is mapped away\n"
                    << context;
            // This comparison respects letter case, unlike the one above. A key that was not
            // written is no error here, as leaving it out is a way to keep DOSBox's own choice.
            if (entry.offers && !written.isEmpty()) {
                EXPECT_TRUE(QString(entry.offers).split(',').contains(written)) << entry.key << "\n" << context;
            }
        }
        // Null means the table sets no limit on section names. With a list, a section outside it
        // fails even if no entry speaks of its keys.
        if (dialect.sections) {
            const QStringList sections = QString(dialect.sections).split(',');
            for (const QString& section : conf.ReadSections())
                EXPECT_TRUE(sections.contains(section)) << "[" << section.toStdString() << "]\n" << context;
        }
        for (const auto& refused : kMeasuredRefusals) {
            if (refused.generation != g.generation)
                continue;
            // Without a list of values the key must be absent altogether. With one, the key may be
            // there as long as it holds something else: for Staging082, memsize=16 passes and
            // memsize=0 fails.
            if (!refused.values) {
                EXPECT_FALSE(conf.ValueExists(refused.section, refused.key)) << refused.key << "\n" << context;
                continue;
            }
            const QString written = conf.ReadString(refused.section, refused.key, QString());
            // The list is split before the search so that whole values are compared. For
            // Staging082 openglnb is refused and opengl is not, which a search in the unsplit text
            // would confuse.
            EXPECT_FALSE(QString(refused.values).split(',').contains(written, Qt::CaseInsensitive))
                << refused.key << "=" << written.toStdString() << "\n"
                << context;
        }
        // Combinations refused as a whole: a fixed protected-mode speed beside "max", and CMS on a
        // card that never had it.
        bool fixedProtected = false;
        // toInt sets the flag to true for a number alone: 20000 gives true, while max, auto and an
        // absent key give false. The number itself is not needed.
        conf.ReadString("cpu", "cpu_cycles_protected", "").toInt(&fixedProtected);
        EXPECT_FALSE(conf.ReadString("cpu", "cpu_cycles", "") == "max" && fixedProtected) << context;
        if (conf.ReadString("sblaster", "cms", "") == "on") {
            // cms=on is accepted beside these three card types and no other. With the default sb16
            // it would fail, and so would an absent sbtype, which reads as empty.
            EXPECT_TRUE(QStringList({"sb1", "sb2", "gb"}).contains(conf.ReadString("sblaster", "sbtype", "")))
                << context;
        }
    }
}

// Two versions lie outside the plain pattern and must still land on a table: SVN has no number to
// compare and is treated as 0.74, and 0.83.0 is newer than the newest Staging table and gets that
// one.
INSTANTIATE_TEST_SUITE_P(
    Tables, EveryGeneration,
    ::testing::Values(TGenerationCase{"DOSBox074", {TDOSBoxKind::DOSBox, "0.74-3"}, TDOSBoxGeneration::DOSBox074},
                      TGenerationCase{"DOSBoxSVN", {TDOSBoxKind::DOSBox, "SVN"}, TDOSBoxGeneration::DOSBox074},
                      TGenerationCase{"Staging080", {TDOSBoxKind::Staging, "0.80.1"}, TDOSBoxGeneration::Staging080},
                      TGenerationCase{"Staging081", {TDOSBoxKind::Staging, "0.81.2"}, TDOSBoxGeneration::Staging081},
                      TGenerationCase{"Staging082", {TDOSBoxKind::Staging, "0.82.2"}, TDOSBoxGeneration::Staging082},
                      TGenerationCase{"Staging083", {TDOSBoxKind::Staging, "0.83.0"}, TDOSBoxGeneration::Staging082},
                      TGenerationCase{"X", {TDOSBoxKind::X, "2026.08.02"}, TDOSBoxGeneration::X}),
    [](const auto& info) { return std::string(info.param.name); });

// Values the real programs refused or called deprecated on the configurations written before (DOSBox
// Staging 0.81.2 and 0.82.2, Debian's DOSBox-X 2025.02.01), each with what is written instead, and
// values they take that must pass unchanged.
TEST(MeasuredRefusals, EachRefusedValueIsWrittenAsItsEquivalent) {
    using Gen = TDOSBoxGeneration;
    // DialectValue is called directly, with no profile or file in between, so a failure points at
    // the translation itself. Cases where chosen and written are equal guard against translating
    // too much. The result depends on generation, row and value together, which is why the same
    // 210 appears with different outcomes.
    const struct {
        Gen generation;
        TOptionId row;
        const char* chosen;
        const char* written;
    } cases[] = {
        {Gen::Staging082, Id::cbMidiDevice, "default", "auto"},
        {Gen::Staging082, Id::cbMidiDevice, "win32", "auto"},
        {Gen::Staging082, Id::cbMidiDevice, "alsa", "alsa"}, // an explicit choice is kept
        {Gen::Staging082, Id::cbMidiDevice, "oss", "oss"},
        {Gen::Staging082, Id::cbMidiDevice, "auto", "auto"},
        {Gen::Staging081, Id::cbAspectMode, "square", "square-pixels"},
        {Gen::Staging082, Id::cbAspectMode, "square", "square-pixels"},
        {Gen::Staging082, Id::cbMachine, "vgaonly", "svga_paradise"},
        {Gen::Staging082, Id::cbMemory, "0", "1"},
        {Gen::Staging082, Id::cbMemory, "16", "16"},
        {Gen::Staging081, Id::cbRender, "openglhq", "opengl"},
        {Gen::Staging082, Id::cbRender, "openglhq", "opengl"},
        {Gen::X, Id::cbRender, "texture", "opengl"},
        {Gen::X, Id::cbRender, "texturenb", "openglnb"},
        {Gen::X, Id::cbBlockSize, "3072", "4096"},
        {Gen::X, Id::cbBlockSize, "2048", "2048"},
        {Gen::X, Id::cbGUSAddress, "210", "210"}, // DOSBox-X takes it, unlike 0.74
        {Gen::X, Id::cbSBAddress, "210", "220"},  // but not for the Sound Blaster
        {Gen::DOSBox074, Id::cbGUSAddress, "210", "220"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialectValue(c.generation, OptionRow(c.row), c.chosen), c.written)
            << static_cast<int>(c.generation) << " " << OptionRow(c.row).key << "=" << c.chosen;
    // A box offers only what the DOSBox takes.
    const TUseIni noLists("none");
    // Offering and writing must agree. Staging082 turns vgaonly into svga_paradise when it is
    // written, so a box that still offered it would show a machine the configuration does not
    // name.
    EXPECT_FALSE(OfferedOptionList(noLists, OptionRow(Id::cbMachine), Gen::Staging082).contains("vgaonly"));
}

// Choices a generation takes under other keys, written whole: "section/key=value" for the keys named.
TEST(MeasuredRefusals, ChoicesMadeOfSeveralKeysAreWrittenInTheGenerationsKeys) {
    const TDOSBoxVersion staging{TDOSBoxKind::Staging, "0.82.2"};
    const TDOSBoxVersion x{TDOSBoxKind::X, "2025.02.01"};
    // CMS depends on the card: with sb1 the choice becomes oplmode=auto and cms=on, while with the
    // default sb16 no cms key is expected. The two speeds depend on each other: a protected speed
    // of 20000 stays beside 8000, but beside max it is written as max too, because a number is
    // refused there.
    const struct {
        const char* name;
        TDOSBoxVersion version;
        std::vector<std::pair<TOptionId, const char*>> set;
        // The keys to look for, in the order in which written lists them. A key that is not in the
        // file adds nothing to the result, so naming more keys here than are expected there also
        // proves that the others are absent.
        QStringList keys; // "section/key"
        QStringList written;
    } cases[] = {
        {"CMSOnASoundBlaster1",
         staging,
         {{Id::cbOPLMode, "cms"}, {Id::cbSBType, "sb1"}},
         {"sblaster/oplmode", "sblaster/cms"},
         {"sblaster/oplmode=auto", "sblaster/cms=on"}},
        {"CMSOnASoundBlaster16",
         staging,
         {{Id::cbOPLMode, "cms"}},
         {"sblaster/oplmode", "sblaster/cms"},
         {"sblaster/oplmode=auto"}},
        {"CMSInX",
         x,
         {{Id::cbOPLMode, "CMS"}, {Id::cbSBType, "sb2"}},
         {"sblaster/oplmode", "sblaster/cms"},
         {"sblaster/oplmode=auto", "sblaster/cms=on"}},
        {"OPL3", staging, {{Id::cbOPLMode, "opl3"}}, {"sblaster/oplmode", "sblaster/cms"}, {"sblaster/oplmode=opl3"}},
        {"MouseSensitivity",
         staging,
         {{Id::cbMouseSense, "250"}},
         {"sdl/sensitivity", "mouse/mouse_sensitivity"},
         {"mouse/mouse_sensitivity=250"}},
        {"CyclesMaxWithFixedProtected",
         staging,
         {{Id::cbCycles, "max"}, {Id::cbCyclesProtected, "20000"}},
         {"cpu/cpu_cycles", "cpu/cpu_cycles_protected"},
         {"cpu/cpu_cycles=max", "cpu/cpu_cycles_protected=max"}},
        {"CyclesMaxWithProtectedAuto",
         staging,
         {{Id::cbCycles, "max"}, {Id::cbCyclesProtected, "auto"}},
         {"cpu/cpu_cycles", "cpu/cpu_cycles_protected"},
         {"cpu/cpu_cycles=max", "cpu/cpu_cycles_protected=auto"}},
        {"CyclesFixedWithFixedProtected",
         staging,
         {{Id::cbCycles, "8000"}, {Id::cbCyclesProtected, "20000"}},
         {"cpu/cpu_cycles", "cpu/cpu_cycles_protected"},
         {"cpu/cpu_cycles=8000", "cpu/cpu_cycles_protected=20000"}},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        QDir(root.path()).mkpath("Confs");
        // The last member of the choice stays empty because no DOSBox runs here and nothing is
        // read back from one; the choice just carries the pairs into writeChoice.
        const TUseIni conf(writeChoice(root.path(), {c.name, c.set, {}}, {}, c.version));
        QStringList written;
        // section('/', 0, 0) is the part before the first slash and section('/', 1) is what
        // follows it, so "sblaster/cms" asks for the key cms in the section sblaster.
        for (const QString& key : c.keys)
            if (conf.ValueExists(key.section('/', 0, 0), key.section('/', 1)))
                written << key + "=" + conf.ReadString(key.section('/', 0, 0), key.section('/', 1), "");
        EXPECT_EQ(written, c.written) << c.name;
    }
}

// DOSBox Staging warns about a mapping file that is not there yet; once the mapper saved it, it is
// named. DOSBox 0.74 and DOSBox-X are told it always: they make it when the mapper saves.
TEST(MeasuredRefusals, TheMappingFileIsNamedForStagingOnceItExists) {
    QTemporaryDir root;
    QDir(root.path()).mkpath("Confs");
    const QString mapper = root.path() + "/Confs/mapper.txt";
    // Each call writes the profile and the configuration anew in the same folder, so between two
    // calls for the same version the one thing that differs is whether mapper.txt exists.
    const auto named = [&root](const TDOSBoxVersion& version) {
        return TUseIni(writeChoice(root.path(), {"Defaults", {}, {}}, {}, version)).ReadString("sdl", "mapperfile", "");
    };
    const TDOSBoxVersion staging{TDOSBoxKind::Staging, "0.82.2"};
    // These three checks have to come before the file is created below. With no mapper.txt on
    // disk, Staging gets no name while the other two already get the path.
    EXPECT_EQ(named(staging), "");
    EXPECT_EQ(named({TDOSBoxKind::X, "2025.02.01"}), mapper);
    EXPECT_EQ(named({TDOSBoxKind::DOSBox, "0.74-3"}), mapper);
    WriteBytes(mapper, "hand_shutdown \"key 290 mod1\"\n");
    // Same version and same profile as in the first check; just the file has been added, and now
    // its path is written.
    EXPECT_EQ(named(staging), mapper);
}

TEST(GenerationNote, NewerAndUnknownVersionsAreExplained) {
    // A configuration can be written for 0.83.0, with the Staging082 table, and the note is there
    // to say that this is an older dialect.
    EXPECT_EQ(GenerationNote({TDOSBoxKind::Staging, "0.83.0"}),
              "Vortan knows DOSBox Staging up to 0.82: the configurations are written as for that version.");
    // A default version stands for a DOSBox that was not recognised. The beginning of the sentence
    // is compared and no more, so its end can change without breaking this test.
    EXPECT_TRUE(GenerationNote({}).startsWith("Vortan cannot tell which DOSBox this is"));
    // An empty note means there is nothing to explain. SVN belongs to these even though it names
    // no release.
    for (const TDOSBoxVersion& known :
         {TDOSBoxVersion{TDOSBoxKind::Staging, "0.82.2"}, TDOSBoxVersion{TDOSBoxKind::DOSBox, "SVN"},
          TDOSBoxVersion{TDOSBoxKind::X, "2026.08.02"}})
        EXPECT_EQ(GenerationNote(known), "") << known.Text().toStdString();
}

// The settings only newer DOSBoxes have reach each generation under its own names, and nothing of
// them reaches one that lacks them; left empty, they write nothing (DOSBox's own choice).
struct TNewerCase {
    const char* name;
    TDOSBoxVersion version;
    // Applied on top of the defaults of the midi, render and cpu rows, which is why lines such as
    // cpu/cycleup=500 are expected although no case sets them.
    std::vector<std::pair<TOptionId, const char*>> set;
    // Every key of these sections as written: "section/key=value".
    QStringList written;
};

void PrintTo(const TNewerCase& c, std::ostream* os) { *os << c.name; }

// Takes the list by value and extends that copy, so kEveryNewerSetting stays unchanged for its
// other users.
std::vector<std::pair<TOptionId, const char*>> withCyclesAndAspect(std::vector<std::pair<TOptionId, const char*>> set) {
    set.insert(set.end(), {{Id::cbCycles, "8000"}, {Id::cbAspect, "true"}});
    return set;
}

// kEveryNewerSetting has to stay defined above this array: globals in one source file are
// initialised in order of definition, and an earlier copy would read a vector not yet built. The
// same choices come out differently by generation. The aspect mode stretch gives aspect=stretch in
// Staging 0.81 and 0.82, but 0.74, 0.80 and DOSBox-X get aspect=true from the check box. With no
// mode set, the check box gives on or off in the newer two. For DOSBox-X, mt32_old becomes mt32.
const TNewerCase kNewerCases[] = {
    {"DOSBox074Everything",
     {TDOSBoxKind::DOSBox, "0.74-3"},
     withCyclesAndAspect(kEveryNewerSetting),
     {"midi/mididevice=Default", "render/frameskip=0", "render/aspect=true", "render/scaler=normal2x",
      "cpu/core=normal", "cpu/cycles=8000", "cpu/cycleup=500", "cpu/cycledown=20"}},
    {"Staging080Everything",
     {TDOSBoxKind::Staging, "0.80.1"},
     withCyclesAndAspect(kEveryNewerSetting),
     {"midi/mididevice=mt32", "fluidsynth/soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2", "mt32/model=mt32_old",
      "mt32/romdir=/home/player/mt32-roms", "render/frameskip=0", "render/aspect=true", "render/scaler=normal2x",
      "cpu/core=normal", "cpu/cycles=8000", "cpu/cycleup=500", "cpu/cycledown=20"}},
    {"Staging081Everything",
     {TDOSBoxKind::Staging, "0.81.2"},
     withCyclesAndAspect(kEveryNewerSetting),
     {"midi/mididevice=mt32", "fluidsynth/soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2", "mt32/model=mt32_old",
      "mt32/romdir=/home/player/mt32-roms", "render/frameskip=0", "render/aspect=stretch", "render/glshader=sharp",
      "render/integer_scaling=vertical", "cpu/core=normal", "cpu/cycles=8000", "cpu/cycleup=500", "cpu/cycledown=20"}},
    {"Staging082Everything",
     {TDOSBoxKind::Staging, "0.82.2"},
     withCyclesAndAspect(kEveryNewerSetting),
     {"midi/mididevice=mt32", "fluidsynth/soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2", "mt32/model=mt32_old",
      "mt32/romdir=/home/player/mt32-roms", "render/aspect=stretch", "render/glshader=sharp",
      "render/integer_scaling=vertical", "cpu/core=normal", "cpu/cycleup=500", "cpu/cycledown=20",
      "cpu/cpu_cycles=8000", "cpu/cpu_cycles_protected=50000"}},
    {"Staging082Nothing",
     {TDOSBoxKind::Staging, "0.82.2"},
     {{Id::cbAspect, "true"}, {Id::cbCycles, "8000"}},
     {"midi/mididevice=auto", "render/aspect=on", "cpu/core=normal", "cpu/cycleup=500", "cpu/cycledown=20",
      "cpu/cpu_cycles=8000", "cpu/cpu_cycles_protected=auto"}},
    {"Staging081AspectFromTheCheckBox",
     {TDOSBoxKind::Staging, "0.81.2"},
     {{Id::cbAspect, "false"}, {Id::cbMidiSynth, "fluidsynth"}},
     {"midi/mididevice=fluidsynth", "render/frameskip=0", "render/aspect=off", "cpu/core=normal", "cpu/cycles=3000",
      "cpu/cycleup=500", "cpu/cycledown=20"}},
    {"XEverything",
     {TDOSBoxKind::X, "2026.08.02"},
     withCyclesAndAspect(kEveryNewerSetting),
     {"midi/mididevice=mt32", "midi/fluid.soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2", "midi/mt32.model=mt32",
      "midi/mt32.romdir=/home/player/mt32-roms", "render/frameskip=0", "render/aspect=true", "render/scaler=normal2x",
      "cpu/core=normal", "cpu/cycles=8000", "cpu/cycleup=500", "cpu/cycledown=20"}},
};

class NewerSettings : public ::testing::TestWithParam<TNewerCase> {};

// Compares complete sections instead of single keys, so a setting that slips into a generation
// without it fails just like one that was lost. The path is that of writeChoice, from profile and
// store through WriteConf to the file, but with neither a mount nor autoexec lines, since no
// DOSBox is started.
TEST_P(NewerSettings, ReachEachGenerationUnderItsOwnNames) {
    const TNewerCase& c = GetParam();
    QTemporaryDir root;
    QDir(root.path()).mkpath("Confs");
    TUseIni profile(root.path() + "/Confs/Game.prof");
    // Defaults go in first, so that the values of the case can replace them. Other sections get no
    // defaults because they are not compared.
    for (const char* section : {"midi", "render", "cpu"})
        for (const TOptionRow& row : OptionRows())
            if (row.group <= TRowGroup::AfterMounts && row.Section() == section)
                profile.PutString(row.Section(), row.Key(), row.Absent());
    for (const auto& [id, value] : c.set)
        profile.PutString(OptionRow(id).Section(), OptionRow(id).Key(), value);
    TStore store = TStore::In(root.path());
    store.DOSBox = c.version;
    WriteConf(profile, false, store);
    const TUseIni conf(ConfFileFor(profile.FileName(), false));
    QStringList written;
    // The order of this list sets the order of the expected lines. fluidsynth and mt32 are read
    // although they got no defaults above, because Staging keeps the sound font and the ROM folder
    // there, while DOSBox-X has them under midi.
    for (const char* section : {"midi", "fluidsynth", "mt32", "render", "cpu"})
        for (const QString& line : conf.ReadSectionValues(section))
            written << QString(section) + "/" + line;
    // The keys of the MIDI page that reach every generation.
    written.removeIf([](const QString& line) {
        // Dropped so that the cases need not repeat them. The equals sign ends each prefix, so a
        // longer key that starts the same way stays. midi/mididevice is kept because the
        // synthesizer choice changes it.
        return line.startsWith("midi/mpu401=") || line.startsWith("midi/midiconfig=") ||
               line.startsWith("midi/config=") || line.startsWith("midi/device=") ||
               line.startsWith("midi/intelligent=");
    });
    EXPECT_EQ(written, c.written) << ReadBytes(conf.FileName()).toStdString();
    // Extra is the profile's section for the program's own data, so nothing of it may be copied
    // into a configuration that DOSBox reads.
    EXPECT_FALSE(conf.SectionExists("Extra"));
}

INSTANTIATE_TEST_SUITE_P(Tables, NewerSettings, ::testing::ValuesIn(kNewerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Debian's DOSBox-X: scripts/dosbox-x runs it from a Debian 13 root folder (Debian 12 has no
// DOSBox-X), and scripts/test names that script in VORTAN_DOSBOX_X; else one on the search path.
QString dosboxX() {
    // The variable wins over the search path, and its file is not checked for existence here.
    // Unset and empty are treated alike. If neither way gives a program the result is empty, and
    // the test below skips.
    const QString script = qEnvironmentVariable("VORTAN_DOSBOX_X");
    return script.isEmpty() ? QStandardPaths::findExecutable("dosbox-x") : script;
}

// What DOSBox-X holds, read back with "config -get", for the choices its table maps; the values of
// the other choices are 0.74's own, checked above.
const std::map<std::string, std::vector<TKeyInForce>> kInForceInX = {
    // On the cards that had CMS it reads back "auto" whatever is written (measured on 2025.02.01, for
    // sb1, sb2 and gb with on, auto and off); "on" is its documented word for CMS there.
    {"OPLModeCMSOnASoundBlaster1", {{"sblaster", "oplmode", "auto"}, {"sblaster", "cms", "auto"}}},
    {"OPLModeCMS", {{"sblaster", "oplmode", "auto"}, {"sblaster", "cms", "auto"}}},
    {"BlockSize3072", {{"mixer", "blocksize", "4096"}}},
    {"RenderTexture", {{"sdl", "output", "opengl"}}},
    {"RenderTextureNB", {{"sdl", "output", "openglnb"}}},
    {"RenderOpenGLHQ", {{"sdl", "output", "openglhq"}}},
    {"GusAddress210", {{"gus", "gusbase", "210"}}},
    {"SBAddress210", {{"sblaster", "sbbase", "220"}}},
    {"MachineVGAOnly", {{"dosbox", "machine", "vgaonly"}}},
    {"CoreFull", {{"cpu", "core", "full"}}},
};

// Brings no folders along, unlike the 0.74 fixture. The test makes its own once it knows there is
// a DOSBox-X to run.
class DOSBoxXDialect : public ::testing::TestWithParam<TChoice> {};

// Every choice, written for DOSBox-X, is read without a complaint, and the mapped ones hold what
// the table says.
TEST_P(DOSBoxXDialect, TheChoiceIsTakenWithoutAWarning) {
    const TChoice& c = GetParam();
    const QString executable = dosboxX();
    // GTEST_SKIP returns from the test at this point, so nothing below runs with an empty program
    // path.
    if (executable.isEmpty())
        GTEST_SKIP() << "no DOSBox-X: scripts/test runs Debian's from a Debian 13 root folder, which needs root";
    QTemporaryDir root;
    QTemporaryDir home;
    QDir(root.path()).mkpath("Confs");
    // The choice's own inForce is not used, because it describes 0.74. A choice that is not in the
    // map gets an empty list, dumps nothing and is judged by the complaints alone. GusAddress210
    // is in the map: it dumps gusbase, which must be 210 here where 0.74 is expected to hold 220.
    const auto found = kInForceInX.find(c.name);
    const std::vector<TKeyInForce> inForce = found == kInForceInX.end() ? std::vector<TKeyInForce>() : found->second;
    QStringList dumps;
    for (size_t i = 0; i < inForce.size(); ++i)
        dumps << QString("config -get %1 %2 > C:\\KEY%3.TXT").arg(inForce[i].section, inForce[i].key).arg(i);
    // The version is fixed and not asked of the program that was found, so the configuration is
    // the same whichever release of DOSBox-X runs.
    const QString conf = writeChoice(root.path(), c, dumps, {TDOSBoxKind::X, "2025.02.01"});
    const QByteArray said = DOSBoxRunner::Run(conf, home.path(), executable);
    const std::string context =
        "configuration:\n" + ReadBytes(conf).toStdString() + "\nDOSBox-X said:\n" + said.toStdString();
    // The search is exact about letter case. Each phrase has a check of its own, so one run
    // reports the different kinds of complaint side by side.
    for (const char* complaint : {"is not a valid value", "deprecated", "not supported", "Failed loading"})
        EXPECT_FALSE(said.contains(complaint)) << complaint << "\n" << context;
    // DOSBox-X ends the line it prints, so carriage return and line feed belong to the expected
    // file: for BlockSize3072 it must hold 4096 and those two bytes.
    for (size_t i = 0; i < inForce.size(); ++i)
        EXPECT_EQ(ReadBytes(root.path() + QString("/KEY%1.TXT").arg(i)), QByteArray(inForce[i].value) + "\r\n")
            << inForce[i].section << " " << inForce[i].key << "\n"
            << context;
}

// Takes the extended list and not kChoices, so the measured choices and the newer settings reach a
// real program as well.
INSTANTIATE_TEST_SUITE_P(EveryChoice, DOSBoxXDialect, ::testing::ValuesIn(everyChoice()),
                         [](const auto& info) { return std::string(info.param.name); });

// DOSBox Staging is packaged nowhere the project reaches: its table runs where the user installed it.
TEST(StagingDialect, NoChoiceIsRefusedByAnInstalledStaging) {
    // The search path is the only place looked at; there is no variable that names another
    // program, as there is for DOSBox-X.
    const QString executable = QStandardPaths::findExecutable("dosbox-staging");
    if (executable.isEmpty())
        GTEST_SKIP() << "DOSBox Staging is not installed here: its table is checked against the measured refusals";
    // The choices share one test, with one start of the program for each, so the name of the
    // choice has to be put into the message. A failed check does not stop the loop, and the
    // remaining choices still run.
    for (const TChoice& c : everyChoice()) {
        QTemporaryDir root;
        QTemporaryDir home;
        QDir(root.path()).mkpath("Confs");
        // No version text is passed, because the installed release is not asked for its number. No
        // keys are dumped either, so exit is the single autoexec line.
        const QString conf = writeChoice(root.path(), c, {}, {TDOSBoxKind::Staging, QString()});
        const QByteArray said = DOSBoxRunner::Run(conf, home.path(), executable);
        // The first phrase differs from the DOSBox-X test: here it is the word Invalid, and with a
        // capital letter, since contains respects case.
        for (const char* complaint : {"Invalid", "deprecated", "not supported", "Failed loading"})
            EXPECT_FALSE(said.contains(complaint)) << c.name << ": " << complaint << "\n" << said.toStdString();
    }
}

} // namespace
