/*
 * Converts between a DOSBox version and its text, and recognises one in the output of the program.
 * Text() and FromText() share one table of names, which keeps writing and reading in step.
 * FromOutput() goes by a pattern instead, as the programs print their names in other spellings,
 * and then tidies the number it caught.
 */
#include "core/settings/DOSBoxVersion.h"

#include <QRegularExpression>

namespace {

const struct {
    TDOSBoxKind kind;
    const char* name;
} kNames[] = {{TDOSBoxKind::DOSBox, "DOSBox"}, {TDOSBoxKind::Staging, "DOSBox Staging"}, {TDOSBoxKind::X, "DOSBox-X"}};

QString nameOf(TDOSBoxKind kind) {
    for (const auto& named : kNames)
        if (named.kind == kind)
            return QString::fromLatin1(named.name);
    return QString();
}

} // namespace

QString TDOSBoxVersion::Text() const {
    return Kind == TDOSBoxKind::Unknown ? QStringLiteral("unknown version") : nameOf(Kind) + QLatin1Char(' ') + Number;
}

TDOSBoxVersion TDOSBoxVersion::FromText(const QString& text) {
    // The longest name first: "DOSBox Staging 0.81" also starts with "DOSBox".
    for (TDOSBoxKind kind : {TDOSBoxKind::Staging, TDOSBoxKind::X, TDOSBoxKind::DOSBox}) {
        // The space belongs to the prefix, so "DOSBox-X 2024.07.01" cannot pass for plain DOSBox.
        // A name with nothing after it counts as unknown.
        const QString prefix = nameOf(kind) + QLatin1Char(' ');
        if (text.startsWith(prefix) && text.size() > prefix.size())
            return {kind, text.mid(prefix.size())};
    }
    return {};
}

TDOSBoxVersion TDOSBoxVersion::FromOutput(const QByteArray& output) {
    // DOSBox 0.74: "DOSBox version 0.74-3, copyright ..."; builds of its development sources:
    // "DOSBox version SVN" or, from distributions, "DOSBox version 0.75~svn4494"; Staging:
    // "DOSBox Staging version 0.81.0" or "dosbox-staging, version 0.82.2 (f8c24)"; DOSBox-X:
    // "DOSBox-X version 2024.07.01 SDL2".
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(dosbox-x|dosbox[ -]staging|dosbox),? version (\\d+\\.\\d+[0-9A-Za-z.+~-]*|svn\\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    // Only the first 4096 bytes are searched. The version may stand on a later line, since "^"
    // matches at each line's start.
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(output.left(4096)));
    if (!match.hasMatch())
        return {};
    const QString name = match.captured(1).toLower();
    // The pattern lets through just two other spellings, "dosbox staging" and "dosbox-staging", so
    // what remains is Staging.
    const TDOSBoxKind kind = name == QLatin1String("dosbox-x") ? TDOSBoxKind::X
                             : name == QLatin1String("dosbox") ? TDOSBoxKind::DOSBox
                                                               : TDOSBoxKind::Staging;
    QString number = match.captured(2);
    if (number.compare(QLatin1String("svn"), Qt::CaseInsensitive) == 0)
        number = QStringLiteral("SVN");
    // The pattern also takes punctuation that ends a sentence: "0.81.0." becomes "0.81.0". The
    // number starts with a digit or is "SVN", so it cannot be chopped to nothing.
    while (number.endsWith(QLatin1Char('.')) || number.endsWith(QLatin1Char('-')))
        number.chop(1);
    return {kind, number.left(40)};
}
