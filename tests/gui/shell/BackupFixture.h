#pragma once

#include "competitions/CompetitieBestand.h"
#include "players/SpelersBestand.h"
#include "records/Lid.h"
#include "results/UitslagenBestand.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"
#include "support/WindowHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// What the backup, restore, welcome and exit tests share: a competition and a members file written
// through the record types, and a few ways to look at files and windows.
namespace backuptest
{

using swtest::fileBytes;
using swtest::writeBytes;

// Every file in a folder, hidden ones included, so that a leftover temporary file shows.
inline QStringList folderContents(const QString &folder)
{
    return swtest::folderContents(folder, QDir::Files);
}

inline sw::Competitie settings(const QString &naam, qint16 autoBackup = 0, qint16 ronde = 3)
{
    sw::Competitie c;
    c.Kenmerk = sw::Competitie::KenmerkWaarde;
    c.Naam = naam;
    c.SubAanduiding = QStringLiteral("Seizoen 2024");
    c.StandaardRonde = ronde;
    c.AutoBackup = autoBackup;
    c.Discipline = 1;
    c.Decimalen = 2;
    c.CarambolesMethode = 1;
    c.Factor = 25;
    c.Opteller = 5;
    c.Afronding = 1;
    c.VolgordePercentage = 1;
    c.PuntenSysteem = 1;
    c.PuntenWinst = 2;
    c.PuntenRemise = 1;
    return c;
}

// Competition nnn named naam in folder, loaded as opening it would leave it, with two players and
// one result when asked for.
inline void loadCompetition(const QString &folder, const QString &naam, const QString &nnn,
                            qint16 autoBackup = 0, bool withData = true)
{
    sw::sCompetitieMap = folder;
    sw::sCompetitieBestand = naam + QStringLiteral("_SW") + nnn + QStringLiteral(".swc");
    sw::sSpelersBestand = QStringLiteral("DataSpelers_SW") + nnn + QStringLiteral(".sws");
    sw::sUitslagenBestand = QStringLiteral("DataUitslag_SW") + nnn + QStringLiteral(".swu");
    sw::rCompetitie = settings(naam, autoBackup);
    sw::schrijfInstellingen(sw::competitiePad(), sw::rCompetitie);
    sw::bCompetitieGeladen = true;
    if (!withData)
        return;
    const std::pair<qint32, const char *> players[] = {{1017, "Jansen"}, {2044, "Wüst-Ëmans"}};
    for (const auto &[nummer, naamSpeler] : players) {
        sw::Speler s;
        s.Nummer = nummer;
        s.Voorletters = QStringLiteral("J.");
        s.Achternaam = QString::fromUtf8(naamSpeler);
        s.Moyenne(1) = 12345;
        s.Caramboles(1) = 40;
        sw::voegSpelerToe(s);
    }
    sw::Uitslag u;
    u.Datum = 45366.0;
    u.Ronde = 1;
    u.Beurten = 25;
    u.Speler1.Nummer = 1017;
    u.Speler1.Car = 40;
    u.Speler1.Moy = 16000;
    u.Speler2.Nummer = 2044;
    u.Speler2.Car = 31;
    u.Speler2.Moy = 12400;
    sw::voegUitslagToe(u);
}

inline QByteArray membersBytes(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) {
        sw::Lid l;
        l.Nummer = i * 11;
        l.Achternaam = QStringLiteral("Lid %1 €").arg(i);
        l.Moyenne(3) = 4567 * i;
        bytes += l.toBytes();
    }
    return bytes;
}

template <typename T> T *child(QObject *parent, const char *name)
{
    return swtest::child<T>(parent, QString::fromLatin1(name));
}

// Selects a file in a file list as a click on it does.
inline void pickFile(QObject *window, const char *list, const QString &fileName)
{
    auto *files = child<QListWidget>(window, list);
    const QList<QListWidgetItem *> hits = files->findItems(fileName, Qt::MatchExactly);
    ASSERT_EQ(hits.size(), 1) << fileName.toStdString();
    files->setCurrentItem(hits.first());
}

// Types a text key by key; characters outside ASCII arrive as a keyboard sends them, as text
// without a key code of their own.
inline void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() < 127)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Lets closed windows that delete themselves go.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace backuptest
