/*
 * Tests the window that explains how a game's points were awarded. Each case builds a competition
 * for one of the five point systems, scores a game through BerekenCijfers and BerekenPunten, and
 * leaves competition, result and chosen player in the globals rCompetitie, rUitslag and
 * iUitlegSpeler. It then constructs frmPunten without arguments and compares label texts, group
 * box titles and checked radio buttons by object name. It also checks that only the system's frame
 * shows and that nothing can be chosen. A second test checks the tab captions, keys and tooltips,
 * and that Escape rejects the dialog.
 */
#include "results/frmPunten.h"

#include "records/Competitie.h"
#include "results/BerekenPunten.h"
#include "shell/ModStootwerk.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using sw::Competitie;
using sw::Fixed;

// Scales a moyenne by 10000 and adds 0.5 before the Fixed conversion, so moy(2.5) passes 25000.5.
constexpr Fixed moy(double v)
{
    return Fixed(v * 10000 + 0.5);
}

// A system-1 competition paying 2, 1 and 0 for win, draw and loss; the cases pass -1 to switch an
// extra point or opCar on and 0 to leave it off.
Competitie wrv(qint16 decimalen, qint16 extraWinst, qint16 extraRemise, qint16 extraVerlies, qint16 opCar)
{
    Competitie c;
    c.PuntenSysteem = 1;
    c.Decimalen = decimalen;
    c.PuntenWinst = 2;
    c.PuntenRemise = 1;
    c.PuntenVerlies = 0;
    c.ExtraPuntWinst = extraWinst;
    c.ExtraPuntRemise = extraRemise;
    c.ExtraPuntVerlies = extraVerlies;
    c.WrvOpCar = opCar;
    return c;
}

// Systems 2 and 3 share 30 fixed innings; the option goes to VastBeurtenPunten only for system 2
// and to VariabelBeurtenPunten only for system 3, and the other field stays 0.
Competitie innings(qint16 systeem, qint16 option, qint16 decimalen)
{
    Competitie c;
    c.PuntenSysteem = systeem;
    c.Decimalen = decimalen;
    c.VastAantalBeurten = 30;
    c.VastBeurtenPunten = systeem == 2 ? option : 0;
    c.VariabelBeurtenPunten = systeem == 3 ? option : 0;
    return c;
}

// System 4 with two decimals and every other field left at its default.
Competitie belgian()
{
    Competitie c;
    c.PuntenSysteem = 4;
    c.Decimalen = 2;
    return c;
}

// System 5 over 30 innings, with the points for reaching or missing the target and the extra
// points per 10 % passed through.
Competitie plus(qint16 gehaald, qint16 per10, qint16 nietGehaald, qint16 nietPer10)
{
    Competitie c;
    c.PuntenSysteem = 5;
    c.Decimalen = 2;
    c.PlusBeurten = 30;
    c.PlusGehaald = gehaald;
    c.PlusGehaaldPer10 = per10;
    c.PlusNietGehaald = nietGehaald;
    c.PlusNietGehaaldPer10 = nietPer10;
    return c;
}

// One player's standard target, adjusted target, caramboles made and standard moyenne, in the
// order the cases' brace lists use, e.g. {250, 200, 191, 0}.
struct Side {
    qint16 standaard, aangepast, car;
    Fixed moyStandaard;
};

// Bits combined in Case::flags; explain turns each set bit into -1 on the Uitslag and each clear
// one into 0.
enum Flags { None = 0, Uitgespeeld = 1, BeurtenAangepast = 2 };

// A game as the entry window's check leaves it, and what the explanation shows of one player: each
// "name=text" is a box or frame caption ("name=" an empty box), each selected name a chosen option.
struct Case {
    const char *what;
    Competitie c;
    Side s1, s2;
    qint16 beurten;
    int flags;
    // Player whose explanation is opened, 1 or 2, stored in iUitlegSpeler.
    int speler;
    std::vector<const char *> shown;
    std::vector<const char *> selected;
};

// Frame names indexed by point system 1 to 5; slot 0 is unused so kFrames[systeem] needs no
// offset.
const char *const kFrames[6] = {nullptr, "Frame1", "Frame7", "Frame11", "Frame14", "Frame15"};

class PuntenTest : public ::testing::Test
{
protected:
    // Scores the game as the entry window does, then opens the explanation of the player.
    std::unique_ptr<sw::frmPunten> explain(const Case &k)
    {
        // The window is built with no arguments, so every global it is to show is set before it is
        // constructed.
        sw::rCompetitie = k.c;
        sw::Uitslag u;
        u.Beurten = k.beurten;
        u.Uitgespeeld = (k.flags & Uitgespeeld) ? -1 : 0;
        u.BeurtenAangepast = (k.flags & BeurtenAangepast) ? -1 : 0;
        const auto fill = [](sw::UitslagSpeler &s, const Side &side) {
            s.CarStandaard = side.standaard;
            s.CarAangepast = side.aangepast;
            s.Car = side.car;
            s.MoyStandaard = side.moyStandaard;
        };
        fill(u.Speler1, k.s1);
        fill(u.Speler2, k.s2);
        // Derived figures come first, then the points; a false return from BerekenPunten fails the
        // test but the window is still opened.
        sw::BerekenCijfers(u);
        EXPECT_TRUE(sw::BerekenPunten(u));
        sw::rUitslag = u;
        // Case::speler is an int, narrowed here to the global's qint16.
        sw::iUitlegSpeler = static_cast<qint16>(k.speler);
        return std::make_unique<sw::frmPunten>();
    }

    swtest::TestEnv env;
};

// A widget that is neither a label nor a group box gives a placeholder that matches no expected
// text, so a wrongly typed widget fails the comparison.
QString shownText(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return QStringLiteral("<not a box>");
}

} // namespace

TEST_F(PuntenTest, ExplainsEachPointSystem)
{
    // Figures follow from the inputs: 191 of a lowered 200 is 95,50 % and 191 in 25 innings is
    // 7,64; 15 of 30 is 50,000 %, 15 in 10 innings is 1,500, which is 125,000 % of 1,2; 28 of 30
    // is 93,33; 20 of 21 is 95.238 % yet shows 95,23.
    const Case cases[] = {
        {"W-R-V played out, player 2 lost with his extra point",
         wrv(2, 0, 0, -1, -1),
         {30, 0, 30, moy(2.5)},
         {35, 0, 25, moy(1)},
         10,
         Uitgespeeld,
         2,
         {"Frame6= N.v.t. ", "Label18=100,00", "Label19=71,42", "Label20=120,00", "Label21=250,00",
          "Label1=Speler 2 heeft", "Label2=Bij verlies krijgt hij", "Label3=0", "Label6=1,00", "Label8=2,50",
          "Label9=Speler 2 heeft gespeeld:", "Label11=Bij verlies krijgt hij:", "Label14=1"},
         {"Option4(0)", "Option5(0)", "Option1(0)", "Option2(0)", "Option3(0)"}},
        {"W-R-V not played out, won on % moy, three decimals",
         wrv(3, 0, 0, 0, 0),
         {40, 0, 10, moy(0.5)},
         {30, 0, 25, moy(2.5)},
         10,
         None,
         1,
         {"Frame6= WRV op basis van : ", "Label18=25,000", "Label19=83,333", "Label20=200,000",
          "Label21=100,000", "Label1=Speler 1 heeft", "Label2=Bij winst krijgt hij", "Label3=2",
          "Label6=0,500", "Label8=1,000", "Label11=Bij winst krijgt hij:", "Label14=2"},
         {"Option4(1)", "Option5(1)", "Option1(2)", "Option2(0)", "Option3(1)"}},
        {"W-R-V 1.005 against 1.000 both show 1,00, yet above: extra point",
         wrv(2, -1, 0, 0, -1),
         {201, 0, 201, moy(1)},
         {100, 0, 50, moy(1)},
         200,
         Uitgespeeld,
         1,
         {"Label6=1,00", "Label8=1,00", "Label3=2", "Label14=3"},
         {"Option1(2)", "Option2(0)", "Option3(0)"}},
        {"W-R-V draw at exactly his moyenne: no extra point though it is on",
         wrv(2, -1, -1, -1, -1),
         {20, 0, 20, moy(2)},
         {30, 0, 30, moy(1)},
         10,
         Uitgespeeld,
         1,
         {"Label2=Bij remise krijgt hij", "Label3=1", "Label11=Bij remise krijgt hij:", "Label14=1"},
         {"Option1(1)", "Option2(1)", "Option3(1)"}},
        {"fixed innings, option 1, 95.5 % on a lowered target, innings changed",
         innings(2, 1, 2),
         {250, 200, 191, 0},
         {30, 0, 26, 0},
         25,
         BeurtenAangepast,
         1,
         {"Label24=30", "Label25=25", "Label26=250", "Label27=200", "Label28=191", "Label31=95,50",
          "Label30=7,64", "Label34=0,00", "Label36=95,50", "Label37=10", "Label39=9"},
         {"Option6(1)", "Option8(1)", "Option7(1)"}},
        {"fixed innings, option 1, 130 % has no cap",
         innings(2, 1, 2),
         {30, 0, 26, 0},
         {30, 0, 39, 0},
         30,
         None,
         2,
         {"Label24=30", "Label25=", "Label26=30", "Label27=", "Label28=39", "Label31=130,00",
          "Label36=130,00", "Label37=10", "Label39=13"},
         {"Option6(0)", "Option8(0)", "Option7(1)"}},
        {"variable innings, option 4, % moy, three decimals",
         innings(3, 4, 3),
         {30, 0, 15, moy(1.2)},
         {30, 0, 30, moy(1)},
         10,
         Uitgespeeld,
         1,
         {"Label43=30", "Label42=", "Label45=15", "Label48=50,000", "Label47=1,500", "Label51=125,000",
          "Label53=125,000", "Label54=1", "Label55=125"},
         {"Option9(0)", "Option10(4)"}},
        {"Belgian not played out, won on the ratio: counted on % car",
         belgian(),
         {40, 30, 28, 0},
         {20, 0, 18, 0},
         10,
         None,
         1,
         {"Label62=30", "Label63=28", "Label64=93,33", "Label65=93,33", "Label68=9"},
         {"Option11(2)"}},
        {"Belgian played-out winner: 12, the percentage line stays empty",
         belgian(),
         {30, 0, 30, 0},
         {20, 0, 19, 0},
         10,
         Uitgespeeld,
         1,
         {"Label62=30", "Label63=30", "Label64=", "Label65=", "Label68="},
         {"Option11(0)"}},
        {"Punten plus, lowered target reached while the standard one was not",
         plus(2, 1, 0, 1),
         {30, 20, 20, 0},
         {20, 0, 19, 0},
         30,
         None,
         1,
         {"Label69=30", "Label70=", "Label71=30", "Label72=20", "Label74=20", "Label75=100,00", "Label76=2",
          "Label77=1", "Label78=10", "Label79=12", "Label80=", "Label81=", "Label82=", "Label83="},
         {"Option12(0)", "Option13(1)", "Option14(0)"}},
        {"Punten plus not reached, 95.2381 % at 2 per 10 %, innings changed",
         plus(2, 2, 0, 2),
         {20, 0, 20, 0},
         {21, 0, 20, 0},
         25,
         BeurtenAangepast,
         2,
         {"Label70=25", "Label71=21", "Label72=", "Label75=95,23", "Label76=", "Label79=", "Label80=0",
          "Label81=2", "Label82=19", "Label83=19"},
         {"Option12(1)", "Option13(0)", "Option14(1)"}},
    };
    for (const Case &k : cases) {
        // Tags every failure in this iteration with the case's description.
        SCOPED_TRACE(k.what);
        std::unique_ptr<sw::frmPunten> w = explain(k);
        const int systeem = k.c.PuntenSysteem;
        for (const char *entry : k.shown) {
            const QString e = QString::fromUtf8(entry);
            // Splits at the first '='; the part after it may be empty, which expects an empty
            // caption.
            const qsizetype eq = e.indexOf(QLatin1Char('='));
            const QWidget *box = swtest::child(w.get(), e.left(eq));
            // An entry whose name matches no child widget is not compared.
            if (box) {
                EXPECT_EQ(shownText(box), e.mid(eq + 1)) << e.left(eq).toStdString();
            }
        }
        // Only that each listed button is checked is asserted; buttons not listed are not
        // examined.
        for (const char *name : k.selected)
            if (auto *b = swtest::child<QRadioButton>(w.get(), QString::fromLatin1(name))) {
                EXPECT_TRUE(b->isChecked()) << name;
            }
        // Only the frame of the competition's system shows, on its tab; nothing can be chosen.
        auto *tabs = swtest::child<QTabBar>(w.get(), QStringLiteral("TabStrip1"));
        // Tabs are zero-based, so system 1 is tab 0.
        EXPECT_EQ(tabs->currentIndex(), systeem - 1);
        EXPECT_FALSE(tabs->isEnabled());
        // isVisibleTo judges visibility relative to the window, so it works without the window
        // being shown.
        for (int s = 1; s <= 5; ++s) {
            QWidget *f = swtest::child(w.get(), QString::fromLatin1(kFrames[s]));
            EXPECT_EQ(f->isVisibleTo(w.get()), s == systeem) << kFrames[s];
        }
        EXPECT_FALSE(swtest::child(w.get(), QString::fromLatin1(kFrames[systeem]))->isEnabled());
    }
}

TEST_F(PuntenTest, WindowTabsAndEscape)
{
    // A played-out Belgian game explained for player 2; the lists stay empty because only the
    // window's fixed parts are checked.
    const Case k{"", belgian(), {30, 0, 30, 0}, {20, 0, 19, 0}, 10, Uitgespeeld, 2, {}, {}};
    std::unique_ptr<sw::frmPunten> w = explain(k);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Uitleg toegekende punten"));
    auto *tabs = swtest::child<QTabBar>(w.get(), QStringLiteral("TabStrip1"));
    const QStringList captions = {"Methode 1", "Methode 2", "Methode 3", "Methode 4", "Methode 5"};
    const QStringList keys = {"Tab01", "Tab02", "Tab03", "Tab04", "Tab05"};
    const QStringList tips = {"Systeem WRV", "Vast aantal beurten", "Vast aantal caramboles",
                              "Belgisch systeem", "PuntenPlus"};
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs->tabText(i), captions[i]);
        // Each tab carries its key as a string in its data.
        EXPECT_EQ(tabs->tabData(i).toString(), keys[i]);
        EXPECT_EQ(tabs->tabToolTip(i), tips[i]);
    }
    // The window is shown and made active first so the key click reaches it.
    swtest::showActive(w.get());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    // Escape closes the dialog with the Rejected result rather than Accepted.
    EXPECT_EQ(w->result(), QDialog::Rejected);
}
