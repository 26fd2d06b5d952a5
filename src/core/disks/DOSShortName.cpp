#include "core/disks/DOSShortName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/settings/TextTools.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr size_t kDOSNameLength = 12; // 8.3 plus the dot

struct TEntry {
    std::string shortName;
    unsigned shortNr = 0;
};

bool shortNameBefore(const TEntry& a, const TEntry& b) {
    return std::strcmp(a.shortName.c_str(), b.shortName.c_str()) < 0;
}

// The "~" names sorted as DOSBox keeps them, with a look-up by position (DOSBox halves by
// position, and its numbers depend on where it lands). Kept in chunks so that inserting into a
// folder of thousands does not move every later name.
class TSortedNames {
public:
    size_t Size() const { return m_size; }

    const TEntry& At(size_t index) const {
        const size_t chunk =
            static_cast<size_t>(std::upper_bound(m_starts.begin(), m_starts.end(), index) - m_starts.begin()) - 1;
        return m_chunks[chunk][index - m_starts[chunk]];
    }

    // After every entry of the same name, as DOSBox inserts.
    void Insert(const TEntry& entry) {
        if (m_chunks.empty())
            m_chunks.emplace_back();
        auto chunk = std::upper_bound(
            m_chunks.begin(), m_chunks.end() - 1, entry,
            [](const TEntry& e, const std::vector<TEntry>& c) { return shortNameBefore(e, c.back()); });
        chunk->insert(std::upper_bound(chunk->begin(), chunk->end(), entry, shortNameBefore), entry);
        if (chunk->size() > 2 * kChunkSize) {
            std::vector<TEntry> upper(chunk->begin() + kChunkSize, chunk->end());
            chunk->resize(kChunkSize);
            m_chunks.insert(chunk + 1, std::move(upper));
        }
        ++m_size;
        m_starts.resize(m_chunks.size());
        size_t start = 0;
        for (size_t i = 0; i < m_chunks.size(); ++i) {
            m_starts[i] = start;
            start += m_chunks[i].size();
        }
    }

    // The first position at or after `from` whose name does not begin with `prefix`; the names
    // that do are next to each other, as the list is sorted.
    size_t EndOfPrefix(const std::string& prefix, size_t from) const {
        size_t count = m_size - from;
        while (count > 0) {
            const size_t half = count / 2;
            if (At(from + half).shortName.compare(0, prefix.size(), prefix) == 0) {
                from += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        return from;
    }

private:
    static constexpr size_t kChunkSize = 256;
    std::vector<std::vector<TEntry>> m_chunks;
    std::vector<size_t> m_starts;
    size_t m_size = 0;
};

// One folder as DOSBox's drive cache builds it: every name so far, and those given a "~" name.
class TFolderNames {
public:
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
            makeShort = m_all.count(withoutTrailingDot(trimmedName)) > 0;

        if (makeShort) {
            entry.shortNr = nextNumber(trimmedName);
            const std::string number = std::to_string(entry.shortNr);
            const size_t copied = (length + number.size() + 1 > 8) ? 8 - number.size() - 1 : length;
            entry.shortName = trimmedName.substr(0, copied) + "~" + number;
            if (dot != std::string::npos) {
                entry.shortName += trimmedName.substr(trimmedName.rfind('.'), 4);
                if (entry.shortName.size() > kDOSNameLength)
                    entry.shortName.resize(kDOSNameLength);
            }
            entry.shortName = withoutTrailingDot(entry.shortName);
            addShortened(entry);
        } else {
            entry.shortName = withoutTrailingDot(trimmedName);
        }
        m_all.insert(entry.shortName);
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

    // The characters before a "~" name's "~" (its stem), and the length of its number with the
    // "~" (the characters up to its extension).
    static size_t stemLength(const std::string& shortName) { return shortName.find('~'); }
    static size_t numberLength(const std::string& shortName) {
        return std::strcspn(shortName.c_str() + stemLength(shortName), ".");
    }
    static size_t nameLength(const std::string& name) { return std::min<size_t>(std::strcspn(name.c_str(), "."), 8); }

    void addShortened(const TEntry& entry) {
        m_shortened.Insert(entry);
        const std::string stem = entry.shortName.substr(0, stemLength(entry.shortName));
        const size_t number = numberLength(entry.shortName);
        auto known = m_shortestNumberOfStem.emplace(stem, number).first;
        known->second = std::min(known->second, number);
    }

    // DOSBox compares a name with a "~" name only on the characters before the "~", widened when
    // the name is longer.
    static int compareWithShortened(const std::string& name, const std::string& shortName) {
        size_t count = stemLength(shortName);
        const size_t numberSize = numberLength(shortName);
        const size_t nameCount = nameLength(name);
        if (nameCount > count + numberSize)
            count = nameCount - numberSize;
        return std::strncmp(name.c_str(), shortName.c_str(), count);
    }

    // DOSBox's search: halve to a "~" name that compares equal, then walk on while the next ones
    // do; the number is one more than the last one's. The walk skips a whole stem at once where
    // every name of that stem is compared on the stem alone, so a folder of thousands of names
    // sharing their first characters is not walked name by name.
    unsigned nextNumber(const std::string& name) const {
        long low = 0;
        long high = static_cast<long>(m_shortened.Size()) - 1;
        while (low <= high) {
            const long mid = (low + high) / 2;
            const int result = compareWithShortened(name, m_shortened.At(static_cast<size_t>(mid)).shortName);
            if (result > 0)
                low = mid + 1;
            else if (result < 0)
                high = mid - 1;
            else
                return m_shortened.At(endOfEqualRun(name, static_cast<size_t>(mid)) - 1).shortNr + 1;
        }
        return 1;
    }

    size_t endOfEqualRun(const std::string& name, size_t from) const {
        const size_t nameCount = nameLength(name);
        size_t at = from;
        while (at < m_shortened.Size() && compareWithShortened(name, m_shortened.At(at).shortName) == 0) {
            const std::string& shortName = m_shortened.At(at).shortName;
            const size_t stem = stemLength(shortName);
            if (nameCount <= stem + m_shortestNumberOfStem.at(shortName.substr(0, stem)))
                at = m_shortened.EndOfPrefix(shortName.substr(0, stem + 1), at);
            else
                ++at;
        }
        return at;
    }

    std::unordered_set<std::string> m_all;
    TSortedNames m_shortened;
    std::unordered_map<std::string, size_t> m_shortestNumberOfStem;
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
    const QString below = QDir::cleanPath(inner).mid(parent.size() - 1);
    QStringList parts;
    for (const QString& part : below.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString shortName = DOSShortName(parent, part);
        if (shortName.isEmpty())
            return std::nullopt;
        parts.append(shortName);
        parent += part + QLatin1Char('/');
    }
    if (!QFileInfo(parent).isDir())
        return std::nullopt;
    return parts;
}

bool IsDOSProgramName(const QString& name) {
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".com"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".bat"), Qt::CaseInsensitive);
}
