#pragma once

#include <QString>

#include <cstring>
#include <stdexcept>

// Errors that end the current user action. The application's event loop catches them and shows
// their text in an error box; nothing else catches them.
class EVortanError : public std::runtime_error {
public:
    explicit EVortanError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A section or key name was empty ("No section", "No Item").
class EIniError : public EVortanError {
public:
    using EVortanError::EVortanError;
};

// A file could not be read or written.
class EFileError : public EVortanError {
public:
    using EVortanError::EVortanError;
};

// The system's own words for an error number ("No space left on device").
inline QString SystemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
