#pragma once

#include "core/library/GameList.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Searching the game list as the user types: every word of the search must be part of one of a
// game's texts (its name, genre, developer, publisher, year or notes), letter case and accents aside.
// Texts are compared folded ("Über" and "UBER" are both "uber", the ligature "ﬁ" is "fi": case
// folded, in the compatibility form without combining marks) and in UTF-8: a keystroke goes
// through every game's text, half the bytes of UTF-16, with the system's quick byte search.

// What a search looks through of a game, folded: made once when the list is filled, so a keystroke
// reads no file and folds nothing but the search.
QByteArray SearchableText(const QString& name, const TItemData& data);

class TGameSearch {
public:
    explicit TGameSearch(const QString& text = QString());

    // True when every word of the search is part of the game's searchable text; an empty search
    // matches every game.
    bool Matches(const QByteArray& searchable) const;
    // True when every game this search matches, `earlier` matches too (each of its words is part
    // of one of this search's): typing on narrows what is shown, and only that is searched again.
    bool Narrows(const TGameSearch& earlier) const;

private:
    std::vector<QByteArray> m_words; // folded
};
