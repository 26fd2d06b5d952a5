#pragma once

#include "gui/common/OptionControls.h"

class QComboBox;
class QPlainTextEdit;
struct TStore;

// Genre, developer, publisher, year and notes of a profile.
class TFrameGameInfo : public TOptionFrame {
    Q_OBJECT
public:
    explicit TFrameGameInfo(QWidget* parent = nullptr);

    // Offers each category's known values (the lines of its file in the store), sorted.
    void LoadCategoryValues(const TStore& store);

    QComboBox* cbGenre;
    QComboBox* cbDev;
    QComboBox* cbPub;
    QComboBox* cbYear;
    QPlainTextEdit* mNotes;
};
