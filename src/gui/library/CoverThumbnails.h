#pragma once

#include <QImage>
#include <QString>

// The pictures of files made small, kept in the desktop's shared thumbnail folder by the freedesktop
// rules: a thumbnail is used while its marks name the file and its modification time; one this
// program makes is shared with the file managers, and theirs with it.
class TCoverThumbnails {
public:
    explicit TCoverThumbnails(QString thumbnailsFolder);

    // The picture of `file` fitted into `pixels` square, its proportions kept: from a valid thumbnail
    // when there is one, else decoded from the file, which then gets its thumbnail. Null when the
    // file holds no picture that can be read. Safe on any thread.
    QImage Picture(const QString& file, int pixels) const;
    // A valid thumbnail of `file` that holds at least `pixels` (or all the file has); null when none.
    QImage StoredThumbnail(const QString& file, int pixels) const;

private:
    void store(const QString& file, qint64 modified, const QImage& thumbnail, const QString& target) const;

    QString m_folder;
};
