#pragma once

#include <QString>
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
