#include "gui/options/sound/MidiFrame.h"

#include "gui/common/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

using namespace FormBuilder;

TFrameMIDI::TFrameMIDI(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrameMIDI"));
    cbEnableMPU = Check(this, "cbEnableMPU", "Enable MPU-401", "Enable MPU-401 emulation");
    cbInteligent = Check(this, "cbInteligent", "Behave Intelligently", "Optimizes midi plaback (enabled = recommeded)");
    cbMidiDevice = Combo(this, "cbMidiDevice", TComboKind::List, "Select the midi device (default = recommended)",
                         {"default", "alsa", "oss", "win32", "coreaudio", "none"});
    EditMidiConfig = Edit(this, "EditMidiConfig", "Enter specific config info");
    auto* layout = new QFormLayout(this);
    layout->addRow(cbEnableMPU);
    layout->addRow(cbInteligent);
    Row(layout, "Device", cbMidiDevice);
    Row(layout, "Config", EditMidiConfig);
}
