#pragma once

#include "support/FileUtil.h"

#include <QByteArray>
#include <QString>

// Writes "<folder><name>.prof" holding only a genre; returns the index section naming it.
inline QByteArray WriteGenreProfile(const QString& folder, const char* name, const char* genre) {
    WriteBytes(folder + name + ".prof", QByteArray("[ExtraInfo]\r\nGenre=") + genre + "\r\n");
    return "[" + QByteArray(name) + "]\r\nprof=" + folder.toUtf8() + name + ".prof\r\n";
}
