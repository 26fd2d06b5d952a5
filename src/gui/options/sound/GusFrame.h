/*
 * Declares the Ultrasound page with public pointers to its controls; they have no value until the
 * constructor sets them.
 */
#pragma once

#include "gui/common/OptionControls.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The Gravis Ultrasound settings.
class TFrameGUS : public TOptionFrame {
    Q_OBJECT
public:
    explicit TFrameGUS(QWidget* parent = nullptr);

    QCheckBox* cbEnableGus;
    QComboBox* cbGUSAddress;
    QComboBox* cbIrq1;
    QComboBox* cbIRQ2;
    QComboBox* cbDMA1;
    QComboBox* cbDMA2;
    QComboBox* cbGUSRate;
    QLineEdit* EditUltraDir;
};
