#pragma once

#include <QString>

class QComboBox;
class QGroupBox;
class QWidget;

// Enables or disables every control placed directly in the group box.
void EnableGroup(QGroupBox* group, bool enabled);

// Selects the entry equal to `text`, letter case ignored; the first entry when none is.
void SelectComboText(QComboBox* combo, const QString& text);

// Turns the "[13]"/"[10]" markers in the hints of the window's edits, buttons, check and combo
// boxes, radio buttons and actions into line breaks, frames included.
void DecodeHints(QWidget* form);
