#include "core/settings/NameOrder.h"

#include <QCollator>
#include <QLocale>

namespace {

// One collator per thread: lists are sorted on worker threads too.
const QCollator& collator() {
    thread_local const QCollator instance = [] {
        // The C locale would compare code points: "Banana" before "apple".
        const QLocale system;
        QCollator made(system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system);
        made.setCaseSensitivity(Qt::CaseInsensitive);
        made.setNumericMode(true);
        made.setIgnorePunctuation(false);
        return made;
    }();
    return instance;
}

} // namespace

bool NameLess(const QString& a, const QString& b) {
    const int order = collator().compare(a, b);
    return order != 0 ? order < 0 : a < b;
}

TNameKeys::TNameKeys(const std::vector<QString>& names) : m_names(names) {
    m_keys.reserve(names.size());
    for (const QString& name : names)
        m_keys.push_back(NameSortKey(name));
}

bool TNameKeys::Less(size_t a, size_t b) const { return KeyedNameLess(m_keys[a], m_names[a], m_keys[b], m_names[b]); }

QCollatorSortKey NameSortKey(const QString& name) { return collator().sortKey(name); }

int KeyedNameCompare(const QCollatorSortKey& keyA, const QString& a, const QCollatorSortKey& keyB, const QString& b) {
    const int order = keyA.compare(keyB);
    return order != 0 ? order : QString::compare(a, b);
}

bool KeyedNameLess(const QCollatorSortKey& keyA, const QString& a, const QCollatorSortKey& keyB, const QString& b) {
    return KeyedNameCompare(keyA, a, keyB, b) < 0;
}

void SortNames(QStringList& names) {
    std::vector<QString> items(names.begin(), names.end());
    SortByName(items, [](const QString& name) { return name; });
    names = QStringList(items.begin(), items.end());
}
