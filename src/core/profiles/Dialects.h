#pragma once

#include "core/profiles/OptionRows.h"
#include "core/settings/DOSBoxVersion.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class TUseIni;

// How the choices of the option pages reach a DOSBox that names them otherwise. Profiles keep
// the keys of the option pages; each generation of DOSBox has one table, and each entry hangs off
// the option row whose choice it carries.
struct TDialectEntry {
    // The key and value to write for a choice made of several rows; none when it is off.
    using TCompose = std::optional<std::pair<QString, QString>> (*)(const TUseIni& profile);

    TOptionId row;
    const char* section; // where this generation keeps the choice
    const char* key;     // nullptr when `compose` names it
    // "old=new" pairs, case ignored: values this generation no longer takes, each with its nearest
    // successor. Values not named pass through. May be nullptr.
    const char* values = nullptr;
    // For a row whose box offers an option list: the entries this generation takes, or nullptr.
    const char* offers = nullptr;
    TCompose compose = nullptr;
};

// The table of a generation; empty for an unknown version (the page keys alone are written).
const std::vector<TDialectEntry>& DialectOf(TDOSBoxKind kind);

// Puts into `conf`, after the profile's own keys, what this generation needs to carry the
// profile's choices: keys of its own names, and values it takes in place of those it does not.
void ApplyDialect(const TUseIni& profile, TUseIni& conf, TDOSBoxKind kind);

// The value this generation takes for a value of the row's key ("vga" becomes "svga_s3"); the
// value itself when it passes through.
QString DialectValue(TDOSBoxKind kind, const TOptionRow& row, const QString& value);

// The entries a box offers for the row's option list: those of the option-list file, unless the
// file still holds the built-in list and this generation takes another one.
QStringList OfferedOptionList(const TUseIni& lists, const TOptionRow& row, TDOSBoxKind kind);
