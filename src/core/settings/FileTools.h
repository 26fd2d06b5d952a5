#pragma once

#include <QString>
#include <QStringList>

// Plain text files and folders. None holds state, but for the remover below.

// Reads a plain text file as lines; false when the file does not exist.
bool ReadTextLines(const QString& fileName, QStringList& lines);
// Writes the lines, each ended by CR LF, replacing the file atomically.
void WriteTextLines(const QString& fileName, const QStringList& lines);

// Names in `folder` matching the mask (letter case ignored, "*.*" matching every name), in the
// order the file system gives them; "." and ".." too when the mask matches them.
void ListFiles(QStringList& list, const QString& folder, const QString& mask, bool clear, bool fullPaths);
// Paths in `folder` and its direct subfolders that contain `text`, letter case ignored.
void FindFilesByText(const QString& folder, const QString& text, QStringList& result);
// A path as the file system resolves it, symbolic links followed; cleaned of "." and ".." but
// otherwise as written when it does not exist.
QString ResolvedPath(const QString& path);
// Creates every missing folder of the path; false when the path is empty or a folder cannot be made.
bool ForceFolder(const QString& path);

// Removes a working file however the work that made it ends, unless told to keep it.
class TFileRemover {
public:
    explicit TFileRemover(QString file) : m_file(std::move(file)) {}
    ~TFileRemover();
    TFileRemover(const TFileRemover&) = delete;
    TFileRemover& operator=(const TFileRemover&) = delete;
    void Keep() { m_kept = true; }

private:
    QString m_file;
    bool m_kept = false;
};
