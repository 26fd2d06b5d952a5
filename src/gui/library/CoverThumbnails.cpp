#include "gui/library/CoverThumbnails.h"

#include "core/library/SharedThumbnails.h"
#include "core/settings/AppInfo.h"
#include "gui/library/PictureReader.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace {

const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");

// A thumbnail is a few hundred KB at most; a bigger file there is not one.
constexpr qint64 kMostThumbnailBytes = 8 * 1024 * 1024;

qint64 modifiedSeconds(const QFileInfo& info) { return info.lastModified().toSecsSinceEpoch(); }

QImage fitted(const QImage& picture, int pixels) {
    if (picture.isNull() || (picture.width() <= pixels && picture.height() <= pixels))
        return picture;
    return picture.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

TCoverThumbnails::TCoverThumbnails(QString thumbnailsFolder) : m_folder(std::move(thumbnailsFolder)) {}

QImage TCoverThumbnails::StoredThumbnail(const QString& file, int pixels) const {
    const QFileInfo info(file);
    const QString uri = ThumbnailUri(info.absoluteFilePath());
    const QString modified = QString::number(modifiedSeconds(info));
    for (const TThumbnailSize* size = &ThumbnailSizeFor(pixels); size; size = LargerThumbnailSize(*size)) {
        const QString thumbnail = ThumbnailFile(m_folder, *size, info.absoluteFilePath());
        const QFileInfo thumbnailInfo(thumbnail);
        if (!thumbnailInfo.isFile() || thumbnailInfo.size() > kMostThumbnailBytes)
            continue;
        QImageReader reader(thumbnail, "png");
        QImage picture;
        // The reader's own text lookup cuts keys at "::": the picture's marks are asked instead.
        if (!reader.read(&picture) || picture.isNull())
            continue;
        if (picture.text(kUriKey) == uri && picture.text(kMTimeKey) == modified)
            return picture; // else another file's, or made before the file last changed
    }
    return {};
}

QImage TCoverThumbnails::Picture(const QString& file, int pixels) const {
    if (const QImage stored = StoredThumbnail(file, pixels); !stored.isNull())
        return fitted(stored, pixels);
    const QFileInfo info(file);
    const qint64 modified = modifiedSeconds(info);
    const TThumbnailSize& size = ThumbnailSizeFor(pixels);
    // Decoded straight to the thumbnail's size, never larger than the picture itself.
    const QImage decoded = TPictureReader::Read(file, QSize(size.Pixels, size.Pixels), true, false);
    if (decoded.isNull())
        return {};
    // The desktop's own thumbnails are never thumbnailed again; a file that changed while it was
    // decoded gets its thumbnail the next time.
    const QString absolute = info.absoluteFilePath();
    if (!absolute.startsWith(m_folder + QLatin1Char('/')) && modifiedSeconds(QFileInfo(absolute)) == modified)
        store(absolute, modified, decoded, ThumbnailFile(m_folder, size, absolute));
    return fitted(decoded, pixels);
}

void TCoverThumbnails::store(const QString& file, qint64 modified, const QImage& thumbnail,
                             const QString& target) const {
    // The folders are the user's alone; a thumbnail that cannot be kept costs only its next decoding.
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return;
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QImage marked = thumbnail;
    marked.setText(kUriKey, ThumbnailUri(file));
    marked.setText(kMTimeKey, QString::number(modified));
    marked.setText(QStringLiteral("Thumb::Size"), QString::number(QFileInfo(file).size()));
    marked.setText(QStringLiteral("Software"), AppTitle);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QImageWriter writer(&out, "png");
    if (writer.write(marked))
        out.commit();
    else
        out.cancelWriting();
}
