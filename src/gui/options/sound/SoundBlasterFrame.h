/*
 * Declares the Sound Blaster page; its constructor fills the public pointers, which have no value
 * of their own before that.
 */
#pragma once

#include "gui/common/OptionControls.h"

class QCheckBox;
class QComboBox;

// The Sound Blaster settings.
class TFrameSoundBlaster : public TOptionFrame {
    Q_OBJECT
public:
    explicit TFrameSoundBlaster(QWidget* parent = nullptr);

    QComboBox* cbSBType;
    QComboBox* cbSBAddress;
    QComboBox* cbSBIrq;
    QComboBox* cbSBDMA;
    QComboBox* cbSBHDMA;
    QComboBox* cbOPLMode;
    QComboBox* cbOPLRate;
    QCheckBox* cbMixer;
};
