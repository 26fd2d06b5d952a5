#pragma once

#include "core/dosbox/Dialects.h"
#include "core/settings/DOSBoxVersion.h"
#include "core/settings/OptionRows.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class TUseIni;
struct TStore;

// A control that shows the two priority groups of one stored value.
class TPriorityControl {
public:
    virtual ~TPriorityControl() = default;
    // 0 lowest, 1 normal, 2 higher, 3 highest; -1 when none is chosen.
    virtual int PriorityIndex(bool active) const = 0;
    virtual void SetPriorityIndex(bool active, int index) = 0;
};

// The option controls of one window part, each built from its row, and the moving of their values
// between a settings file and the controls, group by group in store order.
class TOptionControls {
public:
    // Build the row's control in `parent`: named, with its caption, hint and fixed entries. Number
    // boxes take digits only and get their value back when left empty.
    QCheckBox* Check(TOptionId id, QWidget* parent);
    QComboBox* Combo(TOptionId id, QWidget* parent);
    QLineEdit* Edit(TOptionId id, QWidget* parent);
    QPlainTextEdit* Memo(TOptionId id, QWidget* parent);
    // A control the window built itself, which shows the row.
    void Register(TOptionId id, QWidget* control);
    // The row's control.
    QWidget* Control(TOptionId id) const;

    // Adds the row's control to a form layout: a check box on its own, a box with a label that
    // carries the row's caption, named "lbl" + the control's name.
    void AddRow(QFormLayout* layout, TOptionId id) const;

    // Fills the boxes whose entries come from the option-list file, as the DOSBox takes them; a box
    // keeps what it shows, in that DOSBox's name for it.
    void LoadOptionLists(const TUseIni& lists, TDOSBoxGeneration dosbox) const;

    // The controls of rows that do nothing in the DOSBox are disabled, their hint and their label's
    // saying why ("DOSBox Staging has no frame skipping"); the others are enabled with their own hint.
    // Without a DOSBox (a template's profiles run in any) every control does something.
    void FollowDialect(std::optional<TDOSBoxGeneration> dosbox) const;

    // The group's values from the file into the controls, and back; a capture folder left unchosen
    // is the store's. Rows of the group without a control here are passed over on loading. A list
    // without the stored value shows what the store's DOSBox takes for it ("vga": "svga_s3").
    void Load(TRowGroup group, const TUseIni& ini, const TStore& store) const;
    void Store(TRowGroup group, TUseIni& ini, const TStore& store) const;

private:
    void remember(TOptionId id, QWidget* control);

    std::array<QWidget*, static_cast<size_t>(TOptionId::Count)> m_controls{};
};

// A part of a window whose controls are the option rows of one group.
class TOptionFrame : public QWidget {
    Q_OBJECT
public:
    TOptionFrame(TRowGroup group, QWidget* parent) : QWidget(parent), m_group(group) {}
    TRowGroup Group() const { return m_group; }
    const TOptionControls& Options() const { return m_options; }

protected:
    TOptionControls m_options;

private:
    TRowGroup m_group;
};
