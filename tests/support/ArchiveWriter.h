/*
 * Writes a list of described entries to one archive file, in the order given. WriteArchive settles
 * the format and adds no compression filter before it opens the file, then gives each entry a
 * header, followed by its bytes if it has some. Names and link targets go to libarchive as they
 * stand, with no check here.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <vector>

// Archives made the way a test needs them, hostile ones too, with libarchive's writer.

// An entry to write: a file with its bytes, a folder (name ending in "/"), or a link.
struct TEntry {
    const char* name;
    QByteArray bytes;
    // A symlink is looked at before a hardlink, and either of them before the slash that marks a
    // folder.
    const char* symlink = nullptr;
    const char* hardlink = nullptr;
};

enum class TFormat { Zip, Tar, SevenZip };

inline void WriteArchive(const QString& file, TFormat format, const std::vector<TEntry>& entries) {
    archive* writer = archive_write_new();
    if (format == TFormat::Zip) {
        archive_write_set_format_zip(writer);
        archive_write_set_format_option(writer, "zip", "hdrcharset", "UTF-8"); // names beyond ASCII flagged so
    } else if (format == TFormat::SevenZip) {
        archive_write_set_format_7zip(writer);
    } else {
        archive_write_set_format_pax_restricted(writer);
    }
    archive_write_add_filter_none(writer);
    // ASSERT_EQ needs a function returning void; when it fails it ends this function only, not the
    // test that called it.
    ASSERT_EQ(archive_write_open_filename(writer, QFile::encodeName(file).constData()), ARCHIVE_OK);
    for (const TEntry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, e.name);
        archive_entry_set_perm(entry, 0644);
        if (e.symlink) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.symlink);
        } else if (e.hardlink) {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, e.hardlink);
        } else if (QByteArray(e.name).endsWith('/')) {
            archive_entry_set_filetype(entry, AE_IFDIR);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            // The size is part of the header, so it is set before archive_write_header.
            archive_entry_set_size(entry, e.bytes.size());
        }
        archive_write_header(writer, entry);
        if (!e.bytes.isEmpty())
            archive_write_data(writer, e.bytes.constData(), size_t(e.bytes.size()));
        archive_entry_free(entry);
    }
    // Closing writes what ends the archive, such as the central directory of a zip.
    archive_write_close(writer);
    archive_write_free(writer);
}
