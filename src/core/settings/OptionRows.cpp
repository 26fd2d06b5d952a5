/*
 * Expands the header's option table into finished rows and reads or writes ini values through
 * them. Each table line starts at a control's factory function, passes through calls that return
 * altered copies, and ends in Named, which adds the id and the current group. The rows are built
 * once, on first use, and found by using the id as an index. The value helpers take section, key
 * and default from the row but ignore its way, so inverting or mapping a value is left to the
 * caller.
 */
#include "core/settings/OptionRows.h"

#include "core/settings/IniFile.h"

#include <QtGlobal>

namespace {

// A row under construction: its control first, then what the table's calls add to it.
struct TRowDefinition {
    // The factory functions fill these first three by position; the rest keep their defaults until
    // a call sets them.
    TControl control;
    const char* caption;
    const char* hint;
    const char* entries = nullptr;
    const char* optionList = nullptr;
    bool digitsOnly = false;
    const char* whenEmpty = nullptr;
    const char* section = "";
    const char* key = "";
    TWay way = TWay::Constant;
    const char* absent = "";
    const char* objectName = nullptr;

    TRowDefinition Entries(const char* list) const {
        TRowDefinition row = *this;
        row.entries = list;
        return row;
    }
    TRowDefinition FromList(const char* listSection) const {
        TRowDefinition row = *this;
        row.optionList = listSection;
        return row;
    }
    TRowDefinition Number(const char* valueWhenEmpty) const {
        TRowDefinition row = *this;
        row.digitsOnly = true;
        row.whenEmpty = valueWhenEmpty;
        return row;
    }
    TRowDefinition Called(const char* name) const {
        TRowDefinition row = *this;
        row.objectName = name;
        return row;
    }
    TRowDefinition Stores(const char* inSection, const char* underKey, TWay storedAs, const char* byDefault) const {
        TRowDefinition row = *this;
        row.section = inSection;
        row.key = underKey;
        row.way = storedAs;
        row.absent = byDefault;
        return row;
    }
    // Fills TOptionRow by position, so the order here must follow its fields. wizCycles keeps its
    // own id but is named "cbCycles" through Called.
    TOptionRow Named(TOptionId id, const char* name, TRowGroup group) const {
        return {id,         objectName ? objectName : name,
                group,      control,
                caption,    hint,
                entries,    optionList,
                digitsOnly, whenEmpty,
                section,    key,
                way,        absent};
    }
};

TRowDefinition Check(const char* caption, const char* hint) { return {TControl::Check, caption, hint}; }
TRowDefinition List(const char* caption, const char* hint) { return {TControl::List, caption, hint}; }
TRowDefinition EditableList(const char* caption, const char* hint) { return {TControl::EditableList, caption, hint}; }
TRowDefinition Edit(const char* caption, const char* hint) { return {TControl::Edit, caption, hint}; }
TRowDefinition Memo(const char* caption, const char* hint) { return {TControl::Memo, caption, hint}; }
TRowDefinition Stored() { return {TControl::None, "", ""}; }
TRowDefinition Shown() { return {TControl::Shown, "", ""}; }

std::vector<TOptionRow> makeRows() {
    std::vector<TOptionRow> rows;
    TRowGroup group = TRowGroup::BeforeSound;
// Adds no row; it only changes the group given to the rows after it.
#define VORTAN_OPTION_GROUP(name) group = TRowGroup::name;
// Rows are pushed in the order in which the same table makes the enumerators, which is what lets
// an id serve as an index.
#define VORTAN_OPTION_ROW(id, definition) rows.push_back(definition.Named(TOptionId::id, #id, group));
    VORTAN_OPTION_ROWS(VORTAN_OPTION_GROUP, VORTAN_OPTION_ROW)
#undef VORTAN_OPTION_ROW
#undef VORTAN_OPTION_GROUP
    return rows;
}

const char* const kPriorityWords[] = {"lowest", "normal", "higher", "highest"};

} // namespace

const std::vector<TOptionRow>& OptionRows() {
    static const std::vector<TOptionRow> rows = makeRows();
    return rows;
}

// The id must be a row's own; Count lies one past the last row.
const TOptionRow& OptionRow(TOptionId id) { return OptionRows()[static_cast<size_t>(id)]; }

int PriorityIndex(const QString& word, int defaultIndex) {
    for (int i = 0; i < 4; ++i)
        if (word == QLatin1String(kPriorityWords[i]))
            return i;
    return defaultIndex;
}

// An index out of range is clamped: -1 gives "lowest", 7 gives "highest".
QString PriorityWord(int index) { return QString::fromLatin1(kPriorityWords[qBound(0, index, 3)]); }

QString RowText(const TUseIni& ini, TOptionId id) {
    const TOptionRow& row = OptionRow(id);
    return ini.ReadString(row.Section(), row.Key(), row.Absent());
}

bool RowFlag(const TUseIni& ini, TOptionId id) {
    const TOptionRow& row = OptionRow(id);
    return ini.ReadBool(row.Section(), row.Key(), IniTextToBool(row.Absent(), false));
}

// A default that is no integer counts as 0, for instance "1.00" or empty text.
int RowInteger(const TUseIni& ini, TOptionId id) {
    const TOptionRow& row = OptionRow(id);
    return ini.ReadInteger(row.Section(), row.Key(), row.Absent().toInt());
}

// UpdateFile is not called here; a caller that wants the file saved calls it after its last put,
// as WriteBuiltInOptionLists does.
void PutRowText(TUseIni& ini, TOptionId id, const QString& value) {
    const TOptionRow& row = OptionRow(id);
    ini.PutString(row.Section(), row.Key(), value);
}

void PutRowFlag(TUseIni& ini, TOptionId id, bool value) {
    const TOptionRow& row = OptionRow(id);
    ini.PutBool(row.Section(), row.Key(), value);
}

void PutRowInteger(TUseIni& ini, TOptionId id, int value) {
    const TOptionRow& row = OptionRow(id);
    ini.PutInteger(row.Section(), row.Key(), value);
}
