#pragma once

#include <QByteArray>
#include <QString>

namespace sw::Cp1252 {

// Texts in the data files are Windows-1252. The five bytes the code page leaves undefined
// (81 8D 8F 90 9D) map to the C1 control characters of the same value, so every byte reads
// back and writes out unchanged. A character the code page cannot hold is written as '?'.
QString decode(const QByteArray &bytes);
QString decode(const char *data, int size);
QByteArray encode(const QString &text);
char encodeChar(QChar c);

} // namespace sw::Cp1252
