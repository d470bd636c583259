/*
 * Keeps a folder list that tests may set and otherwise builds the default list on each call.
 * shippedDataFile walks that list and returns the first folder that holds the named file.
 * withSlash lets folders with or without a trailing "/" be joined to a name.
 */
#include "shell/ShippedData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace sw {

namespace {

QStringList &chosenFolders()
{
    static QStringList folders;
    return folders;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

void setShippedDataFolders(const QStringList &folders)
{
    chosenFolders() = folders;
}

QStringList shippedDataFolders()
{
    if (!chosenFolders().isEmpty())
        return chosenFolders();
    QStringList folders;
    // The executable's folders are added only while an application object exists. Without one, and
    // without SW_BUILD_DATA_DIR, the list is empty and shippedDataFile returns the bare name.
    if (QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        folders << exe << QDir::cleanPath(exe + QStringLiteral("/../share/stootwerk"));
    }
#ifdef SW_BUILD_DATA_DIR
    folders << QStringLiteral(SW_BUILD_DATA_DIR);
#endif
    return folders;
}

QString shippedDataFile(const QString &name)
{
    const QStringList folders = shippedDataFolders();
    for (const QString &folder : folders) {
        const QString path = withSlash(folder) + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return folders.isEmpty() ? name : withSlash(folders.first()) + name;
}

} // namespace sw
