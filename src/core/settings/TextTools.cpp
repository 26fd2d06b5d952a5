#include "core/settings/TextTools.h"

#include "core/settings/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#ifndef VORTAN_VERSION_MAJOR
#error "The build defines the program's version"
#endif

bool TextToBool(const QString& text) { return text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0; }

QString BoolToText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString EncodeLineBreaks(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('\n'), QLatin1String("[10]"));
    result.replace(QLatin1Char('\r'), QLatin1String("[13]"));
    return result;
}

QString DecodeLineBreaks(const QString& text) {
    QString result = text;
    result.replace(QLatin1String("[10]"), QLatin1String("\n"));
    result.replace(QLatin1String("[13]"), QLatin1String("\r"));
    return result;
}

QString ReplaceAll(const QString& text, const QString& searched, const QString& replacement) {
    if (searched == replacement || searched.isEmpty())
        return text;
    QString result = text;
    if (replacement.contains(searched))
        return result.replace(searched, replacement);
    qsizetype at;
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
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    if (text.isEmpty())
        return {};
    QString body = text;
    if (body.endsWith(QLatin1Char('\n')) || body.endsWith(QLatin1Char('\r')))
        body.chop(body.endsWith(QLatin1String("\r\n")) ? 2 : 1);
    return body.split(lineEnd);
}

bool ReadTextLines(const QString& fileName, QStringList& lines) {
    QByteArray bytes;
    if (!ReadWholeFile(fileName, bytes))
        return false;
    lines = SplitLines(QString::fromUtf8(bytes));
    return true;
}

void WriteTextLines(const QString& fileName, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    WriteFileAtomically(fileName, bytes);
}

QString MakeValidFileName(const QString& name) {
    static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
    QString result = name;
    for (QChar& c : result)
        if (forbidden.contains(c))
            c = QLatin1Char(' ');
    return result;
}

QString VersionText() {
    return QStringLiteral("%1.%2.%3  (Build %4)")
        .arg(VORTAN_VERSION_MAJOR)
        .arg(VORTAN_VERSION_MINOR)
        .arg(VORTAN_VERSION_PATCH)
        .arg(VORTAN_VERSION_TWEAK);
}

void AppendLines(const QStringList& source, QStringList& target) { target.append(source); }

void RemoveDuplicateLines(QStringList& lines) {
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.indexOf(lines[i], i + 1) < 0)
            kept.append(lines[i]);
    lines = kept;
}

QChar NumericKeyFilter(QChar key) {
    if (key == QChar(8) || key == QLatin1Char('.') || (key >= QLatin1Char('0') && key <= QLatin1Char('9')))
        return key;
    return QChar(0);
}

QString IncludeTrailingSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

namespace {

// A Windows mask, matched without regard to case; "*.*" matches names without a dot too.
QRegularExpression maskExpression(const QString& mask) {
    const QString pattern = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}

QStringList entriesOf(const QString& folder, const QString& mask, bool fullPaths) {
    QStringList result;
    QDir dir(folder);
    if (!dir.exists())
        return result;
    const QRegularExpression expression = maskExpression(mask);
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& name : names)
        if (expression.match(name).hasMatch())
            result.append(fullPaths ? folder + name : name);
    return result;
}

bool isDotEntry(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name == QLatin1String(".") || name == QLatin1String("..") || path.endsWith(QLatin1String("/.")) ||
           path.endsWith(QLatin1String("/.."));
}

} // namespace

void ListFiles(QStringList& list, const QString& folder, const QString& mask, bool clear, bool fullPaths) {
    if (clear)
        list.clear();
    if (folder.isEmpty())
        return;
    list.append(entriesOf(IncludeTrailingSeparator(folder), mask, fullPaths));
}

void FindFilesByText(const QString& folder, const QString& text, QStringList& result) {
    QStringList paths;
    ListFiles(paths, folder, QStringLiteral("*.*"), true, true);
    paths.erase(std::remove_if(paths.begin(), paths.end(), isDotEntry), paths.end());
    const QStringList firstLevel = paths;
    for (const QString& path : firstLevel) {
        if (!QFileInfo(path).isDir())
            continue;
        QStringList inner;
        ListFiles(inner, path, QStringLiteral("*.*"), true, true);
        for (const QString& entry : inner)
            if (!isDotEntry(entry))
                paths.append(entry);
    }
    for (const QString& path : paths)
        if (path.contains(text, Qt::CaseInsensitive))
            result.append(path);
}

bool ForceFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    QString visited;
    for (const QString& part : SplitText(path, QLatin1Char('/'))) {
        if (part.isEmpty() && !visited.isEmpty())
            continue; // a doubled or final "/"
        visited += part + QLatin1Char('/');
        const QFileInfo info(visited);
        if (info.isDir())
            continue;
        if (info.exists() || !QDir().mkdir(visited))
            return false;
    }
    return true;
}
