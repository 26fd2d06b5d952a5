#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;

// The PC speaker, Tandy and Disney sound settings.
class TFrameSpeakers : public QWidget {
    Q_OBJECT
public:
    explicit TFrameSpeakers(QWidget* parent = nullptr);

    QCheckBox* cbEnablePCS;
    QComboBox* cbPCSRate;
    QComboBox* cbTandyRate;
    QCheckBox* cbEnableDisney;
};
