/*
 * Describes the options as one macro table and derives both the ids and the row data from it. The
 * table is expanded twice with different GROUP and ROW macros: here into the enumerators of
 * TOptionId, and in the source file into the vector behind OptionRows(). Because both expansions
 * follow the same order, an id is also its row's index, and inserting or moving a table line
 * shifts both together. Code that needs an option names its id, and the row supplies section, key
 * and default, so a key can be renamed in the table without touching the callers.
 */
#pragma once

#include <QString>

#include <vector>

// A forward declaration is enough, since the functions below take the ini object only by
// reference. A source file that calls methods on it has to include the ini header itself.
class TUseIni;

// Every DOSBox option control of the option pages, one row each: how the control is built (its
// name, caption, hint, kind and entries) and how it is stored (section, key, way, default and the
// value put back when the box is left empty). Rows without a control store a key all the same.
// The rows stand in the order their keys are stored, which is also the order in which the keys
// first appear in a new file; the groups follow each other in that order too, the mounts coming
// between the speakers and the rows after them.

// How a row's value meets its key.
enum class TWay {
    // The defaults of these rows are the words "true" and "false", not digits. cbFullscreen, for
    // example, starts from "false" and cbEnableMPU from "true". The keys stand in DOSBox's own
    // sections, such as sdl, midi or dos.
    Switch,         // check box as "true"/"false"
    // Used by cbEnableSound alone, because its key, nosound, says the reverse of its caption. The
    // default "false" therefore means a checked box, and unchecking it stores "true". Code that
    // reads the key directly gets the value of nosound, not the state of the box.
    InvertedSwitch, // check box as the opposite "true"/"false"
    // Every row of this way lives in the "Extra" section and has the default "0", so a file
    // without the key leaves the box unchecked. This differs from Switch only in the spelling of
    // the stored value, but the spelling is part of the file's format: changing a row's way
    // changes what is written.
    Flag,           // check box as "1"/"0"
    // Used where values outside the offered entries must survive. A cycles value of 3300 is in no
    // built-in list, yet it is shown and stored unchanged. The text is not turned into a number,
    // so "1.00" does not become "1".
    Text,           // the box shows the stored text, whatever it is
    // Two defaults depend on this rule. cbMidiDevice has "Default" while its entry is "default",
    // which matches only because case is ignored. cbResolution has an empty default, which equals
    // none of the built-in entries, so the first one, "Default", is taken. Reordering a list can
    // therefore change what a missing or unknown value selects.
    Select,         // the list entry equal to the stored text (case ignored), else the first one
    // An ini value takes up a single line, so line breaks have to be spelled out in the text: 13
    // is the code of a carriage return and 10 that of a line feed. Custom settings, the autoexec
    // text and the notes are kept this way.
    Memo,           // multi-line text, stored with "[10]"/"[13]"
    // Also the way a row definition has until Stores sets another. The table uses it for
    // waitonerror ("true"), mapperfile ("mapper.txt") and language (empty), so for these rows the
    // default column is the very value written and not merely a fallback.
    Constant,       // no control: always stored as the default
    // Used by dosboxCaptures, whose default is left empty because the value does not come from the
    // table. The key captures in section dosbox has a second row, EditCaptionFolder, which shows
    // it as plain text in the profile editor.
    Captures,       // no control: the store's capture folder
    // The number is stored, not the entry's text: with the entries COM1 to COM4, choosing COM3
    // stores "3", and the default "1" means COM1. The neighbouring cbComportDC uses Select instead
    // and stores the name, such as "COM1". The entries must stay in port order, since the position
    // is the value.
    RealPort,       // position 1 to 4 in the list of the physical comport
    // One key holds both words. The default "higher,normal" splits into "higher" for the active
    // window and "normal" for the inactive one, which PriorityIndex turns into 2 and 1. The order
    // of the two words carries the meaning, so they cannot be swapped.
    Priority,       // the two priority groups as "active,inactive"
    // Used by pcOptions alone, under the key Tab with the default "0". Page indexes count from 0,
    // so the default stands for the first page. Inserting a page before others changes which page
    // an already stored number means.
    PageIndex,      // the index of the page shown; stored only
    // Used by wizExe and wizSetup. Their keys, Exe and Setup, also belong to EditGameExe and
    // EditSetupEXE, which use Text: the wizard asks for a fresh value, while the profile editor
    // shows the stored one.
    Entered,        // text that starts empty and is stored as entered; never loaded
    // The rows of the NewerDOSBox group, and no others, use this way, each with an empty default.
    // Here a missing key has a meaning of its own, so an empty box must not leave an empty key
    // behind. A Text row such as EditMidiConfig makes no such difference.
    Optional,       // text stored as given; no key at all when empty (DOSBox's own choice then)
};

// What kind of control shows a row.
enum class TControl {
    // What Stored() gives a row. Its caption and hint are empty and it has no entries; the ways
    // that go with it in the table are Constant and Captures, neither of which needs anything from
    // the user.
    None,         // the key is stored without a control
    // Goes with Switch, InvertedSwitch or Flag in the table. The caption is the text of the box
    // itself, so no separate label is needed.
    Check,        // check box
    // The user can only pick an entry, so the table pairs it with Select or, for the physical
    // comport, RealPort. Giving such a row the way Text would allow a stored text that the box has
    // no entry for.
    List,         // drop-down list
    // Its entries are suggestions, not limits, so it is paired with Text or Optional. Some rows,
    // cbGenre and cbSoundFont among them, name no entries at all in the table; for those, both
    // entry fields are nullptr.
    EditableList, // drop-down list that also takes typed text
    // Paired with Text, Optional or, in the wizard, Entered. It has no use for entries, but Number
    // applies to it as it does to an editable list: EditUp takes digits and gets "500" back when
    // left empty.
    Edit,         // one-line edit box
    // Goes together with the way of the same name. The two are separate scoped enums, so a row has
    // to state both: Memo(...) chooses the control, and TWay::Memo in Stores chooses the encoding
    // of the line breaks.
    Memo,         // multi-line edit box
    // Used by sdlPriority and pcOptions, whose ways, Priority and PageIndex, fit no single box.
    // Caption and hint are empty in the row, so a generic builder has nothing to show for them.
    Shown,        // a control the window builds itself (the page control, the priority groups)
};

// Which window part a row belongs to, in store order.
enum class TRowGroup {
    // The widest group: it begins with CloseOnExit in section Extra and goes on through sdl,
    // dosbox, render and cpu to the mixer rows. Despite its name it therefore holds the general
    // sound settings, namely mute, rate, block size and prebuffer.
    BeforeSound,
    // Four rows, all in section midi. The choice of a synthesiser for newer DOSBox versions is not
    // among them; it is cbMidiSynth in NewerDOSBox, and leaving that empty means the device chosen
    // here.
    MIDI,
    // Eight rows, all in section sblaster, including the OPL mode and rate. Two of them, cbSBType
    // and cbOPLMode, have both fixed entries and an option list.
    SoundBlaster,
    // Eight rows, all in section gus. The second IRQ and DMA boxes have empty captions like the
    // first ones, so these four rows offer no label text of their own and are told apart by id and
    // name.
    GUS,
    // Four rows, all in section speaker: the PC speaker, the Tandy rate and the Disney sound
    // source. The mounts are stored after this group, so a row added at its end still comes before
    // them.
    Speakers,
    // Covers dos, modem, directserial and ipx, then closes with CustomSettings and SyncUpDown in
    // section Extra. Moving a row from here to an earlier group would also move its key to the
    // other side of the mounts in a new file.
    AfterMounts,
    // The rows keep their values in section Extra under names of their own, such as MT32Model,
    // rather than in a DOSBox section. All of them use Optional, so a profile that sets none of
    // them holds none of these keys.
    NewerDOSBox, // settings only DOSBox Staging and DOSBox-X have; each shown where the DOSBox has it
    // Settings of one game: its programs, their parameters, its autoexec text and the override
    // flags. Nearly all are stored in Extra; the exception is EditCaptionFolder, which shares
    // section dosbox and key captures with a row of the first group.
    ProfileEditor,
    // All rows are stored in section ExtraInfo. Genre, developer, publisher and year are editable
    // lists without entries in the table, and the notes are a memo. Their defaults are empty, so a
    // missing key and an empty one read alike.
    GameInfo,
    // Each row repeats the section and key of a row in an earlier group, under an id of its own
    // beginning with "wiz". The defaults are repeated as well, for instance "3000" for cycles in
    // both rows, so changing one default means changing the other too.
    WizardStart,  // the wizard's questions before the mounts
    // Memory, XMS and EMS, again sharing keys and defaults with option page rows. It is a group
    // apart from WizardStart so that the wizard's two stretches of questions can be told apart by
    // the group alone.
    WizardMemory, // and after the sound pages
};

// The table: ROW(id, definition), grouped by GROUP(name). Captions of boxes are the captions of
// their labels; entries are comma text; Number(x) boxes take digits only and get x back when
// left empty (nullptr: they stay empty); FromList names the section of the option-list file whose
// entries the box offers; Called gives the control an object name other than the row's (the
// wizard asks some questions of the option pages again, with controls of its own).
// clang-format off
#define VORTAN_OPTION_ROWS(GROUP, ROW)                                                                               \
    GROUP(BeforeSound)                                                                                               \
    ROW(cbCloseDBAfterExit, Check("Close DOSBox after game exit", "Close DOSBox after you quit a game")              \
                                .Stores("Extra", "CloseOnExit", TWay::Flag, "0"))                                    \
    ROW(cbFullscreen,                                                                                                \
        Check("Start fullscreen", "Starts DOSBox in fullscreen mode").Stores("sdl", "fullscreen", TWay::Switch, "false")) \
    ROW(cbDoubleBuffer, Check("Use doublebuffering", "Use doublebuffering (only in fullscreen).[13]Doublebuffering "    \
                                                     "should result in a smoother transition between frames.")       \
                            .Stores("sdl", "fulldouble", TWay::Switch, "false"))                                     \
    ROW(cbFullfixed, Check("Fullfixed", "Keeps the aspect ration of a resolution")                                   \
                         .Stores("sdl", "fullfixed", TWay::Switch, "false"))                                         \
    ROW(cbResolution,                                                                                                \
        List("Resolution", "Resolution").FromList("resolution").Stores("sdl", "fullresolution", TWay::Select, ""))   \
    ROW(cbRender, List("Render method", "Render method[13]Experiment with this setting[13]to find which works best "  \
                                        "for you")                                                                   \
                      .FromList("render")                                                                            \
                      .Stores("sdl", "output", TWay::Select, "surface"))                                             \
    ROW(cbHwscaling, EditableList("Hardware scaling", "Hardware scaling[13]If your hardware supports it you can "     \
                                                      "use[13]this settings to enhance the image size.[13]1.00 is "  \
                                                      "normal size")                                                 \
                         .Number("1.00")                                                                             \
                         .FromList("Hardware Scaling")                                                               \
                         .Stores("sdl", "hwscale", TWay::Text, "1.00"))                                              \
    ROW(cbAutoLock, Check("Auto lock mouse", "Automatically locks the mouse when you click on the DOSBox window.")   \
                        .Stores("sdl", "autolock", TWay::Switch, "false"))                                           \
    ROW(cbMouseSense, EditableList("Mouse Sensitivity", "Mouse sensitivity[13]Can be set to any value.")             \
                          .Number(nullptr)                                                                           \
                          .Entries("10,20,30,40,50,60,70,80,90,100,125,150,175,200,250,300,450,500,550,600,700,800," \
                                   "900,1000")                                                                       \
                          .Stores("sdl", "sensitivity", TWay::Text, "100"))                                          \
    ROW(sdlWaitOnError, Stored().Stores("sdl", "waitonerror", TWay::Constant, "true"))                               \
    ROW(sdlPriority, Shown().Stores("sdl", "priority", TWay::Priority, "higher,normal"))                             \
    ROW(sdlMapperFile, Stored().Stores("sdl", "mapperfile", TWay::Constant, "mapper.txt"))                           \
    ROW(dosboxLanguage, Stored().Stores("dosbox", "language", TWay::Constant, ""))                                   \
    ROW(cbMachine, List("Video Card", "Videocard[13]Unless a game gives you trouble leave this[13]on vga.")          \
                       .FromList("video")                                                                            \
                       .Stores("dosbox", "machine", TWay::Select, "vga"))                                            \
    ROW(dosboxCaptures, Stored().Stores("dosbox", "captures", TWay::Captures, ""))                                   \
    ROW(cbMemory, EditableList("Amount of dos memory (MB)", "Memory[13]Select the amount of memory or type a "       \
                                                            "value. DOSBox has a limit of 63 mb")                    \
                      .Number("32")                                                                                  \
                      .FromList("memory")                                                                            \
                      .Stores("dosbox", "memsize", TWay::Text, "16"))                                                \
    ROW(cbFrameSkip, EditableList("Frame Skip", "The amount of frames that DOSBox skips[13]Settings this higher then " \
                                                "0 will result in a speed boots[13]Settings this value to high will " \
                                                "make a game stutter")                                               \
                         .Number("0")                                                                                \
                         .FromList("frameskip")                                                                      \
                         .Stores("render", "frameskip", TWay::Text, "0"))                                            \
    ROW(cbAspect, Check("Aspect Correction", "Aspect correction forces DOSBox to fill out the[13]resultion you "     \
                                             "selected.")                                                            \
                      .Stores("render", "aspect", TWay::Switch, "false"))                                            \
    ROW(cbScale, List("Scale", "Scaler[13]Advanced scalers are more cpu intensive[13]and will result in speed loss")  \
                     .FromList("scale")                                                                              \
                     .Stores("render", "scaler", TWay::Select, "normal2x"))                                          \
    ROW(cbCore, List("CPU Core", "CPU Core[13]Normal = stable[13]Dynamic = fastest")                                 \
                    .FromList("core")                                                                                \
                    .Stores("cpu", "core", TWay::Select, "normal"))                                                  \
    ROW(cbCycles, EditableList("Cycles", "Select the amount of cycles or type a value. Highter is faster but costs " \
                                         "more CPU power")                                                           \
                      .Number("2500")                                                                                \
                      .FromList("cycles")                                                                            \
                      .Stores("cpu", "cycles", TWay::Text, "3000"))                                                  \
    ROW(EditUp, Edit("Up", "The amount of cycles that is added to Cycles when you press CTRL-F12 in DOSBox[13]Values " \
                           "bellow 100 will be treaded as a percentage")                                             \
                    .Number("500")                                                                                   \
                    .Stores("cpu", "cycleup", TWay::Text, "500"))                                                    \
    ROW(EditDown, Edit("Down", "The amount of cycles that are subtracted when you press CTRL-F11 in "                \
                               "DOSBox[13]Values bellow 100 will be treaded as a percentage")                        \
                      .Number("20")                                                                                  \
                      .Stores("cpu", "cycledown", TWay::Text, "20"))                                                 \
    ROW(cbEnableSound, Check("Enable Sound", "Disable this to mute audio (does disable audio emulation)")             \
                           .Stores("mixer", "nosound", TWay::InvertedSwitch, "false"))                               \
    ROW(cbMainRate, List("Sample Rate", "Setup the mixer rate.")                                                     \
                        .Entries("11025,22050,44100")                                                                \
                        .Stores("mixer", "rate", TWay::Select, "22050"))                                             \
    ROW(cbBlockSize, List("Block Size", "Select a blocksize. A high value will give a 'smoother' playback but will " \
                                        "cause sound lag.")                                                          \
                         .Entries("512,1024,2048,3072,4096")                                                         \
                         .Stores("mixer", "blocksize", TWay::Select, "2048"))                                        \
    ROW(EditPrebuffer, Edit("Prebuffer", "The amount of millisecond that DOSBox reserves before playing a sound.")    \
                           .Number(nullptr)                                                                          \
                           .Stores("mixer", "prebuffer", TWay::Text, "10"))                                          \
    GROUP(MIDI)                                                                                                      \
    ROW(cbEnableMPU,                                                                                                 \
        Check("Enable MPU-401", "Enable MPU-401 emulation").Stores("midi", "mpu401", TWay::Switch, "true"))          \
    ROW(cbInteligent, Check("Behave Intelligently", "Optimizes midi plaback (enabled = recommeded)")                 \
                          .Stores("midi", "intelligent", TWay::Switch, "true"))                                      \
    ROW(cbMidiDevice, List("Device", "Select the midi device (default = recommended)")                               \
                          .Entries("default,alsa,oss,win32,coreaudio,none")                                          \
                          .Stores("midi", "device", TWay::Select, "Default"))                                        \
    ROW(EditMidiConfig, Edit("Config", "Enter specific config info").Stores("midi", "config", TWay::Text, ""))        \
    GROUP(SoundBlaster)                                                                                              \
    ROW(cbSBType, List("Type", "Select what kind of soundblaster you want to emulate (none = disabled)")              \
                      .Entries("None,sb1,sb2,sbpro1,sbpro2,sb16")                                                    \
                      .FromList("sblaster")                                                                          \
                      .Stores("sblaster", "type", TWay::Select, "sb16"))                                             \
    ROW(cbSBAddress, List("Address", "Select the soundblaster address")                                              \
                         .Entries("210,220,240,260,280")                                                             \
                         .Stores("sblaster", "base", TWay::Select, "220"))                                           \
    ROW(cbSBIrq, List("IRQ", "Select IRQ").Entries("3,5,7,10,11").Stores("sblaster", "irq", TWay::Select, "7"))       \
    ROW(cbSBDMA, List("DMA", "Select DMA").Entries("0,1,3").Stores("sblaster", "dma", TWay::Select, "1"))             \
    ROW(cbSBHDMA, List("HDMA", "Select HDMA").Entries("5,6,7").Stores("sblaster", "hdma", TWay::Select, "5"))         \
    ROW(cbMixer, Check("Use Mixer", "Use the DOSBox mixer for internal volume settings (enabled = recommended)")     \
                     .Stores("sblaster", "mixer", TWay::Switch, "true"))                                             \
    ROW(cbOPLMode, List("Opl mode", "Select OplMode (auto = recommended)")                                           \
                       .Entries("auto,cms,opl2,dualopl2,opl3")                                                       \
                       .FromList("oplmode")                                                                          \
                       .Stores("sblaster", "oplmode", TWay::Select, "auto"))                                         \
    ROW(cbOPLRate, List("Opl rate", "Opl rate").Entries("11025,22050,44100").Stores("sblaster", "oplrate",            \
                                                                                    TWay::Select, "22050"))          \
    GROUP(GUS)                                                                                                       \
    ROW(cbEnableGus, Check("Enable Gus", "Enable GUS emluation").Stores("gus", "gus", TWay::Switch, "true"))          \
    ROW(cbGUSRate,                                                                                                   \
        List("Sample Rate", "Set GUS Rate").Entries("11025,22050,44100").Stores("gus", "rate", TWay::Select, "22050")) \
    ROW(cbGUSAddress, List("Address", "Set the gus address")                                                         \
                          .Entries("210,220,240,260,280")                                                            \
                          .Stores("gus", "base", TWay::Select, "240"))                                               \
    ROW(cbIrq1, List("", "Set IRQ1").Entries("3,5,7,10,11").Stores("gus", "irq1", TWay::Select, "5"))                 \
    ROW(cbIRQ2, List("", "Set IRQ2").Entries("3,5,7,10,11").Stores("gus", "irq2", TWay::Select, "5"))                 \
    ROW(cbDMA1, List("", "Set DMA 1").Entries("0,1,3").Stores("gus", "dma1", TWay::Select, "1"))                      \
    ROW(cbDMA2, List("", "Set DMA 1").Entries("0,1,3").Stores("gus", "dma2", TWay::Select, "1"))                      \
    ROW(EditUltraDir, Edit("UltraDir", "Enter the folder (in dosbox) where the GUS patches are located")             \
                          .Stores("gus", "ultradir", TWay::Text, "C:\\ULTRASND"))                                    \
    GROUP(Speakers)                                                                                                  \
    ROW(cbEnablePCS, Check("Enable PC Speaker", "Enable PC Speaker emulation (recommended = enabled)")               \
                         .Stores("speaker", "pcspeaker", TWay::Switch, "true"))                                      \
    ROW(cbPCSRate, List("PC Speaker Rate", "PC Speaker playback rate")                                               \
                       .Entries("11025,22050,44100")                                                                 \
                       .Stores("speaker", "pcrate", TWay::Select, "22050"))                                          \
    ROW(cbTandyRate, List("Tandy Rate", "Tandy rate")                                                                \
                         .Entries("11025,22050,44100")                                                               \
                         .Stores("speaker", "tandyrate", TWay::Select, "22050"))                                     \
    ROW(cbEnableDisney, Check("Enable Disney Sounds Source", "Enables disney sound source emulation ")               \
                            .Stores("speaker", "disney", TWay::Switch, "true"))                                      \
    GROUP(AfterMounts)                                                                                               \
    ROW(cbXMS, Check("Enable XMS", "Enable XMS[13]Required for some games. (Some games won't run with this on)")     \
                   .Stores("dos", "xms", TWay::Switch, "true"))                                                      \
    ROW(cbEMS, Check("Enable EMS", "Enable EMS[13]Required for some games. (Some games won't run with this on)")     \
                   .Stores("dos", "ems", TWay::Switch, "true"))                                                      \
    ROW(cbEnableModem, Check("Enable Modem", "Enables model emulation (disabled is recommended unless you plan on "  \
                                             "multiplaying)")                                                        \
                           .Stores("modem", "modem", TWay::Switch, "false"))                                         \
    ROW(EditPortNr, Edit("Port number", "Enter a TCP/IP port numer on which DOSBox listens for incoling modem calls") \
                        .Number(nullptr)                                                                             \
                        .Stores("modem", "listenport", TWay::Text, "23"))                                            \
    ROW(cbComportModem, List("Comport", "Select the virual modem's comport")                                         \
                            .Entries("COM1,COM2,COM3,COM4")                                                          \
                            .Stores("modem", "comport", TWay::Select, "COM2"))                                       \
    ROW(cbEnableDirectSerial, Check("Enable Directserial connection", "Enables a direct cable connection")           \
                                  .Stores("directserial", "directserial", TWay::Switch, "false"))                    \
    ROW(cbComportDC, List("Virtual Comport", "The comport the direct connection is connected to")                    \
                         .Entries("COM1,COM2,COM3,COM4")                                                             \
                         .Stores("directserial", "Comport", TWay::Select, "COM1"))                                   \
    ROW(cbComportDCReal, List("Physical Comport", "The comport the direct connection is connected to")               \
                             .Entries("COM1,COM2,COM3,COM4")                                                         \
                             .Stores("directserial", "realport", TWay::RealPort, "1"))                               \
    ROW(cbBPS, List("Bits Per Second", "The communication speed of the directconnection")                            \
                   .Entries("1200,1800,2400,4800,7200,9600,14400,19200,38400,57600,115200,128000")                   \
                   .Stores("directserial", "defaultbps", TWay::Select, "1200"))                                      \
    ROW(cbParity, List("Parity", "The parity the direct connection (N=None, E=Even, O=Odd)")                         \
                      .Entries("N,E,O")                                                                              \
                      .Stores("directserial", "parity", TWay::Select, "N"))                                          \
    ROW(cbByteSize,                                                                                                  \
        List("Bytesize", "The size of each packed").Entries("5,8").Stores("directserial", "bytesize", TWay::Select, "8")) \
    ROW(cbStopBit,                                                                                                   \
        List("Stopbit", "The number of stopbits").Entries("1,2").Stores("directserial", "stopbit", TWay::Select, "1")) \
    ROW(cbEnableIPX, Check("Enable IPX", "Enables IPX network emulation (recommened is disabled unless you plan on "   \
                                         "multiplaying)")                                                            \
                         .Stores("ipx", "ipx", TWay::Switch, "false"))                                               \
    ROW(mCustomSettings, Memo("", "").Stores("Extra", "CustomSettings", TWay::Memo, ""))                             \
    ROW(cbSync, Check("Sync Up/Down", "The value in Down will always be equal to Up when this is enabled")           \
                    .Stores("Extra", "SyncUpDown", TWay::Flag, "0"))                                                 \
    GROUP(NewerDOSBox)                                                                                               \
    ROW(cbMidiSynth, EditableList("Synthesiser", "The MIDI synthesiser DOSBox plays the game's music on[13]fluidsynth: " \
                                                 "a SoundFont; mt32: the Roland MT-32 with its ROMs[13]Empty: the "  \
                                                 "device of the MIDI page")                                          \
                         .Entries("fluidsynth,mt32")                                                                 \
                         .Stores("Extra", "MidiSynth", TWay::Optional, ""))                                          \
    ROW(cbSoundFont, EditableList("SoundFont", "The SoundFont (.sf2) FluidSynth plays with: one found on this "       \
                                               "computer, or the path of another")                                   \
                         .Stores("Extra", "SoundFont", TWay::Optional, ""))                                          \
    ROW(cbMT32Model, EditableList("MT-32 model", "Which Roland MT-32 or CM-32L to emulate; the ROMs of that model "    \
                                                 "must be in the ROM folder")                                        \
                         .Entries("auto,cm32l,mt32,mt32_old,mt32_new")                                               \
                         .Stores("Extra", "MT32Model", TWay::Optional, ""))                                          \
    ROW(EditMT32Roms, Edit("MT-32 ROM folder", "The folder that holds the MT-32 and CM-32L ROM files")                \
                          .Stores("Extra", "MT32RomDir", TWay::Optional, ""))                                        \
    ROW(cbShader, EditableList("Shader", "The OpenGL shader that draws the picture (crt-auto imitates the monitor "   \
                                         "of the video card, sharp keeps the pixels sharp)")                         \
                      .Entries("crt-auto,sharp,none")                                                                \
                      .Stores("Extra", "Shader", TWay::Optional, ""))                                                \
    ROW(cbIntegerScaling, EditableList("Integer scaling", "Whole-number scaling of the picture, which keeps the "     \
                                                          "lines even[13]vertical, horizontal or off")               \
                              .Entries("vertical,horizontal,off")                                                    \
                              .Stores("Extra", "IntegerScaling", TWay::Optional, ""))                                \
    ROW(cbAspectMode, EditableList("Aspect mode", "How the picture's aspect is kept[13]auto, on, square (square "     \
                                                  "pixels), off, stretch (fills the window)[13]Empty: as Aspect "    \
                                                  "Correction on the General page says")                             \
                          .Entries("auto,on,square,off,stretch")                                                     \
                          .Stores("Extra", "AspectMode", TWay::Optional, ""))                                        \
    ROW(cbCyclesProtected, EditableList("Protected-mode cycles", "The speed of games that run in protected mode "    \
                                                                 "(most games from 1993 on)[13]Empty: as Cycles " \
                                                                 "on the Environment page says")                     \
                               .Entries("auto,max,20000,50000,100000,200000")                                        \
                               .Stores("Extra", "CyclesProtected", TWay::Optional, ""))                              \
    GROUP(ProfileEditor)                                                                                             \
    ROW(EditSetupEXE, Edit("", "A game's setup executable").Stores("Extra", "Setup", TWay::Text, ""))                 \
    ROW(EditGameExe, Edit("", "A game's main executable").Stores("Extra", "Exe", TWay::Text, ""))                     \
    ROW(cbloadfix, Check("Game needs loadfix", "Run loadfix with game").Stores("Extra", "Loadhigh", TWay::Flag, "0"))  \
    ROW(pcOptions, Shown().Stores("Extra", "Tab", TWay::PageIndex, "0"))                                             \
    ROW(cbOverrideMounting, Check("Override mounting", "Vortan will not create mounts automatically")                \
                                .Stores("Extra", "OverrideMount", TWay::Flag, "0"))                                  \
    ROW(cbOverrideGameStart, Check("Override game start", "Vortan will not start your game automatically")          \
                                 .Stores("Extra", "Overridegamestart", TWay::Flag, "0"))                             \
    ROW(mAutoexec, Memo("", "").Stores("Extra", "autoexec", TWay::Memo, ""))                                         \
    ROW(EditGamePara,                                                                                                \
        Edit("", "Command line parameters for the game").Stores("Extra", "GameParameters", TWay::Text, ""))          \
    ROW(EditSetupPara,                                                                                               \
        Edit("", "Command line parameters for the setup").Stores("Extra", "SetupParameters", TWay::Text, ""))        \
    ROW(EditLoadFixMem, Edit("", "").Number(nullptr).Stores("Extra", "LoadFixVal", TWay::Text, "64"))                \
    ROW(EditCaptionFolder, Edit("", "The Folder where DOSBox stores screenshots and soundrecordings")                \
                               .Stores("dosbox", "captures", TWay::Text, ""))                                        \
    ROW(cbBootFromImage, Check("Boot from the disk image", "DOSBox starts the DOS on the game's floppy image (or, "  \
                                                           "with none, its hard-disk image on C or D) instead of a " \
                                                           "program, for games that bring their own DOS")            \
                             .Stores("Extra", "Boot", TWay::Flag, "0"))                                              \
    ROW(cbOwnKeyMapping, Check("Keys of its own", "The game keeps a key mapping of its own: what DOSBox's mapper "   \
                                                  "(Ctrl+F1) saves is for this game only")                           \
                             .Stores("Extra", "OwnKeyMapping", TWay::Flag, "0"))                                     \
    GROUP(GameInfo)                                                                                                  \
    ROW(cbGenre, EditableList("Genre:", "Select or type a genre").Stores("ExtraInfo", "Genre", TWay::Text, ""))       \
    ROW(cbDev,                                                                                                       \
        EditableList("Developer:", "Select or type a developer").Stores("ExtraInfo", "Developer", TWay::Text, ""))   \
    ROW(cbPub,                                                                                                       \
        EditableList("Publisher", "Select or type a publisher").Stores("ExtraInfo", "Publisher", TWay::Text, ""))    \
    ROW(cbYear, EditableList("Year:", "Select or type a year of publication ")                                       \
                    .Stores("ExtraInfo", "Year", TWay::Text, ""))                                                    \
    ROW(mNotes, Memo("Notes", "").Stores("ExtraInfo", "Notes", TWay::Memo, ""))                                     \
    GROUP(WizardStart)                                                                                               \
    ROW(wizCloseAfterExit, Check("Close DOSBox after game exit", "Close DOSBox after you quit the game")                 \
                               .Called("cbCloseAfterExit")                                                           \
                               .Stores("Extra", "CloseOnExit", TWay::Flag, "0"))                                     \
    ROW(wizLoadHigh, Check("Game needs \"loadfix\"", "Use loadfix to start game (required for some older "           \
                                                     "games)[13]This defaults to 64 Kb in the wizard you can set a " \
                                                     "different value[13]in the profile editor")                     \
                         .Called("cbLoadHigh")                                                                       \
                         .Stores("Extra", "Loadhigh", TWay::Flag, "0"))                                              \
    ROW(wizExe, Edit("Game program", "A game's executable").Called("EditEXE").Stores("Extra", "Exe", TWay::Entered, ""))   \
    ROW(wizSetup,                                                                                                    \
        Edit("Setup program", "a game's setup file").Called("EditSetup").Stores("Extra", "Setup", TWay::Entered, ""))     \
    ROW(wizCycles, EditableList("Cycles", "Amount of Cycles (Higher = faster)")                                      \
                       .Called("cbCycles")                                                                           \
                       .Number(nullptr)                                                                              \
                       .FromList("cycles")                                                                           \
                       .Stores("cpu", "cycles", TWay::Text, "3000"))                                                 \
    ROW(wizMachine, List("Video Card", "Videocard")                                                                  \
                        .Called("cbMachine")                                                                         \
                        .FromList("video")                                                                           \
                        .Stores("dosbox", "machine", TWay::Select, "vga"))                                           \
    ROW(wizRender, List("Render method", "Render method")                                                            \
                       .Called("cbRender")                                                                           \
                       .FromList("render")                                                                           \
                       .Stores("sdl", "output", TWay::Select, "surface"))                                            \
    ROW(wizScale, List("Scale", "Scaler")                                                                            \
                      .Called("cbScale")                                                                             \
                      .FromList("scale")                                                                             \
                      .Stores("render", "scaler", TWay::Select, "normal2x"))                                         \
    GROUP(WizardMemory)                                                                                              \
    ROW(wizMemory, EditableList("Memory (MB)", "Memory (max 63)")                                                    \
                       .Called("cbMemory")                                                                           \
                       .FromList("memory")                                                                           \
                       .Stores("dosbox", "memsize", TWay::Text, "16"))                                               \
    ROW(wizXMS, Check("Enable XMS", "XMS Emulation (required for some games, hated by others)")                      \
                    .Called("cbEnableXMS")                                                                           \
                    .Stores("dos", "xms", TWay::Switch, "true"))                                                     \
    ROW(wizEMS, Check("Enable EMS", "EMS emulation (required for some games, hated by others)")                      \
                    .Called("cbEnableEMS")                                                                           \
                    .Stores("dos", "ems", TWay::Switch, "true"))
// clang-format on

enum class TOptionId {
// Groups add nothing to the enumeration. If this macro produced an enumerator, each id after it
// would be one higher than its row's index and OptionRow would return the wrong row.
#define VORTAN_OPTION_GROUP_NONE(group)
// Only the id is used and the definition is dropped, so Check, List and the other functions named
// in the table need not be declared here. They have to exist only where the rows are really built,
// in the source file.
#define VORTAN_OPTION_ID(id, definition) id,
    // The ids count up from 0 in table order: cbCloseDBAfterExit is 0, cbFullscreen 1,
    // cbDoubleBuffer 2. Each ends with a comma, so Count can follow directly, and its value equals
    // the number of rows. Since inserting a row renumbers the later ones, these numbers are fit
    // for use in memory but not for storing in a file.
    VORTAN_OPTION_ROWS(VORTAN_OPTION_GROUP_NONE, VORTAN_OPTION_ID)
#undef VORTAN_OPTION_ID
#undef VORTAN_OPTION_GROUP_NONE
        Count
};

// A finished, plain row. Its strings are pointers to the table's literals, which last for the
// whole run, so a row can be copied freely and nothing has to be released. TRowDefinition::Named
// fills the fields by position: a field added or moved here needs the same change there, and two
// swapped neighbours of type const char* would still compile.
struct TOptionRow {
    // Equals the row's index in OptionRows(). This is the only field certain to tell two rows
    // apart, since both object names and keys occur more than once in the table.
    TOptionId id;
    // Comes from the id's spelling unless Called replaces it. The row wizMemory is named
    // "cbMemory", exactly like the option page's own row, so a search by name alone can find the
    // wrong one; limit it to a window or a group.
    const char* name; // the control's object name; for rows without one, the row's own
    // Taken from the last GROUP line above the row in the table. Moving a row past such a line
    // changes its group even though its own definition stays the same.
    TRowGroup group;
    // Says how to build the control, while way says how its value is stored. The two are set
    // separately, by the factory function and by Stores, and nothing checks that they suit each
    // other.
    TControl control;
    // Empty rather than nullptr where there is none, as in Stored and Shown rows, so it can be
    // turned into a string without a null test. Some captions end in a colon ("Genre:") and others
    // do not ("Publisher"), because the text is held as it is to appear.
    const char* caption;    // of a check box, or of the label beside a box
    // The marker is held as four plain characters, not as a line break: "Memory[13]Select the
    // amount" is one line until the code that shows it replaces the marker. The hint is empty,
    // never nullptr, where the table gives none.
    const char* hint;       // may hold "[13]" line breaks
    // ParseCommaText splits this format: "N,E,O" gives three entries. The order counts for List
    // rows, since Select falls back on the first entry and RealPort stores the position. An entry
    // that held a comma itself would have to be quoted.
    const char* entries;    // fixed entries as comma text, or nullptr
    // The name to pass to ReadOptionList, which uses the built-in list when the file lacks the
    // key. When both fields are set, this one wins: cbSBType has "None,sb1,..." as fixed entries,
    // but its list "sblaster" begins with "none". A name must match a built-in section apart from
    // case, or the fallback is an empty list.
    const char* optionList; // section of the option-list file whose entries replace them, or nullptr
    // Set by Number and false for every row without it. The wizard's memory box, for example,
    // lacks Number and so is not restricted, although cbMemory, which stores the same key, is.
    bool digitsOnly;
    // Not the same as absent, which applies when the file has no key. cbCycles shows "3000" for a
    // missing key but gets "2500" back when the user clears the box; for cbMemory the two values
    // are "16" and "32". It is nullptr both for rows without Number and for those that pass
    // nullptr to it.
    const char* whenEmpty; // put back when a number box is left empty, or nullptr
    // Sections follow the table's spelling, and a section may be spread over several groups: Extra
    // occurs from the first row on and again in later groups. It is an empty string until Stores
    // sets it, so each table row has to call Stores.
    const char* section;
    // Together with section it names the stored value, but it is not unique in the table: "cpu"
    // and "cycles" belong to both cbCycles and wizCycles. Writing both rows into one ini object
    // leaves one value, that of the later write.
    const char* key;
    // The Row and PutRow functions below do not look at this field. Code that moves values between
    // controls and keys has to act on it, or the box of an InvertedSwitch row would show the
    // opposite of what is stored.
    TWay way;
    // Held as text for every kind of row and written the way the row stores it: "false" for a
    // Switch, "0" for a Flag, "1" for RealPort. RowFlag and RowInteger convert it when they need
    // it as a default. Rows that share a key carry the same default, so that the wizard and the
    // option pages agree on a new file.
    const char* absent; // shown when the key is absent; stored for constants

    // Makes a new string at each call, which is cheap for single reads. Section names in the table
    // are plain ASCII, for which Latin-1 gives the same text as UTF-8.
    QString Section() const { return QString::fromLatin1(section); }
    // Reads the bytes as Latin-1, one character for each byte. A key with a letter beyond ASCII,
    // in a source file saved as UTF-8, would come out as two wrong characters, so table keys have
    // to stay ASCII.
    QString Key() const { return QString::fromLatin1(key); }
    // Unlike the two names above, a default is decoded as UTF-8, so it may hold any character. A
    // backslash in the table is doubled only for C++: the text returned for EditUltraDir is
    // C:\ULTRASND, with a single one.
    QString Absent() const { return QString::fromUtf8(absent); }
};

// Every row, in store order.
const std::vector<TOptionRow>& OptionRows();
// A direct index into OptionRows(), without a search. The reference stays valid for the rest of
// the run, because the rows are built once and handed out as const. Pass a row's id, not Count,
// which has no row behind it.
const TOptionRow& OptionRow(TOptionId id);

// A file's value of a row's key, the row's default when the key is absent: as text, as a flag
// ("1"/"0", any other integer than 0 is on) and as an integer. Every key a table row defines is read
// and written this way, so its name and default stand in the table alone.
QString RowText(const TUseIni& ini, TOptionId id);
// Gives the stored value, not the state of the box: for cbEnableSound, true means that nosound is
// on and the box is unchecked. The row's default text is converted to a flag first, with false for
// a text that is neither.
bool RowFlag(const TUseIni& ini, TOptionId id);
// The default comes from the table's text, so EditLoadFixMem gives 64 when its key is absent. It
// suits rows whose default is a whole number; for "surface" or an empty default the fallback is 0,
// which cannot be told from a stored 0.
int RowInteger(const TUseIni& ini, TOptionId id);
// Stores the text as given, without checking it against the row's entries or its digits-only rule.
// An empty value is put as well: leaving out the key, as an Optional row needs, is up to the
// caller.
void PutRowText(TUseIni& ini, TOptionId id, const QString& value);
// Passes the flag on to PutBool whatever the row's way, so Switch rows, whose keys hold "true" or
// "false", need PutRowText with the word instead. For an InvertedSwitch row the caller has to
// invert the value as well.
void PutRowFlag(TUseIni& ini, TOptionId id, bool value);
// Does not limit the number to any range and does not convert positions. For the physical comport,
// a list index counted from 0 has to be raised by one before it is put, so that index 2 is stored
// as 3.
void PutRowInteger(TUseIni& ini, TOptionId id, int value);

// "lowest" 0, "normal" 1, "higher" 2, "highest" 3 (exact words); any other word: the default.
int PriorityIndex(const QString& word, int defaultIndex);
// The word of a priority index, 0 to 3.
QString PriorityWord(int index);
