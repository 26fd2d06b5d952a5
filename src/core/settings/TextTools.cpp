/*
 * Converts, cleans and splits text, each function standing on its own. They return a new text or
 * list and leave the caller's alone, except RemoveDuplicateLines, which replaces the list it is
 * given. EncodeLineBreaks and DecodeLineBreaks are a pair and must keep the same two codes.
 */
#include "core/settings/TextTools.h"

#include <QRegularExpression>
#include <QStringDecoder>

bool TextToBool(const QString& text) { return text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0; }

QString BoolToText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString EncodeLineBreaks(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('\n'), QLatin1String("[10]"));
    result.replace(QLatin1Char('\r'), QLatin1String("[13]"));
    return result;
}

QString DecodeLineBreaks(const QString& text) {
    if (!text.contains(QLatin1Char('['))) // most notes: nothing to look for twice
        return text;
    QString result = text;
    result.replace(QLatin1String("[10]"), QLatin1String("\n"));
    result.replace(QLatin1String("[13]"), QLatin1String("\r"));
    return result;
}

QString ReplaceAll(const QString& text, const QString& searched, const QString& replacement) {
    // QString::replace() with an empty search text would insert the replacement around every
    // character, so such a call returns the text unchanged.
    if (searched == replacement || searched.isEmpty())
        return text;
    QString result = text;
    if (replacement.contains(searched))
        return result.replace(searched, replacement);
    qsizetype at;
    // With "//" replaced by "/", "a///b" becomes "a//b" and then "a/b"; a single pass would stop
    // at "a//b".
    while ((at = result.indexOf(searched)) >= 0)
        result.replace(at, searched.size(), replacement);
    return result;
}

QString RemoveChar(const QString& text, QChar character) {
    if (character.isNull())
        return text;
    QString result = text;
    return result.remove(character);
}

TDynStrArray SplitText(const QString& text, QChar separator) { return text.split(separator, Qt::KeepEmptyParts); }

QStringList SplitLines(const QString& text) {
    // "\r\n" stands first so that a Windows line end is matched as one; otherwise it would split
    // twice and add an empty line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    if (text.isEmpty())
        return {};
    QString body = text;
    // Only one final line end goes, two characters for CR LF: "a\n\n" still gives "a" and an empty
    // line.
    if (body.endsWith(QLatin1Char('\n')) || body.endsWith(QLatin1Char('\r')))
        body.chop(body.endsWith(QLatin1String("\r\n")) ? 2 : 1);
    return body.split(lineEnd);
}

QString CleanGameName(const QString& name) {
    QString clean = name;
    // Each character is replaced singly, so a CR LF inside the name leaves two blanks; only the
    // ends are trimmed.
    for (QChar& character : clean)
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = QLatin1Char(' ');
    return clean.trimmed();
}

QString MakeValidFileName(const QString& name) {
    static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
    QString result = name;
    for (QChar& c : result)
        if (forbidden.contains(c))
            c = QLatin1Char(' ');
    return result;
}

void RemoveDuplicateLines(QStringList& lines) {
    QStringList kept;
    // A line is kept only if it does not occur again further on: "a", "b", "a" gives "b", "a". The
    // search makes the cost grow with the square of the line count.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.indexOf(lines[i], i + 1) < 0)
            kept.append(lines[i]);
    lines = kept;
}

QString BatchText(QString text) { return text.replace(QLatin1Char('%'), QStringLiteral("%%")); }

QString IncludeTrailingSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString TextFromUtf8OrWindows1252(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes an error instead of something
    // held back for a next call. hasError() means something only after the conversion in the next
    // line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Windows-1252 is Latin-1 but for 0x80 to 0x9F; the five bytes it leaves free keep their code.
    static const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString windows;
    windows.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        // The unsigned code matters, as a plain char may be negative above 0x7F. Byte 0x93 takes
        // entry 0x13 of the table, 0x201C; byte 0xE9 is outside the range and stays 0xE9.
        windows += code >= 0x80 && code < 0xA0 ? QChar(kHigh[code - 0x80]) : QChar(code);
    }
    return windows;
}
