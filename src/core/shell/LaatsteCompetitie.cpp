#include "shell/LaatsteCompetitie.h"

#include "competitions/CompetitieLaden.h"
#include "records/AppError.h"
#include "shell/FileOps.h"
#include "shell/ModStootwerk.h"

#include <QDir>
#include <QFile>

namespace sw
{

namespace
{

const QString kSwc = QStringLiteral(".swc");

// The lines of a text file, ended by CR LF, CR or LF.
QStringList textLines(const QString &text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << current;
            current.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

} // namespace

// The file holds paths of this machine, so it is written in the system's own encoding: a folder
// name with any character then reads back as the same path.
LastCompetitionFile readLastCompetitionFile()
{
    LastCompetitionFile result;
    const QString path = programmaPad(kIniBestand);
    if (!BestandBestaat(path))
        return result;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return result;
    result.exists = true;
    const QStringList lines = textLines(QString::fromLocal8Bit(f.read(64 * 1024)));
    if (!lines.isEmpty())
        result.line1 = lines.at(0);
    if (lines.size() > 1)
        result.line2 = lines.at(1);
    return result;
}

bool offersLastCompetition(const LastCompetitionFile &file)
{
    return file.exists && file.line1.endsWith(QLatin1String("swc"), Qt::CaseSensitive);
}

QString lastCompetitionName(const QString &line2)
{
    const qsizetype at = line2.indexOf(QLatin1String("_SW"));
    return rtrim(at >= 0 ? line2.left(at) : line2);
}

QString settingsFileNumber(const QString &fileName)
{
    // name, "_SW", three digits, ".swc": at least 11 characters.
    if (fileName.size() < 11 || !fileName.endsWith(kSwc, Qt::CaseSensitive))
        return QString();
    const qsizetype n = fileName.size();
    if (fileName.mid(n - 10, 3) != QLatin1String("_SW"))
        return QString();
    const QString digits = fileName.mid(n - 7, 3);
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    return digits;
}

QStringList settingsFilesOfNumber(const QString &folder, const QString &nnn)
{
    // The pattern ignores case; the number's own rule does not.
    QStringList names = QDir(folder).entryList({QStringLiteral("*_SW") + nnn + kSwc}, QDir::Files,
                                               QDir::Name | QDir::IgnoreCase);
    names.removeIf([&nnn](const QString &name) { return settingsFileNumber(name) != nnn; });
    return names;
}

QString currentSettingsFile(const QString &folder, const QString &fileName)
{
    const QString nnn = settingsFileNumber(fileName);
    if (nnn.isEmpty() || nameExists(folderWithSlash(folder) + fileName))
        return fileName;
    const QStringList same = settingsFilesOfNumber(folder, nnn);
    return same.size() == 1 ? same.front() : fileName;
}

std::optional<LastCompetitionPath> lastCompetitionPath(const LastCompetitionFile &file)
{
    if (!offersLastCompetition(file))
        return std::nullopt;
    const QString &line1 = file.line1;

    // The folder ends at the last separator before ".swc"; the name after it must be a settings
    // file's name, and nothing in it may lead elsewhere.
    const qsizetype slash = line1.lastIndexOf(QLatin1Char('/'), line1.size() - kSwc.size() - 1);
    if (slash < 0)
        return std::nullopt;
    LastCompetitionPath path{line1.left(slash + 1), line1.mid(slash + 1)};
    if (settingsFileNumber(path.fileName).isEmpty() || !isSafeFileNamePart(path.fileName))
        return std::nullopt;
    return path;
}

ReopenResult reopenLastCompetition()
{
    const std::optional<LastCompetitionPath> last = lastCompetitionPath(readLastCompetitionFile());
    if (!last)
        return ReopenResult::NotFound;

    // Exactly the file line 1 names is loaded; its stored name never leads to another file.
    SettingsFileVerdict verdict = SettingsFileVerdict::NotSettingsFile;
    try {
        verdict = loadCompetition(last->folder, currentSettingsFile(last->folder, last->fileName));
    } catch (const AppError &) {
        return ReopenResult::NotASettingsFile;
    }
    switch (verdict) {
    case SettingsFileVerdict::Ok:
        break;
    case SettingsFileVerdict::Missing:
        return ReopenResult::FileMissing;
    case SettingsFileVerdict::NotSettingsFile:
    case SettingsFileVerdict::UnsafeName:
        return ReopenResult::NotASettingsFile;
    }
    return ReopenResult::Loaded;
}

void writeLastCompetitionFile()
{
    if (sCompetitieBestand.isEmpty())
        return;
    const QByteArray crlf("\r\n");
    const QByteArray bytes =
        (sCompetitieMap + sCompetitieBestand).toLocal8Bit() + crlf + sCompetitieBestand.toLocal8Bit() + crlf;
    writeFileAtomically(programmaPad(kIniBestand), bytes);
}

} // namespace sw
