/*
 * Keeps a settings file in memory as an ordered list of sections and lines, and writes it back as
 * a whole. Names and values are views into the loaded text or into strings stored by keep, so
 * neither may move or change while the document lives. Lookups fold the names to upper case, find
 * the section through an index of positions and search its lines from the end, so the last
 * duplicate wins. The Put methods, deletions and renames change memory only; the Write methods
 * also save at once through UpdateFile.
 */
#include "UseIni.h"

#include "AtomicFile.h"
#include "Errors.h"
#include "Tools.h"

#include <algorithm>
#include <charconv>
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
    // Folding keeps the length of ASCII text, so with unequal lengths only a stored name with
    // non-ASCII bytes can still match: its upper case may take a different number of bytes.
    return !isAscii(stored) && FoldName(stored) == folded;
}

// Counts every control character as blank along with the space. The cast keeps bytes from 0x80 up,
// which may be negative as char, from being taken for blanks.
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

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string toUtf8(const QString& text) { return text.toStdString(); }

std::string foldedSection(const QString& section) {
    if (section.isEmpty())
        throw EIniError(QString::fromLatin1(kNoSection));
    return FoldName(toUtf8(section));
}

std::string foldedKey(const QString& key) {
    if (key.isEmpty())
        throw EIniError(QString::fromLatin1(kNoItem));
    return FoldName(toUtf8(key));
}

// Integer rule of the settings files: optional sign and decimal digits, or "0x" and hex digits.
bool parseInteger(std::string_view text, int& result) {
    // Hex digits are read as 32 unsigned bits and then cast, so "0x1F" gives 31 and "0xFFFFFFFF"
    // gives -1. A bare "0x" is too short for this branch and fails below, where the decimal
    // reading stops at the "x".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint32_t value = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data() + 2, end, value, 16);
        if (ec != std::errc() || ptr != end)
            return false;
        result = static_cast<int>(value);
        return true;
    }
    // std::from_chars accepts a minus sign but no plus sign, so the plus is taken off first.
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    if (text.empty() || text[0] == '+')
        return false;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // The whole text has to be used up: "12abc" stops at the "a" and is refused, as is a number
    // too large for int. The result is left untouched on failure.
    if (ec != std::errc() || ptr != end)
        return false;
    result = value;
    return true;
}

} // namespace

// Both branches must agree for ASCII names, because matchesFolded compares such names byte by byte
// with the result without calling this function.
std::string FoldName(std::string_view name) {
    if (isAscii(name)) {
        std::string result(name);
        for (char& c : result)
            c = asciiUpper(c);
        return result;
    }
    return toQString(name).toUpper().toStdString();
}

TUseIni::TUseIni(const QString& fileName) : m_fileName(fileName.isEmpty() ? QStringLiteral("Temp.ini") : fileName) {
    QByteArray bytes;
    if (!fileName.isEmpty() && ReadWholeFile(m_fileName, bytes)) {
        // The text is stored in the member before parsing, because the sections and lines will
        // point into it. An empty file name reads nothing, and a later save then goes to Temp.ini.
        m_buffer.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
        load(m_buffer);
    }
}

void TUseIni::load(std::string_view text) {
    // A UTF-8 byte-order mark marks the encoding; it is not part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    Section* current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        const std::string_view line = trimmed(text.substr(pos, end - pos));
        pos = end;
        // Takes one line break of any style: "\r\n" counts as one, while a lone "\r" or "\n" also
        // ends a line.
        if (pos < text.size() && text[pos] == '\r')
            ++pos;
        if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r'))
            ++pos;

        // Blank lines and comments are not stored, so the next save drops them from the file.
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            const std::string_view name = trimmed(line.substr(1, line.size() - 2));
            // A repeated header makes a second section of the same name; both are kept and saved,
            // but lookups reach only the later one. The current pointer is set anew after the push
            // because growing the list may move the sections.
            m_sections.push_back(Section{name, keep(FoldName(name)), {}});
            current = &m_sections.back();
            continue;
        }
        if (!current)
            continue; // text before the first section header
        // Only the first equals sign splits the line, so "a = b=c" gives the key "a" and the value
        // "b=c". A line without one is kept as a bare value, which is saved again but never found
        // by key.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            current->lines.push_back(Line{{}, line, false});
        else
            current->lines.push_back(Line{trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), true});
    }
    rebuildIndex();
}

// The returned view points into the stored string, so m_owned must be a container that does not
// move its elements when it grows.
std::string_view TUseIni::keep(std::string text) {
    m_owned.push_back(std::move(text));
    return m_owned.back();
}

// The index holds positions, not pointers. It has to be rebuilt after a section is erased, since
// all later sections then move down by one.
void TUseIni::rebuildIndex() {
    m_index.clear();
    m_index.reserve(m_sections.size());
    for (size_t i = 0; i < m_sections.size(); ++i)
        m_index[m_sections[i].folded] = i; // later sections overwrite earlier ones
}

const TUseIni::Section* TUseIni::findSection(const std::string& folded) const {
    const auto it = m_index.find(folded);
    return it == m_index.end() ? nullptr : &m_sections[it->second];
}

TUseIni::Section* TUseIni::findSection(const std::string& folded) {
    const auto it = m_index.find(folded);
    return it == m_index.end() ? nullptr : &m_sections[it->second];
}

// Searches backwards, so of "k=1" followed by "k=2" the second is found. The pointer holds only
// until the section's lines change.
const TUseIni::Line* TUseIni::findLine(const Section& section, std::string_view foldedKey) {
    for (auto it = section.lines.rbegin(); it != section.lines.rend(); ++it)
        if (it->hasEquals && matchesFolded(it->key, foldedKey))
            return &*it;
    return nullptr;
}

// An empty section or key name throws EIniError, even when only reading; a missing section or key
// gives null.
const TUseIni::Line* TUseIni::lookup(const QString& section, const QString& key) const {
    const std::string sectionName = foldedSection(section);
    const std::string keyName = foldedKey(key);
    const Section* found = findSection(sectionName);
    return found ? findLine(*found, keyName) : nullptr;
}

// A key that is present with an empty value returns the empty text, not the default.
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

// Any integer other than 0 is true. A word such as "true" is no integer and therefore gives the
// default; ReadTextBool is the one for values stored as text.
bool TUseIni::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TUseIni::ReadTextBool(const QString& section, const QString& key, const QString& defaultText) const {
    return TextToBool(ReadString(section, key, defaultText));
}

bool TUseIni::ValueExists(const QString& section, const QString& key) const { return lookup(section, key); }

bool TUseIni::SectionExists(const QString& section) const { return findSection(foldedSection(section)); }

// Returns the section that lookups would find, or appends an empty one and enters it in the index.
// The reference is good only until sections are added or removed.
TUseIni::Section& TUseIni::sectionForWrite(const QString& section) {
    const std::string folded = foldedSection(section);
    if (Section* found = findSection(folded))
        return *found;
    m_sections.push_back(Section{keep(toUtf8(section)), keep(folded), {}});
    m_index[m_sections.back().folded] = m_sections.size() - 1;
    return m_sections.back();
}

void TUseIni::put(const QString& section, const QString& key, const QString& text) {
    foldedSection(section); // both names are checked before anything changes
    const std::string keyName = foldedKey(key);
    Section& target = sectionForWrite(section);
    const Line newLine{keep(toUtf8(key)), keep(toUtf8(text)), true};
    // Replaces the same line that findLine would return, so a following read sees the new value.
    // The line keeps its place but takes the key's new spelling; a new key goes to the end of the
    // section.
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

// Rewrites the whole file for a single value. To change several values, call PutString and its
// siblings and then UpdateFile once.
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
            // The base of a reverse iterator points one element past the one it stands for, so
            // stepping on by one first yields the forward iterator to the matched line.
            found->lines.erase(std::next(it).base());
            return;
        }
    }
}

void TUseIni::EraseSection(const QString& section) {
    const std::string folded = foldedSection(section);
    const auto it = m_index.find(folded);
    if (it == m_index.end())
        return;
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(it->second));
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

// Returns false only when refuseIfExists is set and the new name is already present. Otherwise the
// old section's lines are merged into the target, and the old values win: renaming a section with
// x=1, y=2 to one with x=5, z=3 leaves x=1, z=3, y=2.
bool TUseIni::RenameSection(const QString& oldName, const QString& newName, bool refuseIfExists) {
    if (oldName == newName)
        return true;
    const std::string foldedNew = FoldName(toUtf8(newName));
    if (refuseIfExists && m_index.count(foldedNew))
        return false;
    const auto old = m_index.find(FoldName(toUtf8(oldName)));
    if (old == m_index.end())
        return true; // nothing to move
    const size_t oldIndex = old->second;
    const auto target = m_index.find(foldedNew);
    if (target != m_index.end() && target->second == oldIndex) {
        // Only the letter case changes: moving the keys into the section itself and then
        // removing it would lose them all.
        m_sections[oldIndex].name = keep(toUtf8(newName));
        return true;
    }
    size_t targetIndex;
    if (target == m_index.end()) {
        // A new name is added as the last section, so renaming also moves the section to the end
        // of the file. The index learns of it in rebuildIndex below.
        m_sections.push_back(Section{keep(toUtf8(newName)), keep(foldedNew), {}});
        targetIndex = m_sections.size() - 1;
    } else {
        targetIndex = target->second;
    }
    const std::vector<Line> moved = m_sections[oldIndex].lines;
    // Taken only after the possible push_back above, which may move the sections and would leave
    // an earlier reference dangling.
    std::vector<Line>& lines = m_sections[targetIndex].lines;
    for (const Line& line : moved) {
        auto existing = lines.rend();
        // Lines without an equals sign have no key to match, so they are always appended.
        if (line.hasEquals) {
            const std::string keyName = FoldName(line.key);
            existing = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& l) {
                return l.hasEquals && matchesFolded(l.key, keyName);
            });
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
        // The 6 covers the brackets, the line end after the header and the blank line after the
        // section; the 3 below covers the equals sign and line end. A section "A" holding "k=1"
        // takes 7 + 5 = 12 bytes.
        size += section.name.size() + 6;
        for (const Line& line : section.lines)
            size += line.key.size() + line.value.size() + 3;
    }
    QByteArray out;
    out.reserve(static_cast<qsizetype>(size));
    const auto append = [&out](std::string_view text) {
        out.append(text.data(), static_cast<qsizetype>(text.size()));
    };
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

// Sets one "[tag=value]" token inside a value that may hold several, and saves the file. A tag
// that is not found is appended after the existing text.
void TUseIni::WriteTag(const QString& section, const QString& key, const QString& tag, const QString& value) {
    const QString current = ReadString(section, key, QString());
    const QString newToken = QLatin1Char('[') + tag + QLatin1Char('=') + value + QLatin1Char(']');
    const qsizetype start = current.indexOf(QLatin1Char('[') + tag, 0, Qt::CaseInsensitive);
    if (start < 0) {
        WriteString(section, key, current + newToken);
        return;
    }
    // A token without its closing bracket has no known end, so the value is left as it is and
    // nothing is saved.
    const qsizetype close = current.indexOf(QLatin1Char(']'), start);
    if (close < 0)
        return;
    // Cuts out the token with both brackets: in "[A=1][B=2]" the tag B starts at 5 and closes at
    // 9, which gives the 5 characters "[B=2]".
    const QString oldToken = current.mid(start, close - start + 1);
    WriteString(section, key, ReplaceAll(current, oldToken, newToken));
}
