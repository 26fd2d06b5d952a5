#include "core/library/GameSearch.h"

#include "core/library/Categories.h"

#include <algorithm>

namespace {

// Appends the folded `text` to `out`.
void appendFolded(QString& out, const QString& text) {
    // Most names are plain ASCII, which has nothing to decompose: lowered in place.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        const qsizetype start = out.size();
        out.resize(start + text.size());
        QChar* to = out.data() + start;
        for (const QChar c : text)
            *to++ = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + ('a' - 'A')) : c;
        return;
    }
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing &&
            c.category() != QChar::Mark_SpacingCombining)
            folded += c;
    out += folded.toCaseFolded();
}

} // namespace

QString SearchFolded(const QString& text) {
    QString folded;
    appendFolded(folded, text);
    return folded;
}

QString SearchableText(const QString& name, const TItemData& data) {
    // The texts apart, so no word is found across two of them; each folded alone, so only a text
    // beyond ASCII pays for its decomposition.
    QString text;
    text.reserve(name.size() + data.Notes.size() + 96);
    appendFolded(text, name);
    for (const TCategory& category : Categories()) {
        text += QLatin1Char('\n');
        appendFolded(text, data.*category.value);
    }
    text += QLatin1Char('\n');
    appendFolded(text, data.Notes);
    return text;
}

TGameSearch::TGameSearch(const QString& text)
    : m_words(SearchFolded(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {}

bool TGameSearch::Matches(const QString& searchable) const {
    for (const QString& word : m_words)
        if (!searchable.contains(word))
            return false;
    return true;
}
