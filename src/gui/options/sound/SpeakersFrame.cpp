/*
 * Builds the page for the PC speaker, Tandy and Disney options: m_options makes the controls, then
 * a loop adds their rows.
 */
#include "gui/options/sound/SpeakersFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

TFrameSpeakers::TFrameSpeakers(QWidget* parent) : TOptionFrame(TRowGroup::Speakers, parent) {
    setObjectName(QStringLiteral("FrameSpeakers"));
    cbEnablePCS = m_options.Check(TOptionId::cbEnablePCS, this);
    cbPCSRate = m_options.Combo(TOptionId::cbPCSRate, this);
    cbTandyRate = m_options.Combo(TOptionId::cbTandyRate, this);
    cbEnableDisney = m_options.Check(TOptionId::cbEnableDisney, this);
    auto* layout = new QFormLayout(this);
    // The ids are listed in the order their rows are added, speaker options first.
    for (TOptionId control :
         {TOptionId::cbEnablePCS, TOptionId::cbPCSRate, TOptionId::cbTandyRate, TOptionId::cbEnableDisney})
        m_options.AddRow(layout, control);
}
