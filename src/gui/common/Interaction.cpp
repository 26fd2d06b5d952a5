/*
 * Puts questions to the user through one replaceable object. Callers reach it by Ui(), which gives
 * the interaction last installed with SetInteraction, or the static Qt one. That one builds its
 * message and input boxes with the same Make functions that other code can call, so a box can be
 * had without running it. ShowText sits on top and goes through Ui() too, so an installed
 * interaction receives its messages as well.
 */
#include "gui/common/Interaction.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QSpacerItem>

namespace {

QMessageBox::Icon iconOf(TMsgKind kind) {
    switch (kind) {
    case TMsgKind::Information:
        return QMessageBox::Information;
    case TMsgKind::Confirmation:
        return QMessageBox::Question;
    case TMsgKind::Warning:
        return QMessageBox::Warning;
    case TMsgKind::Error:
        return QMessageBox::Critical;
    }
    // Reached only by a value outside the four enumerators.
    return QMessageBox::NoIcon;
}

} // namespace

// A title 100 pixels wide gives 320, as 240 is below the floor; one of 250 gives 390. Measuring a
// font needs the QApplication to exist.
int BoxWidthFor(const QString& title) {
    // Room for the title beside a window manager's icon and buttons, and for typing.
    return qMax(320, QFontMetrics(QApplication::font()).horizontalAdvance(title) + 140);
}

// The spacer's row is rowCount(), one below the last, and it spans every column, so it widens the
// box without moving the text or the buttons. The grid owns it. With a layout that is no grid, the
// box keeps its natural width.
std::unique_ptr<QMessageBox> MakeMessageBox(TMsgKind kind, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons) {
    auto box = std::make_unique<QMessageBox>(iconOf(kind), title, text, buttons, QApplication::activeWindow());
    // A message box takes no minimum width; a spacer across its grid gives it one.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(BoxWidthFor(title), 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

std::unique_ptr<QInputDialog> MakeInputBox(const QString& title, const QString& prompt, const QString& defaultText) {
    auto dialog = std::make_unique<QInputDialog>(QApplication::activeWindow());
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(defaultText);
    dialog->setMinimumWidth(BoxWidthFor(title));
    // Comes after the label and text are set, so the hinted height already allows for the prompt.
    dialog->resize(BoxWidthFor(title), dialog->sizeHint().height());
    return dialog;
}

namespace {

class TQtInteraction : public TInteraction {
public:
    QMessageBox::StandardButton Message(TMsgKind kind, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) override {
        // The temporary box lives to the end of the full expression, so it outlasts exec(). With
        // standard buttons only, the number exec() returns is the StandardButton itself, hence the
        // cast.
        return static_cast<QMessageBox::StandardButton>(MakeMessageBox(kind, title, text, buttons)->exec());
    }

    QString InputBox(const QString& title, const QString& prompt, const QString& defaultText) override {
        const std::unique_ptr<QInputDialog> dialog = MakeInputBox(title, prompt, defaultText);
        // Cancelling gives the same result as accepting the untouched text; a caller cannot tell
        // the two apart.
        return dialog->exec() == QDialog::Accepted ? dialog->textValue() : defaultText;
    }

    // Never the current folder, which says nothing to the user: without a start folder, the home.
    static QString startIn(const QString& folder) { return folder.isEmpty() ? QDir::homePath() : folder; }

    QString OpenFileName(const TFileQuestion& question) override {
        QFileDialog dialog(QApplication::activeWindow(), question.title, startIn(question.startFolder),
                           question.filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile); // the chosen file need not exist
        dialog.setDefaultSuffix(question.defaultSuffix);
        // value(0) yields an empty text for an empty list, where indexing would be out of range.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QString SaveFileName(const TFileQuestion& question) override {
        QFileDialog dialog(QApplication::activeWindow(), question.title, startIn(question.startFolder),
                           question.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Completes a name typed without an extension: "game" with the suffix "ini" becomes
        // "game.ini".
        dialog.setDefaultSuffix(question.defaultSuffix);
        if (!question.proposedName.isEmpty())
            dialog.selectFile(question.proposedName);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QString FolderName(const QString& title, const QString& startFolder) override {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, startIn(startFolder));
    }

    void Execute(QDialog& dialog) override { dialog.exec(); }
};

TQtInteraction qtInteraction;
// Not owned and never null, which lets Ui() dereference it unchecked. An installed object must
// stay alive until another replaces it here.
TInteraction* current = &qtInteraction;

} // namespace

TInteraction& Ui() { return *current; }

// The interaction replaced is not remembered: nullptr leads back to the Qt one, not to the one
// before.
void SetInteraction(TInteraction* interaction) { current = interaction ? interaction : &qtInteraction; }

QString MessageKindTitle(TMsgKind kind) {
    switch (kind) {
    case TMsgKind::Information:
        return QStringLiteral("Information");
    case TMsgKind::Confirmation:
        return QStringLiteral("Confirm");
    case TMsgKind::Warning:
        return QStringLiteral("Warning");
    case TMsgKind::Error:
        return QStringLiteral("Error");
    }
    return QString();
}

QMessageBox::StandardButton ShowText(TMsgKind kind, const QString& text, QMessageBox::StandardButtons buttons) {
    return Ui().Message(kind, MessageKindTitle(kind), text, buttons);
}
