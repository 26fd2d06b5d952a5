#pragma once

#include <QStringList>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Small makers for the named controls of the dialogs; hints may hold "[13]" line breaks, which
// the window decodes when it is shown.
namespace FormBuilder {

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, const char* hint);
QLineEdit* Edit(QWidget* parent, const char* name, const char* hint);
QLabel* Label(QWidget* parent, const char* name, const char* caption);
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint = "");
// A label named "lbl" + the control's name, placed in the form layout with the control.
QLabel* Row(QFormLayout* layout, const char* caption, QWidget* control);

} // namespace FormBuilder
