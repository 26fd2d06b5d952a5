/*
 * Writes the texts and sizes of the named objects in a list of windows to an ini file.
 * CreateLangFile removes the old file, sends every window through one TLangFileWriter and ends
 * with a single Finish(). The walk over an object tree decides the section, which is the window's
 * name or that of the nearest frame above the object; the object's own name is the key. What gets
 * written depends on the kind: memos and list views have their own tags, the rest share the set
 * that standardTokens fills.
 */
#include "gui/common/LangFileWriter.h"

#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/TextTools.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

#include <optional>

namespace {

// A size of -1 means that the kind records none, and it is written as such: a check box 120 wide
// gets Width 120 and Height -1.
struct TTokens {
    QString caption;
    QString hint;
    int width;
    int height;
};

// Goes by the class name in the meta-object, so a subclass counts under its own name only if it
// has Q_OBJECT; without it, the base's name is compared.
bool isFrame(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()).startsWith(QLatin1String("TFrame"));
}

// An action counts only if some menu holds it; one used by a toolbar or as a shortcut alone does
// not.
bool isMenuEntry(const QAction* action) {
    if (action->isSeparator() || action->text() == QLatin1String("-"))
        return false;
    for (QObject* user : action->associatedObjects())
        if (qobject_cast<QMenu*>(user))
            return true;
    return false;
}

// The five standard tokens of a component, or nothing for a kind the file leaves out.
std::optional<TTokens> standardTokens(QObject* object) {
    if (auto* check = qobject_cast<QCheckBox*>(object))
        return TTokens{check->text(), check->toolTip(), check->width(), -1};
    if (auto* group = qobject_cast<QGroupBox*>(object))
        return TTokens{group->title(), QString(), -1, -1};
    if (auto* button = qobject_cast<QPushButton*>(object))
        return TTokens{button->text(), button->toolTip(), button->width(), button->height()};
    if (auto* label = qobject_cast<QLabel*>(object))
        return TTokens{label->text(), label->toolTip(), label->width(), -1};
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return TTokens{QString(), combo->toolTip(), -1, -1};
    if (auto* tool = qobject_cast<QToolButton*>(object)) {
        // A button that toggles, carries a menu or pops one up at once is left out altogether,
        // tooltip included.
        const bool plain = !tool->isCheckable() && !tool->menu() && tool->popupMode() != QToolButton::InstantPopup;
        if (plain)
            return TTokens{QString(), tool->toolTip(), -1, -1};
        return std::nullopt;
    }
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        if (menu->title().isEmpty())
            return std::nullopt;
        return TTokens{menu->title(), QString(), -1, -1};
    }
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (isMenuEntry(action))
            return TTokens{action->text(), QString(), -1, -1};
        return std::nullopt;
    }
    return std::nullopt;
}

// An object that supplies its own captions is asked first, even if it is also a view with a model.
// A view without a model has no captions, so its entry holds the Type alone.
QStringList columnCaptionsOf(QObject* object) {
    if (auto* columns = dynamic_cast<TColumnCaptions*>(object))
        return columns->ColumnCaptions();
    auto* view = qobject_cast<QAbstractItemView*>(object);
    if (!view || !view->model())
        return {};
    QStringList captions;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        captions.append(view->model()->headerData(column, Qt::Horizontal).toString());
    return captions;
}

// Narrower than the cast in columnCaptionsOf: a plain QListView is not included, so it gets no
// entry and its children are walked like any other object's.
bool isListView(QObject* object) {
    return dynamic_cast<TColumnCaptions*>(object) || qobject_cast<QTreeView*>(object) ||
           qobject_cast<QTableView*>(object);
}

class TLangFileWriter {
public:
    TLangFileWriter(const QString& fileName, QWidget* counterWindow) : m_ini(fileName), m_counter(counterWindow) {}

    // The name becomes the section, so a window without one is skipped with everything in it. The
    // window itself gets no entry, only what lies below it.
    void WriteForm(QWidget* form) {
        if (form->objectName().isEmpty())
            return;
        walk(form, form->objectName());
    }

    void Finish() { m_ini.UpdateFile(); }

private:
    // A frame's name replaces the section for everything beneath it: "btnOk" in frame "Options" of
    // window "Main" goes to section "Options", key "btnOk". Names must differ within a section,
    // since nothing else tells two entries apart.
    void walk(QObject* owner, const QString& section) {
        for (QObject* child : owner->children()) {
            const QString name = child->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
                walk(child, section); // Qt's own parts: look inside, write nothing
                continue;
            }
            // Counted before the kind is known, so frames and objects that get no entry are
            // included.
            count();
            if (isFrame(child)) {
                walk(child, name);
                continue;
            }
            write(child, section);
            // Stops at a list view, so its header, viewport and scroll bars get no entries of
            // their own.
            if (!isListView(child))
                walk(child, section);
        }
    }

    // The count runs on from one window to the next, as one writer serves them all. The counter
    // window may be null.
    void count() {
        ++m_count;
        if (m_counter)
            m_counter->setWindowTitle(QString::number(m_count));
    }

    void tag(const QString& section, const QString& key, const char* name, const QString& value) {
        m_ini.WriteTag(section, key, QString::fromLatin1(name), value);
    }

    void write(QObject* object, const QString& section) {
        const QString key = object->objectName();
        const QString type = QString::fromLatin1(object->metaObject()->className());
        if (auto* memo = qobject_cast<QPlainTextEdit*>(object)) {
            tag(section, key, "Type", type);
            // toPlainText() parts lines with "\n" alone, so "a\nb" becomes "a\r\nb" before it is
            // encoded.
            tag(section, key, "TextDef",
                EncodeLineBreaks(memo->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"))));
            tag(section, key, "HintDef", memo->toolTip());
            return;
        }
        if (isListView(object)) {
            // The type is fixed, whatever the view's class. Captions "Name" and "Year" become
            // Column0 and Column1, numbered by the model's columns and not by their order on
            // screen.
            tag(section, key, "Type", QStringLiteral("QHeaderView"));
            const QStringList captions = columnCaptionsOf(object);
            for (int column = 0; column < captions.size(); ++column)
                m_ini.WriteTag(section, key, QStringLiteral("Column%1").arg(column), captions[column]);
            return;
        }
        const std::optional<TTokens> tokens = standardTokens(object);
        if (!tokens)
            return;
        // The object's actual class: a QLabel subclass with Q_OBJECT passes the cast in
        // standardTokens but is written under its own name.
        tag(section, key, "Type", type);
        tag(section, key, "CapDef", tokens->caption);
        tag(section, key, "HintDef", tokens->hint);
        // Sizes are those of the moment, so a window not yet laid out gives its provisional ones.
        tag(section, key, "Width", QString::number(tokens->width));
        tag(section, key, "Height", QString::number(tokens->height));
    }

    TUseIni m_ini;
    QWidget* m_counter;
    int m_count = 0;
};

} // namespace

// The old file goes first, so none of its entries can mix with the new. A missing file is no
// error; one that cannot be deleted throws before any window is walked. The windows must not be
// null.
void CreateLangFile(const QString& fileName, const QList<QWidget*>& forms, QWidget* counterWindow) {
    if (QFile::exists(fileName) && !QFile::remove(fileName))
        throw EFileError(QStringLiteral("Cannot delete file \"%1\".").arg(fileName));
    TLangFileWriter writer(fileName, counterWindow);
    for (QWidget* form : forms)
        writer.WriteForm(form);
    writer.Finish();
}
