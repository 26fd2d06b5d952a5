#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One INI-style file held whole in memory, read from memory and saved as a whole.
//
// Sections and keys are matched without regard to letter case; when a name occurs twice, the later
// one wins. The Write* operations save the file at once, the Put* operations change memory only and
// need UpdateFile. Empty section or key names throw EIniError ("No section", "No Item"); files that
// cannot be read or written throw EFileError.
//
// The file is kept as the bytes it was loaded from: lines are views into that buffer, and only
// values written later are allocated. Values become QStrings only when they are read.
class TUseIni {
public:
    // An empty path binds the object to "Temp.ini" in the current folder.
    explicit TUseIni(const QString& fileName);
    // Bound to `fileName` but loaded from `content`, as if the file held it.
    TUseIni(const QString& fileName, const QByteArray& content);
    TUseIni(const TUseIni&) = delete;
    TUseIni& operator=(const TUseIni&) = delete;

    const QString& FileName() const { return m_fileName; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultText) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    bool ReadTextBool(const QString& section, const QString& key, const QString& defaultText) const;
    bool ValueExists(const QString& section, const QString& key) const;
    bool SectionExists(const QString& section) const;

    void WriteString(const QString& section, const QString& key, const QString& text);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);

    void PutString(const QString& section, const QString& key, const QString& text);
    void PutInteger(const QString& section, const QString& key, int value);
    void PutBool(const QString& section, const QString& key, bool value);
    void PutTextBool(const QString& section, const QString& key, bool value);

    void DeleteKey(const QString& section, const QString& key);
    void EraseSection(const QString& section);
    // The same for many sections at once.
    void EraseSections(const QStringList& sections);

    QStringList ReadSections() const;
    QStringList ReadSectionValues(const QString& section) const;
    bool RenameSection(const QString& oldName, const QString& newName, bool refuseIfExists);

    void UpdateFile();
    void WriteTag(const QString& section, const QString& key, const QString& tag, const QString& value);

    // The document as it would be saved.
    QByteArray ToBytes() const;

private:
    struct Line {
        std::string_view key;
        std::string_view value; // for a line without "=", the whole line
        bool hasEquals;
    };
    struct Section {
        std::string_view name;
        std::string_view folded; // upper-cased name, the index key; made when indexed
        std::vector<Line> lines;
    };

    void load(std::string_view text);
    std::string_view keep(std::string text);
    // Position of the last section of that folded name, or npos.
    size_t sectionIndexOf(std::string_view folded) const;
    const Section* findSection(std::string_view folded) const;
    Section* findSection(std::string_view folded);
    void appendSection(std::string_view name);
    std::string_view foldedNameOf(Section& section);
    Section& sectionForWrite(const QString& section);
    static const Line* findLine(const Section& section, std::string_view foldedKey);
    const Line* lookup(const QString& section, const QString& key) const;
    void put(const QString& section, const QString& key, const QString& text);
    void rebuildIndex();

    QString m_fileName;
    std::string m_buffer;                   // the bytes loaded from the file
    std::forward_list<std::string> m_owned; // texts added since; list nodes never move
    std::vector<Section> m_sections;
    // Folded name -> last section of that name; only files with many sections get one.
    std::unordered_map<std::string_view, size_t> m_index;
};

struct TFileStamp;

// A few values read from many files in turn: one pass over each file, nothing of it kept. A list of
// thousands of profiles reads its columns this way. Names and values follow the rules of TUseIni.
class TIniPicker {
public:
    struct TKey {
        QString Section;
        QString Key;
    };
    explicit TIniPicker(const std::vector<TKey>& keys);

    // The values of the keys in `file`, in the keys' order; a key that is missing, or a file that
    // does not exist, gives empty strings. A file that cannot be read throws EFileError.
    const std::vector<QString>& Read(const QString& file);
    // The same from the text of a file already read.
    const std::vector<QString>& Pick(std::string_view text);

private:
    struct TFoldedKey {
        size_t section; // in m_sections
        std::string key;
    };
    std::vector<std::string> m_sections; // folded, each once: a header is compared with each once
    std::vector<TFoldedKey> m_keys;
    std::string m_buffer;                  // the file being read, kept for its capacity
    std::vector<std::string_view> m_found; // into the text being picked from
    std::vector<char> m_inCurrent;         // of m_sections: the one being read
    std::vector<QString> m_values;
};

// What ReadSections and ReadString give for each section of one file, read in one pass: the name
// and the values of `keys` ("" when missing), several sections of one name each showing the values
// of the last. The file's bytes are kept and a row becomes QStrings only when asked for, so a file
// of thousands of sections (the profile index) costs about its read, and threads may each turn
// their own share of the rows into text.
class TIniSectionTable {
public:
    // A missing file has no sections; one that cannot be read throws EFileError.
    TIniSectionTable(const QString& file, const QStringList& keys);
    TIniSectionTable(const TIniSectionTable&) = delete;
    TIniSectionTable& operator=(const TIniSectionTable&) = delete;

    size_t Size() const { return m_names.size(); }
    QString Name(size_t section) const;
    QString Value(size_t section, size_t key) const;
    // The value read as TUseIni::ReadBool reads it.
    bool BoolValue(size_t section, size_t key, bool defaultValue) const;

private:
    // `hashes`: of each section's folded name.
    void shareValuesOfNamesakes(const std::vector<uint64_t>& hashes);

    size_t m_keyCount;
    std::string m_buffer;
    std::vector<std::string_view> m_names;
    std::vector<std::string_view> m_values; // m_keyCount per section, into m_buffer
};

// A value read as ReadBool reads it: an integer (decimal, or "0x" and hex digits) other than 0.
bool IniTextToBool(const QString& text, bool defaultValue);

// Upper-cased form of a name, used to compare section and key names without regard to case.
std::string FoldName(std::string_view name);
