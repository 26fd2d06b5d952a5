#include "gui/common/Icons.h"

#include "gui/common/IconXP.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtMath>

namespace {

using TPainting = void (*)(QPainter&, int);

QPixmap paintedAt(TPainting paint, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, size);
    return pixmap;
}

QIcon drawn(TPainting paint) {
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(paintedAt(paint, size));
    return icon;
}

// A monitor-blue tile with a "V" in DOS green.
void paintApplication(QPainter& painter, int size) {
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x3a, 0x93));
    painter.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.18, s * 0.18);
    QPen pen(QColor(0x55, 0xff, 0x55), s * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath v;
    v.moveTo(s * 0.26, s * 0.26);
    v.lineTo(s * 0.5, s * 0.76);
    v.lineTo(s * 0.74, s * 0.26);
    painter.drawPath(v);
}

const QColor kDrawnGrey(0x8a, 0x90, 0x9a);

// Four tiles: the grid of covers.
void paintGrid(QPainter& painter, int size) {
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDrawnGrey);
    for (const QPointF& at : {QPointF(0.14, 0.14), QPointF(0.56, 0.14), QPointF(0.14, 0.56), QPointF(0.56, 0.56)})
        painter.drawRoundedRect(QRectF(at.x() * s, at.y() * s, s * 0.3, s * 0.3), s * 0.05, s * 0.05);
}

// Rows with a small picture each: the detailed list.
void paintDetails(QPainter& painter, int size) {
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDrawnGrey);
    for (const qreal y : {0.16, 0.42, 0.68}) {
        painter.drawRect(QRectF(s * 0.12, s * y, s * 0.16, s * 0.16));
        painter.drawRect(QRectF(s * 0.36, s * (y + 0.04), s * 0.52, s * 0.08));
    }
}

void paintFavorite(QPainter& painter, int size) {
    const QPointF centre(size / 2.0, size / 2.0 + size * 0.04);
    const qreal outer = size * 0.47;
    const qreal inner = outer * 0.42;
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = (i % 2 == 0) ? outer : inner;
        const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
        star << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    painter.setPen(QPen(QColor(0xb0, 0x80, 0x00), qMax(1.0, size / 16.0)));
    painter.setBrush(QColor(0xff, 0xcc, 0x00));
    painter.drawPolygon(star);
}

} // namespace

QIcon Icons::Application() {
    static const QIcon icon = drawn(paintApplication);
    return icon;
}

QPixmap Icons::ApplicationPicture(int size) { return paintedAt(paintApplication, size); }

QPixmap Icons::ProfilePicture(const QString& iconFile) {
    return iconFile.isEmpty() ? Application().pixmap(32, 32) : PixmapFromIconFile(iconFile);
}

QIcon Icons::FromTheme(const char* names) {
    const QStringList tried = QString::fromLatin1(names).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& name : tried)
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    // A theme without them (GNOME's has no full-colour ones): drawn, in a grey both light and dark
    // backgrounds show.
    static const struct {
        const char* name;
        TPainting paint;
    } drawnViews[] = {{"view-list-icons", paintGrid}, {"view-list-details", paintDetails}};
    for (const auto& view : drawnViews)
        if (tried.contains(QLatin1String(view.name)))
            return drawn(view.paint);
    return QIcon();
}

void Icons::UseDesktopIconTheme() {
    // Where themes are installed, by the freedesktop rules; some platforms (offscreen) look only
    // at Qt's own resources.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                           QStandardPaths::LocateDirectory))
        if (!paths.contains(folder))
            paths << folder;
    QIcon::setThemeSearchPaths(paths);
    // GNOME's theme: on Debian every desktop has it, and it holds every name the program uses.
    const QString installed = QStringLiteral("Adwaita");
    const QString desktop = QIcon::themeName();
    if (desktop.isEmpty() || desktop == QLatin1String("hicolor"))
        QIcon::setThemeName(installed);
    QIcon::setFallbackThemeName(installed);
}

QIcon Icons::Favorite() {
    static const QIcon icon = drawn(paintFavorite);
    return icon;
}

QColor Icons::GameTileColor(const QString& name) {
    // FNV-1a: the same colour in every run (Qt's own hash is seeded anew in each process).
    quint32 hash = 2166136261U;
    for (const QChar c : name.toLower()) {
        hash ^= c.unicode();
        hash *= 16777619U;
    }
    return QColor::fromHsl(static_cast<int>(hash % 360U), 120 + static_cast<int>((hash >> 9) % 60U),
                           78 + static_cast<int>((hash >> 17) % 24U));
}

QString Icons::GameInitials(const QString& name) {
    // The first letters of its first two words, the small ones ("of", "the") passed over when
    // there are enough others: "Prince of Persia" is "PP".
    static const QRegularExpression between(QStringLiteral("[^\\w]+"));
    const QStringList words = name.split(between, Qt::SkipEmptyParts);
    QStringList capitalised;
    for (const QString& word : std::as_const(words))
        if (word.front().isUpper() || word.front().isDigit())
            capitalised << word;
    const QStringList& chosen = capitalised.size() >= qMin<qsizetype>(2, words.size()) ? capitalised : words;
    QString initials;
    for (qsizetype i = 0; i < chosen.size() && i < 2; ++i)
        initials += chosen[i].front().toUpper();
    return initials.isEmpty() ? QStringLiteral("?") : initials;
}

QIcon Icons::GameTile(const QString& name) {
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintGameTile(painter, QRectF(0, 0, size, size), name);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void Icons::PaintGameTile(QPainter& painter, const QRectF& tile, const QString& name, const QImage& icon) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Flat: a gradient of its own colours for every game costs a page of tiles a frame's time.
    painter.setBrush(GameTileColor(name));
    const qreal radius = tile.width() * 0.06;
    painter.drawRoundedRect(tile, radius, radius);
    if (!icon.isNull()) {
        const int times = qMax(1, static_cast<int>(tile.width()) * 3 / 5 / qMax(1, icon.width()));
        const QSizeF shown = QSizeF(icon.size() * times);
        painter.drawImage(QRectF(tile.center() - QPointF(shown.width() / 2, shown.height() / 2), shown), icon);
        painter.restore();
        return;
    }
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(6, static_cast<int>(tile.height() * 0.34)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(tile, Qt::AlignCenter, GameInitials(name));
    painter.restore();
}
