#pragma once

#include "core/library/GameList.h"

#include <QString>
#include <QStringList>

// Searching the game list as the user types: every word of the search must be part of one of a
// game's texts (its name, genre, developer, publisher, year or notes), letter case and accents aside.

// A text as searches compare it: case folded, in its compatibility form without combining marks
// ("Über" and "UBER" are both "uber", the ligature "ﬁ" is "fi").
QString SearchFolded(const QString& text);

// What a search looks through of a game, folded: made once when the list is filled, so a keystroke
// reads no file and folds nothing but the search.
QString SearchableText(const QString& name, const TItemData& data);

class TGameSearch {
public:
    explicit TGameSearch(const QString& text = QString());

    bool IsEmpty() const { return m_words.isEmpty(); }
    // True when every word of the search is part of the game's searchable text; an empty search
    // matches every game.
    bool Matches(const QString& searchable) const;

private:
    QStringList m_words; // folded
};
