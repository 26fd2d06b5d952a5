#include "gui/options/sound/GusFrame.h"

#include "gui/common/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace FormBuilder;

namespace {

// Two boxes side by side under one label.
QWidget* pair(QWidget* parent, QWidget* first, QWidget* second) {
    auto* both = new QWidget(parent);
    auto* layout = new QHBoxLayout(both);
    layout->setContentsMargins(0, 0, 0, 0);
    first->setParent(both);
    second->setParent(both);
    layout->addWidget(first);
    layout->addWidget(second);
    return both;
}

} // namespace

TFrameGUS::TFrameGUS(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrameGUS"));
    cbEnableGus = Check(this, "cbEnableGus", "Enable Gus", "Enable GUS emluation");
    cbGUSAddress = Combo(this, "cbGUSAddress", TComboKind::List, "Set the gus address", Addresses());
    cbIrq1 = Combo(this, "cbIrq1", TComboKind::List, "Set IRQ1", Irqs());
    cbIRQ2 = Combo(this, "cbIRQ2", TComboKind::List, "Set IRQ2", Irqs());
    cbDMA1 = Combo(this, "cbDMA1", TComboKind::List, "Set DMA 1", Dmas());
    cbDMA2 = Combo(this, "cbDMA2", TComboKind::List, "Set DMA 1", Dmas());
    cbGUSRate = Combo(this, "cbGUSRate", TComboKind::List, "Set GUS Rate", Rates());
    EditUltraDir = Edit(this, "EditUltraDir", "Enter the folder (in dosbox) where the GUS patches are located");
    auto* layout = new QFormLayout(this);
    layout->addRow(cbEnableGus);
    Row(layout, "Address", cbGUSAddress);
    auto* irqs = pair(this, cbIrq1, cbIRQ2);
    irqs->setObjectName(QStringLiteral("pnlIrq"));
    Row(layout, "IRQ", irqs);
    auto* dmas = pair(this, cbDMA1, cbDMA2);
    dmas->setObjectName(QStringLiteral("pnlDma"));
    Row(layout, "DMA", dmas);
    Row(layout, "Sample Rate", cbGUSRate);
    Row(layout, "UltraDir", EditUltraDir);
}
