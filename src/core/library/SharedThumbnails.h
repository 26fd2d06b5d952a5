#pragma once

#include <QString>

// Where the desktop keeps thumbnails of files, shared by every program that follows the freedesktop
// thumbnail rules (file managers, image viewers): "<cache>/thumbnails/<size>/<MD5 of the file's URI>.png",
// each marked with the URI and the modification time of the file it shows.

// One of the thumbnail sizes: a folder of pictures fitted into `Pixels` square.
struct TThumbnailSize {
    const char* Folder;
    int Pixels;
};

// The smallest size that holds `pixels`, else the largest.
const TThumbnailSize& ThumbnailSizeFor(int pixels);
// The next larger size, or nullptr after the largest.
const TThumbnailSize* LargerThumbnailSize(const TThumbnailSize& size);

// The file's URI as the thumbnail rules name it: "file://" and the absolute path, escaped the way the
// desktop's file managers escape it, so they and this program find the same thumbnail.
QString ThumbnailUri(const QString& absoluteFile);
// "$XDG_CACHE_HOME/thumbnails", or "~/.cache/thumbnails".
QString ThumbnailsFolder();
// The thumbnail of `absoluteFile` at `size` in `thumbnailsFolder`.
QString ThumbnailFile(const QString& thumbnailsFolder, const TThumbnailSize& size, const QString& absoluteFile);
