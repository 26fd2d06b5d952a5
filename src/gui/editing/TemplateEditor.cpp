/*
 * Adds a page for the template's name in front of the inherited option pages, and lets the dialog
 * be accepted only with a usable name.
 */
#include "gui/editing/TemplateEditor.h"

#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

QString TemplateNameInUseText() { return QStringLiteral("Template name already in use"); }

TfrmTemplateEdit::TfrmTemplateEdit(const TStore& store, QWidget* parent) : TfrmBaseOptions(store, parent) {
    setObjectName(QStringLiteral("frmTemplateEdit"));
    SetTitleLabel(TitleTemplateEditor);
    tsTemplateInfo = InsertPage(0, "tsTemplateInfo", "Template information");
    EditTemplateName = new QLineEdit(tsTemplateInfo);
    EditTemplateName->setObjectName(QStringLiteral("EditTemplateName"));
    QLabel* label = FormBuilder::Label(tsTemplateInfo, "lblTemplateName", "Template name:");
    auto* layout = new QFormLayout(tsTemplateInfo);
    layout->addRow(label, EditTemplateName);
}

bool TfrmTemplateEdit::CanAccept() {
    const QString name = EditTemplateName->text().trimmed();
    if (name.isEmpty()) {
        ShowText(TMsgKind::Information, QStringLiteral("You must enter a template name"));
        return false;
    }
    // `nameTaken` is set from outside. While it is unset, any name that is not empty is accepted,
    // and testing it first avoids calling an empty std::function, which would throw. The name is
    // compared without blanks at its ends.
    if (nameTaken && nameTaken(name)) {
        ShowText(TMsgKind::Warning, TemplateNameInUseText());
        return false;
    }
    return true;
}
