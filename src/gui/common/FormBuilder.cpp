/*
 * Creates dialog controls with their object name, caption and hint set in one call, and places
 * them in form rows and button boxes. Captions and hints are decoded as UTF-8, object names as
 * Latin-1. A control has to be named before Row gets it, because the label's name is built from
 * it.
 */
#include "gui/common/FormBuilder.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace FormBuilder {

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* check = new QCheckBox(QString::fromUtf8(caption), parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setToolTip(QString::fromUtf8(hint));
    return check;
}

QLineEdit* Edit(QWidget* parent, const char* name, const char* hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(QString::fromUtf8(hint));
    return edit;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

QString ControlCaption(const char* caption) {
    const QString text = QString::fromUtf8(caption);
    // "Title" becomes "Title:", while "Title:" and an empty caption stay as they are.
    return text.isEmpty() || text.endsWith(QLatin1Char(':')) ? text : text + QLatin1Char(':');
}

QLabel* Row(QFormLayout* layout, const char* caption, QWidget* control) {
    // The label gets the control's own parent, so both sit in the same widget.
    auto* label = new QLabel(ControlCaption(caption), control->parentWidget());
    label->setObjectName(QStringLiteral("lbl") + control->objectName());
    // With a buddy set, an "&" shortcut in the caption moves the focus to the control.
    label->setBuddy(control);
    layout->addRow(label, control);
    return label;
}

QDialogButtonBox* Buttons(QWidget* parent, std::initializer_list<TButtonRole> buttons) {
    auto* box = new QDialogButtonBox(parent);
    box->setObjectName(QStringLiteral("bxButtons"));
    // Adding a button hands its ownership to the box.
    for (const auto& [button, role] : buttons)
        box->addButton(button, role);
    return box;
}

} // namespace FormBuilder
