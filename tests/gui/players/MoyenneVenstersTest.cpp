// The moyenne adjustment between periods (choices, result window and its printout) and the
// moyenne change in round 1.
#include "members/LedenBestand.h"
#include "platform/RecordingPrinter.h"
#include "players/CheckLeden.h"
#include "players/Hernummeren.h"
#include "players/MoyenneAanpassing.h"
#include "players/SpelersBestand.h"
#include "players/frmMoySpeler.h"
#include "players/frmMoyStart.h"
#include "players/frmMoyenne.h"
#include "records/RecordFile.h"
#include "results/UitslagenBestand.h"
#include "shell/CommandWindows.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "support/FileHelpers.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace Answer = sw::Answer;
using sw::Fixed;
using sw::MsgButtons;
using sw::MsgIcon;
using swtest::child;

namespace {

// Installed as sMeldingTitel in SetUp, so every exclamation box in these tests expects this title.
const QString kTitel = QStringLiteral("Let op!");

// Scales a decimal moyenne to ten-thousandths, adding 0.5 before the conversion; 1.2345 becomes
// 12345.5 and 0.1235 becomes 1235.5.
constexpr Fixed moy(double v)
{
    return Fixed(v * 10000 + 0.5);
}

// A moyenne of 0 selects the per-round defaults 1.10 to 1.40; round r gets 20 + r caramboles, so
// round 3 shows " 23". Pass -1 as kadrist to make a player the lists leave out.
sw::Speler player(qint32 nummer, const QString &naam, Fixed moyenne, qint16 kadrist = 0)
{
    sw::Speler s;
    s.Nummer = nummer;
    s.Achternaam = naam;
    s.Voorletters = QStringLiteral("A.");
    s.Kadrist = kadrist;
    for (int r = 1; r <= 4; ++r) {
        s.Moyenne(r) = moyenne ? moyenne : moy(1.0 + 0.1 * r); // 1.10, 1.20, 1.30, 1.40
        s.Caramboles(r) = qint16(20 + r);
    }
    return s;
}

// For index d the member gets moyenne 0.5 × d and d caramboles, so index 1 holds 0,50 and 1.
sw::Lid member(qint32 nummer)
{
    sw::Lid l;
    l.Nummer = nummer;
    l.Achternaam = QStringLiteral("Lid");
    for (int d = 1; d <= 12; ++d) {
        l.Moyenne(d) = moy(0.5 * d);
        l.Caramboles(d) = qint16(d);
    }
    return l;
}

// One game: round, turns, and each player's number and caramboles; game(1, 20, 2, 30, 3, 10) gives
// player 2 a round-1 moyenne of 30 / 20 = 1.50 and player 3 of 10 / 20 = 0.50.
sw::Uitslag game(qint16 ronde, qint16 beurten, qint32 a, qint16 carA, qint32 b, qint16 carB)
{
    sw::Uitslag u;
    u.Ronde = ronde;
    u.Beurten = beurten;
    u.Speler1.Nummer = a;
    u.Speler1.Car = carA;
    u.Speler2.Nummer = b;
    u.Speler2.Car = carB;
    return u;
}

void clickButton(QWidget *w, const QString &name)
{
    // Found by object name; a missing button fails the assert instead of crashing the click.
    auto *b = child<QAbstractButton>(w, name);
    ASSERT_NE(b, nullptr);
    // A hidden button fails here, so a test cannot pass by clicking something the user could not
    // reach.
    ASSERT_TRUE(b->isVisible()) << name.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

void clickToolbar(QWidget *w, const QString &key)
{
    // The click goes to the widget Qt made for the action on "Toolbar1", as the user would click
    // it, rather than triggering the action directly.
    auto *bar = w->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    QAction *a = w->findChild<QAction *>(key);
    ASSERT_TRUE(bar && a);
    QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
}

// Texts of all columns of top-level row i, in column order.
QStringList row(QTreeWidget *l, int i)
{
    QStringList out;
    for (int c = 0; c < l->columnCount(); ++c)
        out << l->topLevelItem(i)->text(c);
    return out;
}

// Header texts of all columns, in column order.
QStringList headers(QTreeWidget *l)
{
    QStringList out;
    for (int c = 0; c < l->columnCount(); ++c)
        out << l->headerItem()->text(c);
    return out;
}

// Each test gets a competition folder holding the settings, players, games and members that SetUp
// writes, all under competition number 7.
class MoyenneVenstersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sw::sMeldingTitel = kTitel;
        sw::sCompetitieMap = env.competitionFolder();
        QDir().mkpath(sw::sCompetitieMap);
        // The file names for competition number 7; the path helpers used below build on them.
        sw::sCompetitieBestand = sw::settingsFileName(QStringLiteral("Clubcompetitie"), 7);
        sw::sSpelersBestand = sw::playersFileName(7);
        sw::sUitslagenBestand = sw::resultsFileName(7);
        // The windows treat the competition as loaded without going through the loading code.
        sw::bCompetitieGeladen = true;
        sw::iStandaardRonde = 1;
        sw::rCompetitie.Kenmerk = sw::Competitie::KenmerkWaarde;
        sw::rCompetitie.Naam = QStringLiteral("Clubcompetitie");
        sw::rCompetitie.Discipline = 1;
        // Two decimals, so moyennes show as "1,30".
        sw::rCompetitie.Decimalen = 2;
        // Method 1 takes the target from the moyenne: moyenne × Factor + Opteller, with Afronding
        // 1 rounding halves up; Bos's 2.00 gives 2.00 × 25 + 0 = 50.
        sw::rCompetitie.CarambolesMethode = 1;
        sw::rCompetitie.Factor = 25;
        sw::rCompetitie.Opteller = 0;
        sw::rCompetitie.Afronding = 1;
        sw::sClubNaam = QStringLiteral("Biljartclub De Keu");
        // Written to disk as well, for the code that reads the competition record from its file.
        swtest::writeBytes(sw::competitiePad(), sw::rCompetitie.toBytes());

        // Bos plays rounds 1 and 2, Claes 1 and 3, Dam 2 and 3 (and is no member), Eck never;
        // Kader is a kadrist with a game in every round.
        writePlayers({player(1, QStringLiteral("Kader"), 0, -1), player(2, QStringLiteral("Bos"), 0),
                      player(3, QStringLiteral("Claes"), 0), player(4, QStringLiteral("Dam"), 0),
                      player(5, QStringLiteral("Eck"), 0)});
        // Round moyennes: round 1 Bos 30/20 = 1.50 and Claes 10/20 = 0.50; round 2 Dam 15/10 =
        // 1.50 and Bos 20/10 = 2.00; round 3 Claes 30/25 = 1.20 and Dam 20/25 = 0.80. Player 9,
        // Kader's opponent, has no record.
        writeGames({game(1, 20, 2, 30, 3, 10), game(2, 10, 4, 15, 2, 20), game(3, 25, 3, 30, 4, 20),
                    game(1, 10, 1, 10, 9, 10), game(2, 10, 1, 10, 9, 10), game(3, 10, 1, 10, 9, 10),
                    game(4, 10, 1, 10, 9, 10)});
        // Members in this order: record 1 is Bos's, record 2 Claes's, record 3 Eck's; Dam and
        // Kader have none.
        writeMembers({member(2), member(3), member(5)});
    }

    static void writeRecords(const QString &path, int length, const QList<QByteArray> &records)
    {
        // Removed first so earlier records never survive, and touch creates the file even when the
        // list is empty.
        QFile::remove(path);
        const sw::RecordFile f(path, length);
        f.touch();
        for (const QByteArray &b : records)
            f.append(b);
    }
    static void writePlayers(const QList<sw::Speler> &spelers)
    {
        QList<QByteArray> b;
        for (const sw::Speler &s : spelers)
            b << s.toBytes();
        writeRecords(sw::spelersPad(), sw::Speler::Length, b);
    }
    static void writeGames(const QList<sw::Uitslag> &uitslagen)
    {
        QList<QByteArray> b;
        for (const sw::Uitslag &u : uitslagen)
            b << u.toBytes();
        writeRecords(sw::uitslagenPad(), sw::Uitslag::Length, b);
    }
    static void writeMembers(const QList<sw::Lid> &leden)
    {
        QList<QByteArray> b;
        for (const sw::Lid &l : leden)
            b << l.toBytes();
        writeRecords(sw::programmaPad(sw::kLedenBestand), sw::Lid::Length, b);
    }
    // Reads player record n counting from 1 (playerAt(2) is Bos) and dereferences it without a
    // check, so n must exist.
    static sw::Speler playerAt(int n)
    {
        return sw::Speler::fromBytes(*sw::RecordFile(sw::spelersPad(), sw::Speler::Length).read(n));
    }
    // Member record n counting from 1, with no existence check, as for players.
    static sw::Lid memberAt(int n)
    {
        return sw::Lid::fromBytes(
            *sw::RecordFile(sw::programmaPad(sw::kLedenBestand), sw::Lid::Length).read(n));
    }

    // Sets the globals that frmMoyStart hands over and frmMoyenne reads: target round, cumulative
    // (-1 yes, 0 no), and rule and percentage for risers and for fallers.
    static void choose(qint16 ronde, qint16 cumulatief, qint16 stijgers = 1, qint16 pS = 0, qint16 dalers = 1,
                       qint16 pD = 0)
    {
        sw::iAanpasRonde = ronde;
        sw::bAanpasCumulatief = cumulatief;
        sw::iKeuzeStijgers = stijgers;
        sw::iPercStijgers = pS;
        sw::iKeuzeDalers = dalers;
        sw::iPercDalers = pD;
    }

    template <class W> W &show(std::unique_ptr<W> &holder)
    {
        // Replacing the holder destroys any window from an earlier loop pass before the new one is
        // shown.
        holder = std::make_unique<W>();
        swtest::showActive(holder.get());
        return *holder;
    }

    void expectBox(int index, const QString &text, MsgIcon icon, const QString &title,
                   MsgButtons buttons = MsgButtons::OK, int defaultButton = 1)
    {
        // Checks box number index in the log, counting from 0.
        swtest::expectBox(env.messages, index, text, icon, title, buttons, defaultButton);
    }

    // The help box for the next "?": its text as lines.
    QStringList helpAfter(const std::function<void()> &click)
    {
        // The help opens as a modal dialog; the queued handler accepts it, and zero pending
        // handlers afterwards proves a modal was shown.
        env.modal.onNext([](QDialog *d) { d->accept(); });
        click();
        EXPECT_EQ(env.modal.pending(), 0);
        // sHelpTekst holds the help text; the click set it.
        return sw::sHelpTekst.split(QStringLiteral("\r\n"));
    }

    // A member, so it exists before SetUp runs; the subclass and the tests that call SetUp again
    // reuse it.
    swtest::TestEnv env;
};

// --- Choices ---

TEST_F(MoyenneVenstersTest, ChoicesOpenWithNoTargetRuleOneAndSeventyFive)
{
    std::unique_ptr<sw::frmMoyStart> w;
    show(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Moyennes aanpassen voor volgende ronde"));
    // It opens on its first choice, with the focus drawn there before any key is pressed.
    EXPECT_EQ(swtest::focusName(), QStringLiteral("Option1(1)"));
    EXPECT_TRUE(swtest::focusMarkShown());
    // No target is chosen when the window opens.
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(child<QRadioButton>(w.get(), QStringLiteral("Option1(%1)").arg(i))->isChecked()) << i;
    // Rule one is checked in each group: Option2(0) for risers and Option2(3) for fallers.
    EXPECT_TRUE(child<QRadioButton>(w.get(), QStringLiteral("Option2(0)"))->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w.get(), QStringLiteral("Option2(3)"))->isChecked());
    // Both percentage boxes start at 75.
    for (int t : {0, 1})
        EXPECT_EQ(child<QLineEdit>(w.get(), QStringLiteral("Text1(%1)").arg(t))->text(),
                  QStringLiteral("75"));
    const auto colour = [&](const QString &name) {
        return child<QWidget>(w.get(), name)->palette().color(QPalette::WindowText);
    };
    // Label4(0) and Label4(9) belong to the rules checked at opening, so they start red.
    EXPECT_EQ(colour(QStringLiteral("Label4(0)")), QColor(255, 0, 0));
    EXPECT_EQ(colour(QStringLiteral("Label4(9)")), QColor(255, 0, 0));
    EXPECT_EQ(colour(QStringLiteral("Label4(2)")), QColor(Qt::black));

    // A rule turns its labels red and the others of its group black; the other group keeps its own.
    clickButton(w.get(), QStringLiteral("Option2(2)"));
    for (int l : {2, 3, 4})
        EXPECT_EQ(colour(QStringLiteral("Label4(%1)").arg(l)), QColor(255, 0, 0)) << l;
    EXPECT_EQ(colour(QStringLiteral("Label4(0)")), QColor(Qt::black));
    EXPECT_EQ(colour(QStringLiteral("Label4(9)")), QColor(255, 0, 0));
    clickButton(w.get(), QStringLiteral("Option1(4)"));
    EXPECT_EQ(colour(QStringLiteral("Option1(4)")), QColor(255, 0, 0));
    clickButton(w.get(), QStringLiteral("Option1(6)"));
    EXPECT_EQ(colour(QStringLiteral("Option1(4)")), QColor(Qt::black));
    EXPECT_EQ(colour(QStringLiteral("Option1(6)")), QColor(255, 0, 0));
    // The percentage box takes two digits and nothing else.
    auto *box = child<QLineEdit>(w.get(), QStringLiteral("Text1(0)"));
    box->clear();
    // Letters and the point are refused and only two digits fit, so "4a.15" leaves "41".
    QTest::keyClicks(box, QStringLiteral("4a.15"));
    EXPECT_EQ(box->text(), QStringLiteral("41"));
}

TEST_F(MoyenneVenstersTest, ChoicesRefusalsInTheirOrder)
{
    struct Case {
        const char *what;
        int target; // 0: none
        bool risersRule3Empty, fallersRule3Empty;
        QString text;
        const char *focus;
    } cases[] = {
        {"no target, no percentages", 0, true, true,
         "U moet in het linker veld aangeven voor welke ronde u de moyennes wilt aanpassen !", nullptr},
        {"both boxes empty", 3, true, true, "U moet bij deze keuze een percentage invoeren !", "Text1(0)"},
        {"fallers' box empty", 3, false, true, "U moet bij deze keuze een percentage invoeren !", "Text1(1)"},
    };
    for (const Case &c : cases) {
        // Preset values, so the checks at the end can prove a refusal hands nothing over: round
        // stays 4 and risers' percentage 11.
        choose(4, 0, 2, 11, 2, 22);
        env.messages.clear();
        std::unique_ptr<sw::frmMoyStart> w;
        show(w);
        if (c.target)
            clickButton(w.get(), QStringLiteral("Option1(%1)").arg(c.target));
        // Option2(2) and Option2(5) choose rule 3 for both groups, the rule that reads a
        // percentage box.
        clickButton(w.get(), QStringLiteral("Option2(2)"));
        clickButton(w.get(), QStringLiteral("Option2(5)"));
        // The cases show the order of checks: the target comes before either box, and the risers'
        // box before the fallers'.
        if (c.risersRule3Empty)
            child<QLineEdit>(w.get(), QStringLiteral("Text1(0)"))->clear();
        if (c.fallersRule3Empty)
            child<QLineEdit>(w.get(), QStringLiteral("Text1(1)"))->clear();
        clickButton(w.get(), QStringLiteral("Command1"));
        ASSERT_EQ(env.messages.log().size(), 1) << c.what;
        expectBox(0, c.text, MsgIcon::Exclamation, kTitel);
        // After an empty box the focus is in that box; the target refusal leaves the focus
        // unchecked.
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w.get(), QString::fromLatin1(c.focus)))
                << c.what;
        }
        EXPECT_TRUE(w->isVisible()) << c.what;
        EXPECT_EQ(sw::iAanpasRonde, 4) << c.what;
        EXPECT_EQ(sw::iPercStijgers, 11) << c.what;
    }
}

TEST_F(MoyenneVenstersTest, ChoicesHandOverTheSevenTargets)
{
    struct Case {
        int option;
        qint16 ronde, cumulatief;
    } cases[] = {{1, 2, -1}, {2, 3, 0}, {3, 3, -1}, {4, 4, 0}, {5, 4, -1}, {6, 5, 0}, {7, 5, -1}};
    for (const Case &c : cases) {
        // Odd presets such as cumulative 7 make a value that was never overwritten easy to spot.
        choose(0, 7, 0, 11, 0, 22);
        env.messages.clear();
        std::unique_ptr<sw::frmMoyStart> w;
        show(w);
        clickButton(w.get(), QStringLiteral("Option1(%1)").arg(c.option));
        // Risers: rule 3 with 0 percent; fallers: rule 2, with the box empty (not read).
        clickButton(w.get(), QStringLiteral("Option2(2)"));
        auto *pS = child<QLineEdit>(w.get(), QStringLiteral("Text1(0)"));
        pS->clear();
        // Zero percent is accepted for rule 3.
        QTest::keyClicks(pS, QStringLiteral("0"));
        // Option2(4) is the fallers' rule 2, handed over as iKeuzeDalers 2; Option2(2) became
        // iKeuzeStijgers 3.
        clickButton(w.get(), QStringLiteral("Option2(4)"));
        child<QLineEdit>(w.get(), QStringLiteral("Text1(1)"))->clear();

        // No first: nothing handed over, the window stays.
        env.messages.answer(Answer::No);
        clickButton(w.get(), QStringLiteral("Command1"));
        expectBox(
            0,
            QStringLiteral("Voor alle zekerheid:\r\nHeeft u voor zowel de Stijgers als de Dalers een keuze "
                           "gemaakt ?"),
            MsgIcon::Information, kTitel, MsgButtons::YesNo, 1);
        // iAntwoord keeps the answer given to the last question.
        EXPECT_EQ(sw::iAntwoord, Answer::No);
        EXPECT_TRUE(w->isVisible());
        // Still the preset 0: answering No hands nothing over.
        EXPECT_EQ(sw::iAanpasRonde, 0);

        env.messages.answer(Answer::Yes);
        clickButton(w.get(), QStringLiteral("Command1"));
        EXPECT_FALSE(w->isVisible()) << c.option;
        EXPECT_TRUE(w->resultaatGevraagd());
        EXPECT_EQ(sw::iAanpasRonde, c.ronde) << c.option;
        EXPECT_EQ(sw::bAanpasCumulatief, c.cumulatief) << c.option;
        EXPECT_EQ(sw::iKeuzeStijgers, 3);
        EXPECT_EQ(sw::iPercStijgers, 0);
        EXPECT_EQ(sw::iKeuzeDalers, 2);
        EXPECT_EQ(sw::iPercDalers, 22) << "kept: rule 3 was not chosen for fallers";
    }
}

TEST_F(MoyenneVenstersTest, TheCommandShowsTheChoicesThenTheResult)
{
    // Modal handlers run in queue order: this one picks round 3 cumulative in frmMoyStart, the
    // next one reads and closes frmMoyenne.
    env.modal.onNext([](QDialog *d) {
        clickButton(d, QStringLiteral("Option1(3)"));
        clickButton(d, QStringLiteral("Command1"));
    });
    env.messages.answer(Answer::Yes);
    QStringList rows;
    env.modal.onNext([&](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Aangepaste moyennes en nieuw te maken caramboles"));
        auto *l = child<QTreeWidget>(d, QStringLiteral("ListView1"));
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            rows << l->topLevelItem(i)->text(1);
        clickButton(d, QStringLiteral("Command3"));
    });
    // windowOpener returns a callable that opens the named window.
    sw::windowOpener(QStringLiteral("frmMoyStart"))();
    EXPECT_EQ(env.modal.shown, (QStringList{"frmMoyStart", "frmMoyenne"}));
    // Claes and Dam already played in round 3 and Kader is a kadrist, which leaves Bos and Eck.
    EXPECT_EQ(rows, (QStringList{"Bos", "Eck"}));

    // Cancel hands nothing over and shows no result.
    choose(0, 0);
    env.modal.onNext([](QDialog *d) {
        clickButton(d, QStringLiteral("Option1(3)"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    sw::windowOpener(QStringLiteral("frmMoyStart"))();
    // Only a third frmMoyStart was added: no result window followed the cancel.
    EXPECT_EQ(env.modal.shown.size(), 3);
    EXPECT_EQ(sw::iAanpasRonde, 0);
}

TEST_F(MoyenneVenstersTest, ChoicesHelpTexts)
{
    std::unique_ptr<sw::frmMoyStart> w;
    show(w);
    // First lines of the help behind Command2(0) to Command2(15), in button order.
    const QString firstLines[16] = {
        "Bij deze keuze wordt het nieuwe moyenne bepaald op basis van het gekozen eindmoyenne.",
        "Bij deze keuze wordt het nieuwe moyenne bepaald op basis van het gemiddelde van het startmoyenne en "
        "het "
        "gekozen eindmoyenne.",
        "Bij deze keuze kunt u een percentage geven waarmee het startmoyenne moet worden verhoogd.",
        "Bij deze keuze wordt het nieuwe moyenne bepaald op basis van het gekozen eindmoyenne.",
        "Bij deze keuze wordt het nieuwe moyenne bepaald op basis van het gemiddelde van het startmoyenne en "
        "het "
        "gekozen eindmoyenne.",
        "Bij deze keuze kunt u een percentage geven waarmee het startmoyenne moet worden verlaagd.",
        "U kunt, voordat u aan ronde 2 begint, de moyennes van de spelers aanpassen op basis van de moyennes "
        "die de "
        "spelers in de 1e ronde hebben behaald.",
        "U kunt, voordat u aan ronde 3 begint, de moyennes van de spelers aanpassen.",
        "U kunt, voordat u aan ronde 4 begint, de moyennes van de spelers aanpassen.",
        "U kunt hiermee, als u de competitie na ronde 4 afsluit, de eindmoyennes van de spelers bepalen.",
        "Als u al uw keuzes hebt gemaakt, kunt u met de knop \"Toon resultaat\" de aangepaste moyennes van "
        "alle "
        "spelers op het scherm roepen.",
        "Heeft een speler al een partij gespeeld in de ronde waarvan u de moyennes wilt aanpassen, dan kan "
        "het "
        "moyenne van die speler niet meer worden aangepast.",
        "U kunt de moyennes aanpassen op basis van het behaalde moyenne in de vorige ronde, maar vanaf ronde "
        "3 ook "
        "op basis van het eindmoyenne van alle vorige ronden.",
        "U kunt er voor kiezen om alleen de moyennes aan te passen van de spelers die aan deze competitie "
        "zijn "
        "gekoppeld, maar u kunt de nieuwe moyennes ook doorvoeren bij de leden (uiteraard alleen bij die "
        "leden die "
        "als spelers aan deze competitie zijn gekoppeld).",
        "U bent niet verplicht om tussentijds moyennes aan te passen.",
        "Een \"logische\" benadering wil zeggen dat u niet eerst de moyennes aanpast voor ronde 4 en na een "
        "paar "
        "weken die van ronde 2.",
    };
    QList<QStringList> texts;
    for (int i = 0; i < 16; ++i) {
        const QStringList lines =
            helpAfter([&] { clickButton(w.get(), QStringLiteral("Command2(%1)").arg(i)); });
        EXPECT_EQ(lines.front(), firstLines[i]) << i;
        texts << lines;
    }
    // The worked examples of rules 2 (risers) and 5 (fallers) average start and end: (1.25 + 1.75)
    // / 2 = 1.50.
    EXPECT_EQ(texts[1].last(), QStringLiteral("Nieuw moyenne (1,25 + 1,75)/2 = 1,50"));
    EXPECT_EQ(texts[4].last(), QStringLiteral("Nieuw moyenne (1,50 + 1,00)/2 = 1,25"));
    // The worked examples of rule 3 end in the values the adjustment computes: 1.625 and 1.125 cut.
    ASSERT_EQ(texts[2].size(), 8);
    EXPECT_TRUE(texts[2][5].endsWith(QStringLiteral("= 1,62 (afgekapt op 2 decimalen)")))
        << texts[2][5].toStdString();
    EXPECT_EQ(texts[2][6], QString());
    EXPECT_EQ(texts[2][7], QStringLiteral("N.B. U kunt het percentage aanpassen !"));
    ASSERT_EQ(texts[5].size(), 8);
    EXPECT_TRUE(texts[5][5].endsWith(QStringLiteral("= 1,12 (afgekapt op 2 decimalen)")))
        << texts[5][5].toStdString();
    EXPECT_EQ(texts[15].last(),
              QStringLiteral("Dus: past u eerst ronde 4 aan en dan ronde 2 (?\?), dan krijgt de "
                             "speler in ronde 4 weer het moyenne van ronde 2."));
    // The toolbar's But04 opens the help for the whole window.
    const QStringList algemeen = helpAfter([&] { clickToolbar(w.get(), QStringLiteral("But04")); });
    EXPECT_EQ(algemeen.front(),
              QStringLiteral("Als u een nieuwe ronde start, of als u de competitie wilt afsluiten, "
                             "kunt u hier aangeven of de moyennes van de spelers tussentijds "
                             "aangepast moeten worden."));
    // Help goes through the modal dialog, so no message box was logged.
    EXPECT_TRUE(env.messages.log().isEmpty());
}

// --- The result window ---

TEST_F(MoyenneVenstersTest, SevenLayouts)
{
    // Widths are in twips; the checks below expect a column's pixel width to be its twips divided
    // by 15, e.g. 1100 / 15 = 73.
    struct Case {
        qint16 ronde, cumulatief;
        QStringList values;
        QList<int> widths;
        int listWidth, windowWidth;
    } cases[] = {
        {2,
         -1,
         {"StartMoy 1", "EindMoy 1", "NieuwMoy 2", "VorigCar 1", "NieuwCar 2"},
         {1100, 1100, 1100, 950, 1000},
         8950,
         9400},
        {3,
         -1,
         {"StartMoy 2", "EindMoy 1", "EindMoy 2", "EindMoy 1+2", "NieuwMoy 3", "VorigCar 2", "NieuwCar 3"},
         {1100, 1100, 1100, 1200, 1100, 950, 1000},
         11250,
         11700},
        {3,
         0,
         {"StartMoy 2", "EindMoy 2", "NieuwMoy 3", "VorigCar 2", "NieuwCar 3"},
         {1100, 1100, 1100, 950, 1000},
         8950,
         9400},
        {4,
         -1,
         {"StartMoy 3", "EindMoy 1", "EindMoy 2", "EindMoy 3", "EindMoy 1+2+3", "NieuwMoy 4", "VorigCar 3",
          "NieuwCar 4"},
         {1100, 1100, 1100, 1100, 1350, 1100, 950, 1000},
         12500,
         12950},
        {4,
         0,
         {"StartMoy 3", "EindMoy 3", "NieuwMoy 4", "VorigCar 3", "NieuwCar 4"},
         {1100, 1100, 1100, 950, 1000},
         8950,
         9400},
        {5,
         -1,
         {"StartMoy 4", "EindMoy 1", "EindMoy 2", "EindMoy 3", "EindMoy 4", "EindMoy 1+2+3+4",
          "NieuwMoy eind", "VorigCar 4", "NieuwCar eind"},
         {1100, 1100, 1100, 1100, 1100, 1500, 1300, 950, 1300},
         14050,
         14400},
        {5,
         0,
         {"StartMoy 4", "EindMoy 4", "NieuwMoy eind", "VorigCar 4", "NieuwCar eind"},
         {1100, 1100, 1300, 950, 1300},
         9450,
         9900},
    };
    for (const Case &c : cases) {
        choose(c.ronde, c.cumulatief);
        std::unique_ptr<sw::frmMoyenne> w;
        show(w);
        auto *l = child<QTreeWidget>(w.get(), QStringLiteral("ListView1"));
        // Three fixed columns, then the variant ones; a cumulative choice adds an EindMoy column
        // per earlier round and one for their sum.
        EXPECT_EQ(headers(l), QStringList({"Nr", "Naam", "Vl"}) + c.values) << c.ronde << c.cumulatief;
        QList<int> widths{1000, 1800, 500};
        widths += c.widths;
        for (int i = 0; i < widths.size(); ++i)
            EXPECT_EQ(l->columnWidth(i), widths[i] / 15) << c.ronde << " column " << i;
        EXPECT_EQ(l->width(), sw::twipsToPixels(c.listWidth));
        EXPECT_EQ(child<QWidget>(w.get(), QStringLiteral("Frame1"))->width(), sw::twipsToPixels(c.listWidth));
        EXPECT_EQ(w->width(), sw::clientWidth(sw::twipsToPixels(c.windowWidth)));
        // The row of every variant has a value in each column; the last is the new target.
        ASSERT_GT(l->topLevelItemCount(), 0);
        EXPECT_FALSE(l->topLevelItem(0)->text(l->columnCount() - 1).isEmpty());
        // The end round has no accept-for-players button, help or label, and its remaining label
        // speaks of members only.
        const bool eind = c.ronde == 5;
        EXPECT_EQ(child<QWidget>(w.get(), QStringLiteral("Command1(0)"))->isVisible(), !eind);
        EXPECT_EQ(child<QWidget>(w.get(), QStringLiteral("Command2(0)"))->isVisible(), !eind);
        EXPECT_EQ(child<QWidget>(w.get(), QStringLiteral("Label1(0)"))->isVisible(), !eind);
        EXPECT_EQ(child<QLabel>(w.get(), QStringLiteral("Label1(1)"))->text(),
                  eind ? QStringLiteral("Akkoord: Eindmoyennes toekennen aan Leden")
                       : QStringLiteral("Akkoord: nieuwe moyennes toekennen aan spelers en aan leden"));
        // The help behind Command2(1) ends differently for the end round.
        const QStringList help = helpAfter([&] { clickButton(w.get(), QStringLiteral("Command2(1)")); });
        EXPECT_EQ(help.last(),
                  eind ? QStringLiteral("U kunt wel het moyenne bij de Leden wijzigen, zodat deze leden "
                                        "met een nieuw moyenne aan een nieuwe competitie gekoppeld "
                                        "kunnen worden.")
                       : QStringLiteral("Het nieuwe moyenne van deze Speler wordt ook bij deze Speler "
                                        "als Lid gewijzigd. Normaal doet u dat op het moment dat een "
                                        "competitie is afgelopen, maar het kan dus op elk moment als u "
                                        "dat wilt."));
    }
}

TEST_F(MoyenneVenstersTest, ToolbarShowsItsTexts)
{
    choose(2, 0);
    std::unique_ptr<sw::frmMoyenne> w;
    show(w);
    auto *bar = child<QToolBar>(w.get(), QStringLiteral("Toolbar1"));
    const QStringList keys{"But02", "But03", "But05"};
    const QStringList texts{"Sluiten", "Lijst printen", "Help"};
    for (int i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i].toStdString());
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(w->findChild<QAction *>(keys[i])));
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isVisible()) << "not moved into the overflow menu";
        EXPECT_EQ(button->text(), texts[i]);
        // Text beside icon, so the toolbar's width comes from the captions.
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
}

TEST_F(MoyenneVenstersTest, RowsTicksAndSorting)
{
    // Fallers and risers from the cumulative end moyenne over rounds 1 to 3.
    choose(4, -1, 1, 0, 1, 0);
    // The file order is reversed and "eck" is lowercase; the rows below still come out as Bos,
    // Claes, Dam, eck.
    writePlayers({player(5, QStringLiteral("eck"), 0), player(4, QStringLiteral("Dam"), 0),
                  player(3, QStringLiteral("Claes"), 0), player(2, QStringLiteral("Bos"), 0),
                  player(1, QStringLiteral("Kader"), 0, -1)});
    std::unique_ptr<sw::frmMoyenne> w;
    show(w);
    auto *l = child<QTreeWidget>(w.get(), QStringLiteral("ListView1"));
    ASSERT_EQ(l->topLevelItemCount(), 4);
    // Bos: start 1,30 (default for round 3), end 1,50, 2,00 and 0,00; cumulative (30 + 20) / (20 +
    // 10) = 1.666, cut to 1,66; target 1.66 × 25 = 41.5, halves up to 42.
    EXPECT_EQ(row(l, 0), (QStringList{"000002", "Bos", "A.", "1,30", "1,50", "2,00", "0,00", "1,66", "1,66",
                                      " 23", "42"}));
    // Claes: (10 + 30) / (20 + 25) = 0.888, cut to 0,88; target 0.88 × 25 = 22.
    EXPECT_EQ(row(l, 1), (QStringList{"000003", "Claes", "A.", "1,30", "0,50", "0,00", "1,20", "0,88", "0,88",
                                      " 23", "22"}));
    // Dam is no member: no caramboles to make.
    EXPECT_EQ(row(l, 2), (QStringList{"000004", "Dam", "A.", "1,30", "0,00", "1,50", "0,80", "1,00", "1,00",
                                      " 23", "0"}));
    EXPECT_EQ(row(l, 3), (QStringList{"000005", "eck", "A.", "1,30", "0,00", "0,00", "0,00", "0,00", "0,00",
                                      " 23", "0"}));
    const auto ticks = [&] {
        QList<bool> out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << (l->topLevelItem(i)->checkState(0) == Qt::Checked);
        return out;
    };
    // Every row with a new moyenne is ticked; eck's is 0,00 and stays unticked.
    EXPECT_EQ(ticks(), (QList<bool>{true, true, true, false}));

    // Only "Naam" sorts, and sorting keeps the ticks.
    l->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QHeaderView *h = l->header();
    // Clicks the middle of the header section of the given column.
    const auto clickHeader = [&](int column) {
        const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    };
    // Moving Bos to the end makes the list order differ from every sort, so a click that re-sorted
    // would show.
    auto *eerste = l->takeTopLevelItem(0);
    l->addTopLevelItem(eerste); // Bos to the end
    clickHeader(0);
    // Claes still first: a click on "Nr" did not sort the list.
    EXPECT_EQ(l->topLevelItem(0)->text(1), QStringLiteral("Claes"));
    clickHeader(1);
    EXPECT_EQ(l->topLevelItem(0)->text(1), QStringLiteral("Bos"));
    // Ticks followed their rows: Claes, unticked above, is now second.
    EXPECT_EQ(ticks(), (QList<bool>{true, false, true, false}));
}

TEST_F(MoyenneVenstersTest, ThreeDecimalsRoundTheStartAndCutTheRest)
{
    // Faas starts at 1.25 and scores 35 / 20 = 1.75 in round 1; Gaal starts at 1.2345 and has no
    // game.
    writePlayers(
        {player(6, QStringLiteral("Faas"), moy(1.25)), player(7, QStringLiteral("Gaal"), moy(1.2345))});
    writeGames({game(1, 20, 6, 35, 9, 10)});
    writeMembers({member(6), member(7)});
    // Round 2 from round 1 with the risers' rule 3 at 75 percent.
    choose(2, -1, 3, 75, 1, 0);
    for (qint16 d : {3, 2}) {
        // Only the in-memory settings change; the window reads the global when it is made.
        sw::rCompetitie.Decimalen = d;
        std::unique_ptr<sw::frmMoyenne> w;
        show(w);
        auto *l = child<QTreeWidget>(w.get(), QStringLiteral("ListView1"));
        if (d == 3) {
            // Faas's new moyenne 1.625 shows whole with three decimals and cut to 1,62 with two;
            // Gaal's start 1.2345 shows as 1,235 with three decimals.
            EXPECT_EQ(row(l, 0),
                      (QStringList{"000006", "Faas", "A.", "1,250", "1,750", "1,625", " 21", "41"}));
            EXPECT_EQ(row(l, 1),
                      (QStringList{"000007", "Gaal", "A.", "1,235", "0,000", "0,000", " 21", "0"}));
        } else {
            EXPECT_EQ(row(l, 0), (QStringList{"000006", "Faas", "A.", "1,25", "1,75", "1,62", " 21", "41"}));
            EXPECT_EQ(row(l, 1), (QStringList{"000007", "Gaal", "A.", "1,23", "0,00", "0,00", " 21", "0"}));
        }
    }
}

// --- Acceptance ---

TEST_F(MoyenneVenstersTest, ConfirmationTexts)
{
    // index 0 is Command1(0), accept for players; 1 is Command1(1), players and members. The
    // wording also depends on the caramboles method and on the end round 5.
    struct Case {
        int index;
        qint16 ronde, methode;
        QString text;
    } cases[] = {
        {0, 3, 3,
         "U heeft ervoor gekozen om de moyennes van alle aangevinkte Spelers te wijzigen.\r\n"
         "De moyennes worden aangepast voor Ronde  3\r\n"
         "(N.B. Het aantal te maken caramboles moet u zelf wijzigen bij de Leden !\r\nIs dit de bedoeling ?"},
        {0, 3, 1,
         "U heeft ervoor gekozen om de moyennes van alle aangevinkte Spelers te wijzigen.\r\n"
         "De moyennes en de te maken caramboles worden aangepast voor Ronde  3\r\nIs dit de bedoeling ?"},
        {1, 2, 3,
         "U heeft ervoor gekozen om de moyennes van alle aangevinkte Spelers te wijzigen,\r\n"
         "zowel bij de Spelers als bij de Leden.\r\nDe moyennes worden aangepast voor Ronde  2\r\n"
         "(N.B. Het aantal te maken caramboles moet u zelf wijzigen bij de Leden !\r\nIs dit de bedoeling ?"},
        {1, 4, 2,
         "U heeft ervoor gekozen om de moyennes van alle aangevinkte Spelers te wijzigen,\r\n"
         "zowel bij de Spelers als bij de Leden.\r\n"
         "De moyennes (en te maken caramboles) worden aangepast voor Ronde  4\r\nIs dit de bedoeling ?"},
        {1, 5, 3,
         "U heeft ervoor gekozen om de moyennes van alle aangevinkte Spelers te wijzigen bij de Leden.\r\n"
         "Is dit de bedoeling ?"},
    };
    // Both files are kept so the end can prove that answering No wrote nothing.
    const QByteArray spelers = swtest::fileBytes(sw::spelersPad());
    const QByteArray leden = swtest::fileBytes(sw::programmaPad(sw::kLedenBestand));
    for (const Case &c : cases) {
        sw::rCompetitie.CarambolesMethode = c.methode;
        choose(c.ronde, 0);
        env.messages.clear();
        std::unique_ptr<sw::frmMoyenne> w;
        show(w);
        env.messages.answer(Answer::No);
        // The confirmation is answered No, so each window stays open.
        clickButton(w.get(), QStringLiteral("Command1(%1)").arg(c.index));
        ASSERT_EQ(env.messages.log().size(), 1);
        expectBox(0, c.text, MsgIcon::Exclamation, kTitel, MsgButtons::YesNo, 1);
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(swtest::fileBytes(sw::spelersPad()), spelers);
    EXPECT_EQ(swtest::fileBytes(sw::programmaPad(sw::kLedenBestand)), leden);
}

TEST_F(MoyenneVenstersTest, AcceptForPlayersWritesTheTickedRowsOnly)
{
    // Round 3 from round 2: Bos made 2.00 in round 2; Claes and Dam already played round 3.
    choose(3, 0);
    std::unique_ptr<sw::frmMoyenne> w;
    show(w);
    auto *l = child<QTreeWidget>(w.get(), QStringLiteral("ListView1"));
    ASSERT_EQ(l->topLevelItemCount(), 2);              // Bos 2.00, Eck 0
    l->topLevelItem(1)->setCheckState(0, Qt::Checked); // a tick on a new moyenne of 0 writes nothing
    const QByteArray leden = swtest::fileBytes(sw::programmaPad(sw::kLedenBestand));
    const sw::Speler eckWas = playerAt(5);
    env.messages.answer(Answer::Yes);
    clickButton(w.get(), QStringLiteral("Command1(0)"));
    ASSERT_EQ(env.messages.log().size(), 2);
    expectBox(1, QStringLiteral("Moyennes aangepast !"), MsgIcon::Information, QStringLiteral("Gereed"));
    EXPECT_FALSE(w->isVisible());
    const sw::Speler bos = playerAt(2);
    // Round 2 is left as it was; round 3 gets the new moyenne.
    EXPECT_EQ(bos.Moyenne(2), moy(1.20));
    EXPECT_EQ(bos.Caramboles(2), 22);
    EXPECT_EQ(bos.Moyenne(3), moy(2.00));
    // 2.00 × 25 = 50 caramboles, stored in Caramboles(4).
    EXPECT_EQ(bos.Caramboles(4), 50);
    EXPECT_EQ(playerAt(5).toBytes(), eckWas.toBytes());
    // Command1(0) is for players only, so the members file is untouched.
    EXPECT_EQ(swtest::fileBytes(sw::programmaPad(sw::kLedenBestand)), leden);
}

// Another copy of the program changes the competition while the confirmation is open. What the user
// accepted is the list as it stood: when a ticked row no longer comes out the same, nothing at all is
// written, the user is told plainly, and the list is made afresh.
TEST_F(MoyenneVenstersTest, AcceptanceWritesNothingWhenATickedRowNoLongerStands)
{
    const QString told = QStringLiteral(
        "De lijst klopt niet meer: een ander exemplaar van Stootwerk heeft intussen spelers, uitslagen of "
        "leden gewijzigd !\r\nEr is niets aangepast; controleer de lijst en kies opnieuw.");
    struct Case {
        const char *what;
        std::function<void()> meanwhile;
        bool told;
        int rowsAfter; // when told
    };
    // rowsAfter counts the list made afresh: without Bos only Eck is left; after a round-3 game of
    // Bos and Eck neither remains; a new round-2 game changes Bos's end moyenne to (20 + 40) / (10
    // + 10) = 3.00 but keeps both rows.
    const Case cases[] = {
        {"Bos removed", [] { sw::verwijderSpelerMetUitslagen(2); }, true, 1},
        {"Bos renumbered", [] { sw::hernummerSpeler(2, 20); }, true, 2},
        {"Bos played in round 3 meanwhile", [] { sw::voegUitslagToe(game(3, 10, 2, 10, 5, 10)); }, true, 0},
        {"Bos played in round 2 meanwhile", [] { sw::voegUitslagToe(game(2, 10, 2, 40, 4, 10)); }, true, 2},
        {"Bos's member moyenne changed",
         [] {
             // Member record 1 is Bos's; its moyenne does not appear in the round-3 list, so the
             // acceptance goes on.
             sw::Lid l = memberAt(1);
             l.Moyenne(1) = moy(3.0);
             sw::RecordFile(sw::programmaPad(sw::kLedenBestand), sw::Lid::Length).write(1, l.toBytes());
         },
         false, 0},
        // A game of players who are not in the list changes nothing in it.
        {"Kader and Dam played in round 2", [] { sw::voegUitslagToe(game(2, 10, 1, 10, 4, 10)); }, false, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Files are rewritten for each case, since earlier cases changed them; env is the same
        // object, so its log is cleared too.
        SetUp();
        env.messages.clear();
        choose(3, 0);
        std::unique_ptr<sw::frmMoyenne> w;
        show(w);
        auto *l = child<QTreeWidget>(w.get(), QStringLiteral("ListView1"));
        ASSERT_EQ(l->topLevelItemCount(), 2); // Bos 2.00 ticked, Eck 0
        QByteArray spelers, leden;
        // The callback runs while the confirmation is open, standing for the other copy; the files
        // are read after that change, so equal bytes later prove the acceptance added nothing.
        env.messages.answer(Answer::Yes, [&] {
            k.meanwhile();
            spelers = swtest::fileBytes(sw::spelersPad());
            leden = swtest::fileBytes(sw::programmaPad(sw::kLedenBestand));
        });
        // Command1(1) writes both files, so both are checked.
        clickButton(w.get(), QStringLiteral("Command1(1)"));
        ASSERT_EQ(env.messages.log().size(), 2);
        if (k.told) {
            expectBox(1, told, MsgIcon::Exclamation, kTitel);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(swtest::fileBytes(sw::spelersPad()), spelers);
            EXPECT_EQ(swtest::fileBytes(sw::programmaPad(sw::kLedenBestand)), leden);
            EXPECT_EQ(l->topLevelItemCount(), k.rowsAfter);
        } else {
            expectBox(1, QStringLiteral("Moyennes aangepast !"), MsgIcon::Information,
                      QStringLiteral("Gereed"));
            // Where nothing in the list changed, Bos's 2.00 is written as usual.
            EXPECT_EQ(playerAt(2).Moyenne(3), moy(2.00));
        }
    }
}

TEST_F(MoyenneVenstersTest, PlayersWithoutAPlayableTargetAreSkippedAndNamed)
{
    // Round 4 from round 3: Claes made 30 / 25 = 1.20 and Dam 20 / 25 = 0.80.
    choose(4, 0); // Claes 1.20 (member), Dam 0.80 (no member: target 0)
    std::unique_ptr<sw::frmMoyenne> w;
    show(w);
    env.messages.answer(Answer::Yes);
    const sw::Speler damWas = playerAt(4);
    clickButton(w.get(), QStringLiteral("Command1(1)"));
    // Three boxes: the confirmation, the skipped players, then the done message.
    ASSERT_EQ(env.messages.log().size(), 3);
    // Each skipped player is named by number, name, initials and the target he would get; a target
    // must lie between 1 and 32767.
    expectBox(1,
              QStringLiteral(
                  "Bij de volgende spelers is niets aangepast, omdat het nieuwe aantal te maken caramboles "
                  "niet tussen 1 en 32767 ligt:\r\n000004  Dam, A. (0 caramboles)"),
              MsgIcon::Exclamation, kTitel);
    expectBox(2, QStringLiteral("Moyennes aangepast !"), MsgIcon::Information, QStringLiteral("Gereed"));
    EXPECT_EQ(playerAt(4).toBytes(), damWas.toBytes());
    EXPECT_EQ(playerAt(3).Moyenne(4), moy(1.20));
    // 1.20 × 25 = 30.
    EXPECT_EQ(playerAt(3).Caramboles(4), 30);
    EXPECT_EQ(memberAt(2).Moyenne(1), moy(1.20)); // Claes's member record
}

TEST_F(MoyenneVenstersTest, AFailedWriteIsReportedWithoutTheConfirmation)
{
    choose(3, 0);
    std::unique_ptr<sw::frmMoyenne> w;
    show(w);
    env.messages.answer(Answer::Yes);
    {
        // Bos is the second player record: writing it fails as on a failing disk.
        swtest::FileSizeLimit limit(sw::Speler::Length);
        // Inside the scope, so the limit is lifted before the checks.
        clickButton(w.get(), QStringLiteral("Command1(0)"));
    }
    ASSERT_EQ(env.messages.log().size(), 2);
    // The second box is the error report, titled "Error".
    EXPECT_EQ(env.messages.log()[1].title, QStringLiteral("Error"));
    EXPECT_FALSE(env.messages.texts().contains(QStringLiteral("Moyennes aangepast !")));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(MoyenneVenstersTest, AcceptanceChecksTheMembersFileFirst)
{
    // With the members file gone, even players-only acceptance refuses at once: one box and no
    // Yes/No question.
    QFile::remove(sw::programmaPad(sw::kLedenBestand));
    choose(3, 0);
    std::unique_ptr<sw::frmMoyenne> w;
    show(w);
    clickButton(w.get(), QStringLiteral("Command1(0)"));
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0,
              QStringLiteral("Ledenbestand niet gevonden !\r\nU heeft nog geen leden ingevoerd,\r\n"
                             "of het bestand is beschadigd (gebruik dan Restore)."),
              MsgIcon::Critical, kTitel);
    EXPECT_TRUE(w->isVisible());
}

// --- Printout ---

TEST_F(MoyenneVenstersTest, PrintoutHas31RowsAPageUntickedInRed)
{
    // 31 and 62 players fill exactly one and two pages of 31 rows.
    struct Case {
        int players, pages;
    } cases[] = {{31, 1}, {62, 2}};
    for (const Case &c : cases) {
        QList<sw::Speler> spelers;
        QList<sw::Uitslag> games;
        for (int k = 1; k <= c.players; ++k) {
            // Names padded to two digits, so name order and number order agree.
            spelers << player(100 + k, QStringLiteral("Speler %1").arg(k, 2, 10, QLatin1Char('0')), 0);
            // Only even players get a round-2 game; odd players end at 0, so their rows are
            // unticked and print red.
            if (k % 2 == 0)
                games << game(2, 10, 100 + k, 20, 999, 5);
        }
        writePlayers(spelers);
        writeGames(games);
        choose(3, -1);
        std::unique_ptr<sw::frmMoyenne> w;
        show(w);
        // env keeps documents from earlier loop passes, so the new one is counted from here.
        const int before = static_cast<int>(env.printers.documents().size());
        clickToolbar(w.get(), QStringLiteral("But03"));
        ASSERT_EQ(env.printers.documents().size(), before + 1);
        const sw::PrintedDocument &doc = env.printers.lastDocument();
        ASSERT_EQ(doc.pageCount(), c.pages) << c.players;
        EXPECT_EQ(doc.pages.front(), sw::PageOrientation::Landscape);
        for (int page = 1; page <= c.pages; ++page) {
            int rows = 0;
            for (const sw::PrintedText &t : doc.textsOnPage(page)) {
                // Rows are the texts holding a player number, such as "000101".
                if (!t.text.startsWith(QStringLiteral("000")))
                    continue;
                ++rows;
                // "000102".toInt() is 102, so k is 2.
                const int k = t.text.toInt() - 100;
                EXPECT_EQ(t.color, k % 2 == 0 ? QColor(Qt::black) : QColor(255, 0, 0)) << k;
                EXPECT_EQ(t.fontSize, 10);
                EXPECT_FALSE(t.bold);
            }
            EXPECT_EQ(rows, 31) << "page " << page;
            ASSERT_NE(doc.findText(
                          QStringLiteral("Aanpassing moyennes voor ronde 3 op basis van ronde 1 en 2"), page),
                      nullptr);
            const sw::PrintedText *rnd = doc.findText(QStringLiteral("Rnd 1-2"), page);
            ASSERT_NE(rnd, nullptr);
            EXPECT_TRUE(rnd->bold);
            EXPECT_EQ(rnd->color, QColor(Qt::black));
        }
        // The printout's done message.
        EXPECT_EQ(env.messages.texts().last(), QStringLiteral("Overzicht wordt uitgeprint"));

        // Columns: "Nr" at 7, "Naam" at 16; values end their integer part at 15 x i + 9.
        const sw::PrintedText *nr = doc.findText(QStringLiteral("Nr"), 1);
        const sw::PrintedText *naam = doc.findText(QStringLiteral("Naam"), 1);
        const sw::PrintedText *start = doc.findText(QStringLiteral("StartMoy"), 1);
        ASSERT_TRUE(nr && naam && start);
        // "Naam" sits 16 − 7 = 9 columns right of "Nr", so this is the width of one column of bold
        // heading text.
        const double kopBreedte = (naam->x - nr->x) / 9; // bold
        EXPECT_NEAR(start->x, nr->x + (47 - 7) * kopBreedte, 0.5);
        QList<sw::PrintedText> firstRow;
        double y = -1;
        for (const sw::PrintedText &t : doc.textsOnPage(1)) {
            if (t.text == QStringLiteral("000101"))
                y = t.y;
            if (y >= 0 && t.y == y)
                firstRow << t;
        }
        // The row's number is found by text; the row is every text on its y.
        ASSERT_EQ(firstRow.size(), 3 + 7) << "sub-items 3 to 9";
        // The width of one column of the plain row text, again from number (column 7) and name
        // (column 16).
        const double breedte = (firstRow[1].x - firstRow[0].x) / 9;
        // col(n) gives the x of column n; the first value, sub-item 3, ends its integer part at 15
        // × 3 + 9 = 54, so the one-digit "1,20" starts at 53.
        const auto col = [&](int n) { return firstRow[0].x + (n - 7) * breedte; };
        EXPECT_NEAR(firstRow[1].x, col(16), 0.5);
        EXPECT_NEAR(firstRow[2].x, col(42), 0.5);
        EXPECT_NEAR(firstRow[3].x, col(15 * 3 + 9 - 1), 0.5); // "1,20"
        EXPECT_NEAR(firstRow[8].x, col(15 * 8 + 9 - 2), 0.5); // " 22": its blank one column further
        EXPECT_EQ(firstRow[8].text, QStringLiteral(" 22"));
    }
}

TEST_F(MoyenneVenstersTest, PrintedTitlesAndHeadings)
{
    struct Case {
        qint16 ronde, cumulatief;
        QString titel;
        QStringList regel1; // from column 47 on, 14 apart
        QStringList regel2;
    } cases[] = {
        {2,
         -1,
         "Aanpassing moyennes voor ronde 2 op basis van ronde 1",
         {"StartMoy 1", "EindMoy 1", "NieuwMoy 2", "VorigCar 1", "NieuwCar 2"},
         {}},
        {3,
         -1,
         "Aanpassing moyennes voor ronde 3 op basis van ronde 1 en 2",
         {"StartMoy", "EindMoy", "EindMoy", "EindMoy", "NieuwMoy", "VorigCar", "NieuwCar"},
         {"Ronde 2", "Ronde 1", "Ronde 2", "Rnd 1-2", "Ronde 3", "Ronde 2", "Ronde 3"}},
        {3,
         0,
         "Aanpassing moyennes voor ronde 3 op basis van ronde 2",
         {"StartMoy", "EindMoy", "NieuwMoy", "VorigCar", "NieuwCar"},
         {"Ronde 2", "Ronde 2", "Ronde 3", "Ronde 2", "Ronde 3"}},
        {4,
         -1,
         "Aanpassing moyennes voor ronde 4 op basis van ronde 1, 2 en 3",
         {"StartMoy", "EindMoy", "EindMoy", "EindMoy", "EindMoy", "NieuwMoy", "VorigCar", "NieuwCar"},
         {"Ronde 3", "Ronde 1", "Ronde 2", "Ronde 3", "Rnd 1-3", "Ronde 4", "Ronde 3", "Ronde 4"}},
        {4,
         0,
         "Aanpassing moyennes voor ronde 4 op basis van ronde 3",
         {"StartMoy", "EindMoy", "NieuwMoy", "VorigCar", "NieuwCar"},
         {"Ronde 3", "Ronde 3", "Ronde 4", "Ronde 3", "Ronde 4"}},
        {5,
         -1,
         "Bepaling eindmoyennes op basis van ronde 1, 2, 3 en 4",
         {"StartMoy", "EindMoy", "EindMoy", "EindMoy", "EindMoy", "EindMoy", "NieuwMoy", "VorigCar",
          "NieuwCar"},
         {"Ronde 4", "Ronde 1", "Ronde 2", "Ronde 3", "Ronde 4", "Rnd 1-4", "Eind", "Ronde 4", "Eind"}},
        {5,
         0,
         "Bepaling eindmoyennes op basis van ronde 4",
         {"StartMoy", "EindMoy", "NieuwMoy", "VorigCar", "NieuwCar"},
         {"Ronde 4", "Ronde 4", "Eind", "Ronde 4", "Eind"}},
    };
    for (const Case &c : cases) {
        choose(c.ronde, c.cumulatief);
        std::unique_ptr<sw::frmMoyenne> w;
        show(w);
        clickToolbar(w.get(), QStringLiteral("But03"));
        const sw::PrintedDocument &doc = env.printers.lastDocument();
        ASSERT_NE(doc.findText(c.titel, 1), nullptr) << c.titel.toStdString();
        const sw::PrintedText *nr = doc.findText(QStringLiteral("Nr"), 1);
        const sw::PrintedText *naam = doc.findText(QStringLiteral("Naam"), 1);
        const sw::PrintedText *vl = doc.findText(QStringLiteral("Vl"), 1);
        ASSERT_TRUE(nr && naam && vl);
        // Column width from "Nr" at column 7 and "Naam" at 16.
        const double breedte = (naam->x - nr->x) / 9;
        // "Vl" is expected at column 39.
        EXPECT_NEAR(vl->x, nr->x + (39 - 7) * breedte, 0.5);
        // The heading lines: the bold texts right of "Vl", on the line of "Nr" and the line below it.
        QStringList regel1, regel2;
        double y2 = -1;
        for (const sw::PrintedText &t : doc.textsOnPage(1)) {
            // Only bold texts right of "Vl" are heading texts.
            if (!t.bold || t.x <= vl->x)
                continue;
            // The column is 47 plus 14 for each text already collected on that line.
            const int expectedColumn = 47 + 14 * static_cast<int>((t.y == nr->y ? regel1 : regel2).size());
            if (t.y == nr->y) {
                regel1 << t.text;
            } else if (t.y > nr->y && (y2 < 0 || t.y == y2)) {
                y2 = t.y;
                regel2 << t.text;
            } else {
                // Texts on other lines are skipped before the column check.
                continue;
            }
            EXPECT_NEAR(t.x, nr->x + (expectedColumn - 7) * breedte, 0.5) << t.text.toStdString();
        }
        // Round 2 cumulative has one heading line that holds the round numbers; the other variants
        // split them onto a second line.
        EXPECT_EQ(regel1, c.regel1) << c.titel.toStdString();
        EXPECT_EQ(regel2, c.regel2) << c.titel.toStdString();
    }
}

TEST_F(MoyenneVenstersTest, PrintoutAsPdfAndAnEmptyListOnlyBeeps)
{
    // End moyennes, cumulative, risers by rule 3 at 75 percent.
    choose(5, -1, 3, 75, 2, 0);
    const QString shots = swtest::screenshotFolder();
    // With a screenshot folder the PDF is kept there for a person to look at; otherwise it goes to
    // the temporary folder.
    const QString pdf = shots.isEmpty() ? env.tempPath(QStringLiteral("moyennes.pdf"))
                                        : shots + QStringLiteral("/frmMoyenne.pdf");
    env.printers.pdfFile = pdf;
    std::unique_ptr<sw::frmMoyenne> w;
    show(w);
    // The first row is unticked so the PDF holds a red row.
    child<QTreeWidget>(w.get(), QStringLiteral("ListView1"))
        ->topLevelItem(0)
        ->setCheckState(0, Qt::Unchecked);
    clickToolbar(w.get(), QStringLiteral("But03"));
    // More than 1000 bytes shows that pages were actually written.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    // Kader alone is a kadrist, so the new window's list is empty.
    writePlayers({player(1, QStringLiteral("Kader"), 0, -1)});
    std::unique_ptr<sw::frmMoyenne> leeg;
    show(leeg);
    const int printers = env.printers.printersMade;
    clickToolbar(leeg.get(), QStringLiteral("But03"));
    // No printer was made for the empty list.
    EXPECT_EQ(env.printers.printersMade, printers);
    // Nobody takes part: acceptance still asks and confirms.
    env.messages.clear();
    env.messages.answer(Answer::Yes);
    clickButton(leeg.get(), QStringLiteral("Command1(1)"));
    EXPECT_EQ(env.messages.texts().last(), QStringLiteral("Moyennes aangepast !"));
}

// --- Moyenne change in round 1 ---

class MoySpelerTest : public MoyenneVenstersTest
{
protected:
    void SetUp() override
    {
        MoyenneVenstersTest::SetUp();
        // Addend 5, so a target is moyenne × 25 + 5.
        sw::rCompetitie.Opteller = 5;
        // Zwart's 1.2349 shows how display cuts, Appel gets a member, and Mol has no member.
        writePlayers(
            {player(1, QStringLiteral("Kader"), 0, -1), player(2, QStringLiteral("Zwart"), moy(1.2349)),
             player(3, QStringLiteral("Appel"), moy(0.875)), player(4, QStringLiteral("Mol"), moy(2.0))});
        // Member record 1 is Appel's and record 2 Zwart's.
        writeMembers({member(3), member(2)});
    }

    QTreeWidget *list() { return child<QTreeWidget>(w.get(), QStringLiteral("ListView1")); }
    QLineEdit *box() { return child<QLineEdit>(w.get(), QStringLiteral("Text1")); }
    QString preview() { return child<QLabel>(w.get(), QStringLiteral("Label4"))->text(); }
    // Clicks the centre of the row with that name; a missing name fails the test.
    void pick(const QString &naam)
    {
        QTreeWidget *l = list();
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(1) == naam) {
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                                  l->visualItemRect(l->topLevelItem(i)).center());
                return;
            }
        ADD_FAILURE() << naam.toStdString();
    }
    // Select all and backspace empty the box through the keyboard, then the text is typed key by
    // key.
    void type(const QString &text)
    {
        box()->setFocus();
        box()->selectAll();
        QTest::keyClick(box(), Qt::Key_Backspace);
        QTest::keyClicks(box(), text);
    }

    std::unique_ptr<sw::frmMoySpeler> w;
};

TEST_F(MoySpelerTest, ListPickAndPreview)
{
    // Three decimals for this test's list and previews.
    sw::rCompetitie.Decimalen = 3;
    show(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Moyenne speler in ronde 1 tussentijds aanpassen"));
    EXPECT_EQ(headers(list()), (QStringList{"Nr", "Naam", "VL", "St Car", "St Moy"}));
    ASSERT_EQ(list()->topLevelItemCount(), 3); // no kadrist
    // The list is in name order: Appel, Mol, Zwart.
    EXPECT_EQ(row(list(), 0), (QStringList{"000003", "Appel", "A.", " 21", "0,875"}));
    EXPECT_EQ(row(list(), 2), (QStringList{"000002", "Zwart", "A.", " 21", "1,234"})); // cut, not rounded
    auto *frame = child<QWidget>(w.get(), QStringLiteral("Frame1"));
    // The edit frame stays hidden until a player is picked.
    EXPECT_FALSE(frame->isVisible());

    pick(QStringLiteral("Appel"));
    EXPECT_TRUE(frame->isVisible());
    // The list is disabled while one player is being edited.
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_EQ(child<QLabel>(w.get(), QStringLiteral("Label1"))->text(), QStringLiteral("Appel"));
    EXPECT_EQ(child<QLabel>(w.get(), QStringLiteral("Label2"))->text(), QStringLiteral("A."));
    // The box shows the stored moyenne without a leading zero.
    EXPECT_EQ(box()->text(), QStringLiteral(".875"));
    EXPECT_EQ(preview(), QStringLiteral("27")); // 0.875 x 25 + 5 = 26.875
    EXPECT_EQ(
        helpAfter([&] { clickButton(w.get(), QStringLiteral("Command3")); }),
        (QStringList{
            "Wijzig het moyenne en click op Wijzigen.",
            "Als u het moyenne wijzigt, ziet u daarnaast het aantal te maken caramboles.", "",
            "Let op: geef niet meer decimalen aan dan nodig; normaal 2 decimalen, maar bij driebanden 3 "
            "decimalen.",
            "Met de knop Cancel wordt het moyenne niet gewijzigd."}));

    struct Case {
        qint16 methode, afronding;
        const char *typed;
        const char *expected;
    } cases[] = {
        {1, 1, "1.3", "38"},   // 37.5: halves up
        {1, 1, "1,3", "38"},   // a comma is the point
        {1, 2, "1.21", "36"},  // 35.25 up
        {1, 3, "1.21", "35"},  // down
        {1, 1, "", "5"},       // an empty box is moyenne 0: the addend
        {1, 1, "1.2.3", "36"}, // a second point cannot be typed: 1.23
        {2, 1, "0.69", "30"},  // "Libre klein": just below the bound 0.70
        {2, 1, "0.7", "40"},   // at the bound: the next row
        {5, 1, "0.3", "20"},   // "Recreanten"
        {3, 1, "2", "20"},     // no moyenne rule: the preview keeps what it shows
    };
    for (const Case &c : cases) {
        sw::rCompetitie.CarambolesMethode = c.methode;
        sw::rCompetitie.Afronding = c.afronding;
        // Under method 3 two edits are made, and the preview still shows the "20" from the
        // method-5 case before it.
        if (c.methode == 3)
            type(QStringLiteral("1"));
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(preview(), QString::fromLatin1(c.expected)) << c.typed << " method " << c.methode;
    }
    EXPECT_TRUE(env.messages.log().isEmpty());

    // Cancel empties the frame and writes nothing.
    const QByteArray spelers = swtest::fileBytes(sw::spelersPad());
    // Command2 is Cancel.
    clickButton(w.get(), QStringLiteral("Command2"));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(list()->isEnabled());
    EXPECT_TRUE(box()->text().isEmpty());
    EXPECT_TRUE(preview().isEmpty());
    EXPECT_EQ(swtest::fileBytes(sw::spelersPad()), spelers);
}

TEST_F(MoySpelerTest, ChangeWritesRoundOneAndTheMember)
{
    show(w);
    pick(QStringLiteral("Zwart"));
    // The box shows all four stored decimals, while the list cuts them.
    EXPECT_EQ(box()->text(), QStringLiteral("1.2349"));
    const sw::Speler was = playerAt(2);
    const sw::Lid lidWas = memberAt(2);
    type(QStringLiteral(".12345"));            // five decimals: stored with four
    EXPECT_EQ(preview(), QStringLiteral("8")); // 0.1235 x 25 + 5 = 8.0875
    clickButton(w.get(), QStringLiteral("Command1"));
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0,
              QStringLiteral("Moyenne en aantal te maken caramboles aangepast bij deze speler.\r\n"
                             "Het moyenne is ook aangepast bij dit lid."),
              MsgIcon::Information, QStringLiteral("Gereed"));
    // The done message leaves sHelpTekst empty.
    EXPECT_TRUE(sw::sHelpTekst.isEmpty());
    sw::Speler expected = was;
    // Only round 1's moyenne and caramboles change; the rest of the record stays as it was.
    expected.Moyenne(1) = moy(0.1235);
    expected.Caramboles(1) = 8;
    EXPECT_EQ(playerAt(2).toBytes(), expected.toBytes());
    sw::Lid lidExpected = lidWas;
    lidExpected.Moyenne(1) = moy(0.1235);
    EXPECT_EQ(memberAt(2).toBytes(), lidExpected.toBytes());
    // The row is refreshed: 8 caramboles and 0.1235 cut to 0,12 under the two decimals of this
    // test.
    EXPECT_EQ(row(list(), 2), (QStringList{"000002", "Zwart", "A.", " 8", "0,12"}));
    EXPECT_TRUE(list()->isEnabled());
    // After storing, the frame is hidden and the list can be used again.
    EXPECT_FALSE(child<QWidget>(w.get(), QStringLiteral("Frame1"))->isVisible());

    // Mol is no member: his player record changes, the message says the member did not.
    env.messages.clear();
    pick(QStringLiteral("Mol"));
    type(QStringLiteral("0.1"));
    clickButton(w.get(), QStringLiteral("Command1"));
    expectBox(0,
              QStringLiteral("Moyenne en aantal te maken caramboles aangepast bij deze speler.\r\n"
                             "Het moyenne is niet aangepast bij dit lid (lid niet gevonden) !"),
              MsgIcon::Information, QStringLiteral("Gereed"));
    EXPECT_EQ(playerAt(4).Moyenne(1), moy(0.1));
    // Round 2 keeps the 2.0 given in SetUp.
    EXPECT_EQ(playerAt(4).Moyenne(2), moy(2.0));
}

// Under a method that does not take the target from the moyenne the window only shows the stored
// round-1 caramboles: "Wijzigen" leaves them as the file holds them, also when another copy stored
// a new target after the pick (the member's caramboles changed, then "Herstel caramboles" for
// round 1). Under the methods that follow from the moyenne the target goes with it. Either way the
// rest of both records stays as the other copy left it.
TEST_F(MoySpelerTest, ATargetNotFromTheMoyenneStaysAsAnotherCopyStoredIt)
{
    // Stands for the other copy: sets member record 2 (Zwart's) to 33 caramboles for round 1, then
    // runs herstelCaramboles for round 1 under method 3, expecting an empty result; Zwart's player
    // record then holds 33.
    const auto otherCopy = [] {
        EXPECT_EQ(sw::LedenBestand::rewrite(2, 2, [](sw::Lid &l) { l.Caramboles(1) = 33; }),
                  sw::LedenBestand::LidGeschreven::Ja);
        sw::Competitie vrij = sw::rCompetitie;
        vrij.CarambolesMethode = 3;
        EXPECT_TRUE(sw::herstelCaramboles(vrij, 1).isEmpty());
    };
    struct Case {
        qint16 methode;
        const char *typed;
        Fixed moyenne;
        qint16 caramboles;
    };
    const Case cases[] = {
        {3, "1.5", moy(1.5), 33},   // free input: what the other copy stored
        {4, "1.5", moy(1.5), 33},   // one number for all
        {1, "1.5", moy(1.5), 43},   // 1.5 x 25 + 5 = 42.5, halves up
        {2, "0.69", moy(0.69), 30}, // "Libre klein"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.methode);
        // Files are rewritten for each case, since the last one changed them.
        SetUp();
        env.messages.clear();
        sw::rCompetitie.CarambolesMethode = c.methode;
        show(w);
        pick(QStringLiteral("Zwart"));
        type(QString::fromLatin1(c.typed));
        // The other copy acts after typing and before Wijzigen, so the window still holds what it
        // read at the pick.
        otherCopy();
        // The expected records start from the files as the other copy left them.
        sw::Speler expected = playerAt(2);
        sw::Lid lidExpected = memberAt(2);
        ASSERT_EQ(expected.Caramboles(1), 33);
        clickButton(w.get(), QStringLiteral("Command1"));
        EXPECT_EQ(
            env.messages.texts(),
            QStringList{QStringLiteral("Moyenne en aantal te maken caramboles aangepast bij deze speler.\r\n"
                                       "Het moyenne is ook aangepast bij dit lid.")});
        expected.Moyenne(1) = c.moyenne;
        expected.Caramboles(1) = c.caramboles;
        EXPECT_EQ(playerAt(2).toBytes(), expected.toBytes());
        lidExpected.Moyenne(1) = c.moyenne;
        EXPECT_EQ(memberAt(2).toBytes(), lidExpected.toBytes());
        // The refreshed row shows the stored target.
        EXPECT_EQ(row(list(), 2)[3], QStringLiteral(" %1").arg(c.caramboles));
    }
}

// Another copy of the program changes the players file after the user picked a player: "Wijzigen"
// writes nothing when he is no longer at the place he was picked from, and tells so plainly; a row
// whose player left before the pick is told at the pick. Either way the list is made afresh.
TEST_F(MoySpelerTest, APlayerWhoLeftHisPlaceMeanwhileIsToldAndNothingIsWritten)
{
    const QString moved = QStringLiteral(
        "De gekozen speler staat niet meer op zijn plaats in het spelersbestand (een ander exemplaar van "
        "Stootwerk heeft het intussen gewijzigd) !\r\nEr is niets gewijzigd; kies de speler opnieuw in de "
        "lijst.");
    const QString gone = QStringLiteral(
        "De gekozen speler staat niet meer in de competitie (een ander exemplaar van Stootwerk heeft hem "
        "intussen verwijderd of zijn nummer gewijzigd) !\r\nEr is niets gewijzigd; kies de speler opnieuw.");
    struct Case {
        const char *what;
        bool beforeThePick;
        std::function<void()> meanwhile;
        QString told;
        int rowsAfter;
    };
    // rowsAfter is the list made afresh: removing Kader keeps the three rows but moves Zwart to
    // record 1; removing Zwart leaves two; a new number keeps three.
    const Case cases[] = {
        {"a player before him removed", false, [] { sw::verwijderSpelerMetUitslagen(1); }, moved, 3},
        {"he was removed", false, [] { sw::verwijderSpelerMetUitslagen(2); }, moved, 2},
        {"he was renumbered", false, [] { sw::hernummerSpeler(2, 22); }, moved, 3},
        {"he was removed before the pick", true, [] { sw::verwijderSpelerMetUitslagen(2); }, gone, 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        env.messages.clear();
        show(w);
        ASSERT_EQ(list()->topLevelItemCount(), 3);
        // This case changes the file before the pick, so the pick itself is refused.
        if (k.beforeThePick)
            k.meanwhile();
        pick(QStringLiteral("Zwart"));
        if (!k.beforeThePick) {
            type(QStringLiteral("1.5"));
            k.meanwhile();
        }
        // Read after the change, so equal bytes later prove the refusal wrote nothing.
        const QByteArray spelers = swtest::fileBytes(sw::spelersPad());
        const QByteArray leden = swtest::fileBytes(sw::programmaPad(sw::kLedenBestand));
        // In the before-the-pick case no button is clicked; the one box came from the pick.
        if (!k.beforeThePick)
            clickButton(w.get(), QStringLiteral("Command1"));
        ASSERT_EQ(env.messages.log().size(), 1);
        expectBox(0, k.told, MsgIcon::Exclamation, kTitel);
        EXPECT_EQ(swtest::fileBytes(sw::spelersPad()), spelers);
        EXPECT_EQ(swtest::fileBytes(sw::programmaPad(sw::kLedenBestand)), leden);
        EXPECT_EQ(list()->topLevelItemCount(), k.rowsAfter);
        EXPECT_TRUE(list()->isEnabled());
        EXPECT_FALSE(child<QWidget>(w.get(), QStringLiteral("Frame1"))->isVisible());
    }
}

// By keyboard alone: the window opens on the list, Enter picks the player and puts the focus in
// "Moyenne" with its text selected, the first Enter moves on to "Wijzigen" with the focus drawn,
// and the second stores the moyenne. Tab runs Moyenne, "Wijzigen", Cancel.
TEST_F(MoySpelerTest, PickTypeEnterEnterStoresTheMoyenne)
{
    show(w);
    ASSERT_EQ(swtest::focusName(), QStringLiteral("ListView1"));
    // In name order Zwart is the last row.
    QTest::keyClick(list(), Qt::Key_End); // Zwart
    QTest::keyClick(list(), Qt::Key_Return);
    ASSERT_EQ(swtest::focusName(), QStringLiteral("Text1"));
    // Picking selected the box's text, so typing replaces it.
    QTest::keyClicks(box(), QStringLiteral("0.5"));
    EXPECT_EQ(box()->text(), QStringLiteral("0.5"));
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(swtest::focusName(), QStringLiteral("Command1"));
    EXPECT_TRUE(swtest::focusMarkShown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(playerAt(2).Moyenne(1), moy(0.5));
    EXPECT_EQ(memberAt(2).Moyenne(1), moy(0.5));
    // Storing puts the focus back on the refreshed list.
    EXPECT_EQ(swtest::focusName(), QStringLiteral("ListView1"));

    // Return picks the current row again, so the focus starts in Text1 for the Tab check.
    QTest::keyClick(list(), Qt::Key_Return);
    // The names expected after each of six Tabs: the three buttons, the toolbar's But02 and But04,
    // then Text1 again.
    EXPECT_EQ(swtest::tabs(6), "Command1 Command2 Command3 But02 But04 Text1");
}

TEST_F(MoySpelerTest, RefusalsWriteNothing)
{
    show(w);
    const QByteArray spelers = swtest::fileBytes(sw::spelersPad());
    const QByteArray leden = swtest::fileBytes(sw::programmaPad(sw::kLedenBestand));
    struct Case {
        const char *typed;
        qint16 factor;
        QString text;
    } cases[] = {
        {"", 25, "U moet een moyenne invullen groter dan 0.1 !"},
        {"0.09", 25, "U moet een moyenne invullen groter dan 0.1 !"},
        {".", 25, "U moet een moyenne invullen groter dan 0.1 !"},
        {".09999", 25, "U moet een moyenne invullen groter dan 0.1 !"}, // would be stored as 0.1000
        {"9999", 25,
         "Bij dit moyenne hoort 249980 te maken caramboles;\r\ndat aantal moet tussen 1 en 32767 liggen.\r\n"
         "Er is niets gewijzigd."},
    };
    pick(QStringLiteral("Appel"));
    for (const Case &c : cases) {
        env.messages.clear();
        sw::rCompetitie.Factor = c.factor;
        type(QString::fromLatin1(c.typed));
        clickButton(w.get(), QStringLiteral("Command1"));
        ASSERT_EQ(env.messages.log().size(), 1) << c.typed;
        expectBox(0, c.text, MsgIcon::Exclamation, kTitel);
        // After each refusal the focus goes back to the moyenne box.
        EXPECT_EQ(QApplication::focusWidget(), box()) << c.typed;
    }
    // Under a formula without addend, rounded down, a small moyenne gives a target of 0.
    env.messages.clear();
    // 0.1 × 1 + 0 = 0.1, rounded down to 0.
    sw::rCompetitie.Factor = 1;
    sw::rCompetitie.Opteller = 0;
    sw::rCompetitie.Afronding = 3;
    type(QStringLiteral("0.1"));
    clickButton(w.get(), QStringLiteral("Command1"));
    EXPECT_EQ(env.messages.texts(),
              QStringList{QStringLiteral("Bij dit moyenne hoort 0 te maken caramboles;\r\n"
                                         "dat aantal moet tussen 1 en 32767 liggen.\r\nEr is "
                                         "niets gewijzigd.")});
    EXPECT_EQ(swtest::fileBytes(sw::spelersPad()), spelers);
    EXPECT_EQ(swtest::fileBytes(sw::programmaPad(sw::kLedenBestand)), leden);

    // Escape while editing closes the window and writes nothing.
    type(QStringLiteral("3"));
    // Escape closes the whole window, not just the edit.
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(swtest::fileBytes(sw::spelersPad()), spelers);
}

TEST_F(MoySpelerTest, TheCommandShowsTheWindowAndItsToolbarClosesIt)
{
    int rows = 0;
    QStringList help;
    // The help opens as a second modal inside this handler and is recorded after frmMoySpeler.
    env.modal.onNext([&](QDialog *d) {
        rows = child<QTreeWidget>(d, QStringLiteral("ListView1"))->topLevelItemCount();
        help = helpAfter([&] { clickToolbar(d, QStringLiteral("But04")); });
        clickToolbar(d, QStringLiteral("But02"));
        EXPECT_FALSE(d->isVisible());
    });
    sw::windowOpener(QStringLiteral("frmMoySpeler"))();
    EXPECT_EQ(env.modal.shown, (QStringList{"frmMoySpeler", "frmHelp"}));
    // Three rows: the kadrist is left out.
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(help.front(),
              QStringLiteral("U ziet hier een lijstje met alle spelers (niet zijnde kadristen in een "
                             "libre-competitie) die aan de competitie zijn gekoppeld."));
    EXPECT_EQ(help.last(),
              QStringLiteral("Let op 3: De wijzigingen die u hier invoert voor de spelers worden ook "
                             "doorgevoerd bij de leden."));
}

TEST_F(MoySpelerTest, PickWithAFileMissingKeepsTheCompetition)
{
    show(w);
    // The competition file is removed after the window was made, so the pick finds it missing.
    QFile::remove(sw::competitiePad());
    pick(QStringLiteral("Appel"));
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0,
              QStringLiteral("Competitiebestand niet gevonden !\r\nPlaats het bestand ") +
                  sw::sCompetitieBestand +
                  QStringLiteral(
                      " terug in de competitiemap,\r\nof het bestand is beschadigd (gebruik dan Restore)."),
              MsgIcon::Critical, kTitel);
    // The global stays loaded even though the file is gone.
    EXPECT_TRUE(sw::bCompetitieGeladen);
    // The refused pick leaves the frame hidden and the list enabled.
    EXPECT_FALSE(child<QWidget>(w.get(), QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(list()->isEnabled());
}

// --- Pictures for a person to look at ---

TEST_F(MoyenneVenstersTest, Screenshots)
{
    // Pictures are made only when a screenshot folder is set.
    if (swtest::screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    {
        std::unique_ptr<sw::frmMoyStart> w;
        show(w);
        clickButton(w.get(), QStringLiteral("Option1(3)"));
        clickButton(w.get(), QStringLiteral("Option2(2)"));
        swtest::saveScreenshot(w.get(), QStringLiteral("frmMoyStart"));
    }
    // Rounds 3 and 5 show a cumulative middle round and the end round.
    for (qint16 ronde : {3, 5}) {
        choose(ronde, -1, 3, 75, 2, 0);
        std::unique_ptr<sw::frmMoyenne> w;
        show(w);
        swtest::saveScreenshot(w.get(), QStringLiteral("frmMoyenne_%1").arg(ronde));
    }
    {
        std::unique_ptr<sw::frmMoySpeler> w;
        show(w);
        auto *l = child<QTreeWidget>(w.get(), QStringLiteral("ListView1"));
        // Picks the first row so the picture shows the edit frame.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(0)).center());
        swtest::saveScreenshot(w.get(), QStringLiteral("frmMoySpeler"));
    }
}

} // namespace
