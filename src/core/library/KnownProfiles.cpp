#include "core/library/KnownProfiles.h"

#include "core/library/Categories.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

const QByteArray kHeader = "VortanListCache\t";
// Raised whenever what a line holds changes meaning: a file of any other version is not read.
constexpr int kVersion = 1;
// Far above the file of any library (a line is a few hundred bytes).
constexpr qint64 kMostBytes = 64 * 1024 * 1024;

// A line: the profile file; its stamp and when it was read; its texts (textsOf). Tabs, line breaks
// and backslashes inside a field are written as "\t", "\n", "\r", "\\".
constexpr size_t kFirstText = 7;

// The texts of a profile in the order of a line: the setup text, one value per category, the notes.
template <typename TProfile> auto textsOf(TProfile& known) {
    std::vector<decltype(&known.SetupText)> texts{&known.SetupText};
    for (const TCategory& category : Categories())
        texts.push_back(&(known.Values.*category.value));
    texts.push_back(&known.Values.Notes);
    return texts;
}

size_t fieldsPerLine() {
    static const size_t fields = [] {
        TKnownProfile none;
        return kFirstText + textsOf(none).size();
    }();
    return fields;
}

void appendEscaped(QByteArray& out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    if (std::none_of(bytes.begin(), bytes.end(),
                     [](char c) { return c == '\\' || c == '\t' || c == '\n' || c == '\r'; })) {
        out += bytes;
        return;
    }
    for (const char c : bytes) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

template <typename TNumber> void appendNumber(QByteArray& out, TNumber number) {
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    out.append(digits, written.ptr - digits);
}

QString fieldText(std::string_view field) {
    if (field.find('\\') == std::string_view::npos)
        return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
    std::string bytes;
    bytes.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c == '\\' && i + 1 < field.size()) {
            c = field[++i];
            c = c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        }
        bytes += c;
    }
    return QString::fromStdString(bytes);
}

template <typename TNumber> bool readNumber(std::string_view field, TNumber& number) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    return error == std::errc() && end == field.data() + field.size() && !field.empty();
}

// Reads the lines of one file, whose bytes outlive it. The setup text and the categories' values
// repeat from game to game (and most notes are empty): each distinct text is made once, and shared.
class TLineReader {
public:
    // The profile of one line; false for a line that is broken.
    bool Read(std::string_view line, QString& file, TKnownProfile& known) {
        m_fields.clear();
        for (size_t start = 0;;) {
            const size_t tab = line.find('\t', start);
            m_fields.push_back(
                line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        if (m_fields.size() != fieldsPerLine())
            return false;
        TFileStamp& stamp = known.Stamp;
        if (!readNumber(m_fields[1], stamp.Device) || !readNumber(m_fields[2], stamp.Inode) ||
            !readNumber(m_fields[3], stamp.Size) || !readNumber(m_fields[4], stamp.ModifiedNs) ||
            !readNumber(m_fields[5], stamp.ChangedNs) || !readNumber(m_fields[6], known.ReadAtMs))
            return false;
        file = fieldText(m_fields[0]);
        size_t field = kFirstText;
        for (QString* text : textsOf(known))
            *text = shared(m_fields[field++]);
        return !file.isEmpty();
    }

private:
    QString shared(std::string_view field) {
        const auto [text, made] = m_texts.try_emplace(field);
        if (made)
            text->second = fieldText(field);
        return text->second;
    }

    std::vector<std::string_view> m_fields;
    std::unordered_map<std::string_view, QString> m_texts;
};

} // namespace

QHash<QString, TKnownProfile> ReadKnownProfiles(const QString& file) {
    QHash<QString, TKnownProfile> profiles;
    std::string bytes;
    try {
        if (!ReadWholeFile(file, bytes, kMostBytes))
            return profiles;
    } catch (const EFileError&) { // also one beyond the size
        return profiles;
    }
    const std::string header = kHeader.toStdString() + std::to_string(kVersion) + '\n';
    if (bytes.compare(0, header.size(), header) != 0)
        return profiles;
    const std::string_view text(bytes);
    profiles.reserve(static_cast<qsizetype>(std::count(text.begin(), text.end(), '\n')));
    TLineReader lines;
    // A line counts only with its line end: the last one of a cut file is left out.
    for (size_t start = header.size(), end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        QString profileFile;
        TKnownProfile known;
        if (lines.Read(text.substr(start, end - start), profileFile, known))
            profiles.emplace(std::move(profileFile), std::move(known)); // insert() would copy
    }
    return profiles;
}

void WriteKnownProfiles(const QString& file, const QHash<QString, TKnownProfile>& profiles) {
    QStringList files = profiles.keys();
    files.sort();
    QByteArray bytes = kHeader + QByteArray::number(kVersion) + '\n';
    for (const QString& profileFile : files) {
        const TKnownProfile& known = *profiles.constFind(profileFile);
        const TFileStamp& stamp = known.Stamp;
        appendEscaped(bytes, profileFile);
        bytes += '\t';
        appendNumber(bytes, stamp.Device);
        bytes += '\t';
        appendNumber(bytes, stamp.Inode);
        for (const qint64 number : {stamp.Size, stamp.ModifiedNs, stamp.ChangedNs, known.ReadAtMs}) {
            bytes += '\t';
            appendNumber(bytes, number);
        }
        for (const QString* text : textsOf(known)) {
            bytes += '\t';
            appendEscaped(bytes, *text);
        }
        bytes += '\n';
    }
    WriteFileAtomically(file, bytes);
}
