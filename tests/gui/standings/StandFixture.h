/*
 * Base fixture for the standings window tests. Each test starts from reset shared state, with a
 * loaded competition whose files sit in the test environment's folder. The writers build the
 * players and results files, and each writer first removes its file, so a call replaces the file
 * rather than adding to it. After that a test opens windows and reads them back through child,
 * listRows and label. State is reset in both SetUp and TearDown, so no test sees another test's
 * settings.
 */
#pragma once

#include "records/Competitie.h"
#include "records/RecordFile.h"
#include "records/Speler.h"
#include "records/Uitslag.h"
#include "shell/ModStootwerk.h"
#include "standings/StandState.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace standtest
{

struct Player {
    qint32 nummer;
    const char *achternaam;
    const char *voorletters;
};

// One side of a stored game: caramboles, highest series, points, outcome (2 won, 1 drawn, 0 lost),
// target and standard moyenne (x 10,000).
struct Side {
    qint32 nummer;
    qint16 car;
    qint16 hs;
    qint16 punten;
    qint16 resultaat;
    qint16 doel;
    sw::Fixed moyStandaard;
};

struct Game {
    qint16 ronde;
    qint16 beurten;
    Side a, b;
};

// A loaded competition (W-R-V, 2 points a win, three decimals, ranked on moyenne after points)
// with its players and results files in the test's competition folder.
class StandTest : public ::testing::Test
{
  protected:
    // The test's environment, which the tests use for the competition folder, scripted modal
    // dialogs, the message log and recording printers.
    swtest::TestEnv env;

    void SetUp() override
    {
        // The reset comes before the settings below so that they override it.
        sw::resetStandState();
        sw::sCompetitieMap = env.competitionFolder();
        sw::sSpelersBestand = sw::playersFileName(1);
        sw::sUitslagenBestand = sw::resultsFileName(1);
        sw::sCompetitieBestand = sw::settingsFileName(QStringLiteral("Najaar"), 1);
        sw::bCompetitieGeladen = true;
        sw::sClubNaam = QStringLiteral("BC De Keu");
        sw::rCompetitie.Kenmerk = sw::Competitie::KenmerkWaarde;
        sw::rCompetitie.Naam = QStringLiteral("Najaarscompetitie");
        sw::rCompetitie.Decimalen = 3;
        sw::rCompetitie.PuntenSysteem = 1;
        sw::rCompetitie.PuntenWinst = 2;
        sw::rCompetitie.PuntenRemise = 1;
        sw::rCompetitie.VolgordeMoyenne = -1;
    }
    void TearDown() override { sw::resetStandState(); }

    static void writePlayers(const QList<Player> &players)
    {
        // Removing the file first means any earlier players file never adds to these records.
        QFile::remove(sw::spelersPad());
        const sw::RecordFile f(sw::spelersPad(), sw::Speler::Length);
        for (const Player &p : players) {
            sw::Speler s;
            s.Nummer = p.nummer;
            s.Achternaam = QString::fromUtf8(p.achternaam);
            s.Voorletters = QString::fromUtf8(p.voorletters);
            f.append(s.toBytes());
        }
    }

    // n players without games, named Speler01, Speler02, ...
    static void writeManyPlayers(int n)
    {
        QFile::remove(sw::spelersPad());
        const sw::RecordFile f(sw::spelersPad(), sw::Speler::Length);
        for (int i = 1; i <= n; ++i) {
            sw::Speler s;
            s.Nummer = i;
            // The numbers are padded to two digits: 7 gives Speler07 and 31 gives Speler31.
            s.Achternaam = QStringLiteral("Speler%1").arg(i, 2, 10, QLatin1Char('0'));
            s.Voorletters = QStringLiteral("A.");
            f.append(s.toBytes());
        }
    }

    static void writeGames(const QList<Game> &games)
    {
        QFile::remove(sw::uitslagenPad());
        const sw::RecordFile f(sw::uitslagenPad(), sw::Uitslag::Length);
        for (const Game &g : games) {
            // Only the round and the innings are set on the record. Games that need a date go
            // through the dated writer in the overview fixture.
            sw::Uitslag u;
            u.Ronde = g.ronde;
            u.Beurten = g.beurten;
            const auto fill = [](sw::UitslagSpeler &s, const Side &side) {
                s.Nummer = side.nummer;
                s.Car = side.car;
                s.HS = side.hs;
                s.Punten = side.punten;
                s.Resultaat = side.resultaat;
                s.CarStandaard = side.doel;
                s.MoyStandaard = side.moyStandaard;
            };
            fill(u.Speler1, g.a);
            fill(u.Speler2, g.b);
            f.append(u.toBytes());
        }
    }

    // Four players; Visser has no games. Round 1: Jansen beats Pietersen 21 in 17 innings, Bakker
    // beats Pietersen 30 in 20. Round 2: Visser beats Pietersen. Round 3: Bakker beats Jansen.
    static void writeClub()
    {
        writePlayers({{101, "Jansen", "J."},
                      {102, "Pietersen", "P."},
                      {103, "Bakker", "K.L."},
                      {104, "Visser", "W."}});
        // The winners' 2 points match the PuntenWinst set in SetUp. For example, Jansen scores 21
        // in 17 innings against a target of 21.
        writeGames({
            {1, 17, {101, 21, 5, 2, 2, 21, 10000}, {102, 15, 4, 0, 0, 30, 10000}},
            {1, 20, {103, 30, 7, 2, 2, 30, 15000}, {102, 10, 7, 0, 0, 30, 10000}},
            {2, 12, {104, 30, 12, 2, 2, 30, 20000}, {102, 8, 2, 0, 0, 30, 10000}},
            {3, 10, {101, 12, 3, 0, 0, 21, 10000}, {103, 25, 9, 2, 2, 30, 15000}},
        });
    }

    template <typename T> static T *child(QObject *parent, const QString &name)
    {
        T *w = parent->findChild<T *>(name);
        // EXPECT keeps the test running. On a missing child it records the name and returns
        // nullptr.
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    static QList<QStringList> listRows(QWidget *window)
    {
        QList<QStringList> rows;
        auto *list = window->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
        // Every top-level item is read across all columns, so the rows follow the tree's current
        // order and each row holds columnCount cells.
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << list->topLevelItem(r)->text(c);
            rows << cells;
        }
        return rows;
    }

    static QString label(QWidget *window, const QString &name) { return child<QLabel>(window, name)->text(); }
};

// Builds an expected row from UTF-8 literals in the same QStringList shape that listRows gives, so
// the two can be compared directly.
inline QStringList cells(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    return out;
}

} // namespace standtest
