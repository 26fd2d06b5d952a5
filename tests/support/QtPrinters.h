#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable Qt values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << '"' << bytes.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "{";
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *os << "}";
}

#include <QPoint>
#include <QRect>
#include <QSize>

// Geometry in failure messages and in the notes of a table's cases ("<< c.available").
inline std::ostream& operator<<(std::ostream& os, const QSize& size) {
    return os << size.width() << "x" << size.height();
}
inline std::ostream& operator<<(std::ostream& os, const QPoint& point) {
    return os << "(" << point.x() << ", " << point.y() << ")";
}
inline std::ostream& operator<<(std::ostream& os, const QRect& rect) {
    return os << rect.size() << " at " << rect.topLeft();
}
