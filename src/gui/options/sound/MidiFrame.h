#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The MIDI settings.
class TFrameMIDI : public QWidget {
    Q_OBJECT
public:
    explicit TFrameMIDI(QWidget* parent = nullptr);

    QCheckBox* cbEnableMPU;
    QCheckBox* cbInteligent;
    QComboBox* cbMidiDevice;
    QLineEdit* EditMidiConfig;
};
