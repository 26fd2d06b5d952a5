/*
 * Builds the MIDI page in two steps: m_options makes the four controls, then a loop gives each its
 * form row.
 */
#include "gui/options/sound/MidiFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

TFrameMIDI::TFrameMIDI(QWidget* parent) : TOptionFrame(TRowGroup::MIDI, parent) {
    setObjectName(QStringLiteral("FrameMIDI"));
    cbEnableMPU = m_options.Check(TOptionId::cbEnableMPU, this);
    cbInteligent = m_options.Check(TOptionId::cbInteligent, this);
    cbMidiDevice = m_options.Combo(TOptionId::cbMidiDevice, this);
    EditMidiConfig = m_options.Edit(TOptionId::EditMidiConfig, this);
    auto* layout = new QFormLayout(this);
    // Rows are added in the order of this list; a new control needs an entry here too.
    for (TOptionId control :
         {TOptionId::cbEnableMPU, TOptionId::cbInteligent, TOptionId::cbMidiDevice, TOptionId::EditMidiConfig})
        m_options.AddRow(layout, control);
}
