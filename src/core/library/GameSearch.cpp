#include "core/library/GameSearch.h"

#include "core/library/Categories.h"

#include <algorithm>
#include <string_view>

namespace {

// Appends the folded `text` to `out`.
void appendFolded(QByteArray& out, const QString& text) {
    // Most names are plain ASCII, which has nothing to decompose: lowered on the way.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        const qsizetype start = out.size();
        out.resize(start + text.size());
        char* to = out.data() + start;
        for (const QChar c : text) {
            const char ascii = static_cast<char>(c.unicode());
            *to++ = ascii >= 'A' && ascii <= 'Z' ? static_cast<char>(ascii + ('a' - 'A')) : ascii;
        }
        return;
    }
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing &&
            c.category() != QChar::Mark_SpacingCombining)
            folded += c;
    out += folded.toCaseFolded().toUtf8();
}

std::string_view view(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

// UTF-8 finds a word only where its characters are: no character's bytes begin inside another's.
bool contains(const QByteArray& text, const QByteArray& word) {
    return view(text).find(view(word)) != std::string_view::npos;
}

} // namespace

QByteArray SearchableText(const QString& name, const TItemData& data) {
    // The texts apart, so no word is found across two of them; each folded alone, so only a text
    // beyond ASCII pays for its decomposition.
    QByteArray text;
    text.reserve(name.size() + data.Notes.size() + 96);
    appendFolded(text, name);
    for (const TCategory& category : Categories()) {
        text += '\n';
        appendFolded(text, data.*category.value);
    }
    text += '\n';
    appendFolded(text, data.Notes);
    return text;
}

TGameSearch::TGameSearch(const QString& text) {
    QByteArray folded;
    appendFolded(folded, text);
    for (const QByteArray& word : folded.split(' '))
        if (!word.isEmpty())
            m_words.push_back(word);
}

bool TGameSearch::Matches(const QByteArray& searchable) const {
    return std::all_of(m_words.begin(), m_words.end(),
                       [&searchable](const QByteArray& word) { return contains(searchable, word); });
}

bool TGameSearch::Narrows(const TGameSearch& earlier) const {
    return std::all_of(earlier.m_words.begin(), earlier.m_words.end(), [this](const QByteArray& before) {
        return std::any_of(m_words.begin(), m_words.end(),
                           [&before](const QByteArray& word) { return contains(word, before); });
    });
}
