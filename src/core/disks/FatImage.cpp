/*
 * Reads the root folder of a FAT disk image and collects its file names, among which HoldsDOS
 * looks for a DOS system file. FatRootOf checks the boot sector's values first, as the folder's
 * place and size are computed from them; an image that fails a check comes back without names.
 */
#include "core/disks/FatImage.h"

#include <QFile>

namespace {

// Through uchar, as a signed char of 0x80 or more would fill the high bits with ones. The bytes 00
// 02 give 512.
int littleEndian16(const QByteArray& bytes, int at) { return uchar(bytes[at]) | uchar(bytes[at + 1]) << 8; }

constexpr int kEntryBytes = 32;
// Keeps the folder read to 32 KB at most, whatever the image claims.
constexpr int kMostRootEntries = 1024;

} // namespace

bool TFatRoot::HoldsDOS() const {
    for (const char* system : {"IO.SYS", "IBMBIO.COM", "KERNEL.SYS"})
        if (Names.contains(QLatin1String(system)))
            return true;
    return false;
}

TFatRoot FatRootOf(const QString& image) {
    TFatRoot root;
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly))
        return root;
    // The BIOS parameter block of the boot sector says where the root folder lies.
    const QByteArray boot = file.read(512);
    if (boot.size() < 512)
        return root;
    const int sectorBytes = littleEndian16(boot, 11);
    const int reserved = littleEndian16(boot, 14);
    const int fats = uchar(boot[16]);
    const int entries = littleEndian16(boot, 17);
    const int fatSectors = littleEndian16(boot, 22);
    const bool sane = (sectorBytes == 512 || sectorBytes == 1024 || sectorBytes == 2048 || sectorBytes == 4096) &&
                      reserved >= 1 && (fats == 1 || fats == 2) && entries > 0 && entries <= kMostRootEntries &&
                      fatSectors > 0 && uchar(boot[21]) >= 0xf0;
    // The root folder follows the reserved sectors and the FAT copies: 1 + 2 * 9 is sector 19, at
    // byte 9728 with 512-byte sectors.
    if (!sane || !file.seek(qint64(reserved + fats * fatSectors) * sectorBytes))
        return root;
    const QByteArray folder = file.read(qint64(entries) * kEntryBytes);
    // A folder cut short by the image's end leaves Fat false, and the loop is not entered.
    root.Fat = folder.size() == entries * kEntryBytes;
    for (int at = 0; root.Fat && at < folder.size(); at += kEntryBytes) {
        const uchar first = uchar(folder[at]);
        if (first == 0)
            break; // the end of the folder
        const uchar attributes = uchar(folder[at + 11]);
        if (first == 0xe5 || (attributes & 0x18) != 0 || attributes == 0x0f)
            continue; // deleted, a folder, the volume's label, a long name's part
        // Both parts are padded with blanks and stored without the dot: "IO      " and "SYS"
        // become "IO.SYS".
        const QString base = QString::fromLatin1(folder.mid(at, 8)).trimmed();
        const QString extension = QString::fromLatin1(folder.mid(at + 8, 3)).trimmed();
        root.Names << (extension.isEmpty() ? base : base + QLatin1Char('.') + extension).toUpper();
    }
    return root;
}
