// Makes "StootwerkHelp.hlp" from the topic sources: maak_helpbestand <output> <topic>...
// The topics are given in record order; each file name starts with its two-digit number. Any
// fault in a topic stops the build with the file and the fault named, and no file is written.
#include "records/AppError.h"
#include "shell/FileOps.h"
#include "shell/HelpBron.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "gebruik: maak_helpbestand <uitvoer> <onderwerp>...\n");
        return 2;
    }
    QList<sw::HelpOnderwerp> onderwerpen;
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const qint16 nummer = static_cast<qint16>(i - 1);
        const auto fail = [&](const QString &why) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(why));
            ok = false;
        };
        if (QFileInfo(path).fileName().left(2) != QStringLiteral("%1").arg(nummer, 2, 10, QLatin1Char('0'))) {
            fail(QStringLiteral("verwacht onderwerp %1 op deze plaats").arg(nummer));
            continue;
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            fail(f.errorString());
            continue;
        }
        QString error;
        const sw::HelpOnderwerp r = sw::helpbron::leesBron(f.readAll(), nummer, &error);
        if (!error.isEmpty()) {
            fail(error);
            continue;
        }
        onderwerpen << r;
    }
    if (!ok)
        return 1;
    try {
        sw::writeFileAtomically(QString::fromLocal8Bit(argv[1]), sw::helpbron::maakHelpBestand(onderwerpen));
    } catch (const sw::AppError &e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(e.description()));
        return 1;
    }
    return 0;
}
