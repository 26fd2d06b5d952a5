/*
 * Derives a thumbnail's path from a file's path: its encoded bytes become an escaped URI, the
 * URI's MD5 the picture's name, and the chosen size the folder, so one byte escaped differently
 * leads to another picture.
 */
#include "core/library/SharedThumbnails.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <array>
#include <cstring>

namespace {

// In rising order, as the lookups need: 200 pixels give "large", 2000 fall back to "xx-large".
constexpr std::array<TThumbnailSize, 4> kSizes = {
    {{"normal", 128}, {"large", 256}, {"x-large", 512}, {"xx-large", 1024}}};

// The bytes a path keeps unescaped in a URI: letters, digits and "!$&'()*+,-./:=@_~".
bool keptInUri(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // strchr also finds the string's closing zero, so a zero byte is ruled out first.
    return c != 0 && std::strchr("!$&'()*+,-./:=@_~", c) != nullptr;
}

} // namespace

const TThumbnailSize& ThumbnailSizeFor(int pixels) {
    for (const TThumbnailSize& size : kSizes)
        if (size.Pixels >= pixels)
            return size;
    return kSizes.back();
}

const TThumbnailSize* LargerThumbnailSize(const TThumbnailSize& size) {
    // The index comes from the address: `size` must be the element ThumbnailSizeFor returned, not
    // a copy of it.
    const auto at = static_cast<size_t>(&size - kSizes.data());
    return at + 1 < kSizes.size() ? &kSizes[at + 1] : nullptr;
}

QString ThumbnailUri(const QString& absoluteFile) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray uri = "file://";
    for (const char byte : QFile::encodeName(absoluteFile)) {
        // Unsigned, or a byte above 127 could give a negative index into `hex`; 0xC3 becomes
        // "%C3".
        const auto c = static_cast<unsigned char>(byte);
        if (keptInUri(c)) {
            uri += byte;
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return QString::fromLatin1(uri);
}

QString ThumbnailsFolder() {
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    return (QDir::isAbsolutePath(cache) ? cache : QDir::homePath() + QStringLiteral("/.cache")) +
           QStringLiteral("/thumbnails");
}

QString ThumbnailFile(const QString& thumbnailsFolder, const TThumbnailSize& size, const QString& absoluteFile) {
    const QByteArray md5 = QCryptographicHash::hash(ThumbnailUri(absoluteFile).toLatin1(), QCryptographicHash::Md5);
    return thumbnailsFolder + QLatin1Char('/') + QLatin1String(size.Folder) + QLatin1Char('/') +
           QString::fromLatin1(md5.toHex()) + QStringLiteral(".png");
}
