#include "core/library/GameSearch.h"

#include <gtest/gtest.h>

namespace {

struct TSearchedGame {
    QString name;
    TItemData data;
};

TItemData info(const QString& genre, const QString& developer, const QString& year, const QString& notes = {}) {
    TItemData data;
    data.Genre = genre;
    data.Developer = developer;
    data.Publisher = "Publisher";
    data.Year = year;
    data.Notes = notes;
    return data;
}

// Every word must be part of one of a game's texts: its name, genre, developer, publisher, year or
// notes; letter case and accents do not count, and no word is found across two texts.
TEST(GameSearch, EveryWordMustBeFoundInTheGamesTexts) {
    const std::vector<TSearchedGame> games{
        {"Über Racer", info("Rennspiel", "Müller Soft", "1994", "Needs a joystick")},
        {"Doom", info("Shooter", "id", "1993", "The classic.\nEpisode 1: Knee-Deep in the Dead")},
        {"Stunts", info("Racing", "Distinctive", "1990")},
        {"Crème de la Crème", info("Adventure", "ＡＢＣ", "")},
    };
    const struct {
        const char* search;
        QStringList found;
    } cases[] = {
        {"", {"Über Racer", "Doom", "Stunts", "Crème de la Crème"}},
        {"   ", {"Über Racer", "Doom", "Stunts", "Crème de la Crème"}},
        {"doom", {"Doom"}},
        {"DOOM", {"Doom"}},
        {"oo", {"Doom"}},
        {"uber", {"Über Racer"}},
        {"ÜBER", {"Über Racer"}},
        {"muller", {"Über Racer"}},
        {"creme", {"Crème de la Crème"}},
        {"CRÈME", {"Crème de la Crème"}},
        {"abc", {"Crème de la Crème"}},
        {"199", {"Über Racer", "Doom", "Stunts"}},
        {"199 rac", {"Über Racer", "Stunts"}},
        {"knee", {"Doom"}},
        {"classic. episode", {"Doom"}},
        {"joystick racer", {"Über Racer"}},
        {"  doom   shooter ", {"Doom"}},
        {"doom racing", {}},
        {"doomshooter", {}},
        {"publisher", {"Über Racer", "Doom", "Stunts", "Crème de la Crème"}},
    };
    for (const auto& c : cases) {
        const TGameSearch search(QString::fromUtf8(c.search));
        QStringList found;
        for (const TSearchedGame& game : games)
            if (search.Matches(SearchableText(game.name, game.data)))
                found << game.name;
        EXPECT_EQ(found, c.found) << c.search;
    }
}

// Typing on searches only the games still shown; a search narrows an earlier one only when every
// game it can find, the earlier found too.
TEST(GameSearch, ASearchNarrowsAnEarlierOneWhenItCanFindNoOtherGame) {
    const struct {
        const char* earlier;
        const char* later;
        bool narrows;
    } cases[] = {
        {"", "d", true},
        {"d", "do", true},
        {"do", "do", true},
        {"do", "d", false},
        {"do", "", false},
        {"rac 19", "19 racer", true},
        {"rac 19", "rac", false},
        {"ab cd", "abcd", true},
        {"abcd", "ab cd", false},
        {"über", "UBERX", true},
        {"uber", "Über racer", true},
        {"racer", "race", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TGameSearch(QString::fromUtf8(c.later)).Narrows(TGameSearch(QString::fromUtf8(c.earlier))), c.narrows)
            << c.earlier << " -> " << c.later;
}

} // namespace
