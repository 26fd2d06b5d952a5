#include "gui/common/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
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

QComboBox* Combo(QWidget* parent, const char* name, TComboKind kind, const char* hint, const QStringList& entries) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(kind == TComboKind::Editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setToolTip(QString::fromUtf8(hint));
    combo->addItems(entries);
    return combo;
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

QLabel* Row(QFormLayout* layout, const char* caption, QWidget* control) {
    auto* label = new QLabel(QString::fromUtf8(caption), control->parentWidget());
    label->setObjectName(QStringLiteral("lbl") + control->objectName());
    label->setBuddy(control);
    layout->addRow(label, control);
    return label;
}

QStringList Rates() { return {QStringLiteral("11025"), QStringLiteral("22050"), QStringLiteral("44100")}; }

QStringList Addresses() {
    return {QStringLiteral("210"), QStringLiteral("220"), QStringLiteral("240"), QStringLiteral("260"), QStringLiteral("280")};
}

QStringList Irqs() {
    return {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("10"), QStringLiteral("11")};
}

QStringList Dmas() { return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")}; }

QStringList Comports() {
    return {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4")};
}

} // namespace FormBuilder
