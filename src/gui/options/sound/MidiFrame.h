/*
 * Declares the MIDI page, whose public control pointers are set in the constructor.
 */
#pragma once

#include "gui/common/OptionControls.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The MIDI settings.
class TFrameMIDI : public TOptionFrame {
    Q_OBJECT
public:
    explicit TFrameMIDI(QWidget* parent = nullptr);

    QCheckBox* cbEnableMPU;
    QCheckBox* cbInteligent;
    QComboBox* cbMidiDevice;
    QLineEdit* EditMidiConfig;
};
