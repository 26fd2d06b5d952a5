#include "core/library/GameListExport.h"

#include "core/library/GameList.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/TextTools.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The labels are padded to 19 characters: the word, blanks up to column 17, a colon and a blank.
const char* const kLabels[][2] = {
    {"Genre            : ", "Genre"},
    {"Developer        : ", "Developer"},
    {"Pub              : ", "Publisher"},
    {"Publication Year : ", "Year"},
};

void addLine(QByteArray& text, const QString& line) { text += line.toUtf8() + "\r\n"; }

} // namespace

TGameListText GameListText(const QString& indexFile) {
    TGameListText result;
    const TUseIni index(indexFile);
    QStringList names = index.ReadSections();
    result.HasSections = !names.isEmpty();
    std::sort(names.begin(), names.end(), GameNameLess);
    const QString extraInfo = QStringLiteral("ExtraInfo");
    for (const QString& name : std::as_const(names)) {
        const QString profileFile = index.ReadString(name, QStringLiteral("prof"), QString());
        if (profileFile.isEmpty())
            continue;
        QByteArray bytes;
        try {
            ReadWholeFile(profileFile, bytes);
        } catch (const EFileError&) {
            bytes.clear(); // listed with empty values, like a missing profile
        }
        const TUseIni profile(profileFile, bytes);
        addLine(result.Text, name);
        for (const auto& [label, key] : kLabels)
            addLine(result.Text,
                    QString::fromLatin1(label) + profile.ReadString(extraInfo, QString::fromLatin1(key), QString()));
        addLine(result.Text, QStringLiteral("Notes:"));
        const QString notes = DecodeLineBreaks(profile.ReadString(extraInfo, QStringLiteral("Notes"), QString()));
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        for (const QString& line : notes.split(lineEnd))
            addLine(result.Text, line);
        addLine(result.Text, QStringLiteral(" "));
    }
    return result;
}

QString GameListFileName(const QString& chosen) {
    return chosen.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".txt");
}
