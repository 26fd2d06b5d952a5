#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <memory>

// Reads screenshot files into pictures of the size they are shown at, on threads of its own, and
// hands each back on the window's thread. The threads are its own because the window's painting
// waits for Qt's shared pool: pictures decoded there would hold the whole window. A file that is
// no picture, is cut off or is too big to show comes back as a null picture.
class TPictureReader : public QObject {
    Q_OBJECT
public:
    TPictureReader(int threads, QObject* parent = nullptr);
    ~TPictureReader() override;

    // Reads the files, each scaled to `size` while it is decoded (fitted into it with its
    // proportions when `keepAspect`, else stretched to it). A new round drops the pictures of the
    // one before; what that one had not begun is never read.
    void Start(const QStringList& files, const QSize& size, bool keepAspect);
    // Lists the files of `folder` that match `pattern`, by name, away from the window's thread too
    // (a slow disk, a folder of thousands), hands the list back, then reads them as Start does.
    void StartFolder(const QString& folder, const QString& pattern, const QSize& size, bool keepAspect);
    // Drops the pictures of the current round.
    void Cancel();

    // The suffixes of the picture files that can be read ("png", "jpg", ...), in lower case.
    static QStringList Suffixes();

    // The picture of one file, read on the calling thread; a smaller one is enlarged to the size
    // only when `enlarge`.
    static QImage Read(const QString& file, const QSize& size, bool keepAspect, bool enlarge = true);

signals:
    // The files StartFolder found, before any of their pictures.
    void listed(const QStringList& files);
    // The picture of the file at `index` of the round's list; null when it shows none.
    void pictureRead(int index, const QImage& picture);

private:
    // Queues the reading of the files for the round, from any thread.
    void readAll(const QStringList& files, int round, const QSize& size, bool keepAspect);

    QThreadPool m_pool;
    std::shared_ptr<std::atomic<int>> m_round = std::make_shared<std::atomic<int>>(0);
};
