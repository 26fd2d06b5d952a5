/*
 * Small helpers for widgets, shared by the windows: choosing entries, decoding hints, styling
 * views, reading key lists and sorting tree items by name. They keep no state of their own and
 * change only the widgets passed in. DecodeHints applies DecodedHint to a whole form, so it should
 * run after the form's hints are set.
 */
#include "gui/common/WidgetTools.h"

#include "core/settings/NameOrder.h"

#include "core/settings/TextTools.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

void EnableGroup(QGroupBox* group, bool enabled) {
    // Only direct children are switched; Qt disables what lies inside them along with them.
    for (QWidget* child : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(enabled);
}

void SelectComboText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text, Qt::MatchFixedString); // MatchFixedString ignores case
    // Unknown text selects the first entry, and an empty box gets -1.
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
}

// Qt's tool tips break lines at LF only; a CR marks a break too.
QString DecodedHint(const QString& hint) {
    QString text = DecodeLineBreaks(hint);
    // Pairs go first; otherwise the next step would turn each CR LF into two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

namespace {

bool carriesDecodedHint(QWidget* widget) {
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QPushButton*>(widget) || qobject_cast<QCheckBox*>(widget) ||
           qobject_cast<QComboBox*>(widget) || qobject_cast<QRadioButton*>(widget);
}

} // namespace

void DecodeHints(QWidget* form) {
    for (QWidget* widget : form->findChildren<QWidget*>())
        if (carriesDecodedHint(widget) && !widget->toolTip().isEmpty())
            widget->setToolTip(DecodedHint(widget->toolTip()));
    for (QAction* action : form->findChildren<QAction*>()) {
        // toolTip() falls back on the action's text, so this skips only actions with neither, and
        // their status tip with them.
        if (action->toolTip().isEmpty())
            continue;
        action->setToolTip(DecodedHint(action->toolTip()));
        action->setStatusTip(DecodedHint(action->statusTip()));
    }
}

void KeepSelectionVisible(QWidget* view) {
    QPalette palette = view->palette();
    // Gives the selection in an inactive window the same colours as in the active one.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    view->setPalette(palette);
}

void ShowFocus(QWidget* view) {
    // By its own class, so the rule stays off the view's parts (a tree's header is a view too).
    view->setStyleSheet(QStringLiteral("%1 { border: 1px solid palette(mid); padding: 1px; }"
                                       "%1:focus { border: 2px solid palette(highlight); padding: 0px; }")
                            .arg(QLatin1String(view->metaObject()->className())));
}

QList<QKeySequence> KeysOf(const char* text) {
    QList<QKeySequence> sequences;
    for (const QString& keys : QString::fromLatin1(text).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Qt tells the main Return key from the keypad's Enter, so one entry yields both:
        // "Ctrl+Enter|F2" is cut to "Ctrl+" and gives Ctrl+Return, Ctrl+Enter and then F2.
        if (keys.endsWith(QLatin1String("Enter"))) {
            const QString modifiers = keys.left(keys.size() - 5);
            sequences << QKeySequence(modifiers + QStringLiteral("Return"))
                      << QKeySequence(modifiers + QStringLiteral("Enter"));
        } else {
            sequences << QKeySequence(keys);
        }
    }
    return sequences;
}

bool TNameSortedItem::operator<(const QTreeWidgetItem& other) const {
    // An item outside a tree is compared by its first column.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return NameLess(text(column), other.text(column));
}
