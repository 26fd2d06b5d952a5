#include "gui/common/Interaction.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>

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
    return QMessageBox::NoIcon;
}

class TQtInteraction : public TInteraction {
public:
    QMessageBox::StandardButton Message(TMsgKind kind, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) override {
        QMessageBox box(iconOf(kind), title, text, buttons, QApplication::activeWindow());
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }

    QString InputBox(const QString& title, const QString& prompt, const QString& defaultText) override {
        bool ok = false;
        const QString text =
            QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
        return ok ? text : defaultText;
    }

    QString OpenFileName(const TFileQuestion& question) override {
        QFileDialog dialog(QApplication::activeWindow(), question.title, question.startFolder, question.filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::AnyFile); // the chosen file need not exist
        dialog.setDefaultSuffix(question.defaultSuffix);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QString SaveFileName(const TFileQuestion& question) override {
        QFileDialog dialog(QApplication::activeWindow(), question.title, question.startFolder, question.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(question.defaultSuffix);
        if (!question.proposedName.isEmpty())
            dialog.selectFile(question.proposedName);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QString FolderName(const QString& title) override {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title);
    }

    void Execute(QDialog& dialog) override { dialog.exec(); }
};

TQtInteraction qtInteraction;
TInteraction* current = &qtInteraction;

} // namespace

TInteraction& Ui() { return *current; }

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
