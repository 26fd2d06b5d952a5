#pragma once

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTreeWidgetItem>
#include <QWidget>

class QComboBox;
class QGroupBox;

// The key sequences a command's keys stand for: "Del", "F2", ...; "Enter" (also after modifiers,
// "Ctrl+Enter") stands for both Return keys, the main one and the keypad's; "|" between keys that
// do the same.
QList<QKeySequence> KeysOf(const char* text);

// Enables or disables every control placed directly in the group box.
void EnableGroup(QGroupBox* group, bool enabled);

// Selects the entry equal to `text`, letter case ignored; the first entry when none is.
void SelectComboText(QComboBox* combo, const QString& text);

// Turns the "[13]"/"[10]" markers in the hints of the window's edits, buttons, check and combo
// boxes, radio buttons and actions into line breaks, frames included.
void DecodeHints(QWidget* form);
// A hint of the program's tables ("[13]" for a line break) as a tool tip shows it.
QString DecodedHint(const QString& hint);

// The selection of a list or tree stays as plain to see when another control has the focus.
void KeepSelectionVisible(QWidget* view);
// A list or tree that has the keyboard's focus says so: its frame takes the selection's
// colour, as the keys go to it.
void ShowFocus(QWidget* view);

// Suspends a widget's painting while many changes are made; painting comes back however the scope
// ends, an error included.
class TPaintPause {
public:
    explicit TPaintPause(QWidget* widget) : m_widget(widget) { m_widget->setUpdatesEnabled(false); }
    ~TPaintPause() {
        if (m_widget)
            m_widget->setUpdatesEnabled(true);
    }
    TPaintPause(const TPaintPause&) = delete;
    TPaintPause& operator=(const TPaintPause&) = delete;

private:
    QPointer<QWidget> m_widget;
};

// A row of a list sorted the way people sort names (NameLess on the sorted column).
class TNameSortedItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override;
};
