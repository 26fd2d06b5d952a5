#include "gui/library/PictureReader.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QThread>

namespace {

// No screenshot DOSBox takes comes near this; bigger files are not decoded at all.
constexpr qint64 kMostPixels = 4096LL * 4096LL;

} // namespace

TPictureReader::TPictureReader(int threads, QObject* parent) : QObject(parent) {
    m_pool.setMaxThreadCount(threads);
    // The window's thread comes first when they want the same processor.
    m_pool.setThreadPriority(QThread::IdlePriority);
}

TPictureReader::~TPictureReader() {
    Cancel();
    m_pool.waitForDone();
}

QStringList TPictureReader::Suffixes() {
    QStringList suffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        suffixes << QString::fromLatin1(format).toLower();
    return suffixes;
}

QImage TPictureReader::Read(const QString& file, const QSize& size, bool keepAspect, bool enlarge) {
    if (!QFileInfo(file).isFile())
        return {}; // a pipe or a device named like a picture is never opened
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    if (!full.isValid() || qint64(full.width()) * full.height() > kMostPixels || size.isEmpty())
        return {};
    // Scaled once, from the file's own pixels to the size shown.
    QSize scaled = keepAspect ? full.scaled(size, Qt::KeepAspectRatio) : size;
    if (!enlarge && scaled.width() > full.width())
        scaled = full;
    reader.setScaledSize(scaled);
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return {};
    return picture;
}

void TPictureReader::Cancel() {
    ++*m_round;
    m_pool.clear();
}

void TPictureReader::Start(const QStringList& files, const QSize& size, bool keepAspect) {
    Cancel();
    readAll(files, *m_round, size, keepAspect);
}

void TPictureReader::StartFolder(const QString& folder, const QString& pattern, const QSize& size, bool keepAspect) {
    Cancel();
    const int round = *m_round;
    const std::shared_ptr<std::atomic<int>> current = m_round;
    QPointer<TPictureReader> reader(this);
    m_pool.start([reader, current, round, folder, pattern, size, keepAspect] {
        if (*current != round)
            return;
        QDir dir(folder);
        dir.setNameFilters({pattern});
        dir.setFilter(QDir::Files);
        dir.setSorting(QDir::Name | QDir::IgnoreCase);
        QStringList files;
        for (const QString& name : dir.entryList())
            files << dir.filePath(name);
        QMetaObject::invokeMethod(
            reader,
            [reader, current, round, files] {
                if (reader && *current == round)
                    emit reader->listed(files);
            },
            Qt::QueuedConnection);
        // Read only after the list is on its way: its pictures then come after it.
        if (reader)
            reader->readAll(files, round, size, keepAspect);
    });
}

void TPictureReader::readAll(const QStringList& files, int round, const QSize& size, bool keepAspect) {
    const std::shared_ptr<std::atomic<int>> current = m_round;
    QPointer<TPictureReader> reader(this);
    for (int index = 0; index < files.size(); ++index) {
        const QString file = files[index];
        m_pool.start([reader, current, round, file, index, size, keepAspect] {
            if (*current != round)
                return; // a newer round came meanwhile: its pictures come first
            const QImage picture = Read(file, size, keepAspect);
            QMetaObject::invokeMethod(
                reader,
                [reader, current, round, index, picture] {
                    if (reader && *current == round)
                        emit reader->pictureRead(index, picture);
                },
                Qt::QueuedConnection);
        });
    }
}
