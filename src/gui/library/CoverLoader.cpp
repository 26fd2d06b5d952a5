/*
 * Answers requests for game covers from memory and has the others made by a small pool of workers.
 * A request that finds nothing cached joins a shared queue; a worker takes items until none is
 * left and posts each result back to the loader's thread, where it is cached and announced. The
 * cache, the outgoing pictures and the set of open requests have no lock, so Cover, Prefetch and
 * Renew belong on that thread; the queue's fields are guarded by its mutex.
 */
#include "gui/library/CoverLoader.h"

#include "core/profiles/Covers.h"
#include "core/settings/IniFile.h"
#include "gui/common/Icons.h"
#include "gui/library/PictureReader.h"

#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QThread>

#include <deque>
#include <mutex>

namespace {

// Asks beyond this many wait no longer: the user has scrolled past them, and the tiles shown ask again.
constexpr size_t kMostQueued = 512;

// The game's tile at `size` device pixels, with its icon when it has one.
QImage paintedTile(const QString& name, const QImage& icon, const QSize& size) {
    QImage tile(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so whatever the tile's painting leaves uncovered
    // would show as noise.
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    Icons::PaintGameTile(painter, QRectF(tile.rect()), name, icon);
    return tile;
}

} // namespace

// Static and given copies, as it runs on a worker while the loader lives on another thread. With
// no profile file or no readable candidate it ends in the name tile.
TCoverLoader::TCover TCoverLoader::makeCover(const TStore& store, const TCoverThumbnails& thumbnails,
                                             const QStringList& suffixes, const TGame& game, int pixels) {
    TCover cover;
    if (QFileInfo(game.ProfileFile).isFile()) {
        const TUseIni profile(game.ProfileFile);
        // The first picture that can be read; a damaged one is passed over without a word.
        for (const TCoverCandidate& candidate : CoverCandidates(store, profile, game.IconFile, suffixes)) {
            cover.Picture = thumbnails.Picture(candidate.File, pixels);
            if (cover.Picture.isNull())
                continue;
            if (candidate.Source == TCoverSource::Icon) {
                // An icon is painted onto a tile: for 200 pixels TileSize gives 200 * 21 / 25 =
                // 168 wide and 200 high.
                cover.Kind = TKind::IconTile;
                cover.Picture = paintedTile(game.Name, cover.Picture, TileSize(pixels));
            }
            return cover;
        }
    }
    cover.Kind = TKind::NameTile;
    cover.Picture = paintedTile(game.Name, QImage(), TileSize(pixels));
    return cover;
}

struct TCoverQueue {
    struct TItem {
        QString Key;
        TCoverLoader::TGame Game;
        int Pixels;
    };
    std::mutex Lock;
    std::deque<TItem> Items; // the newest at the back, taken first
    int Workers = 0;
    bool Stopped = false;
};

TCoverLoader::TCoverLoader(const TStore& store, QString thumbnailsFolder, QObject* parent)
    : QObject(parent), m_store(store), m_thumbnails(std::move(thumbnailsFolder)),
      m_suffixes(TPictureReader::Suffixes()), m_pictures(static_cast<int>(kMostCachedBytes / 1024)),
      m_queue(std::make_shared<TCoverQueue>()) {
    m_pool.setMaxThreadCount(2);
    // The window's thread comes first when they want the same processor.
    m_pool.setThreadPriority(QThread::IdlePriority);
}

TCoverLoader::~TCoverLoader() {
    {
        std::lock_guard<std::mutex> lock(m_queue->Lock);
        m_queue->Stopped = true;
        m_queue->Items.clear();
    }
    // Workers leave after the cover in hand, since the queue is now empty and stopped. Waiting
    // keeps the loader alive while they post their last answers.
    m_pool.waitForDone();
}

QString TCoverLoader::keyOf(const QString& profileFile, int pixels) {
    return QString::number(pixels) + QLatin1Char(':') + profileFile;
}

TCoverLoader::TState TCoverLoader::Cover(const TGame& game, int pixels, TCover* cover) {
    const QString key = keyOf(game.ProfileFile, pixels);
    if (const TCover* known = m_pictures.object(key)) {
        *cover = *known;
        return TState::Ready;
    }
    *cover = m_outgoing.value(key);
    ask(game, pixels, true);
    return TState::Waiting;
}

void TCoverLoader::Prefetch(const TGame& game, int pixels) {
    if (!m_pictures.contains(keyOf(game.ProfileFile, pixels)))
        ask(game, pixels, false);
}

void TCoverLoader::ask(const TGame& game, int pixels, bool first) {
    const QString key = keyOf(game.ProfileFile, pixels);
    if (m_asked.contains(key))
        return;
    m_asked.insert(key);
    {
        std::lock_guard<std::mutex> lock(m_queue->Lock);
        TCoverQueue::TItem item{key, game, pixels};
        // Workers take from the back, so tiles on show come first and prefetches last. The trim
        // below cuts at the front: with 512 items queued, a new prefetch is itself dropped, and
        // leaving m_asked lets it be asked again.
        if (first)
            m_queue->Items.push_back(std::move(item));
        else
            m_queue->Items.push_front(std::move(item));
        while (m_queue->Items.size() > kMostQueued) {
            m_asked.remove(m_queue->Items.front().Key);
            m_queue->Items.pop_front();
        }
    }
    // Must stay outside the block above: startWorkers locks the same mutex, which is not
    // recursive.
    startWorkers();
}

void TCoverLoader::startWorkers() {
    const std::shared_ptr<TCoverQueue> queue = m_queue;
    std::lock_guard<std::mutex> lock(queue->Lock);
    while (queue->Workers < m_pool.maxThreadCount() && queue->Workers < static_cast<int>(queue->Items.size())) {
        ++queue->Workers;
        QPointer<TCoverLoader> loader(this);
        const TStore store = m_store;
        const TCoverThumbnails thumbnails = m_thumbnails;
        const QStringList suffixes = m_suffixes;
        m_pool.start([loader, queue, store, thumbnails, suffixes] {
            for (;;) {
                TCoverQueue::TItem item;
                {
                    std::lock_guard<std::mutex> hold(queue->Lock);
                    if (queue->Stopped || queue->Items.empty()) {
                        // Counted down under the lock that found the queue empty, so an ask that
                        // comes later sees a free place and starts a worker; otherwise its item
                        // could be left lying.
                        --queue->Workers;
                        return;
                    }
                    item = std::move(queue->Items.back());
                    queue->Items.pop_back();
                }
                // Made without the lock, so a slow picture does not hold up the window's next ask.
                const TCover cover = makeCover(store, thumbnails, suffixes, item.Game, item.Pixels);
                QMetaObject::invokeMethod(
                    loader,
                    [loader, item, cover] {
                        if (loader)
                            loader->received(item.Key, item.Game.ProfileFile, cover);
                    },
                    Qt::QueuedConnection);
            }
        });
    }
}

void TCoverLoader::received(const QString& key, const QString& profileFile, const TCover& cover) {
    if (!m_asked.remove(key))
        return; // asked before a Renew: its answer may be old
    m_outgoing.remove(key);
    // The cache owns the new cover. A 134 by 160 tile at 4 bytes a pixel costs 85760 / 1024 = 83;
    // the minimum of 1 keeps tiny pictures from counting as free.
    m_pictures.insert(key, new TCover(cover), qMax<qsizetype>(1, cover.Picture.sizeInBytes() / 1024));
    emit coverReady(profileFile);
}

void TCoverLoader::Renew() {
    m_outgoing.clear();
    for (const QString& key : m_pictures.keys())
        m_outgoing.insert(key, *m_pictures.object(key));
    // This deletes the cached covers, so they must have been copied to m_outgoing first.
    m_pictures.clear();
    m_asked.clear();
    std::lock_guard<std::mutex> lock(m_queue->Lock);
    m_queue->Items.clear();
}

bool TCoverLoader::Busy() const { return !m_asked.isEmpty(); }
