/*
 * Extends StandTest for the overview tests. writeDatedGames replaces the results file with games
 * that carry a date, a time of day and moyennes. column reads one column of the window's list.
 * trigger fires a toolbar action by name.
 */
#pragma once

#include "StandFixture.h"

namespace standtest {

// A stored game with its date: each side number, caramboles, standard target, moyenne and standard
// moyenne (x 10,000), highest series and points.
struct DatedSide {
    qint32 nummer;
    qint16 car;
    qint16 doel;
    sw::Fixed moy;
    sw::Fixed moyStandaard;
    qint16 hs = 0;
    qint16 punten = 0;
};

struct DatedGame {
    QDate datum;
    qint16 ronde;
    qint16 beurten;
    DatedSide a, b;
    double tijd = 0; // time of day as a fraction
};

class OverzichtTest : public StandTest
{
protected:
    static void writeDatedGames(const QList<DatedGame> &games)
    {
        QFile::remove(sw::uitslagenPad());
        const sw::RecordFile f(sw::uitslagenPad(), sw::Uitslag::Length);
        for (const DatedGame &g : games) {
            sw::Uitslag u;
            // Date and time share one number: the whole part is the date's serial and the fraction
            // is the time, so tijd 0.5 lands halfway through that day.
            u.Datum = sw::dateToSerial(g.datum) + g.tijd;
            u.Ronde = g.ronde;
            u.Beurten = g.beurten;
            const auto fill = [](sw::UitslagSpeler &s, const DatedSide &d) {
                s.Nummer = d.nummer;
                s.Car = d.car;
                s.CarStandaard = d.doel;
                s.Moy = d.moy;
                s.MoyStandaard = d.moyStandaard;
                s.HS = d.hs;
                s.Punten = d.punten;
                // The outcome follows from the points: any points are stored as a win (2) and none
                // as a loss (0).
                s.Resultaat = d.punten > 0 ? 2 : 0;
            };
            fill(u.Speler1, g.a);
            fill(u.Speler2, g.b);
            f.append(u.toBytes());
        }
    }

    static QStringList column(QWidget *w, int c)
    {
        QStringList out;
        for (const QStringList &r : listRows(w))
            out << r.at(c);
        return out;
    }

    static void trigger(QWidget *w, const char *key)
    {
        QAction *a = w->findChild<QAction *>(QString::fromLatin1(key));
        // A fatal assertion here leaves only this helper, and the message names the missing key.
        ASSERT_NE(a, nullptr) << key;
        a->trigger();
    }
};

} // namespace standtest
