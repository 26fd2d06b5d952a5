#include "core/library/ArchiveUnpack.h"

#include "core/settings/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>

namespace {

const char* const kArchiveSuffixes[] = {".zip",    ".7z",  ".rar",     ".lha",  ".lzh",    ".cab", ".tar",
                                        ".tar.gz", ".tgz", ".tar.bz2", ".tbz2", ".tar.xz", ".txz"};

// The archive's name without its archive suffix.
QString baseNameOf(const QString& archive) {
    const QString name = QFileInfo(archive).fileName();
    for (const char* suffix : kArchiveSuffixes)
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive) && name.size() > int(qstrlen(suffix)))
            return name.chopped(int(qstrlen(suffix)));
    return name;
}

// A folder that does not exist yet: the name, else the name with " (2)", " (3)", ...
QString freeFolder(const QString& gamesFolder, const QString& name) {
    const QDir games(gamesFolder);
    QString candidate = name;
    for (int n = 2; QFileInfo::exists(games.filePath(candidate)) || QFileInfo(games.filePath(candidate)).isSymLink();
         ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return games.filePath(candidate);
}

// The entry's path below the new folder, its parts checked: DOS archives separate with "\", and a
// name that is absolute, has a drive or climbs with ".." is refused (empty).
QString safeRelativePath(const QString& entryName) {
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || QRegularExpression(QStringLiteral("^[A-Za-z]:")).match(name).hasMatch())
        return QString();
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return QString();
        if (part != QLatin1String("."))
            parts << part;
    }
    return parts.join(QLatin1Char('/'));
}

using TArchive = std::unique_ptr<archive, decltype(&archive_read_free)>;

// Entry names are read as UTF-8 whatever the process's locale: libarchive converts names into the
// locale's character set, so the thread takes a UTF-8 one while it reads an archive.
class TUtf8Names {
public:
    TUtf8Names() : m_utf8(::newlocale(LC_ALL_MASK, "C.UTF-8", locale_t(nullptr))) {
        if (m_utf8)
            m_before = ::uselocale(m_utf8);
    }
    ~TUtf8Names() {
        if (m_utf8) {
            ::uselocale(m_before);
            ::freelocale(m_utf8);
        }
    }
    TUtf8Names(const TUtf8Names&) = delete;
    TUtf8Names& operator=(const TUtf8Names&) = delete;

private:
    locale_t m_utf8;
    locale_t m_before = LC_GLOBAL_LOCALE;
};

// The entry's name: UTF-8 where the archive says so, else (a ZIP without the UTF-8 flag, as DOS zip
// tools wrote them) code page 437, converted by libarchive.
QString entryName(archive_entry* entry) {
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    const char* raw = archive_entry_pathname(entry);
    return raw ? QString::fromUtf8(raw) : QString();
}

// What libarchive says went wrong, or, when it says nothing (a cut 7z), what it looks like.
QString readProblem(archive* reader) {
    const char* said = archive_error_string(reader);
    if (said && *said)
        return QString::fromUtf8(said);
    return QStringLiteral("it is damaged or cut short.");
}

[[noreturn]] void refuse(const QString& archive, const QString& why) {
    throw EFileError(QStringLiteral("Cannot unpack \"%1\": %2").arg(QDir::toNativeSeparators(archive), why));
}

// Removes the folder the unpacking made unless it was kept.
class TNewFolder {
public:
    explicit TNewFolder(QString folder) : m_folder(std::move(folder)) {}
    ~TNewFolder() {
        if (!m_kept)
            QDir(m_folder).removeRecursively(); // ours alone: made empty by this unpacking
    }
    void Keep() { m_kept = true; }

private:
    QString m_folder;
    bool m_kept = false;
};

// An archive whose entries all lie in one folder ("Stunts/..."): that folder's contents are the
// game's folder, not a folder in it. Left as it is when the move cannot be made.
void liftSingleFolder(const QString& folder) {
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (entries.size() != 1 || !entries.first().isDir() || entries.first().isSymLink())
        return;
    const QString aside = freeFolder(QFileInfo(folder).absolutePath(), QFileInfo(folder).fileName() + ".unpacking");
    const QString inner = entries.first().absoluteFilePath();
    if (!QDir().rename(inner, aside))
        return;
    if (QDir().rmdir(folder) && QDir().rename(aside, folder))
        return;
    QDir().mkdir(folder);        // again, when it went
    QDir().rename(aside, inner); // back where it was
}

} // namespace

QStringList GameArchivePatterns() {
    QStringList patterns;
    for (const char* suffix : kArchiveSuffixes)
        patterns << QLatin1Char('*') + QLatin1String(suffix);
    return patterns;
}

bool IsGameArchive(const QString& file) {
    for (const char* suffix : kArchiveSuffixes)
        if (file.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

TUnpacked UnpackArchive(const QString& archive, const QString& gamesFolder, const TUnpackBudget& budget) {
    if (!QFileInfo(archive).isFile())
        refuse(archive, QStringLiteral("it is no file."));
    const TUtf8Names utf8Names;
    TArchive reader(archive_read_new(), &archive_read_free);
    archive_read_support_filter_all(reader.get());
    // The formats games come in, and only those: some others (mtree) name files of this computer.
    using TSupport = int (*)(struct archive*);
    for (const TSupport format : {TSupport(archive_read_support_format_zip), TSupport(archive_read_support_format_7zip),
                                  TSupport(archive_read_support_format_rar), TSupport(archive_read_support_format_rar5),
                                  TSupport(archive_read_support_format_lha), TSupport(archive_read_support_format_cab),
                                  TSupport(archive_read_support_format_tar)})
        format(reader.get());
    archive_read_set_format_option(reader.get(), "zip", "hdrcharset", "CP437"); // for names without the UTF-8 flag
    const QByteArray path = QFile::encodeName(archive);
    if (archive_read_open_filename(reader.get(), path.constData(), 64 * 1024) != ARCHIVE_OK)
        refuse(archive, readProblem(reader.get()));

    TUnpacked unpacked;
    unpacked.Folder = freeFolder(gamesFolder, baseNameOf(archive));
    if (!QDir().mkpath(unpacked.Folder))
        refuse(archive, QStringLiteral("the folder \"%1\" cannot be made.").arg(unpacked.Folder));
    TNewFolder made(unpacked.Folder);
    const QDir target(unpacked.Folder);
    qint64 written = 0;
    int entries = 0;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK || status == ARCHIVE_WARN) {
        if (++entries > budget.MostEntries)
            refuse(archive, QStringLiteral("it holds more than %1 entries.").arg(budget.MostEntries));
        const QString name = entryName(entry);
        const QString relative = safeRelativePath(name);
        if (relative.isEmpty()) {
            if (safeRelativePath(name + QStringLiteral("/x")) == QStringLiteral("x"))
                continue; // "." or "./": the folder itself
            refuse(archive, QStringLiteral("the entry \"%1\" would land outside its folder.").arg(name));
        }
        const mode_t type = archive_entry_filetype(entry);
        if (type == AE_IFDIR) {
            target.mkpath(relative);
            continue;
        }
        if (type != AE_IFREG || archive_entry_hardlink(entry)) {
            unpacked.Skipped << QStringLiteral("%1: a link or special file").arg(name);
            continue;
        }
        const QString file = target.filePath(relative);
        if (!target.mkpath(QFileInfo(relative).path()))
            refuse(archive, QStringLiteral("the folder for \"%1\" cannot be made.").arg(name));
        const int out =
            ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (out < 0)
            refuse(archive, errno == EEXIST
                                ? QStringLiteral("\"%1\" is there twice.").arg(name)
                                : QStringLiteral("\"%1\" cannot be written: %2").arg(name, SystemErrorText(errno)));
        const auto writeFailed = [&](int error) {
            ::close(out);
            refuse(archive, QStringLiteral("\"%1\" cannot be written: %2").arg(name, SystemErrorText(error)));
        };
        char buffer[64 * 1024];
        la_ssize_t read = 0;
        while ((read = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0) {
            written += read;
            if (written > budget.MostBytes) {
                ::close(out);
                refuse(archive, QStringLiteral("it unpacks to more than %1 MB.").arg(budget.MostBytes / (1024 * 1024)));
            }
            for (la_ssize_t done = 0; done < read;) {
                const ssize_t wrote = ::write(out, buffer + done, size_t(read - done));
                if (wrote < 0 && errno != EINTR)
                    writeFailed(errno);
                done += std::max<ssize_t>(wrote, 0);
            }
        }
        if (read < 0) {
            ::close(out);
            refuse(archive, readProblem(reader.get()));
        }
        if (::close(out) != 0)
            writeFailed(errno);
    }
    if (status != ARCHIVE_EOF)
        refuse(archive, readProblem(reader.get()));
    liftSingleFolder(unpacked.Folder);
    made.Keep();
    return unpacked;
}
