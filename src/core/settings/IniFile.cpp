#include "core/settings/IniFile.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/TextTools.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <future>
#include <limits>

namespace {

constexpr char kNoSection[] = "No section";
constexpr char kNoItem[] = "No Item";

bool isAscii(std::string_view text) {
    for (const unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Compares a stored name with an already folded one. Up to the first non-ASCII byte the bytes
// line up one to one, so a mismatch there is final; past it, the stored name is folded whole.
bool matchesFolded(std::string_view stored, std::string_view folded) {
    if (stored.size() == folded.size()) {
        for (size_t i = 0; i < stored.size(); ++i) {
            if (static_cast<unsigned char>(stored[i]) >= 0x80)
                return FoldName(stored) == folded;
            if (asciiUpper(stored[i]) != folded[i])
                return false;
        }
        return true;
    }
    return !isAscii(stored) && FoldName(stored) == folded;
}

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trimmed(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

QString toQString(std::string_view text) {
    // QString::fromUtf8 drops a leading byte-order mark; inside a value it is text and stays.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) { return text.toStdString(); }

// The folded form of a name straight from its QString: one pass for ASCII names.
std::string foldedOf(const QString& name) {
    std::string folded;
    folded.resize(static_cast<size_t>(name.size()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return name.toUpper().toStdString();
        folded[static_cast<size_t>(i)] = asciiUpper(static_cast<char>(c));
    }
    return folded;
}

std::string foldedSection(const QString& section) {
    if (section.isEmpty())
        throw EIniError(QString::fromLatin1(kNoSection));
    return foldedOf(section);
}

std::string foldedKey(const QString& key) {
    if (key.isEmpty())
        throw EIniError(QString::fromLatin1(kNoItem));
    return foldedOf(key);
}

// Integer rule of the settings files: optional sign and decimal digits, or "0x" and hex digits.
bool parseInteger(std::string_view text, int& result) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint32_t value = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data() + 2, end, value, 16);
        if (ec != std::errc() || ptr != end)
            return false;
        result = static_cast<int>(value);
        return true;
    }
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    if (text.empty() || text[0] == '+')
        return false;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    if (ec != std::errc() || ptr != end)
        return false;
    result = value;
    return true;
}

// Where the next line that may be a section header begins, from `from` (a line's start) on: the
// first line whose first character other than blanks is "["; `end` when there is none.
const char* nextHeaderLine(const char* from, const char* textBegin, const char* end) {
    for (const char* search = from;;) {
        const char* bracket = static_cast<const char*>(std::memchr(search, '[', static_cast<size_t>(end - search)));
        if (!bracket)
            return end;
        const char* lineStart = bracket;
        while (lineStart > textBegin && lineStart[-1] != '\n' && lineStart[-1] != '\r' && isBlank(lineStart[-1]))
            --lineStart;
        if (lineStart == textBegin || lineStart[-1] == '\n' || lineStart[-1] == '\r')
            return lineStart;
        search = bracket + 1;
    }
}

// The line that begins at `pos`, trimmed, and in `next` where the line after it begins: CR, LF and
// CR LF each end a line.
std::string_view lineAt(const char* pos, const char* end, const char*& next) {
    const char* lineFeed = static_cast<const char*>(std::memchr(pos, '\n', static_cast<size_t>(end - pos)));
    const char* lineEnd = lineFeed ? lineFeed : end;
    const char* carriage = static_cast<const char*>(std::memchr(pos, '\r', static_cast<size_t>(lineEnd - pos)));
    if (carriage) {
        lineEnd = carriage;
        next = (carriage + 1 == lineFeed) ? lineFeed + 1 : carriage + 1;
    } else {
        next = lineFeed ? lineFeed + 1 : end;
    }
    return trimmed(std::string_view(pos, static_cast<size_t>(lineEnd - pos)));
}

// Whether a trimmed line is a section header: "[name]".
bool isHeader(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

// Walks the lines of a settings file: `onSection(name)` at each section header, which says whether
// the section's lines are wanted; `onLine(key, value, hasEquals)` at every other line of a wanted
// section (for a line without "=", the value is the whole line). Blank lines, comments and text
// before the first header are passed over, and so are the lines of sections not wanted, without
// being split.
template <typename OnSection, typename OnLine>
void scanLines(std::string_view text, OnSection&& onSection, OnLine&& onLine) {
    // A UTF-8 byte-order mark marks the encoding; it is not part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    bool wanted = false;
    const char* pos = text.data();
    const char* const end = pos + text.size();
    while (pos < end) {
        if (!wanted) {
            pos = nextHeaderLine(pos, text.data(), end);
            if (pos == end)
                break;
        }
        const char* next;
        const std::string_view line = lineAt(pos, end, next);
        pos = next;

        if (line.empty() || line.front() == ';')
            continue;
        if (isHeader(line)) {
            wanted = onSection(trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        if (!wanted)
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            onLine(std::string_view(), line, false);
        else
            onLine(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), true);
    }
}

} // namespace

std::string FoldName(std::string_view name) {
    if (isAscii(name)) {
        std::string result(name);
        for (char& c : result)
            c = asciiUpper(c);
        return result;
    }
    return toQString(name).toUpper().toStdString();
}

bool IniTextToBool(const QString& text, bool defaultValue) {
    int value = 0;
    return parseInteger(toUtf8(text), value) ? value != 0 : defaultValue;
}

TUseIni::TUseIni(const QString& fileName) : m_fileName(fileName.isEmpty() ? QStringLiteral("Temp.ini") : fileName) {
    if (!fileName.isEmpty() && ReadWholeFile(m_fileName, m_buffer))
        load(m_buffer);
}

TUseIni::TUseIni(const QString& fileName, const QByteArray& content)
    : m_fileName(fileName.isEmpty() ? QStringLiteral("Temp.ini") : fileName),
      m_buffer(content.constData(), static_cast<size_t>(content.size())) {
    load(m_buffer);
}

void TUseIni::load(std::string_view text) {
    std::vector<Line> lines; // of the current section; copied once, at its exact size
    const auto closeSection = [&] {
        if (!m_sections.empty())
            m_sections.back().lines.assign(lines.begin(), lines.end());
        lines.clear();
    };
    scanLines(
        text,
        [&](std::string_view name) {
            closeSection();
            appendSection(name);
            return true;
        },
        [&](std::string_view key, std::string_view value, bool hasEquals) {
            lines.push_back(Line{key, value, hasEquals});
        });
    closeSection();
}

std::string_view TUseIni::keep(std::string text) {
    m_owned.push_front(std::move(text));
    return m_owned.front();
}

// Below this many sections a scan is as quick as a hash lookup and costs nothing to build.
constexpr size_t kIndexedSections = 24;

// Brought up to date in place rather than made anew: after sections are erased most names are still
// there, and a new index would free and allocate a node for each.
void TUseIni::rebuildIndex() {
    if (m_sections.size() < kIndexedSections) {
        m_index.clear();
        return;
    }
    for (size_t i = 0; i < m_sections.size(); ++i)
        m_index[foldedNameOf(m_sections[i])] = i; // later sections overwrite earlier ones
    // What is left of names no section has any more.
    for (auto it = m_index.begin(); it != m_index.end();) {
        const bool current = it->second < m_sections.size() && m_sections[it->second].folded == it->first;
        it = current ? std::next(it) : m_index.erase(it);
    }
}

size_t TUseIni::sectionIndexOf(std::string_view folded) const {
    if (m_sections.size() >= kIndexedSections) {
        const auto it = m_index.find(folded);
        return it == m_index.end() ? std::string_view::npos : it->second;
    }
    for (size_t i = m_sections.size(); i-- > 0;)
        if (matchesFolded(m_sections[i].name, folded))
            return i;
    return std::string_view::npos;
}

const TUseIni::Section* TUseIni::findSection(std::string_view folded) const {
    const size_t index = sectionIndexOf(folded);
    return index == std::string_view::npos ? nullptr : &m_sections[index];
}

TUseIni::Section* TUseIni::findSection(std::string_view folded) {
    const size_t index = sectionIndexOf(folded);
    return index == std::string_view::npos ? nullptr : &m_sections[index];
}

std::string_view TUseIni::foldedNameOf(Section& section) {
    if (section.folded.empty() && !section.name.empty())
        section.folded = keep(FoldName(section.name));
    return section.folded;
}

void TUseIni::appendSection(std::string_view name) {
    m_sections.push_back(Section{name, {}, {}});
    if (m_sections.size() == kIndexedSections)
        rebuildIndex();
    else if (m_sections.size() > kIndexedSections)
        m_index[foldedNameOf(m_sections.back())] = m_sections.size() - 1;
}

const TUseIni::Line* TUseIni::findLine(const Section& section, std::string_view foldedKey) {
    for (auto it = section.lines.rbegin(); it != section.lines.rend(); ++it)
        if (it->hasEquals && matchesFolded(it->key, foldedKey))
            return &*it;
    return nullptr;
}

const TUseIni::Line* TUseIni::lookup(const QString& section, const QString& key) const {
    const std::string sectionName = foldedSection(section);
    const std::string keyName = foldedKey(key);
    const Section* found = findSection(sectionName);
    return found ? findLine(*found, keyName) : nullptr;
}

QString TUseIni::ReadString(const QString& section, const QString& key, const QString& defaultText) const {
    const Line* line = lookup(section, key);
    return line ? toQString(line->value) : defaultText;
}

int TUseIni::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    const Line* line = lookup(section, key);
    int value = defaultValue;
    if (line && parseInteger(line->value, value))
        return value;
    return defaultValue;
}

bool TUseIni::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TUseIni::ReadTextBool(const QString& section, const QString& key, const QString& defaultText) const {
    return TextToBool(ReadString(section, key, defaultText));
}

bool TUseIni::ValueExists(const QString& section, const QString& key) const { return lookup(section, key); }

bool TUseIni::SectionExists(const QString& section) const { return findSection(foldedSection(section)); }

TUseIni::Section& TUseIni::sectionForWrite(const QString& section) {
    const std::string folded = foldedSection(section);
    if (Section* found = findSection(folded))
        return *found;
    appendSection(keep(toUtf8(section)));
    return m_sections.back();
}

void TUseIni::put(const QString& section, const QString& key, const QString& text) {
    foldedSection(section); // both names are checked before anything changes
    const std::string keyName = foldedKey(key);
    Section& target = sectionForWrite(section);
    const Line newLine{keep(toUtf8(key)), keep(toUtf8(text)), true};
    for (auto it = target.lines.rbegin(); it != target.lines.rend(); ++it) {
        if (it->hasEquals && matchesFolded(it->key, keyName)) {
            *it = newLine;
            return;
        }
    }
    target.lines.push_back(newLine);
}

void TUseIni::PutString(const QString& section, const QString& key, const QString& text) { put(section, key, text); }

void TUseIni::PutInteger(const QString& section, const QString& key, int value) {
    put(section, key, QString::number(value));
}

void TUseIni::PutBool(const QString& section, const QString& key, bool value) {
    put(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TUseIni::PutTextBool(const QString& section, const QString& key, bool value) {
    put(section, key, BoolToText(value));
}

void TUseIni::WriteString(const QString& section, const QString& key, const QString& text) {
    PutString(section, key, text);
    UpdateFile();
}

void TUseIni::WriteInteger(const QString& section, const QString& key, int value) {
    PutInteger(section, key, value);
    UpdateFile();
}

void TUseIni::WriteBool(const QString& section, const QString& key, bool value) {
    PutBool(section, key, value);
    UpdateFile();
}

void TUseIni::DeleteKey(const QString& section, const QString& key) {
    const std::string sectionName = foldedSection(section);
    const std::string keyName = foldedKey(key);
    Section* found = findSection(sectionName);
    if (!found)
        return;
    for (auto it = found->lines.rbegin(); it != found->lines.rend(); ++it) {
        if (it->hasEquals && matchesFolded(it->key, keyName)) {
            found->lines.erase(std::next(it).base());
            return;
        }
    }
}

void TUseIni::EraseSection(const QString& section) {
    const size_t index = sectionIndexOf(foldedSection(section));
    if (index == std::string_view::npos)
        return;
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(index));
    rebuildIndex();
}

void TUseIni::EraseSections(const QStringList& sections) {
    // Marked first, then erased in one pass with one new index: a section at a time would rebuild
    // the index once per section.
    std::vector<bool> erased(m_sections.size(), false);
    bool any = false;
    for (const QString& section : sections) {
        const size_t index = sectionIndexOf(foldedSection(section));
        if (index != std::string_view::npos) {
            erased[index] = true;
            any = true;
        }
    }
    if (!any)
        return;
    size_t kept = 0;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (erased[i])
            continue;
        if (kept != i)
            m_sections[kept] = std::move(m_sections[i]);
        ++kept;
    }
    m_sections.resize(kept);
    rebuildIndex();
}

QStringList TUseIni::ReadSections() const {
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_sections.size()));
    for (const Section& section : m_sections)
        names.append(toQString(section.name));
    return names;
}

QStringList TUseIni::ReadSectionValues(const QString& section) const {
    QStringList lines;
    if (const Section* found = findSection(foldedSection(section))) {
        for (const Line& line : found->lines)
            lines.append(line.hasEquals ? toQString(line.key) + QLatin1Char('=') + toQString(line.value)
                                        : toQString(line.value));
    }
    return lines;
}

bool TUseIni::RenameSection(const QString& oldName, const QString& newName, bool refuseIfExists) {
    if (oldName == newName)
        return true;
    const std::string foldedNew = foldedOf(newName);
    const size_t oldIndex = sectionIndexOf(foldedOf(oldName));
    size_t targetIndex = sectionIndexOf(foldedNew);
    // A new letter case of the same name is no other section.
    if (refuseIfExists && targetIndex != std::string_view::npos && targetIndex != oldIndex)
        return false;
    if (oldIndex == std::string_view::npos)
        return true; // nothing to move
    if (targetIndex == oldIndex) {
        // Only the letter case changes: moving the keys into the section itself and then
        // removing it would lose them all.
        m_sections[oldIndex].name = keep(toUtf8(newName));
        return true;
    }
    if (targetIndex == std::string_view::npos) {
        appendSection(keep(toUtf8(newName)));
        targetIndex = m_sections.size() - 1;
    }
    const std::vector<Line> moved = m_sections[oldIndex].lines;
    std::vector<Line>& lines = m_sections[targetIndex].lines;
    for (const Line& line : moved) {
        auto existing = lines.rend();
        if (line.hasEquals) {
            const std::string keyName = FoldName(line.key);
            existing = std::find_if(lines.rbegin(), lines.rend(),
                                    [&](const Line& l) { return l.hasEquals && matchesFolded(l.key, keyName); });
        }
        if (existing != lines.rend())
            *existing = line;
        else
            lines.push_back(line);
    }
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(oldIndex));
    rebuildIndex();
    return true;
}

QByteArray TUseIni::ToBytes() const {
    size_t size = 0;
    for (const Section& section : m_sections) {
        size += section.name.size() + 6;
        for (const Line& line : section.lines)
            size += line.key.size() + line.value.size() + 3;
    }
    QByteArray out;
    out.reserve(static_cast<qsizetype>(size));
    const auto append = [&out](std::string_view text) { out.append(text.data(), static_cast<qsizetype>(text.size())); };
    for (const Section& section : m_sections) {
        out.append('[');
        append(section.name);
        out.append("]\r\n");
        for (const Line& line : section.lines) {
            if (line.hasEquals) {
                append(line.key);
                out.append('=');
            }
            append(line.value);
            out.append("\r\n");
        }
        out.append("\r\n");
    }
    return out;
}

void TUseIni::UpdateFile() { WriteFileAtomically(m_fileName, ToBytes()); }

void TUseIni::WriteTag(const QString& section, const QString& key, const QString& tag, const QString& value) {
    const QString current = ReadString(section, key, QString());
    const QString newToken = QLatin1Char('[') + tag + QLatin1Char('=') + value + QLatin1Char(']');
    const qsizetype start = current.indexOf(QLatin1Char('[') + tag, 0, Qt::CaseInsensitive);
    if (start < 0) {
        WriteString(section, key, current + newToken);
        return;
    }
    const qsizetype close = current.indexOf(QLatin1Char(']'), start);
    if (close < 0)
        return;
    const QString oldToken = current.mid(start, close - start + 1);
    WriteString(section, key, ReplaceAll(current, oldToken, newToken));
}

TIniPicker::TIniPicker(const std::vector<TKey>& keys) : m_found(keys.size()), m_values(keys.size()) {
    for (const TKey& key : keys) {
        const std::string section = foldedSection(key.Section);
        const auto known = std::find(m_sections.begin(), m_sections.end(), section);
        m_keys.push_back({static_cast<size_t>(known - m_sections.begin()), foldedKey(key.Key)});
        if (known == m_sections.end())
            m_sections.push_back(section);
    }
    m_inCurrent.resize(m_sections.size());
}

const std::vector<QString>& TIniPicker::Read(const QString& file) {
    if (!ReadWholeFile(file, m_buffer))
        m_buffer.clear();
    return Pick(m_buffer);
}

const std::vector<QString>& TIniPicker::Pick(std::string_view text) {
    std::fill(m_found.begin(), m_found.end(), std::string_view());
    bool wanted = false;
    scanLines(
        text,
        [&](std::string_view name) {
            wanted = false;
            for (size_t s = 0; s < m_sections.size(); ++s) {
                m_inCurrent[s] = matchesFolded(name, m_sections[s]);
                wanted = wanted || m_inCurrent[s];
            }
            for (size_t i = 0; i < m_keys.size(); ++i)
                if (m_inCurrent[m_keys[i].section])
                    m_found[i] = std::string_view(); // a later section of the name replaces an earlier one
            return wanted;
        },
        [&](std::string_view key, std::string_view value, bool hasEquals) {
            if (!hasEquals)
                return;
            for (size_t i = 0; i < m_keys.size(); ++i)
                if (m_inCurrent[m_keys[i].section] && matchesFolded(key, m_keys[i].key))
                    m_found[i] = value;
        });
    for (size_t i = 0; i < m_keys.size(); ++i)
        m_values[i] = toQString(m_found[i]);
    return m_values;
}

namespace {

uint64_t asciiUpperHash(std::string_view text) {
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(asciiUpper(c))) * 1099511628211ull;
    return hash;
}

// A hash of a name's folded form; an ASCII name is folded on the way, without a copy.
uint64_t foldedHash(std::string_view name) {
    return isAscii(name) ? asciiUpperHash(name) : asciiUpperHash(FoldName(name));
}

// The sections of a file as a walk over its lines finds them: their names, the hashes of their
// folded names, and the values of the keys asked for, `keyCount` per section.
struct TSectionRows {
    std::vector<std::string_view> names;
    std::vector<uint64_t> hashes;
    std::vector<std::string_view> values;
};

// Appends the sections of `text` to `rows`, with the values of `foldedKeys` in each ("" when
// missing).
void scanSections(std::string_view text, const std::vector<std::string>& foldedKeys, TSectionRows& rows) {
    const size_t keyCount = foldedKeys.size();
    std::vector<std::string_view>& values = rows.values;
    scanLines(
        text,
        [&](std::string_view name) {
            rows.names.push_back(name);
            rows.hashes.push_back(foldedHash(name));
            values.resize(values.size() + keyCount);
            return true;
        },
        [&](std::string_view key, std::string_view value, bool hasEquals) {
            if (!hasEquals)
                return;
            const size_t first = values.size() - keyCount;
            for (size_t k = 0; k < keyCount; ++k)
                if (matchesFolded(key, foldedKeys[k]))
                    values[first + k] = value; // a later line of the key replaces an earlier one
        });
}

// Where a long file can be cut in two whose sections two threads read apart: the start of the
// first section header from the middle on, where the walk over the lines begins afresh. npos for
// a file too short to be worth a thread, or one without such a header.
size_t halfwayHeader(std::string_view text) {
    constexpr size_t kWorthAThread = 256 * 1024;
    if (text.size() < kWorthAThread)
        return std::string_view::npos;
    const char* const end = text.data() + text.size();
    for (const char* from = text.data() + text.size() / 2; from < end;) {
        const char* lineStart = nextHeaderLine(from, text.data(), end);
        if (lineStart == end)
            break;
        const char* next;
        if (isHeader(lineAt(lineStart, end, next)))
            return static_cast<size_t>(lineStart - text.data());
        from = next;
    }
    return std::string_view::npos;
}

} // namespace

TIniSectionTable::TIniSectionTable(const QString& file, const QStringList& keys)
    : m_keyCount(static_cast<size_t>(keys.size())) {
    std::vector<std::string> foldedKeys;
    for (const QString& key : keys)
        foldedKeys.push_back(foldedKey(key));
    if (!ReadWholeFile(file, m_buffer))
        return;
    const std::string_view text(m_buffer);
    // The profile index of a large library is read before anything else of the list: its two
    // halves are read at once.
    const size_t half = halfwayHeader(text);
    TSectionRows rows;
    if (half == std::string_view::npos) {
        scanSections(text, foldedKeys, rows);
    } else {
        TSectionRows second;
        std::future<void> reading = std::async(std::launch::async, [&text, &foldedKeys, &second, half] {
            scanSections(text.substr(half), foldedKeys, second);
        });
        scanSections(text.substr(0, half), foldedKeys, rows);
        reading.get();
        rows.names.insert(rows.names.end(), second.names.begin(), second.names.end());
        rows.hashes.insert(rows.hashes.end(), second.hashes.begin(), second.hashes.end());
        rows.values.insert(rows.values.end(), second.values.begin(), second.values.end());
    }
    m_names = std::move(rows.names);
    m_values = std::move(rows.values);
    shareValuesOfNamesakes(rows.hashes);
}

// Sections are grouped by the hash of their folded names; only sections whose hashes meet (a name
// given twice, or a rare collision) have their names folded whole and compared.
void TIniSectionTable::shareValuesOfNamesakes(const std::vector<uint64_t>& hashes) {
    std::vector<std::pair<uint64_t, size_t>> byHash; // (hash, section)
    byHash.reserve(m_names.size());
    for (size_t i = 0; i < m_names.size(); ++i)
        byHash.emplace_back(hashes[i], i);
    std::sort(byHash.begin(), byHash.end());
    for (size_t first = 0; first < byHash.size();) {
        size_t end = first + 1;
        while (end < byHash.size() && byHash[end].first == byHash[first].first)
            ++end;
        if (end - first > 1) {
            std::vector<std::pair<std::string, size_t>> byName; // (folded name, section)
            for (size_t i = first; i < end; ++i)
                byName.emplace_back(FoldName(m_names[byHash[i].second]), byHash[i].second);
            std::sort(byName.begin(), byName.end());
            for (size_t i = 0; i + 1 < byName.size(); ++i)
                if (byName[i].first == byName[i + 1].first) { // the group's last section comes last
                    size_t last = i + 1;
                    while (last + 1 < byName.size() && byName[last + 1].first == byName[i].first)
                        ++last;
                    for (size_t k = 0; k < m_keyCount; ++k)
                        for (size_t j = i; j < last; ++j)
                            m_values[byName[j].second * m_keyCount + k] =
                                m_values[byName[last].second * m_keyCount + k];
                    i = last;
                }
        }
        first = end;
    }
}

QString TIniSectionTable::Name(size_t section) const { return toQString(m_names[section]); }

QString TIniSectionTable::Value(size_t section, size_t key) const {
    return toQString(m_values[section * m_keyCount + key]);
}

bool TIniSectionTable::BoolValue(size_t section, size_t key, bool defaultValue) const {
    int value = 0;
    return parseInteger(m_values[section * m_keyCount + key], value) ? value != 0 : defaultValue;
}
