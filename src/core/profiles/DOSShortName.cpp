/*
 * Works out the 8.3 names DOSBox gives the entries of a host folder, and finds an entry by its
 * host name or its DOS name. The "~" numbers depend on the names that came before, so TFolderNames
 * is fed entries one by one in directory order and keeps state between calls. findInFolder drives
 * it from readdir and stops at the entry its callback accepts; the lookups in both directions
 * supply that callback. DOSShortPartsBelow repeats the lookup for each level of a path.
 */
#include "core/profiles/DOSShortName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/settings/TextTools.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

namespace {

constexpr size_t kDOSNameLength = 12; // 8.3 plus the dot

struct TEntry {
    std::string shortName;
    unsigned shortNr = 0;
};

// One folder as DOSBox's drive cache builds it: every entry so far, and those given a "~" name,
// each list kept sorted by short name.
class TFolderNames {
public:
    // An earlier name decides a later one: "Readme" gives README, and a "README" after it finds
    // that name taken and becomes README~1. Only a to z are raised; other bytes stay as they are.
    std::string Add(const std::string& hostName) {
        TEntry entry;
        std::string name = hostName;
        for (char& c : name)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        bool makeShort = removeBlanks(name);

        size_t start = 0; // leading dots are skipped when the extension is long
        size_t dot = name.find('.');
        size_t length;
        if (dot != std::string::npos) {
            // More than three characters after the first dot do not fit an extension. ".bashrc"
            // loses its dot and becomes BASHRC~1; "archive.tar.gz" becomes ARCHIV~1.GZ.
            if (name.size() - dot > 4) {
                while (start < name.size() && name[start] == '.')
                    ++start;
                makeShort = true;
            }
            dot = name.find('.', start);
            length = (dot != std::string::npos ? dot : name.size()) - start;
        } else {
            length = name.size();
        }
        const std::string trimmedName = name.substr(start);
        makeShort = makeShort || length > 8;
        if (!makeShort)
            makeShort = isKnown(withoutTrailingDot(trimmedName));

        if (makeShort) {
            entry.shortNr = nextNumber(trimmedName);
            const std::string number = std::to_string(entry.shortNr);
            // The part before the dot, the "~" and the number share eight characters.
            // "longfilename.txt" has 12 before the dot, so 8 - 1 - 1 = 6 are kept, giving
            // LONGFI~1.TXT; a number 10 leaves room for five, giving LONGF~10.TXT.
            const size_t copied = (length + number.size() + 1 > 8) ? 8 - number.size() - 1 : length;
            entry.shortName = trimmedName.substr(0, copied) + "~" + number;
            if (dot != std::string::npos) {
                // The last dot starts the extension, cut to the dot and three characters, so
                // "page.html" ends in .HTM. rfind cannot fail here, as `dot` was found at or after
                // `start`.
                entry.shortName += trimmedName.substr(trimmedName.rfind('.'), 4);
                if (entry.shortName.size() > kDOSNameLength)
                    entry.shortName.resize(kDOSNameLength);
            }
            entry.shortName = withoutTrailingDot(entry.shortName);
            insertSorted(m_shortened, entry);
        } else {
            entry.shortName = withoutTrailingDot(trimmedName);
        }
        // Numbered names go in here too, so a later plain name equal to a generated one is
        // recognised as taken.
        insertSorted(m_all, entry);
        return entry.shortName;
    }

private:
    static bool removeBlanks(std::string& name) {
        const size_t before = name.size();
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name.size() != before;
    }

    // A final dot goes, unless the name is "." or "..".
    static std::string withoutTrailingDot(std::string name) {
        if (!name.empty() && name.back() == '.' && name != "." && name != "..")
            name.pop_back();
        return name;
    }

    // After every entry of the same name, as DOSBox inserts; found by halving, not by walking.
    static void insertSorted(std::vector<TEntry>& list, const TEntry& entry) {
        auto at = std::upper_bound(list.begin(), list.end(), entry, [](const TEntry& a, const TEntry& b) {
            return std::strcmp(a.shortName.c_str(), b.shortName.c_str()) < 0;
        });
        list.insert(at, entry);
    }

    // Binary search needs m_all in order. strcmp in insertSorted and the std::string comparison
    // here agree for names without a zero byte.
    bool isKnown(const std::string& shortName) const {
        return std::binary_search(m_all.begin(), m_all.end(), TEntry{shortName, 0},
                                  [](const TEntry& a, const TEntry& b) { return a.shortName < b.shortName; });
    }

    // DOSBox compares a name with a "~" name only on the characters before the "~", widened when
    // the name is longer.
    static int compareWithShortened(const std::string& name, const std::string& shortName) {
        const size_t tilde = shortName.find('~');
        if (tilde == std::string::npos)
            return std::strcmp(name.c_str(), shortName.c_str());
        // For LONGFILE2.TXT against LONGFI~1.TXT the "~" is at 6 and the number part is 2 long.
        // The name's 8 counted characters do not exceed 6 + 2, so six are compared and they match.
        size_t count = tilde;
        const size_t numberSize = std::strcspn(shortName.c_str() + tilde, ".");
        size_t nameCount = std::strcspn(name.c_str(), ".");
        if (nameCount > 8)
            nameCount = 8;
        // Keeps a long name from matching a short stem: for ABCDEFGH against AB~1, 8 exceeds 2 +
        // 2, so 8 - 2 = 6 characters are compared and they differ.
        if (nameCount > count + numberSize)
            count = nameCount - numberSize;
        return std::strncmp(name.c_str(), shortName.c_str(), count);
    }

    // The same search as DOSBox's, so the numbers come out the same even where its order is odd.
    unsigned nextNumber(const std::string& name) const {
        if (m_shortened.empty())
            return 1;
        unsigned found = 0;
        // Signed, because `high` drops to -1 when the name sorts before the whole list.
        long low = 0;
        long high = static_cast<long>(m_shortened.size()) - 1;
        while (low <= high) {
            long mid = (low + high) / 2;
            const int result = compareWithShortened(name, m_shortened[static_cast<size_t>(mid)].shortName);
            if (result > 0) {
                low = mid + 1;
            } else if (result < 0) {
                high = mid - 1;
            } else {
                // The walk goes forward to the last neighbouring match and takes its number. With
                // LONGFI~1 to LONGFI~9 and LONGF~10 in the list, LONGF~10 sorts last because "~"
                // follows the letters, so the next number is 11.
                do {
                    found = m_shortened[static_cast<size_t>(mid)].shortNr;
                    ++mid;
                } while (static_cast<size_t>(mid) < m_shortened.size() &&
                         compareWithShortened(name, m_shortened[static_cast<size_t>(mid)].shortName) == 0);
                break;
            }
        }
        return found + 1;
    }

    std::vector<TEntry> m_all;
    std::vector<TEntry> m_shortened;
};

} // namespace

QStringList DOSShortNamesInOrder(const QStringList& hostNames) {
    TFolderNames names;
    QStringList result;
    for (const QString& name : hostNames)
        result.append(QString::fromLocal8Bit(names.Add(QFile::encodeName(name).toStdString()).c_str()));
    return result;
}

namespace {

// Lists the folder as DOSBox does, giving each entry's host name and DOSBox name to `found` until
// it returns true; false when the folder cannot be listed or no entry was the one.
template <typename TFound> bool findInFolder(const QString& folder, TFound found) {
    DIR* dir = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral("/") : folder).constData());
    if (!dir)
        return false;
    TFolderNames names;
    bool done = false;
    while (const dirent* entry = ::readdir(dir)) {
        // Add must also run for the entries before the wanted one, since they use up numbers.
        // Those after it cannot change its name, so the loop may stop there.
        const std::string dosName = names.Add(entry->d_name);
        if ((done = found(entry->d_name, dosName)))
            break;
    }
    ::closedir(dir);
    return done;
}

} // namespace

QString DOSShortName(const QString& folder, const QString& entryName) {
    const QByteArray wanted = QFile::encodeName(entryName);
    QString result;
    findInFolder(folder, [&](const char* hostName, const std::string& dosName) {
        if (wanted != hostName)
            return false;
        result = QString::fromLocal8Bit(dosName.c_str());
        return true;
    });
    return result;
}

QString HostNameOfDOSName(const QString& folder, const QString& dosName) {
    const std::string wanted = QFile::encodeName(dosName.toUpper()).toStdString();
    QString result;
    findInFolder(folder, [&](const char* hostName, const std::string& name) {
        if (name != wanted)
            return false;
        result = QFile::decodeName(hostName);
        return true;
    });
    return result;
}

std::optional<QStringList> DOSShortPartsBelow(const QString& outer, const QString& inner) {
    QString parent = IncludeTrailingSeparator(QDir::cleanPath(outer));
    // For outer "/games" and inner "/games/DOOM/wads", `parent` is "/games/" and mid(6) leaves
    // "/DOOM/wads". Nothing here checks that `inner` lies below `outer`; the caller must.
    const QString below = QDir::cleanPath(inner).mid(parent.size() - 1);
    QStringList parts;
    for (const QString& part : below.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString shortName = DOSShortName(parent, part);
        if (shortName.isEmpty())
            return std::nullopt;
        parts.append(shortName);
        // The path grows by host names, not DOS names, because the next level is listed on the
        // host.
        parent += part + QLatin1Char('/');
    }
    // The last part may have been found as a file, and with no parts nothing has been looked up
    // yet; this test covers both.
    if (!QFileInfo(parent).isDir())
        return std::nullopt;
    return parts;
}
