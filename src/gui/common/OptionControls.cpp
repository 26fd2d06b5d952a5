/*
 * Builds option controls from their table rows and moves values between them and a settings file.
 * The builders and Register put each control into one array indexed by option id, which the other
 * methods look it up in, so a control must be there before it is used. Load and Store walk the
 * same rows and let each row's `way` decide how its value is converted. LoadOptionLists and
 * FollowDialect then fit entries and enabled states to a DOSBox generation, passing over rows that
 * have no control here.
 */
#include "gui/common/OptionControls.h"

#include "core/dosbox/Dialects.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionLists.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/WidgetTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace {

// The text a number box takes when it is left empty.
const char* const kEmptyDefault = "emptyDefault";

// Refills a number box that is left empty. A drop-down box that takes typed text keeps the focus
// itself, so the box is watched, not its editor.
class TEmptyBoxFilter : public QObject {
public:
    // One filter serves all number boxes, because the text to put back is kept as a property on
    // each box and not in the filter.
    static TEmptyBoxFilter& Instance() {
        static TEmptyBoxFilter filter;
        return filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            auto* editor = qobject_cast<QLineEdit*>(watched);
            if (auto* combo = qobject_cast<QComboBox*>(watched))
                editor = combo->lineEdit();
            // A drop-down box that is not editable has no editor and is left alone.
            if (editor && editor->text().isEmpty())
                editor->setText(watched->property(kEmptyDefault).toString());
        }
        // The event is never swallowed, as the box needs its own focus handling too.
        return false;
    }
};

// Number boxes take digits only, however the text comes in: typed, pasted or dropped.
void watchNumber(const TOptionRow& row, QWidget* box, QLineEdit* editor) {
    if (!row.digitsOnly)
        return;
    // The pattern also matches empty text, so a user can clear the box before typing a new number;
    // the filter or Store deals with a box left that way.
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), editor));
    // A list's completion would finish "45" as "4500", and a refused letter as its first entry.
    if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->setCompleter(nullptr);
    // Without such a text the box may stay empty on screen, and Store writes the row's default
    // where the row's way calls for it.
    if (row.whenEmpty) {
        box->setProperty(kEmptyDefault, QString::fromLatin1(row.whenEmpty));
        box->installEventFilter(&TEmptyBoxFilter::Instance());
    }
}

// The widget must be a combo box or a line edit; the second cast is not checked.
QString boxText(QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    return qobject_cast<QLineEdit*>(widget)->text();
}

void setBoxText(QWidget* widget, const QString& text) {
    // setEditText does nothing on a list that is not editable, so such a list has to be set
    // through SelectComboText.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setEditText(text);
    else
        qobject_cast<QLineEdit*>(widget)->setText(text);
}

// A memo's lines are stored with CR LF, as one line.
QString memoValue(const QPlainTextEdit* memo) {
    // toPlainText ends lines with a bare LF, so this replacement cannot double a CR: "a", LF, "b"
    // becomes "a", CR LF, "b" before it is encoded.
    return EncodeLineBreaks(memo->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

// Undoes memoValue in reverse order: decode first, then bring CR LF back to the LF the memo works
// with.
QString memoText(const QString& value) {
    return DecodeLineBreaks(value).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

QWidget* TOptionControls::Control(TOptionId id) const {
    QWidget* found = m_controls[static_cast<size_t>(id)];
    // The assertion names the row whose control was neither built nor registered; it is checked in
    // debug builds only.
    Q_ASSERT_X(found, "TOptionControls", OptionRow(id).name);
    return found;
}

void TOptionControls::remember(TOptionId id, QWidget* control) {
    // The object name comes from the row, so it replaces a name given to the control earlier.
    control->setObjectName(QString::fromLatin1(OptionRow(id).name));
    m_controls[static_cast<size_t>(id)] = control;
}

QCheckBox* TOptionControls::Check(TOptionId id, QWidget* parent) {
    const TOptionRow& row = OptionRow(id);
    Q_ASSERT(row.control == TControl::Check);
    auto* check = new QCheckBox(QString::fromUtf8(row.caption), parent);
    remember(id, check);
    check->setToolTip(QString::fromUtf8(row.hint));
    return check;
}

QComboBox* TOptionControls::Combo(TOptionId id, QWidget* parent) {
    const TOptionRow& row = OptionRow(id);
    Q_ASSERT(row.control == TControl::List || row.control == TControl::EditableList);
    auto* combo = new QComboBox(parent);
    remember(id, combo);
    // Has to come before watchNumber is considered below, since only an editable box has a line
    // edit.
    combo->setEditable(row.control == TControl::EditableList);
    // Text typed and confirmed with Enter is not added to the entries.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setToolTip(QString::fromUtf8(row.hint));
    if (row.entries)
        combo->addItems(ParseCommaText(QString::fromLatin1(row.entries)));
    if (combo->lineEdit())
        watchNumber(row, combo, combo->lineEdit());
    return combo;
}

QLineEdit* TOptionControls::Edit(TOptionId id, QWidget* parent) {
    const TOptionRow& row = OptionRow(id);
    Q_ASSERT(row.control == TControl::Edit);
    auto* edit = new QLineEdit(parent);
    remember(id, edit);
    edit->setToolTip(QString::fromUtf8(row.hint));
    watchNumber(row, edit, edit);
    return edit;
}

QPlainTextEdit* TOptionControls::Memo(TOptionId id, QWidget* parent) {
    Q_ASSERT(OptionRow(id).control == TControl::Memo);
    auto* memo = new QPlainTextEdit(parent);
    remember(id, memo);
    return memo;
}

void TOptionControls::Register(TOptionId id, QWidget* control) {
    Q_ASSERT(OptionRow(id).control == TControl::Shown);
    // Unlike remember, this leaves the object name the window chose.
    m_controls[static_cast<size_t>(id)] = control;
}

void TOptionControls::AddRow(QFormLayout* layout, TOptionId id) const {
    QWidget* shown = Control(id);
    if (OptionRow(id).control == TControl::Check) {
        layout->addRow(shown);
        return;
    }
    FormBuilder::Row(layout, OptionRow(id).caption, shown);
}

void TOptionControls::LoadOptionLists(const TUseIni& lists, TDOSBoxGeneration dosbox) const {
    for (const TOptionRow& row : OptionRows()) {
        QWidget* shown = m_controls[static_cast<size_t>(row.id)];
        // Rows without an option list keep the fixed entries Combo gave them.
        if (!row.optionList || !shown)
            continue;
        auto* box = qobject_cast<QComboBox*>(shown);
        // Read before clear(), which empties the box's text along with its entries.
        const QString shownText = box->currentText();
        box->clear();
        box->addItems(OfferedOptionList(lists, row, dosbox));
        if (shownText.isEmpty())
            continue;
        // What the box showed stays, in the name this DOSBox gives it.
        if (box->isEditable())
            box->setEditText(shownText);
        else
            SelectComboText(box, box->findText(shownText, Qt::MatchFixedString) >= 0
                                     ? shownText
                                     : DialectValue(dosbox, row, shownText));
    }
}

void TOptionControls::FollowDialect(std::optional<TDOSBoxGeneration> dosbox) const {
    for (const TOptionRow& row : OptionRows()) {
        QWidget* shown = m_controls[static_cast<size_t>(row.id)];
        if (!shown || row.control == TControl::Shown || row.control == TControl::Memo)
            continue;
        // Empty text means that the option works, which also covers the case without a DOSBox.
        const QString lacks = dosbox ? DialectLacks(*dosbox, row.id) : QString();
        // Only what this disabled is enabled again: other controls follow check boxes of their own.
        static const char kLacked[] = "vortanLacked";
        // A control switched off by its check box has no such property, which reads as false, so
        // it is skipped here and stays disabled.
        if (lacks.isEmpty() && !shown->property(kLacked).toBool())
            continue;
        // Remembered on the control itself, so a later call for another DOSBox knows that it may
        // enable it again.
        shown->setProperty(kLacked, !lacks.isEmpty());
        shown->setEnabled(lacks.isEmpty());
        // A row's hint is stored with encoded line breaks and is decoded each time it is put back;
        // the reason is shown as it comes.
        shown->setToolTip(lacks.isEmpty() ? DecodedHint(QString::fromUtf8(row.hint)) : lacks);
        // Labels are found by their buddy, so a label not tied to this control is left alone.
        for (QLabel* label : shown->parentWidget()->findChildren<QLabel*>())
            if (label->buddy() == shown) {
                label->setEnabled(lacks.isEmpty());
                // An empty reason clears the label's hint again.
                label->setToolTip(lacks);
            }
    }
}

void TOptionControls::Load(TRowGroup group, const TUseIni& ini, const TStore& store) const {
    for (const TOptionRow& row : OptionRows()) {
        if (row.group != group)
            continue;
        const QString section = row.Section();
        const QString key = row.Key();
        switch (row.way) {
        case TWay::Switch:
            qobject_cast<QCheckBox*>(Control(row.id))->setChecked(ini.ReadTextBool(section, key, row.Absent()));
            break;
        // The box says the opposite of the file: a stored true shows unchecked, and Store turns it
        // round again.
        case TWay::InvertedSwitch:
            qobject_cast<QCheckBox*>(Control(row.id))->setChecked(!ini.ReadTextBool(section, key, row.Absent()));
            break;
        // The row's default is text; "1" stands for checked and anything else for unchecked.
        case TWay::Flag:
            qobject_cast<QCheckBox*>(Control(row.id))
                ->setChecked(ini.ReadBool(section, key, row.Absent() == QLatin1String("1")));
            break;
        case TWay::Text:
        case TWay::Optional:
            setBoxText(Control(row.id), ini.ReadString(section, key, row.Absent()));
            break;
        case TWay::Select: {
            auto* box = qobject_cast<QComboBox*>(Control(row.id));
            const QString value = ini.ReadString(section, key, row.Absent());
            // A value the list already holds is kept, ignoring case. Otherwise the DOSBox's own
            // name for it is tried, and SelectComboText falls back on the first entry when that is
            // not listed either.
            const bool listed = box->findText(value, Qt::MatchFixedString) >= 0;
            SelectComboText(box, listed ? value : DialectValue(GenerationOf(store.DOSBox), row, value));
            break;
        }
        case TWay::Memo:
            qobject_cast<QPlainTextEdit*>(Control(row.id))
                ->setPlainText(memoText(ini.ReadString(section, key, row.Absent())));
            break;
        case TWay::RealPort: {
            // A port outside 1 to 4 leaves the box without a selection.
            auto* box = qobject_cast<QComboBox*>(Control(row.id));
            // Ports count from 1 and entries from 0: a stored 3 selects index 2, while a stored 0
            // gives -1 and no selection.
            const int position = ini.ReadInteger(section, key, 1) - 1;
            box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
            break;
        }
        case TWay::Priority: {
            // TPriorityControl is not a QObject, so qobject_cast cannot reach it from the widget.
            auto* priority = dynamic_cast<TPriorityControl*>(Control(row.id));
            const TDynStrArray words = SplitText(ini.ReadString(section, key, row.Absent()), QLatin1Char(','));
            // The first word is for the active state, the second for the inactive one. With a
            // single word stored, value(1) yields an empty string instead of failing.
            priority->SetPriorityIndex(true, PriorityIndex(words.value(0), 2));
            priority->SetPriorityIndex(false, PriorityIndex(words.value(1), 1));
            break;
        }
        // Store writes these but nothing is loaded for them: Constant comes from the row, Captures
        // from the store, and PageIndex and Entered from what the control shows at the time.
        case TWay::Constant:
        case TWay::Captures:
        case TWay::PageIndex:
        case TWay::Entered:
            break;
        }
    }
}

void TOptionControls::Store(TRowGroup group, TUseIni& ini, const TStore& store) const {
    for (const TOptionRow& row : OptionRows()) {
        if (row.group != group)
            continue;
        const QString section = row.Section();
        const QString key = row.Key();
        switch (row.way) {
        case TWay::Switch:
            ini.PutTextBool(section, key, qobject_cast<QCheckBox*>(Control(row.id))->isChecked());
            break;
        case TWay::InvertedSwitch:
            ini.PutTextBool(section, key, !qobject_cast<QCheckBox*>(Control(row.id))->isChecked());
            break;
        case TWay::Flag:
            ini.PutBool(section, key, qobject_cast<QCheckBox*>(Control(row.id))->isChecked());
            break;
        case TWay::Text:
        case TWay::Select:
        case TWay::Entered:
            // An empty number box means the default, never a key without a value.
            if (row.digitsOnly && boxText(Control(row.id)).isEmpty())
                ini.PutString(section, key, row.Absent());
            else
                ini.PutString(section, key, boxText(Control(row.id)));
            break;
        case TWay::Optional: {
            // Blank text removes the key: two spaces trim to nothing and the key is deleted, so a
            // later Load takes the row's default.
            const QString value = boxText(Control(row.id)).trimmed();
            if (value.isEmpty())
                ini.DeleteKey(section, key);
            else
                ini.PutString(section, key, value);
            break;
        }
        case TWay::PageIndex:
            ini.PutInteger(section, key, qobject_cast<QTabWidget*>(Control(row.id))->currentIndex());
            break;
        case TWay::Memo:
            ini.PutString(section, key, memoValue(qobject_cast<QPlainTextEdit*>(Control(row.id))));
            break;
        case TWay::Constant:
            ini.PutString(section, key, row.Absent());
            break;
        case TWay::Captures:
            // Taken from the store; no control is read.
            ini.PutString(section, key, store.CaptureFolder());
            break;
        case TWay::RealPort:
            // No selection is index -1 and is written as 0, which Load shows as no selection
            // again.
            ini.PutInteger(section, key, qobject_cast<QComboBox*>(Control(row.id))->currentIndex() + 1);
            break;
        case TWay::Priority: {
            const auto* priority = dynamic_cast<TPriorityControl*>(Control(row.id));
            // An unchosen group, -1, is written as the lowest priority: indexes 3 and -1 give the
            // words for 3 and 0, joined by a comma.
            ini.PutString(section, key,
                          PriorityWord(qMax(priority->PriorityIndex(true), 0)) + QLatin1Char(',') +
                              PriorityWord(qMax(priority->PriorityIndex(false), 0)));
            break;
        }
        }
    }
}
