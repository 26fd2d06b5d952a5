#pragma once

#include <QStringList>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Small makers for the named controls of the option pages; hints may hold "[13]" line breaks,
// which the window decodes when it is shown.
namespace FormBuilder {

enum class TComboKind { List, Editable };

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, const char* hint);
QComboBox* Combo(QWidget* parent, const char* name, TComboKind kind, const char* hint, const QStringList& entries = {});
QLineEdit* Edit(QWidget* parent, const char* name, const char* hint);
QLabel* Label(QWidget* parent, const char* name, const char* caption);
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint = "");
// A label named "lbl" + the control's name, placed in the form layout with the control.
QLabel* Row(QFormLayout* layout, const char* caption, QWidget* control);

QStringList Rates();     // 11025, 22050, 44100
QStringList Addresses(); // 210, 220, 240, 260, 280
QStringList Irqs();      // 3, 5, 7, 10, 11
QStringList Dmas();      // 0, 1, 3
QStringList Comports();  // COM1 to COM4

} // namespace FormBuilder
