#pragma once

#include <QString>

// The application's title: window caption and title of the error box.
inline const QString AppTitle = QStringLiteral("Vortan v2");

// "2.0.62  (Build 42)" for the program's version 2.0.62.42.
QString VersionText();
// "2.0.62.42".
QString VersionNumber();
