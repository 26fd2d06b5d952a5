#include "gui/options/sound/SoundBlasterFrame.h"

#include "gui/common/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

using namespace FormBuilder;

TFrameSoundBlaster::TFrameSoundBlaster(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrameSoundBlaster"));
    cbSBType = Combo(this, "cbSBType", TComboKind::List,
                     "Select what kind of soundblaster you want to emulate (none = disabled)",
                     {"None", "sb1", "sb2", "sbpro1", "sbpro2", "sb16"});
    cbSBAddress = Combo(this, "cbSBAddress", TComboKind::List, "Select the soundblaster address", Addresses());
    cbSBIrq = Combo(this, "cbSBIrq", TComboKind::List, "Select IRQ", Irqs());
    cbSBDMA = Combo(this, "cbSBDMA", TComboKind::List, "Select DMA", Dmas());
    cbSBHDMA = Combo(this, "cbSBHDMA", TComboKind::List, "Select HDMA", {"5", "6", "7"});
    cbOPLMode = Combo(this, "cbOPLMode", TComboKind::List, "Select OplMode (auto = recommended)",
                      {"auto", "cms", "opl2", "dualopl2", "opl3"});
    cbOPLRate = Combo(this, "cbOPLRate", TComboKind::List, "Opl rate", Rates());
    cbMixer = Check(this, "cbMixer", "Use Mixer", "Use the DOSBox mixer for internal volume settings (enabled = recommended)");
    auto* layout = new QFormLayout(this);
    Row(layout, "Type", cbSBType);
    Row(layout, "Address", cbSBAddress);
    Row(layout, "IRQ", cbSBIrq);
    Row(layout, "DMA", cbSBDMA);
    Row(layout, "HDMA", cbSBHDMA);
    Row(layout, "Opl mode", cbOPLMode);
    Row(layout, "Opl rate", cbOPLRate);
    layout->addRow(cbMixer);
}
