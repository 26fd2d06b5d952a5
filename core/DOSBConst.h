#pragma once

#include <QString>

// The DOSBox executable's file name on this platform.
#ifdef Q_OS_WIN
inline const QString DOSBoxExeName = QStringLiteral("dosbox.exe");
#else
inline const QString DOSBoxExeName = QStringLiteral("dosbox");
#endif
