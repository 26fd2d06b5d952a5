/*
 * Plays the user in tests: answers are queued in advance, and each question the program asks is
 * recorded and then matched with the front of that queue. The Answer methods append to the queue
 * and return the object, so a script can be chained in the order the questions will come. Each
 * question method first records what was asked, then calls next(), which hands out the front
 * answer only when its kind fits. Without a fitting answer the test is marked as failed, but the
 * program still gets a fallback reply and runs on. Answers still queued at destruction are
 * failures too.
 */
#include "ScriptedInteraction.h"

#include <gtest/gtest.h>

const char* KindName(TScriptedInteraction::TKind kind) {
    // Indexed by the value of TKind, so the order must match the enum: OpenFile is 2 and gives
    // "open dialog". A new kind needs its name at the same position.
    static const char* const names[] = {"message",     "input box",     "open dialog",
                                        "save dialog", "folder dialog", "modal dialog"};
    return names[static_cast<int>(kind)];
}

// The interaction in place is remembered before this one is installed, so that the destructor can
// put it back. Nested scripts must therefore end in reverse order.
TScriptedInteraction::TScriptedInteraction() : m_previous(&Ui()) { SetInteraction(this); }

TScriptedInteraction::~TScriptedInteraction() {
    SetInteraction(m_previous);
    for (const TAnswer& answer : m_answers)
        ADD_FAILURE() << "The program never asked the expected " << KindName(answer.kind);
}

TScriptedInteraction& TScriptedInteraction::AnswerMessage(QMessageBox::StandardButton button) {
    m_answers.push_back({TKind::Message, button, {}, {}});
    return *this;
}

TScriptedInteraction& TScriptedInteraction::AnswerText(TKind kind, const QString& text) {
    m_answers.push_back({kind, QMessageBox::NoButton, text, {}});
    return *this;
}

TScriptedInteraction& TScriptedInteraction::AnswerInput(const QString& text) { return AnswerText(TKind::Input, text); }

TScriptedInteraction& TScriptedInteraction::AnswerOpenFile(const QString& path) {
    return AnswerText(TKind::OpenFile, path);
}

TScriptedInteraction& TScriptedInteraction::AnswerSaveFile(const QString& path) {
    return AnswerText(TKind::SaveFile, path);
}

TScriptedInteraction& TScriptedInteraction::AnswerFolder(const QString& path) {
    return AnswerText(TKind::Folder, path);
}

TScriptedInteraction& TScriptedInteraction::answerDialog(const QMetaObject* type, std::function<void(QDialog&)> fill) {
    m_answers.push_back({TKind::Execute, QMessageBox::NoButton, {}, std::move(fill), type});
    return *this;
}

const TScriptedInteraction::TAsked& TScriptedInteraction::Last() const {
    // Static because the method returns a reference, which must stay valid after the call even
    // when nothing was asked.
    static const TAsked nothing{TKind::Message, TMsgKind::Information, {}, {}, {}, {}, {}};
    if (m_asked.empty()) {
        ADD_FAILURE() << "The program asked nothing";
        return nothing;
    }
    return m_asked.back();
}

const TScriptedInteraction::TAnswer* TScriptedInteraction::next(TKind kind) {
    // The caller must have recorded its question already: back() on an empty vector is undefined.
    const TAsked& asked = m_asked.back();
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unexpected " << KindName(kind) << ": \"" << asked.title.toStdString() << "\" "
                      << asked.text.toStdString();
        return nullptr;
    }
    // An answer of the wrong kind stays queued. With an input and then a message scripted, a
    // message asked first fails, yet a following input box still gets its text.
    if (m_answers.front().kind != kind) {
        ADD_FAILURE() << "Expected a " << KindName(m_answers.front().kind) << " but the program showed a "
                      << KindName(kind) << ": \"" << asked.title.toStdString() << "\" " << asked.text.toStdString();
        return nullptr;
    }
    // Copied before the pop destroys the original. The returned pointer refers to this one slot,
    // so it holds only until the next matched question overwrites it.
    m_current = m_answers.front();
    m_answers.pop_front();
    return &m_current;
}

QMessageBox::StandardButton TScriptedInteraction::Message(TMsgKind kind, const QString& title, const QString& text,
                                                          QMessageBox::StandardButtons buttons) {
    m_asked.push_back({TKind::Message, kind, title, text, buttons, {}, {}});
    const TAnswer* answer = next(TKind::Message);
    if (!answer)
        return QMessageBox::Cancel;
    // A button the box lacks fails the test but is still returned.
    EXPECT_TRUE(buttons.testFlag(answer->button)) << "The box \"" << text.toStdString() << "\" has no such button";
    return answer->button;
}

QString TScriptedInteraction::InputBox(const QString& title, const QString& prompt, const QString& defaultText) {
    m_asked.push_back({TKind::Input, TMsgKind::Information, title, prompt, {}, {}, {}});
    const TAnswer* answer = next(TKind::Input);
    return answer ? answer->text : defaultText;
}

QString TScriptedInteraction::OpenFileName(const TFileQuestion& question) {
    m_asked.push_back({TKind::OpenFile, TMsgKind::Information, question.title, {}, {}, question, {}});
    const TAnswer* answer = next(TKind::OpenFile);
    return answer ? answer->text : QString();
}

QString TScriptedInteraction::SaveFileName(const TFileQuestion& question) {
    m_asked.push_back({TKind::SaveFile, TMsgKind::Information, question.title, {}, {}, question, {}});
    const TAnswer* answer = next(TKind::SaveFile);
    return answer ? answer->text : QString();
}

QString TScriptedInteraction::FolderName(const QString& title, const QString& startFolder) {
    TFileQuestion where;
    where.startFolder = startFolder;
    m_asked.push_back({TKind::Folder, TMsgKind::Information, title, {}, {}, where, {}});
    const TAnswer* answer = next(TKind::Folder);
    return answer ? answer->text : QString();
}

void TScriptedInteraction::Execute(QDialog& dialog) {
    m_asked.push_back({TKind::Execute, TMsgKind::Information, dialog.windowTitle(), {}, {}, {}, dialog.objectName()});
    const TAnswer* answer = next(TKind::Execute);
    if (!answer)
        return;
    // Subclasses of the expected class pass too. The check must come before the fill, which casts
    // the dialog to that class unchecked; on a mismatch the answer is already used up.
    if (!dialog.metaObject()->inherits(answer->dialogType)) {
        ADD_FAILURE() << "Expected the dialog " << answer->dialogType->className() << " but the program showed "
                      << dialog.metaObject()->className() << " \"" << dialog.windowTitle().toStdString() << "\"";
        return;
    }
    const auto fill = answer->fill; // the fill may ask questions of its own, which replace the answer
    fill(dialog);
}
