#pragma once

#include <QDialogButtonBox>
#include <QStringList>

#include <initializer_list>
#include <utility>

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
// The caption of a label that names a control: it ends with a colon, as every such label does.
QString ControlCaption(const char* caption);
// A label named "lbl" + the control's name, placed in the form layout with the control.
QLabel* Row(QFormLayout* layout, const char* caption, QWidget* control);

// The dialog's own buttons in a button box: the desktop's style puts them in its order (OK left or
// right of Cancel, help and reset apart) by their roles. The buttons keep their names and clicks.
using TButtonRole = std::pair<QPushButton*, QDialogButtonBox::ButtonRole>;
QDialogButtonBox* Buttons(QWidget* parent, std::initializer_list<TButtonRole> buttons);

} // namespace FormBuilder
