#pragma once

#include "gui/common/Interaction.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <vector>

// Answers the program's questions from a script, in order. A question the script did not expect,
// or one of another kind, fails the test; so does an answer left unused at the end.
class TScriptedInteraction : public TInteraction {
public:
    enum class TKind { Message, Input, OpenFile, SaveFile, Folder, Execute };

    // What the program asked.
    struct TAsked {
        TKind kind;
        TMsgKind messageKind = TMsgKind::Information;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        TFileQuestion file;
        QString dialogName;
    };

    TScriptedInteraction();           // installs itself
    ~TScriptedInteraction() override; // restores the one before and checks every answer was used

    TScriptedInteraction& AnswerMessage(QMessageBox::StandardButton button);
    TScriptedInteraction& AnswerInput(const QString& text);
    TScriptedInteraction& AnswerOpenFile(const QString& path);
    TScriptedInteraction& AnswerSaveFile(const QString& path);
    TScriptedInteraction& AnswerFolder(const QString& path);
    // Expects the modal dialog of class TDialog: `fill` sets its controls and presses its buttons,
    // as a user would. A dialog of another class fails the test and is left unanswered.
    template <typename TDialog> TScriptedInteraction& AnswerExecute(std::function<void(TDialog&)> fill) {
        return answerDialog(&TDialog::staticMetaObject,
                            [fill = std::move(fill)](QDialog& dialog) { fill(static_cast<TDialog&>(dialog)); });
    }

    const std::vector<TAsked>& Asked() const { return m_asked; }
    // The last question asked; a test that expected one fails when none was.
    const TAsked& Last() const;
    bool AllAnswered() const { return m_answers.empty(); }

    QMessageBox::StandardButton Message(TMsgKind kind, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) override;
    QString InputBox(const QString& title, const QString& prompt, const QString& defaultText) override;
    QString OpenFileName(const TFileQuestion& question) override;
    QString SaveFileName(const TFileQuestion& question) override;
    QString FolderName(const QString& title, const QString& startFolder) override;
    void Execute(QDialog& dialog) override;

private:
    struct TAnswer {
        TKind kind;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString text;
        std::function<void(QDialog&)> fill;
        const QMetaObject* dialogType = nullptr;
    };
    TScriptedInteraction& AnswerText(TKind kind, const QString& text);
    TScriptedInteraction& answerDialog(const QMetaObject* type, std::function<void(QDialog&)> fill);
    // The next answer when it is of the expected kind; otherwise the test fails.
    const TAnswer* next(TKind kind);

    TInteraction* m_previous;
    std::deque<TAnswer> m_answers;
    TAnswer m_current;
    std::vector<TAsked> m_asked;
};

const char* KindName(TScriptedInteraction::TKind kind);
