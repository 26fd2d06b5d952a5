#pragma once

#include "core/library/GameList.h"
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
// game whose pictures all fail to read gets its tile instead (Icons::PaintGameTile), with its icon
// on it when it has one; these are painted on the same threads, a page of them costing the window
// more than a frame's time.
class TCoverLoader : public QObject {
    Q_OBJECT
public:
    // At most this many bytes of pictures are kept in memory: a dozen pages of the largest tiles,
    // some thirty of the default size. The rest come back from their thumbnails.
    static constexpr qint64 kMostCachedBytes = 64LL * 1024 * 1024;

    TCoverLoader(const TStore& store, QString thumbnailsFolder, QObject* parent = nullptr);
    ~TCoverLoader() override;

    // What a game's cover is: its picture, or its tile (with its icon, or with its initials).
    enum class TKind { Picture, IconTile, NameTile };
    struct TCover {
        QImage Picture;
        TKind Kind = TKind::Picture;
    };
    // What the cover of a game is made of: its profile, icon file and name.
    struct TGame {
        QString ProfileFile;
        QString IconFile;
        QString Name;
        static TGame Of(const TGameRecord& row) { return {row.Data.ProfFile, row.IconFile, row.Caption}; }
    };
    // The tile of a cover `pixels` high: a little narrower than high, as a box is.
    static QSize TileSize(int pixels) { return QSize(pixels * 21 / 25, pixels); }

    enum class TState { Waiting, Ready };
    // The cover of the game at `pixels` (device pixels), asking for it when it is not known yet;
    // `cover` is set while Waiting too when an older picture of the game is still shown.
    TState Cover(const TGame& game, int pixels, TCover* cover);
    // Asks for covers ahead of their being shown (a page the user is about to scroll to).
    void Prefetch(const TGame& game, int pixels);
    // Forgets what is known: the pictures stay shown until their new ones are read.
    void Renew();
    // Whether any cover asked for is still being made.
    bool Busy() const;
    qint64 CachedBytes() const { return m_pictures.totalCost() * 1024; }

signals:
    // A cover asked for is ready now (a picture, or the game's tile).
    void coverReady(const QString& profileFile);

private:
    void ask(const TGame& game, int pixels, bool first);
    // The cover of the game, found, read and painted on the calling thread.
    static TCover makeCover(const TStore& store, const TCoverThumbnails& thumbnails, const QStringList& suffixes,
                            const TGame& game, int pixels);
    void startWorkers();
    void received(const QString& key, const QString& profileFile, const TCover& cover);
    static QString keyOf(const QString& profileFile, int pixels);

    TStore m_store;
    TCoverThumbnails m_thumbnails;
    QStringList m_suffixes;
    QCache<QString, TCover> m_pictures; // cost in KB
    QHash<QString, TCover> m_outgoing;  // pictures from before Renew, until their new ones come
    QSet<QString> m_asked;
    std::shared_ptr<TCoverQueue> m_queue;
    QThreadPool m_pool;
};
