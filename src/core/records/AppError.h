#pragma once

#include <QString>
#include <exception>

namespace sw {

// An error that ends an event handler. It carries what the error report shows: a number in the
// classic numbering (53 file not found, 57 device I/O error, 61 disk full, 70 permission denied,
// 75 path/file access error, 9 subscript out of range), a description and the source.
class AppError : public std::exception
{
public:
    AppError(int number, QString description, QString source = QStringLiteral("Stootwerk"))
        : m_number(number), m_description(std::move(description)), m_source(std::move(source)),
          m_what(m_description.toLocal8Bit())
    {
    }
    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const QString &source() const { return m_source; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QString m_source;
    QByteArray m_what;
};

namespace ErrorNumber {
constexpr int SubscriptOutOfRange = 9;
constexpr int FileNotFound = 53;
constexpr int DeviceIo = 57;
constexpr int DiskFull = 61;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
} // namespace ErrorNumber

} // namespace sw
