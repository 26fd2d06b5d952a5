#pragma once

#include "gui/options/OptionsDialog.h"

#include <functional>

class QLineEdit;

// "Template Editor": the option pages of a template, and a first page with its name.
class TfrmTemplateEdit : public TfrmBaseOptions {
    Q_OBJECT
public:
    explicit TfrmTemplateEdit(const TStore& store, QWidget* parent = nullptr);

    // Names the editor must not accept (those of other templates).
    std::function<bool(const QString& name)> nameTaken;

    QWidget* tsTemplateInfo;
    QLineEdit* EditTemplateName;

protected:
    // An empty name, or one another template has, keeps the editor open.
    bool CanAccept() override;
};

// The message shown for a template name that another template has.
QString TemplateNameInUseText();
