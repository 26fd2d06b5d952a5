#pragma once

#include <QString>

// The application's title: window caption and title of the error box.
inline const QString AppTitle = QStringLiteral("Vortan");

// Where the program's own pages and mail would be. It has none yet: an empty address is never
// offered as a link or a command.
inline const QString HomePageAddress;
inline const QString ForumAddress;
inline const QString ContactMailAddress;
inline const QString DOSBoxHomePageAddress = QStringLiteral("https://www.dosbox.com/");

// "2.0.62  (Build 42)" for the program's version 2.0.62.42.
QString VersionText();
// "2.0.62.42".
QString VersionNumber();
