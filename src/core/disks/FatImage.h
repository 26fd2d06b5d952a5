#pragma once

#include <QString>
#include <QStringList>

// What the root folder of a floppy image with a DOS (FAT) file system holds, read straight from the
// image: enough to tell the programs on it, and whether it starts a DOS of its own.
struct TFatRoot {
    bool Fat = false;  // the image has a FAT file system (else: a disk that boots a game directly)
    QStringList Names; // the root folder's files, "GAME.EXE", in the order of the folder
    // The root holds a DOS's system file (IO.SYS, IBMBIO.COM, KERNEL.SYS): the disk boots that DOS.
    bool HoldsDOS() const;
};

TFatRoot FatRootOf(const QString& image);
