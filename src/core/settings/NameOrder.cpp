#include "core/settings/NameOrder.h"

#include <QLocale>

#include <unicode/ucol.h>

#include <memory>
#include <utility>

namespace {

struct TCollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};
using TCollator = std::unique_ptr<UCollator, TCollatorCloser>;

TCollator openCollator() {
    // The C locale would compare code points: "Banana" before "apple".
    const QLocale system;
    const QLocale locale = system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
    const QByteArray name = locale.bcp47Name().replace(QLatin1Char('-'), QLatin1Char('_')).toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    TCollator collator(ucol_open(name.constData(), &status));
    if (U_FAILURE(status))
        return nullptr;
    const std::pair<UColAttribute, UColAttributeValue> settings[] = {
        {UCOL_NORMALIZATION_MODE, UCOL_ON},            // an accented letter however it is written
        {UCOL_STRENGTH, UCOL_SECONDARY},               // letter case ignored, accents not
        {UCOL_NUMERIC_COLLATION, UCOL_ON},             // numbers by their value
        {UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE}, // blanks and punctuation count
    };
    for (const auto& [attribute, value] : settings)
        ucol_setAttribute(collator.get(), attribute, value, &status);
    return U_SUCCESS(status) ? std::move(collator) : nullptr;
}

// One collator per thread: lists are sorted on worker threads too. None where the system's
// collation data cannot be had: names then compare by their case-folded text.
const UCollator* collator() {
    thread_local const TCollator instance = openCollator();
    return instance.get();
}

const UChar* utf16(const QString& text) { return reinterpret_cast<const UChar*>(text.utf16()); }

} // namespace

bool NameLess(const QString& a, const QString& b) {
    const UCollator* names = collator();
    const int order =
        names ? ucol_strcoll(names, utf16(a), static_cast<int32_t>(a.size()), utf16(b), static_cast<int32_t>(b.size()))
              : NameSortKey(a).compare(NameSortKey(b));
    return order != 0 ? order < 0 : a < b;
}

TNameKeys::TNameKeys(const std::vector<QString>& names) : m_names(names) {
    m_keys.reserve(names.size());
    for (const QString& name : names)
        m_keys.push_back(NameSortKey(name));
}

bool TNameKeys::Less(size_t a, size_t b) const { return KeyedNameLess(m_keys[a], m_names[a], m_keys[b], m_names[b]); }

TNameKey NameSortKey(const QString& name) {
    const UCollator* names = collator();
    if (!names)
        return name.toCaseFolded().toUtf8(); // in UTF-8, bytes compare as the characters' codes
    const auto length = static_cast<int32_t>(name.size());
    uint8_t buffer[256]; // most names' keys fit: one call, no second try
    const int32_t size = ucol_getSortKey(names, utf16(name), length, buffer, sizeof buffer);
    // The size counts the key's closing zero, which is left out.
    if (size <= static_cast<int32_t>(sizeof buffer))
        return size > 0 ? TNameKey(reinterpret_cast<const char*>(buffer), size - 1) : TNameKey();
    TNameKey key(size, Qt::Uninitialized);
    ucol_getSortKey(names, utf16(name), length, reinterpret_cast<uint8_t*>(key.data()), size);
    key.chop(1);
    return key;
}

int KeyedNameCompare(const TNameKey& keyA, const QString& a, const TNameKey& keyB, const QString& b) {
    const int order = keyA.compare(keyB);
    return order != 0 ? order : QString::compare(a, b);
}

bool KeyedNameLess(const TNameKey& keyA, const QString& a, const TNameKey& keyB, const QString& b) {
    return KeyedNameCompare(keyA, a, keyB, b) < 0;
}

void SortNames(QStringList& names) {
    std::vector<QString> items(names.begin(), names.end());
    SortByName(items, [](const QString& name) { return name; });
    names = QStringList(items.begin(), items.end());
}
