/*
 * Supplies the choices offered in option boxes, each list held as one line of comma text under the
 * "value" key of its section. A reader asks the option-list file first and falls back on the table
 * built in here; either text then goes through the same parser into single entries. The formatter
 * is the parser's inverse: what it writes parses back to the same entries, so the two must change
 * together.
 */
#include "core/settings/OptionLists.h"

#include "core/settings/IniFile.h"

#include <algorithm>

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<TBuiltInOptionList>& BuiltInOptionLists() {
    static const std::vector<TBuiltInOptionList> lists = {
        {QStringLiteral("resolution"),
         QStringLiteral("Default,320x200,640x480,800x600,1024x768,1280x768,1280x960,1280x1024")},
        {QStringLiteral("scale"), QStringLiteral("none,normal2x,advmame2x,advmame3x,advinterp2x,interp2x,tv2x")},
        {QStringLiteral("render"), QStringLiteral("surface,overlay,opengl,openglnb,ddraw")},
        // "12000" really is listed twice.
        {QStringLiteral("cycles"),
         QStringLiteral("500,1000,1500,2000,2500,3000,3500,4000,4500,5000,6000,7000,8000,9000,10000,11000,12000,"
                        "12000,13000,14000,15000,16000,17000,18000,19000,20000")},
        {QStringLiteral("video"), QStringLiteral("hercules,cga,tandy,vga")},
        {QStringLiteral("memory"), QStringLiteral("0,1,2,4,8,16,32,63")},
        {QStringLiteral("frameskip"), QStringLiteral("0,1,2,3,4,5,6,7,8,9,10")},
        {QStringLiteral("core"), QStringLiteral("normal,full,dynamic,simple")},
        {QStringLiteral("sblaster"), QStringLiteral("none,sb1,sb2,sbpro1,sbpro2,sb16")},
        {QStringLiteral("oplmode"), QStringLiteral("auto,cms,opl2,dualopl2,opl3")},
        {QStringLiteral("Hardware scaling"),
         QStringLiteral("0.10,0.20,0.30,0.40,0.50,0.60,0.70,0.80,0.90,1.00,1.10,1.20,1.30,1.40,1.50,1.60,1.70,"
                        "1.80,1.90,2.00")},
    };
    return lists;
}

void WriteBuiltInOptionLists(const QString& fileName) {
    TUseIni ini(fileName);
    for (const TBuiltInOptionList& list : BuiltInOptionLists())
        ini.PutString(list.section, QStringLiteral("value"), list.value);
    ini.UpdateFile(); // one save for all the lists
}

// Ignoring case matters: the cbHwscaling row asks for "Hardware Scaling", while the table spells
// it "Hardware scaling".
QString BuiltInOptionValue(const QString& section) {
    for (const TBuiltInOptionList& list : BuiltInOptionLists())
        if (list.section.compare(section, Qt::CaseInsensitive) == 0)
            return list.value;
    return QString();
}

namespace {

// Code 32 is the blank; tabs and line breaks lie below it and count too, but a no-break space
// (160) does not.
bool endsEntry(QChar c) { return c.unicode() <= 32; }

} // namespace

QStringList ParseCommaText(const QString& text) {
    QStringList entries;
    qsizetype at = 0;
    const qsizetype size = text.size();
    const auto skipBlanks = [&] {
        while (at < size && endsEntry(text[at]))
            ++at;
    };
    skipBlanks();
    // The cursor stands on a non-blank character here. Each pass consumes that character, or the
    // comma that ends an empty entry, so the loop always moves on.
    while (at < size) {
        QString entry;
        // A quote opens quoting only as an entry's first character; ab"c keeps its quote. Without
        // a closing quote the entry runs to the end of the text.
        if (text[at] == QLatin1Char('"')) {
            ++at;
            while (at < size) {
                if (text[at] == QLatin1Char('"')) {
                    if (at + 1 < size && text[at + 1] == QLatin1Char('"')) {
                        entry += QLatin1Char('"');
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                entry += text[at++];
            }
        } else {
            const qsizetype start = at;
            while (at < size && !endsEntry(text[at]) && text[at] != QLatin1Char(','))
                ++at;
            entry = text.mid(start, at - start);
        }
        entries.append(entry);
        skipBlanks();
        if (at < size && text[at] == QLatin1Char(',')) {
            if (at + 1 == size)
                entries.append(QString()); // a final comma
            ++at;
            skipBlanks();
        }
    }
    return entries;
}

QString FormatCommaText(const QStringList& entries) {
    // Plain joining would give empty text here, which parses to no entries instead of one empty
    // entry.
    if (entries.size() == 1 && entries.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList written;
    for (const QString& entry : entries) {
        const bool quote = std::any_of(entry.begin(), entry.end(), [](QChar c) {
            return endsEntry(c) || c == QLatin1Char('"') || c == QLatin1Char(',');
        });
        written.append(quote ? QLatin1Char('"') + QString(entry).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                                   QLatin1Char('"')
                             : entry);
    }
    return written.join(QLatin1Char(','));
}

// Only a missing key brings in the built-in entries; a key that is present keeps its own text,
// even an empty one.
QStringList ReadOptionList(const TUseIni& lists, const QString& section) {
    if (!lists.ValueExists(section, QStringLiteral("value")))
        return ParseCommaText(BuiltInOptionValue(section));
    return ParseCommaText(lists.ReadString(section, QStringLiteral("value"), QString()));
}
