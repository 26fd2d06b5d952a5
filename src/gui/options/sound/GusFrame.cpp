/*
 * Builds the Gravis Ultrasound page: m_options makes a control for each option id, and a form
 * layout then takes them row by row. The two IRQ boxes and the two DMA boxes share a row each,
 * joined by pair().
 */
#include "gui/options/sound/GusFrame.h"

#include "gui/common/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Two boxes side by side under one label.
QWidget* pair(QWidget* parent, QWidget* first, QWidget* second) {
    auto* both = new QWidget(parent);
    auto* layout = new QHBoxLayout(both);
    layout->setContentsMargins(0, 0, 0, 0);
    // The new parent owns both boxes from here on and deletes them with itself.
    first->setParent(both);
    second->setParent(both);
    layout->addWidget(first);
    layout->addWidget(second);
    return both;
}

} // namespace

TFrameGUS::TFrameGUS(QWidget* parent) : TOptionFrame(TRowGroup::GUS, parent) {
    setObjectName(QStringLiteral("FrameGUS"));
    cbEnableGus = m_options.Check(TOptionId::cbEnableGus, this);
    cbGUSAddress = m_options.Combo(TOptionId::cbGUSAddress, this);
    cbIrq1 = m_options.Combo(TOptionId::cbIrq1, this);
    cbIRQ2 = m_options.Combo(TOptionId::cbIRQ2, this);
    cbDMA1 = m_options.Combo(TOptionId::cbDMA1, this);
    cbDMA2 = m_options.Combo(TOptionId::cbDMA2, this);
    cbGUSRate = m_options.Combo(TOptionId::cbGUSRate, this);
    EditUltraDir = m_options.Edit(TOptionId::EditUltraDir, this);
    auto* layout = new QFormLayout(this);
    m_options.AddRow(layout, TOptionId::cbEnableGus);
    m_options.AddRow(layout, TOptionId::cbGUSAddress);
    // These rows bypass m_options.AddRow because each holds two options under one caption. The
    // boxes must exist by now, as pair() uses them at once.
    auto* irqs = pair(this, cbIrq1, cbIRQ2);
    irqs->setObjectName(QStringLiteral("pnlIrq"));
    FormBuilder::Row(layout, "IRQ", irqs);
    auto* dmas = pair(this, cbDMA1, cbDMA2);
    dmas->setObjectName(QStringLiteral("pnlDma"));
    FormBuilder::Row(layout, "DMA", dmas);
    m_options.AddRow(layout, TOptionId::cbGUSRate);
    m_options.AddRow(layout, TOptionId::EditUltraDir);
}
