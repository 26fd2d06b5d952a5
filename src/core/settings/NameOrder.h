#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

// The order people sort names in: letter case ignored, numbers by their value ("Doom 2" before
// "Doom 10"), accented letters beside their plain ones, as the user's language sorts them (English
// where the system names no language). Names equal in that order keep a fixed order (by code), so
// sorting never depends on the input's order.
bool NameLess(const QString& a, const QString& b);

// A name's collation key: names come in the order of their keys' bytes.
using TNameKey = QByteArray;
// A name's key, and the order of two names by their keys (equal keys by code): as compare() gives
// it (below, equal or above zero), and whether a comes first.
TNameKey NameSortKey(const QString& name);
int KeyedNameCompare(const TNameKey& keyA, const QString& a, const TNameKey& keyB, const QString& b);
bool KeyedNameLess(const TNameKey& keyA, const QString& a, const TNameKey& keyB, const QString& b);

// Collation keys for names, made once per name: sorting thousands compares keys, not names.
class TNameKeys {
public:
    explicit TNameKeys(const std::vector<QString>& names);
    bool Less(size_t a, size_t b) const;

private:
    std::vector<TNameKey> m_keys;
    const std::vector<QString>& m_names;
};

// Sorts `items` by the name `nameOf` gives each.
template <typename T, typename NameOf> void SortByName(std::vector<T>& items, NameOf nameOf) {
    std::vector<QString> names;
    names.reserve(items.size());
    for (const T& item : items)
        names.push_back(nameOf(item));
    const TNameKeys keys(names);
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys.Less(a, b); });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (size_t i : order)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

void SortNames(QStringList& names);
