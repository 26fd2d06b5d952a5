#include "gui/options/sound/SpeakersFrame.h"

#include "gui/common/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

using namespace FormBuilder;

TFrameSpeakers::TFrameSpeakers(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrameSpeakers"));
    cbEnablePCS = Check(this, "cbEnablePCS", "Enable PC Speaker", "Enable PC Speaker emulation (recommended = enabled)");
    cbPCSRate = Combo(this, "cbPCSRate", TComboKind::List, "PC Speaker playback rate", Rates());
    cbTandyRate = Combo(this, "cbTandyRate", TComboKind::List, "Tandy rate", Rates());
    cbEnableDisney = Check(this, "cbEnableDisney", "Enable Disney Sounds Source", "Enables disney sound source emulation ");
    auto* layout = new QFormLayout(this);
    layout->addRow(cbEnablePCS);
    Row(layout, "PC Speaker Rate", cbPCSRate);
    Row(layout, "Tandy Rate", cbTandyRate);
    layout->addRow(cbEnableDisney);
}
