#pragma once

#include <QByteArray>
#include <QString>

// Which DOSBox the user has: the original, DOSBox Staging or DOSBox-X. Each reads a configuration
// file of its own generation, with keys and values of its own.
enum class TDOSBoxKind { Unknown, DOSBox, Staging, X };

struct TDOSBoxVersion {
    TDOSBoxKind Kind = TDOSBoxKind::Unknown;
    QString Number; // "0.74-3", "0.81.0", "2024.07.01"; empty when unknown

    // "DOSBox 0.74-3", "DOSBox Staging 0.81.0", "DOSBox-X 2024.07.01", or "unknown version".
    QString Text() const;
    // The same text read back; any other text is an unknown version.
    static TDOSBoxVersion FromText(const QString& text);
    // What `dosbox -version` printed; an unknown version when it names none of the three.
    static TDOSBoxVersion FromOutput(const QByteArray& output);
};
