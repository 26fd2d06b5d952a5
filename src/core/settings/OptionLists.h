#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The option lists offered in the DOSBox option boxes, as built into the program.
struct TBuiltInOptionList {
    QString section;
    QString value; // comma text
};

// The eleven built-in lists, in the order they are written.
const std::vector<TBuiltInOptionList>& BuiltInOptionLists();

// Writes every built-in list into the option-list file, saving after each one.
void WriteBuiltInOptionLists(const QString& fileName);

// The built-in value of a list (section names compared without regard to case); empty if none.
QString BuiltInOptionValue(const QString& section);

// Comma text as the option lists store it: entries separated by commas; outside double quotes a
// blank or control character ends an entry too; a quoted entry runs to its closing quote, a
// doubled quote standing for one; two commas in a row, or a final comma, give an empty entry.
QStringList ParseCommaText(const QString& text);
// The entries joined with commas; an entry holding a comma, a quote, a blank or a control
// character is quoted, its quotes doubled.
QString FormatCommaText(const QStringList& entries);

class TUseIni;
// The entries of one list of the option-list file; the built-in list when the key is absent.
QStringList ReadOptionList(const TUseIni& lists, const QString& section);
