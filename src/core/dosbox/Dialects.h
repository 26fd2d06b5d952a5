#pragma once

#include "core/settings/DOSBoxVersion.h"
#include "core/settings/OptionRows.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class TUseIni;

// The versions of DOSBox that read one dialect of the configuration file.
enum class TDOSBoxGeneration { Unknown, DOSBox074, Staging080, Staging081, Staging082, X };

// The generation of a version: DOSBox Staging by its number (a version newer than the tables
// speaks the newest), every build of the original DOSBox (0.74, SVN) 0.74's.
TDOSBoxGeneration GenerationOf(const TDOSBoxVersion& version);
// What the user should know about the configurations written for the version: for one newer than
// the tables, which table it gets; for an unknown one, that only the pages' keys are written;
// empty otherwise.
QString GenerationNote(const TDOSBoxVersion& version);

// How the choices of the option pages reach a DOSBox that names them otherwise. Profiles keep
// the keys of the option pages; each generation of DOSBox has one table, and each entry hangs off
// the option row whose choice it carries.
struct TDialectEntry {
    // The keys and values to write for a choice made of several rows; none when it is off.
    using TCompose = std::vector<std::pair<QString, QString>> (*)(const TUseIni& profile);

    // TOptionId::Count for a key no page asks for, which a template or an imported configuration
    // brings along: then `section` and `key` name it where the profile has it.
    TOptionId row;
    const char* section; // where this generation keeps the choice
    const char* key;     // nullptr when `compose` names it
    // "old=new" pairs, case ignored: values this generation no longer takes, each with its nearest
    // successor. Values not named pass through. May be nullptr.
    const char* values = nullptr;
    // For a row whose box offers an option list: the entries this generation takes, or nullptr.
    const char* offers = nullptr;
    TCompose compose = nullptr;
    // The generation takes no such setting: the key is left out of the configuration.
    bool leftOut = false;
    // What the entry rests on: a measurement, the program's documentation or source.
    const char* source = nullptr;
    // For a left-out row whose control then does nothing: what this generation lacks, as the
    // control's hint words it ("frame skipping").
    const char* lacks = nullptr;
};

// A generation's dialect: its table, and for a program that warns about keys and sections it does
// not know, the sections it has (everything else is left out); nullptr for one that ignores them.
struct TDialect {
    const char* program = nullptr; // "DOSBox Staging"
    std::vector<TDialectEntry> entries;
    const char* sections = nullptr;
    // Started with "-exit" when the profile closes DOSBox after the game: DOSBox Staging ignores
    // an "exit" its autoexec reaches within 1.5 s of its start ("Exit blocked because program quit
    // after only 0.5 seconds", measured on 0.82.2).
    bool exitSwitch = false;
};

// The dialect of a generation; an empty one for an unknown version (the page keys alone are written).
const TDialect& DialectOf(TDOSBoxGeneration generation);

// Puts into `conf`, after the profile's own keys, what this generation needs to carry the
// profile's choices: keys of its own names, and values it takes in place of those it does not;
// leaves out what it does not take.
void ApplyDialect(const TUseIni& profile, TUseIni& conf, TDOSBoxGeneration generation);

// True when the generation has a setting for the row: for the rows only newer DOSBoxes have, whether
// their controls are shown.
bool DialectCarries(TDOSBoxGeneration generation, TOptionId id);

// Why the row's control does nothing in this generation ("DOSBox Staging has no frame skipping");
// empty when it does something.
QString DialectLacks(TDOSBoxGeneration generation, TOptionId id);

// True for cycles "max" beside a fixed protected-mode speed, which DOSBox Staging 0.82 refuses ("fixed
// values are not allowed if 'cpu_cycles' is 'max'", measured on 0.82.2): it runs the game at "auto".
bool FixedSpeedBesideMaxCycles(const QString& cycles, const QString& protectedCycles);

// The value this generation takes for a value of the row's key ("vga" becomes "svga_s3"); the
// value itself when it passes through.
QString DialectValue(TDOSBoxGeneration generation, const TOptionRow& row, const QString& value);

// The entries a box offers for the row's option list: those of the option-list file, unless the
// file still holds the built-in list and this generation takes another one.
QStringList OfferedOptionList(const TUseIni& lists, const TOptionRow& row, TDOSBoxGeneration generation);
