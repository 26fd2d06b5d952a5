#pragma once

#include <QList>
#include <QString>

class QWidget;

// Marks a widget class whose columns the language file lists ("Column0", "Column1", ...).
class TColumnCaptions {
public:
    virtual ~TColumnCaptions() = default;
    virtual QStringList ColumnCaptions() const = 0;
};

// Writes the language file `fileName` describing the captions, hints and sizes of the components
// of every window in `forms` (in order), replacing an older file. The running count of
// components is shown as `counterWindow`'s title. Frames (classes named "TFrame...") get sections
// of their own.
void CreateLangFile(const QString& fileName, const QList<QWidget*>& forms, QWidget* counterWindow);
