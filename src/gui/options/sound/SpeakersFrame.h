#pragma once

#include "gui/common/OptionControls.h"

class QCheckBox;
class QComboBox;

// The PC speaker, Tandy and Disney sound settings.
class TFrameSpeakers : public TOptionFrame {
    Q_OBJECT
public:
    explicit TFrameSpeakers(QWidget* parent = nullptr);

    QCheckBox* cbEnablePCS;
    QComboBox* cbPCSRate;
    QComboBox* cbTandyRate;
    QCheckBox* cbEnableDisney;
};
