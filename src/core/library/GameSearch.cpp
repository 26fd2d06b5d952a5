#include "core/library/GameSearch.h"

#include "core/library/Categories.h"

#include <algorithm>

QString SearchFolded(const QString& text) {
    // Most names are plain ASCII, which has nothing to decompose.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing &&
            c.category() != QChar::Mark_SpacingCombining)
            folded += c;
    return folded.toCaseFolded();
}

QString SearchableText(const QString& name, const TItemData& data) {
    // The texts apart, so no word is found across two of them; each folded alone, so only a text
    // beyond ASCII pays for its decomposition.
    QString text = SearchFolded(name);
    for (const TCategory& category : Categories())
        text += QLatin1Char('\n') + SearchFolded(data.*category.value);
    return text + QLatin1Char('\n') + SearchFolded(data.Notes);
}

TGameSearch::TGameSearch(const QString& text)
    : m_words(SearchFolded(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {}

bool TGameSearch::Matches(const QString& searchable) const {
    for (const QString& word : m_words)
        if (!searchable.contains(word))
            return false;
    return true;
}
