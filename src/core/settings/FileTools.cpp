/*
 * Reads and writes text files as lines, lists and searches folders, and resolves and creates
 * paths. File contents pass through ReadWholeFile() and WriteFileAtomically(), so their failures
 * arrive as EFileError, whereas the folder functions answer with an empty list or false.
 * FindFilesByText() builds on ListFiles(), which leaves the matching of names to entriesOf().
 */
#include "core/settings/FileTools.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/TextTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

bool ReadTextLines(const QString& fileName, QStringList& lines) {
    QByteArray bytes;
    if (!ReadWholeFile(fileName, bytes))
        return false;
    lines = SplitLines(QString::fromUtf8(bytes));
    return true;
}

// The last line gets its CR LF too, and an empty list writes an empty file.
void WriteTextLines(const QString& fileName, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    WriteFileAtomically(fileName, bytes);
}

namespace {

// A Windows mask, matched without regard to case; "*.*" matches names without a dot too.
QRegularExpression maskExpression(const QString& mask) {
    // Taken literally, "*.*" would demand a dot and miss a name such as "README".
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
    // The mask is applied below rather than by QDir, and "." and ".." are among the names.
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& name : names)
        if (expression.match(name).hasMatch())
            result.append(fullPaths ? folder + name : name);
    return result;
}

// Takes a bare name or a full path.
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
    // Appends, so with `clear` false several folders can be gathered in one list. The separator is
    // needed because entriesOf() joins folder and name as they are.
    list.append(entriesOf(IncludeTrailingSeparator(folder), mask, fullPaths));
}

void FindFilesByText(const QString& folder, const QString& text, QStringList& result) {
    QStringList paths;
    ListFiles(paths, folder, QStringLiteral("*.*"), true, true);
    // Without this, ".." would be searched as a subfolder and bring in the parent's entries.
    paths.erase(std::remove_if(paths.begin(), paths.end(), isDotEntry), paths.end());
    // The loop walks a copy because `paths` grows inside it; this also keeps the search to one
    // level of subfolders.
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
    // The whole path is compared, not just the name: with "/games" as the folder, the text "game"
    // matches every entry. Matches are added to what `result` already holds.
    for (const QString& path : paths)
        if (path.contains(text, Qt::CaseInsensitive))
            result.append(path);
}

QString ResolvedPath(const QString& path) {
    // Qt gives an empty canonical path for a file that does not exist.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

bool ForceFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    QString visited;
    // For "/a/b" the empty first part makes "/", then come "/a/" and "/a/b/".
    for (const QString& part : SplitText(path, QLatin1Char('/'))) {
        if (part.isEmpty() && !visited.isEmpty())
            continue; // a doubled or final "/"
        visited += part + QLatin1Char('/');
        const QFileInfo info(visited);
        if (info.isDir())
            continue;
        // Something other than a folder is in the way. Folders made before a failure stay.
        if (info.exists() || !QDir().mkdir(visited))
            return false;
    }
    return true;
}

TFileRemover::~TFileRemover() {
    if (!m_kept)
        QFile::remove(m_file);
}
