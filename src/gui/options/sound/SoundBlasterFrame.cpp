/*
 * Builds the Sound Blaster page: m_options makes a control for each option id and the public
 * pointers keep them, then a loop adds the form rows by the same ids.
 */
#include "gui/options/sound/SoundBlasterFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

TFrameSoundBlaster::TFrameSoundBlaster(QWidget* parent) : TOptionFrame(TRowGroup::SoundBlaster, parent) {
    setObjectName(QStringLiteral("FrameSoundBlaster"));
    cbSBType = m_options.Combo(TOptionId::cbSBType, this);
    cbSBAddress = m_options.Combo(TOptionId::cbSBAddress, this);
    cbSBIrq = m_options.Combo(TOptionId::cbSBIrq, this);
    cbSBDMA = m_options.Combo(TOptionId::cbSBDMA, this);
    cbSBHDMA = m_options.Combo(TOptionId::cbSBHDMA, this);
    cbOPLMode = m_options.Combo(TOptionId::cbOPLMode, this);
    cbOPLRate = m_options.Combo(TOptionId::cbOPLRate, this);
    cbMixer = m_options.Check(TOptionId::cbMixer, this);
    auto* layout = new QFormLayout(this);
    // This list alone sets the order in which rows are added; the order of creation above need not
    // match it.
    for (TOptionId control : {TOptionId::cbSBType, TOptionId::cbSBAddress, TOptionId::cbSBIrq, TOptionId::cbSBDMA,
                              TOptionId::cbSBHDMA, TOptionId::cbOPLMode, TOptionId::cbOPLRate, TOptionId::cbMixer})
        m_options.AddRow(layout, control);
}
