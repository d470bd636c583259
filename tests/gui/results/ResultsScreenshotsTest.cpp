// Pictures of the points explanation and of choosing, changing and deleting a stored result, over a
// club competition, for a person to look at. They are written only when SW_SCREENSHOT_DIR names a
// folder.
#include "players/SpelersBestand.h"
#include "records/Competitie.h"
#include "results/BerekenPunten.h"
#include "results/UitslagenBestand.h"
#include "results/frmPunten.h"
#include "results/frmWijzig.h"
#include "results/frmWijzigUitslag.h"
#include "shell/ModStootwerk.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using swtest::saveScreenshot;
using swtest::screenshotFolder;

namespace {

// A club member: number, surname, initials, moyenne and caramboles target.
struct Lid {
    qint32 nummer;
    const char *achternaam, *voorletters;
    double moy;
    qint16 car;
};
const Lid kLeden[] = {
    {1012, "Verbeek", "A.J.", 3.25, 80}, {1007, "van den Berg", "H.", 2.10, 55},
    {1023, "Jansen", "P.", 1.45, 40},    {1003, "de Graaf", "W.M.", 4.80, 110},
    {1031, "Kuipers", "T.", 0.95, 30},   {1018, "Smit", "R.", 1.80, 45},
    {1044, "Bos", "J.C.", 2.65, 65},     {1009, "Mulder", "E.", 1.20, 35},
};

// Finds a member by number; an unknown number falls back to the first member.
const Lid &lid(qint32 nummer)
{
    for (const Lid &l : kLeden)
        if (l.nummer == nummer)
            return l;
    return kLeden[0];
}

// Builds one stored game and fills both players' standard figures from the members' table. The
// moyenne is stored scaled by 10000, with 0.5 added for rounding, so 2.10 gives 21000.
sw::Uitslag partij(QDate datum, qint16 ronde, qint16 beurten, qint32 a, qint16 carA, qint16 hsA, qint32 b,
                   qint16 carB, qint16 hsB)
{
    sw::Uitslag u;
    u.Datum = sw::dateToSerial(datum);
    u.Ronde = ronde;
    u.Beurten = beurten;
    const auto fill = [](sw::UitslagSpeler &s, qint32 nr, qint16 car, qint16 hs) {
        s.Nummer = nr;
        s.CarStandaard = lid(nr).car;
        s.Car = car;
        s.HS = hs;
        s.MoyStandaard = sw::Fixed(lid(nr).moy * 10000 + 0.5);
    };
    fill(u.Speler1, a, carA, hsA);
    fill(u.Speler2, b, carB, hsB);
    // -1 when either player reached his target and 0 otherwise; the first game's Jansen made 40 of
    // 40.
    u.Uitgespeeld = (carA >= lid(a).car || carB >= lid(b).car) ? -1 : 0;
    // The game's figures are computed before its points.
    sw::BerekenCijfers(u);
    sw::BerekenPunten(u);
    return u;
}

// Resets the competition to two decimals and 2, 1 and 0 points for a win, a draw and a loss. It
// adds the eight members with the same figures for rounds 1 to 4, and then stores eight games.
void clubCompetition()
{
    sw::rCompetitie = sw::Competitie{};
    sw::rCompetitie.Naam = QStringLiteral("Libre wintercompetitie 2024").leftJustified(40);
    sw::rCompetitie.Decimalen = 2;
    sw::rCompetitie.PuntenSysteem = 1;
    sw::rCompetitie.PuntenWinst = 2;
    sw::rCompetitie.PuntenRemise = 1;
    sw::rCompetitie.PuntenVerlies = 0;
    sw::rCompetitie.ExtraPuntWinst = -1;
    sw::rCompetitie.WrvOpCar = -1;
    sw::rCompetitie.VastAantalBeurten = 25;
    sw::rCompetitie.PlusBeurten = 25;
    for (const Lid &l : kLeden) {
        sw::Speler s;
        s.Nummer = l.nummer;
        s.Achternaam = QString::fromLatin1(l.achternaam);
        s.Voorletters = QString::fromLatin1(l.voorletters);
        for (int r = 1; r <= 4; ++r) {
            s.Moyenne(r) = sw::Fixed(l.moy * 10000 + 0.5);
            s.Caramboles(r) = l.car;
        }
        sw::voegSpelerToe(s);
    }
    // Jansen (1023) plays six of these games: as first player in three and as second player in
    // three.
    const sw::Uitslag games[] = {
        partij(QDate(2024, 1, 9), 1, 24, 1023, 40, 6, 1012, 71, 9),
        partij(QDate(2024, 1, 9), 1, 19, 1007, 55, 8, 1031, 22, 4),
        partij(QDate(2024, 1, 16), 1, 30, 1003, 110, 14, 1023, 38, 5),
        partij(QDate(2024, 1, 23), 1, 28, 1044, 52, 7, 1023, 40, 7),
        partij(QDate(2024, 1, 30), 1, 21, 1023, 40, 9, 1018, 33, 6),
        partij(QDate(2024, 2, 6), 2, 35, 1009, 35, 5, 1023, 37, 4),
        partij(QDate(2024, 2, 13), 2, 26, 1023, 40, 8, 1007, 50, 7),
        partij(QDate(2024, 2, 20), 2, 18, 1012, 80, 12, 1044, 48, 6),
    };
    for (const sw::Uitslag &u : games)
        sw::voegUitslagToe(u);
}

} // namespace

TEST(ResultsScreenshots, ExplanationChoiceChangeAndDelete)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    swtest::TestEnv env;
    // The competition folder and file names are set before clubCompetition adds the players and
    // results.
    sw::sCompetitieMap = env.competitionFolder();
    QDir().mkpath(sw::sCompetitieMap);
    sw::sCompetitieBestand = sw::settingsFileName(QStringLiteral("Libre wintercompetitie 2024"), 1);
    sw::sSpelersBestand = sw::playersFileName(1);
    sw::sUitslagenBestand = sw::resultsFileName(1);
    sw::bCompetitieGeladen = true;
    clubCompetition();

    // The explanation under each point system, of a game as the entry window checked it.
    struct Explained {
        qint16 systeem;
        int speler;
        qint16 beurten;
        qint32 a;
        qint16 carA, aangepastA;
        qint32 b;
        qint16 carB;
    };
    const Explained explained[] = {
        {1, 1, 24, 1023, 40, 0, 1012, 71},  {2, 2, 22, 1007, 49, 0, 1031, 27},
        {3, 1, 30, 1003, 104, 0, 1044, 65}, {4, 2, 28, 1044, 52, 0, 1023, 38},
        {5, 1, 25, 1012, 60, 60, 1009, 31},
    };
    // One picture for each point system, 1 to 5. After partij the adjusted caramboles, the
    // adjusted turns and the played-out flag are overridden, so the figures and points are
    // computed again. Under system 2 a game of other than 25 turns counts as adjusted.
    for (const Explained &e : explained) {
        sw::rCompetitie.PuntenSysteem = e.systeem;
        sw::rCompetitie.VastBeurtenPunten = 1;
        sw::rCompetitie.VariabelBeurtenPunten = 2;
        sw::rCompetitie.PlusGehaald = 2;
        sw::rCompetitie.PlusGehaaldPer10 = 1;
        sw::rCompetitie.PlusNietGehaald = 0;
        sw::rCompetitie.PlusNietGehaaldPer10 = 1;
        sw::Uitslag u = partij(QDate(2024, 2, 27), 2, e.beurten, e.a, e.carA, 5, e.b, e.carB, 5);
        u.Speler1.CarAangepast = e.aangepastA;
        u.BeurtenAangepast = (e.systeem == 2 && e.beurten != 25) ? -1 : 0;
        if (e.systeem == 2 || e.systeem == 5)
            u.Uitgespeeld = 0;
        sw::BerekenCijfers(u);
        sw::BerekenPunten(u);
        sw::rUitslag = u;
        // Chooses whose points the explanation shows, 1 or 2.
        sw::iUitlegSpeler = static_cast<qint16>(e.speler);
        sw::frmPunten w;
        w.show();
        // The short wait lets the window paint before it is captured.
        QTest::qWait(20);
        saveScreenshot(&w, QStringLiteral("frmPunten_methode%1").arg(e.systeem));
    }
    sw::rCompetitie.PuntenSysteem = 1;

    // Choosing: Jansen's games, as the first and as the second player.
    sw::iUitslagModus = 1;
    sw::frmWijzigUitslag choice;
    choice.show();
    auto *players = swtest::child<QTreeWidget>(&choice, QStringLiteral("ListView1"));
    // Selects and clicks each row whose surname column reads Jansen; the last such row stays
    // current.
    for (int i = 0; i < players->topLevelItemCount(); ++i)
        if (players->topLevelItem(i)->text(1) == QLatin1String("Jansen")) {
            QTreeWidgetItem *item = players->topLevelItem(i);
            players->setCurrentItem(item);
            QTest::mouseClick(players->viewport(), Qt::LeftButton, {},
                              players->visualItemRect(item).center());
        }
    QTest::qWait(20);
    saveScreenshot(&choice, QStringLiteral("frmWijzigUitslag"));

    // The change dialog after a check, with the new figures shown; and the delete dialog.
    sw::lRecordNr = 3;
    sw::frmWijzig change;
    change.show();
    QTest::qWait(20);
    saveScreenshot(&change, QStringLiteral("frmWijzig_wijzigen"));
    // The queued No answers the message box raised by the check after the caramboles become 40.
    env.messages.answer(sw::Answer::No);
    auto *car = swtest::child<QLineEdit>(&change, QStringLiteral("Text4"));
    car->setText(QStringLiteral("40"));
    QTest::mouseClick(swtest::child<QPushButton>(&change, QStringLiteral("Command1")), Qt::LeftButton);
    saveScreenshot(&change, QStringLiteral("frmWijzig_gewijzigd"));

    // Mode 2 opens the same dialog for deleting.
    sw::iUitslagModus = 2;
    sw::frmWijzig remove;
    remove.show();
    QTest::qWait(20);
    saveScreenshot(&remove, QStringLiteral("frmWijzig_verwijderen"));
}
