#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

class QDialog;
class QInputDialog;

enum class TMsgKind { Information, Confirmation, Warning, Error };

// What a file dialog asks for. The filter is in Qt's form, "Desc (*.a *.b);;Other (*.c)".
struct TFileQuestion {
    QString title;
    QString filter;
    QString defaultSuffix; // without a dot
    QString startFolder;
    QString proposedName;
};

// Everything the user is asked goes through this one interface: message boxes, the input box, file
// and folder dialogs and every modal dialog. The program uses the Qt implementation; tests install
// a scripted one, so no test ever waits on a real modal loop.
class TInteraction {
public:
    virtual ~TInteraction() = default;
    // Returns the button pressed.
    virtual QMessageBox::StandardButton Message(TMsgKind kind, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons) = 0;
    // Returns the text entered, or `defaultText` when cancelled.
    virtual QString InputBox(const QString& title, const QString& prompt, const QString& defaultText) = 0;
    // Return the chosen path, or an empty text when cancelled.
    virtual QString OpenFileName(const TFileQuestion& question) = 0;
    virtual QString SaveFileName(const TFileQuestion& question) = 0;
    // Opens at `startFolder`, or at the user's home when it is empty.
    virtual QString FolderName(const QString& title, const QString& startFolder) = 0;
    // Shows the dialog modally; the dialog reports OK through its own state.
    virtual void Execute(QDialog& dialog) = 0;
};

// The interaction in use.
TInteraction& Ui();
// Installs another interaction (tests); nullptr restores the Qt one. The caller keeps ownership.
void SetInteraction(TInteraction* interaction);

// The boxes the program's own interaction shows: wide enough for their title and for typing.
std::unique_ptr<QMessageBox> MakeMessageBox(TMsgKind kind, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons);
std::unique_ptr<QInputDialog> MakeInputBox(const QString& title, const QString& prompt, const QString& defaultText);
int BoxWidthFor(const QString& title);

// The title a message box of this kind carries.
QString MessageKindTitle(TMsgKind kind);

// Shows the text in a message box of the given kind, titled after it; returns the button pressed.
QMessageBox::StandardButton ShowText(TMsgKind kind, const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok);
