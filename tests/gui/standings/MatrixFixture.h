/*
 * Prepares the matrix tests on top of the standard club. writeTargets writes a players file that
 * also holds each player's targets for four rounds. writeMatrixClub calls writeClub first and then
 * replaces only its players file, so the club's games stay. trigger fires a window's toolbar
 * action by its object name. cellRows reads a matrix window back as one string per row, turning
 * each cell's colour into a letter.
 */
#pragma once

#include "StandFixture.h"
#include "standings/frmMatrix.h"

#include <QToolBar>

namespace standtest {

// A player with his targets of the four rounds.
struct Target {
    qint32 nummer;
    const char *achternaam;
    const char *voorletters;
    std::array<qint16, 4> car;
};

class MatrixTest : public StandTest
{
protected:
    static void writeTargets(const QList<Target> &players)
    {
        // Removing the file first means each call replaces the players file rather than adding to
        // the records already in it.
        QFile::remove(sw::spelersPad());
        const sw::RecordFile f(sw::spelersPad(), sw::Speler::Length);
        for (const Target &p : players) {
            sw::Speler s;
            s.Nummer = p.nummer;
            s.Achternaam = QString::fromUtf8(p.achternaam);
            s.Voorletters = QString::fromUtf8(p.voorletters);
            // Caramboles counts rounds from 1 to 4, so round r reads car[r - 1]. For Jansen {21,
            // 22, 23, 24}, round 3 gets a target of 23.
            for (int r = 1; r <= 4; ++r)
                s.Caramboles(r) = p.car[size_t(r - 1)];
            f.append(s.toBytes());
        }
    }

    // The club of the standings tests with targets; in the matrix Bakker, Jansen, Pietersen, Visser.
    static void writeMatrixClub()
    {
        // The order matters: writeTargets runs second, so its players file overwrites the one
        // writeClub wrote, while writeClub's results file is kept.
        writeClub();
        writeTargets({{101, "Jansen", "J.", {21, 22, 23, 24}},
                      {102, "Pietersen", "P.", {30, 31, 32, 33}},
                      {103, "Bakker", "K.L.", {30, 35, 40, 45}},
                      {104, "Visser", "W.", {30, 30, 30, 30}}});
    }

    static void trigger(QWidget *w, const char *key)
    {
        QAction *a = w->findChild<QAction *>(QString::fromLatin1(key));
        // A fatal assertion in this void helper returns from trigger only. The failure message
        // carries the missing action's name.
        ASSERT_NE(a, nullptr) << key;
        a->trigger();
    }

    // The cells as letters, row by row: "X" diagonal, "." not played, "W"/"R"/"V" with the caption.
    static QStringList cellRows(const sw::frmMatrix &w)
    {
        QStringList out;
        // An unplayed cell is drawn in the palette's button colour. Colours are compared exactly,
        // so any other colour comes out as "?".
        const QColor knop = w.palette().color(QPalette::Button);
        for (int k = 1; k <= w.iAantalSpelers(); ++k) {
            QStringList r;
            for (int j = 1; j <= w.iAantalSpelers(); ++j) {
                const QColor c = w.celKleur(k, j);
                QString s = c == Qt::black             ? QStringLiteral("X")
                            : c == knop                ? QStringLiteral(".")
                            : c == QColor(0, 255, 0)   ? QStringLiteral("W")
                            : c == QColor(255, 255, 0) ? QStringLiteral("R")
                            : c == QColor(255, 0, 0)   ? QStringLiteral("V")
                                                       : QStringLiteral("?");
                // The letter is followed directly by the cell's caption, so a won cell with 12
                // points reads "W12".
                r << s + w.celTekst(k, j);
            }
            out << r.join(QLatin1Char(' '));
        }
        return out;
    }
};

} // namespace standtest
