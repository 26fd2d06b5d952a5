#pragma once

#include <QString>

// The application's title: window caption and title of the error box.
inline const QString AppTitle = QStringLiteral("Vortan v2");

// Section of the settings file that holds the program's own settings.
inline const QString ProgramSets = QStringLiteral("ProgramSets");

inline const QString ManualFileName = QStringLiteral("help/vortan.html");

// Where "Send me a mail" and "Visit Forum" lead.
inline const QString ContactMailAddress = QStringLiteral("vortan@vortan.example");
inline const QString ContactMailSubject = QStringLiteral("Vortan mail");
inline const QString ForumAddress = QStringLiteral("https://forum.vortan.example/");

// Settings keys of [ProgramSets] read at start-up.
namespace Keys {
inline const QString Location = QStringLiteral("Location");
inline const QString Debug = QStringLiteral("Debug");
inline const QString ShowExtraInfo = QStringLiteral("ShowExtrainfo");
inline const QString ShowFilterTree = QStringLiteral("ShowFilterTree");
inline const QString ShowThumbNails = QStringLiteral("ShowThumbNails");
inline const QString ViewStyle = QStringLiteral("ILVS");
inline const QString Upgraded = QStringLiteral("Upgradedv2.42");
inline const QString MainLeft = QStringLiteral("MainLeft");
inline const QString MainTop = QStringLiteral("MainTop");
inline const QString MainWidth = QStringLiteral("MainWidth");
inline const QString MainHeight = QStringLiteral("MainHeight");
inline const QString ColGames = QStringLiteral("ColGames");
inline const QString ColSetup = QStringLiteral("ColSetup");
inline const QString ColGenre = QStringLiteral("ColGenre");
inline const QString ColDev = QStringLiteral("ColDev");
inline const QString ColPub = QStringLiteral("ColPub");
inline const QString ColYear = QStringLiteral("ColYear");
inline const QString TreeWidth = QStringLiteral("TreeWidth");
} // namespace Keys
