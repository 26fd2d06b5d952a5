#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Text and file-name helpers shared by every part of the program. None holds state.

using TDynStrArray = QStringList;

// "FALSE" in any letter case is false; every other text, the empty one included, is true.
bool TextToBool(const QString& text);
QString BoolToText(bool value);

// Multi-line values are kept on one line: LF as "[10]", CR as "[13]".
QString EncodeLineBreaks(const QString& text);
QString DecodeLineBreaks(const QString& text);

// Replaces occurrences of `searched` until none is left, searching from the start each time, so a
// replacement that forms a new occurrence is replaced again. When the replacement itself contains
// the searched text that would never end; then every occurrence is replaced once, left to right.
QString ReplaceAll(const QString& text, const QString& searched, const QString& replacement);
QString RemoveChar(const QString& text, QChar character);

// Splits at every separator: "a;;c" gives three elements, "" one empty element.
TDynStrArray SplitText(const QString& text, QChar separator);

// The lines of a text, whatever its line ends; a final line end makes no empty last line.
QStringList SplitLines(const QString& text);

// A game's name made from a folder's or a file's name: line breaks and other control characters
// each become one blank, and blanks at either end go.
QString CleanGameName(const QString& name);

// The characters that are not allowed in a file name on Windows each become one blank.
QString MakeValidFileName(const QString& name);

// Keeps the last occurrence of every line; the survivors keep their order.
void RemoveDuplicateLines(QStringList& lines);

// Text of a file written on Windows in its "ANSI" code page (Windows-1252) when the bytes are not
// UTF-8; UTF-8 bytes as they are.
QString TextFromUtf8OrWindows1252(const QByteArray& bytes);

// Folder text with its final "/".
QString IncludeTrailingSeparator(const QString& folder);
// Text from the user as a line of a DOS batch file keeps it: every "%" doubled, since a batch file
// reads "%" as the start of a variable.
QString BatchText(QString text);
