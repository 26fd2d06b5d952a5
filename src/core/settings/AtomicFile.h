#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

// Replaces the file at `path` with `data` through a temporary file in the same folder and a
// rename, so readers see either the old or the new file, never a half-written one. A file that is
// no regular file or is write-protected is not replaced. Throws EFileError when anything fails;
// the old file is then untouched and no temporary is left.
void WriteFileAtomically(const QString& path, const QByteArray& data);

// Many new files saved at once: while a batch is open on this thread, saves leave out their own
// waits for the disk, and Flush() makes all of them durable with one sync per file system. Only for
// files nothing names until the flush (new profiles before the index that lists them is saved):
// after a power cut before it, they are unnamed leftovers, never a named half-written file.
class TDurableBatch {
public:
    TDurableBatch();
    ~TDurableBatch();
    TDurableBatch(const TDurableBatch&) = delete;
    TDurableBatch& operator=(const TDurableBatch&) = delete;

    // Throws EFileError when the file system reports that a write did not reach the disk. Saves
    // after it are durable one by one again.
    void Flush();
};

// Well above any real store file: a profile is a few KB, an index of 100,000 games a few tens of MB.
inline constexpr qint64 kMaxStoreFileSize = 256 * 1024 * 1024;

// What the temporary file of a save adds to the file's name, before six characters of its own:
// "Profiles.dat.vortan-save-Ab12Cd". Only such names are a cut-off save's leftovers.
inline constexpr char kSaveMarker[] = ".vortan-save-";

// Reads a whole file. Returns false when it does not exist; throws EFileError when it exists but
// cannot be read.
// A file over `mostBytes` is not read (EFileError): a file of a kind that stays small sets its own
// bound.
bool ReadWholeFile(const QString& path, QByteArray& data, qint64 mostBytes = kMaxStoreFileSize);
bool ReadWholeFile(const QString& path, std::string& data, qint64 mostBytes = kMaxStoreFileSize);

// What tells one state of a file from another without reading it. A file written again gets
// another stamp: its change time moves even when its size and modification time are put back.
struct TFileStamp {
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    qint64 ChangedNs = 0;

    bool operator==(const TFileStamp& other) const {
        return Device == other.Device && Inode == other.Inode && Size == other.Size && ModifiedNs == other.ModifiedNs &&
               ChangedNs == other.ChangedNs;
    }
};

// The stamp of the file at `path` (a link followed); none when there is no such file.
std::optional<TFileStamp> FileStampOf(const QString& path);

// ReadWholeFile, also giving the stamp of the file as it was read.
bool ReadWholeFile(const QString& path, std::string& data, TFileStamp& stamp);
