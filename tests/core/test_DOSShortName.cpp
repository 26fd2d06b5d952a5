/*
 * Checks the short names given to the files of a folder, first against fixed lists and real
 * folders, then against a model of DOSBox's numbering. For the model, random but repeatable
 * folders of clashing names are shortened in one go. Then each name is walked in listing order:
 * the model predicts its number from the short names entered so far, and only afterwards is the
 * new one entered. Order matters everywhere, as a number depends on the names before it.
 */
#include "core/disks/DOSShortName.h"
#include "support/FileUtil.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace {

TEST(DOSShortName, NamesAsDOSBoxMakesThemUpInListingOrder) {
    // A number is shared across extensions: "My Games" takes MYGAME~1, so "my game.exe" becomes
    // MYGAME~2.EXE. More than four characters from the first dot on force a number: "x.jpeg" has
    // five and becomes X~1.JPE, while "a.b.c" has four and stays.
    const struct {
        QStringList names;
        QStringList expected;
    } cases[] = {
        {{".", "..", "GAME.EXE", "setup.exe", "Readme"}, {".", "..", "GAME.EXE", "SETUP.EXE", "README"}},
        {{"LongFolderAlpha", "LongFolderBeta"}, {"LONGFO~1", "LONGFO~2"}},
        {{"LongFolderBeta", "LongFolderAlpha"}, {"LONGFO~1", "LONGFO~2"}},
        {{"My Games", "my game.exe", "a b"}, {"MYGAME~1", "MYGAME~2.EXE", "AB~1"}},
        {{"game.v1.exe", "data.backup.dat", "a.b.c"}, {"GAME~1.EXE", "DATA~1.DAT", "A.B.C"}},
        {{"install.html", "x.jpeg"}, {"INSTAL~1.HTM", "X~1.JPE"}},
        {{"ABCDEFGHI", "ABCDEFGHIJ", "ABCDEFGH"}, {"ABCDEF~1", "ABCDEF~2", "ABCDEFGH"}},
        {{".hidden"}, {"HIDDEN~1"}},
        {{"trailing.", "x"}, {"TRAILING", "X"}},
        {{"GAME", "game"}, {"GAME", "GAME~1"}}, // the second would clash with the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(DOSShortNamesInOrder(c.names), c.expected) << c.names.join(", ").toStdString();
}

TEST(DOSShortName, TenLongNamesCountOnAndShortenTheirStem) {
    QStringList names;
    for (int i = 0; i < 11; ++i)
        names << QStringLiteral("Adventure part %1").arg(i);
    const QStringList shortNames = DOSShortNamesInOrder(names);
    EXPECT_EQ(shortNames[0], "ADVENT~1");
    EXPECT_EQ(shortNames[8], "ADVENT~9");
    // The tenth name needs three characters for "~10", so its stem drops from six letters to five
    // to stay within eight.
    EXPECT_EQ(shortNames[9], "ADVEN~10");
    EXPECT_EQ(shortNames[10], "ADVEN~11");
}

TEST(DOSShortName, FoldersBelowAMountedFolder) {
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    QDir(root).mkpath("Long Folder Name/sub");
    WriteBytes(root + "Long Folder Name/sub/My Game.exe", "x");
    EXPECT_EQ(DOSShortPartsBelow(root, root + "Long Folder Name/sub/"), (QStringList{"LONGFO~1", "SUB"}));
    EXPECT_EQ(DOSShortPartsBelow(dir.path(), root + "Long Folder Name"), QStringList{"LONGFO~1"});
    // The root itself gives an empty list, which differs from the missing value that a folder not
    // on the disk gives below.
    EXPECT_EQ(DOSShortPartsBelow(root, root), QStringList{});
    EXPECT_EQ(DOSShortName(root + "Long Folder Name/sub", "My Game.exe"), "MYGAME~1.EXE");
    EXPECT_FALSE(DOSShortPartsBelow(root, root + "missing/").has_value());
    EXPECT_FALSE(DOSShortPartsBelow(root + "gone", root + "gone/x").has_value());
    EXPECT_EQ(DOSShortName(root, "missing"), "");
}

// DOSBox's own way to number a "~" name, step by step: halve through the earlier "~" names
// (sorted, each after its equals) to one that compares equal on the characters before its "~",
// then walk on name by name while they do.
class TDOSBoxNumbering {
public:
    // Returns one more than the number of the last match in the run, or 1 when nothing matches.
    // For ABCDEFGHI the walk passes ABCDEF~9 and goes on to ABCDE~10, which sorts after it because
    // "~" is above the letters, and so gives 11. An empty list makes high -1, which is why the
    // bounds are signed.
    unsigned Next(const std::string& name) const {
        long low = 0;
        long high = static_cast<long>(m_sorted.size()) - 1;
        while (low <= high) {
            long mid = (low + high) / 2;
            const int result = compare(name, m_sorted[static_cast<size_t>(mid)].first);
            if (result > 0) {
                low = mid + 1;
            } else if (result < 0) {
                high = mid - 1;
            } else {
                unsigned found = 0;
                for (; static_cast<size_t>(mid) < m_sorted.size() &&
                       compare(name, m_sorted[static_cast<size_t>(mid)].first) == 0;
                     ++mid)
                    found = m_sorted[static_cast<size_t>(mid)].second;
                return found + 1;
            }
        }
        return 1;
    }

    // Keeps the list in strcmp order, which the search in Next relies on. The short name must
    // contain a "~", since compare uses its position unchecked.
    void Add(const std::string& shortName, unsigned number) {
        auto at =
            std::upper_bound(m_sorted.begin(), m_sorted.end(), shortName, [](const std::string& a, const auto& b) {
                return std::strcmp(a.c_str(), b.first.c_str()) < 0;
            });
        m_sorted.insert(at, {shortName, number});
    }

private:
    // Compares up to the first "~", or further if the name, capped at eight, leaves more room
    // beside the number. ABCDEFGHI against ABCDEF~1 compares max(6, 8 - 2) = 6 characters and is
    // equal; against AB~1 it also compares 6 and differs, so a short stem does not catch longer
    // names. The inner min keeps the unsigned subtraction from wrapping.
    static int compare(const std::string& name, const std::string& shortName) {
        const size_t tilde = shortName.find('~');
        const size_t numberSize = std::strcspn(shortName.c_str() + tilde, ".");
        const size_t nameSize = std::min<size_t>(std::strcspn(name.c_str(), "."), 8);
        return std::strncmp(name.c_str(), shortName.c_str(),
                            std::max(tilde, nameSize - std::min(nameSize, numberSize)));
    }

    std::vector<std::pair<std::string, unsigned>> m_sorted;
};

// Names made to share their first characters in many ways: stems of every length, "~" and digits
// inside them, blanks, long and several extensions, leading dots, both letter cases.
QStringList crowdedFolder(unsigned seed, int count) {
    static const char* const stems[] = {"a",        "ab",          "abc", "Abcdef", "abcdefg",
                                        "ABCDEFGH", "abcdefghijk", "ab~", "a~b~cd", "ab~1"};
    static const char* const extensions[] = {"", ".txt", ".html", ".", ".a.b", "..x", ".jpeg"};
    // A fixed seed gives the same names on each platform; the plain remainder in pick keeps it so,
    // as the standard distributions may differ between libraries.
    std::mt19937 random(seed);
    auto pick = [&](int size) { return static_cast<int>(random() % static_cast<unsigned>(size)); };
    QSet<QString> seen;
    QStringList names;
    while (names.size() < count) {
        // The 10 here and the 7 for the extensions are the lengths of the two tables and must
        // change with them.
        QString name = QString::fromLatin1(stems[pick(10)]);
        for (int i = pick(7); i > 0; --i)
            name += QChar(pick(3) == 0 ? '0' + pick(10) : 'a' + pick(3));
        if (pick(8) == 0)
            name.insert(pick(static_cast<int>(name.size())), QLatin1Char(' '));
        if (pick(12) == 0)
            name.prepend(QLatin1Char('.'));
        name += QString::fromLatin1(extensions[pick(7)]);
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

// The name DOSBox numbers: upper case, no blanks, leading dots dropped when the extension is long.
std::string numberedPart(const QString& hostName) {
    std::string name = hostName.toUpper().remove(QLatin1Char(' ')).toStdString();
    const size_t dot = name.find('.');
    // ".hidden" has seven characters from its dot on and becomes "HIDDEN"; ".ab" has three and
    // keeps its dot. In "A.HTML" nothing leads, so nothing is erased.
    if (dot != std::string::npos && name.size() - dot > 4)
        name.erase(0, name.find_first_not_of('.'));
    return name;
}

TEST(DOSShortName, CrowdedFoldersAreNumberedAsDOSBoxNumbersThem) {
    const QRegularExpression numberBeforeExtension(QStringLiteral("~(\\d+)$"));
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const QStringList names = crowdedFolder(seed, 3000);
        const QStringList shortNames = DOSShortNamesInOrder(names);
        ASSERT_EQ(shortNames.size(), names.size());
        TDOSBoxNumbering dosbox;
        int numbered = 0;
        for (int i = 0; i < names.size(); ++i) {
            QString kept = names[i].toUpper();
            if (kept.endsWith(QLatin1Char('.')))
                kept.chop(1);
            // Names with a blank go on to the number check even if they match here, since "a b"
            // must become AB~1. Names skipped here are not entered into the model, even one with a
            // "~" of its own such as "ab~1".
            if (shortNames[i] == kept.remove(QLatin1Char(' ')) && !names[i].contains(QLatin1Char(' ')))
                continue; // kept its own name
            const auto match = numberBeforeExtension.match(shortNames[i].section(QLatin1Char('.'), 0, 0));
            ASSERT_TRUE(match.hasMatch()) << shortNames[i].toStdString();
            const unsigned number = match.captured(1).toUInt();
            // The model must be asked before this name is added, or it would count the name
            // itself.
            ASSERT_EQ(number, dosbox.Next(numberedPart(names[i])))
                << "seed " << seed << ": " << names[i].toStdString() << " became " << shortNames[i].toStdString();
            dosbox.Add(shortNames[i].toStdString(), number);
            ++numbered;
        }
        // Without this floor the loop could pass while skipping nearly every name as kept.
        EXPECT_GT(numbered, 2000) << "seed " << seed;
    }
}

} // namespace
