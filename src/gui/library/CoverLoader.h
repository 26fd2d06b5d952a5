#pragma once

#include "core/settings/Store.h"
#include "gui/library/CoverThumbnails.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <memory>

struct TCoverQueue;

// The covers of the games in the grid, found and decoded on threads of their own, only for the tiles
// asked for, newest asks first; kept in memory up to a bound, and on disk as shared thumbnails. A
// game whose pictures all fail to read has no cover: the grid draws a tile for it.
class TCoverLoader : public QObject {
    Q_OBJECT
public:
    // At most this many bytes of pictures are kept in memory: some pages of the largest tiles.
    static constexpr qint64 kMostCachedBytes = 96LL * 1024 * 1024;

    TCoverLoader(const TStore& store, QString thumbnailsFolder, QObject* parent = nullptr);
    ~TCoverLoader() override;

    // A game's cover: a picture fitted into the tile, or its icon (small, drawn on the game's tile).
    struct TCover {
        QImage Picture;
        bool IsIcon = false;
    };
    enum class TState { Waiting, Picture, NoPicture };
    // The cover of the profile at `pixels` (device pixels), asking for it when it is not known yet;
    // `cover` is set while Waiting too when an older picture of the game is still shown.
    TState Cover(const QString& profileFile, const QString& iconFile, int pixels, TCover* cover);
    // Asks for covers ahead of their being shown (a page the user is about to scroll to).
    void Prefetch(const QString& profileFile, const QString& iconFile, int pixels);
    // Forgets what is known: the pictures stay shown until their new ones are read.
    void Renew();
    // Whether any cover asked for is still being made.
    bool Busy() const;
    qint64 CachedBytes() const { return m_pictures.totalCost() * 1024; }

signals:
    // A cover asked for is known now (a picture, or none).
    void coverReady(const QString& profileFile);

private:
    struct TRequest {
        QString ProfileFile;
        QString IconFile;
        int Pixels;
    };
    void ask(const TRequest& request, bool first);
    void startWorkers();
    void received(const QString& key, const QString& profileFile, const TCover& cover);
    static QString keyOf(const QString& profileFile, int pixels);

    TStore m_store;
    TCoverThumbnails m_thumbnails;
    QStringList m_suffixes;
    QCache<QString, TCover> m_pictures; // cost in KB
    QHash<QString, TCover> m_outgoing;  // pictures from before Renew, until their new ones come
    QSet<QString> m_none;               // games known to have no picture
    QSet<QString> m_asked;
    std::shared_ptr<TCoverQueue> m_queue;
    QThreadPool m_pool;
};
