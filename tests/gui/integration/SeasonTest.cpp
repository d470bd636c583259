// One evening of a club as a user goes through it in the main window: members linked as players,
// a game entered, the standings read off. Each window has its own tests; this one checks that they
// work together through the menus, the toolbar and the window-group lock.
#include "members/LedenBestand.h"
#include "players/SpelersBestand.h"
#include "records/RecordFile.h"
#include "results/UitslagenBestand.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/mdiHoofd.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using sw::Answer::Yes;

// Builds a member with the given number and surname, initials "A." and a moyenne in discipline 1,
// then appends it to the members file. A moyenne of 20000 stands for 2.0 here: with the
// competition's factor 25 it becomes 50 caramboles.
void addMember(qint32 nr, const char *naam, sw::Fixed moyenne)
{
    sw::Lid l;
    l.Nummer = nr;
    l.Achternaam = QString::fromUtf8(naam);
    l.Voorletters = QStringLiteral("A.");
    l.Moyenne(1) = moyenne;
    sw::LedenBestand::append(l);
}

// Writes a competition record to slot 1 of the competition file under the given folder, then sets
// the globals as if that competition had been opened, so the menus act as in a loaded club.
void loadCompetition(const QString &folder)
{
    sw::Competitie c;
    c.Kenmerk = sw::Competitie::KenmerkWaarde;
    c.StandaardRonde = 1;
    c.Naam = QStringLiteral("Libre 2025");
    c.Discipline = 1;
    c.Decimalen = 2;
    c.CarambolesMethode = 1;
    // Target caramboles are moyenne times this factor, e.g. 1.5 x 25 = 37.5, which rounds to 38.
    c.Factor = 25;
    c.Opteller = 0;
    c.Afronding = 1;
    c.PuntenSysteem = 1;
    // Win 2, draw 1, loss 0; the game below checks the 2 and the 0.
    c.PuntenWinst = 2;
    c.PuntenRemise = 1;
    c.PuntenVerlies = 0;
    c.VolgordeMoyenne = -1;
    c.VolgordePercentage = 1;
    // The folder and the three file names are assigned before the write below, which is the first
    // place competitiePad() is read.
    sw::sCompetitieMap = folder;
    sw::sCompetitieBestand = sw::settingsFileName(c.Naam, 1);
    sw::sSpelersBestand = sw::playersFileName(1);
    sw::sUitslagenBestand = sw::resultsFileName(1);
    sw::RecordFile(sw::competitiePad(), sw::Competitie::Length).write(1, c.toBytes());
    sw::rCompetitie = c;
    sw::iStandaardRonde = 1;
    sw::bCompetitieGeladen = true;
    sw::ToonGeladenCompetitie();
}

// Looks a window up by object name under the main window; it gives nullptr once the window is
// closed, which the test uses to check that a second trigger closes it.
QWidget *openWindow(const char *name)
{
    return sw::hoofd()->findChild<QWidget *>(QString::fromLatin1(name));
}

// Clicks the first top-level row whose text in the column matches. It scrolls first so the row's
// rectangle lies inside the viewport, and a missing row is a non-fatal failure, so the test goes
// on.
void clickRow(QTreeWidget *list, int column, const QString &text)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        if (item->text(column) == text) {
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            return;
        }
    }
    ADD_FAILURE() << "no row " << text.toStdString();
}

// The ASSERT only leaves this helper. selectAll makes the typed text replace what the box held.
void type(QWidget *window, const char *box, const char *text)
{
    auto *b = window->findChild<QLineEdit *>(QString::fromLatin1(box));
    ASSERT_TRUE(b) << box;
    b->setFocus();
    b->selectAll();
    QTest::keyClicks(b, QString::fromLatin1(text));
}

void click(QWidget *window, const char *button)
{
    auto *b = window->findChild<QPushButton *>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Names beginning with "But" are toolbar buttons and all others are menu items. A locked command
// fails here rather than doing nothing. Posted deletions are flushed afterwards so a window closed
// by the action is gone before the next openWindow.
void trigger(const char *name)
{
    const QString n = QString::fromLatin1(name);
    QAction *a = n.startsWith(QLatin1String("But")) ? sw::toolButton(n) : sw::menuItem(n);
    ASSERT_TRUE(a && a->isEnabled()) << name;
    a->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(Season, LinkPlayersEnterAGameAndReadTheStandings)
{
    swtest::TestEnv env;
    sw::mdiHoofd window;
    window.resize(1200, 800);
    window.show();

    // Moyennes 2.0, 1.5 and 1.0 give 50, 38 and 25 caramboles.
    addMember(1, "Jansen", 20000);
    addMember(2, "de Vries", 15000);
    addMember(3, "Bakker", 10000);
    loadCompetition(env.competitionFolder());

    // Link the three members; 1.5 x 25 = 37.5 is rounded half up.
    trigger("mnuSpelersToevoegen");
    QWidget *koppelen = openWindow("frmKoppelen");
    ASSERT_TRUE(koppelen);
    EXPECT_FALSE(sw::menuItem("mnuUitslagen")->isEnabled()) << "the other groups are locked";
    auto *leden = koppelen->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    for (const char *naam : {"Jansen", "de Vries", "Bakker"}) {
        // Each row click asks a question, and the Yes answer is queued before the click.
        env.messages.answer(Yes);
        clickRow(leden, 1, QString::fromUtf8(naam));
    }
    // The same command a second time closes the window and lifts the lock.
    trigger("mnuSpelersToevoegen");
    EXPECT_FALSE(openWindow("frmKoppelen"));
    EXPECT_TRUE(sw::menuItem("mnuUitslagen")->isEnabled()) << "the lock is lifted";

    const QList<sw::Speler> spelers = sw::alleSpelers();
    ASSERT_EQ(spelers.size(), 3);
    EXPECT_EQ(spelers[0].Caramboles(1), 50);
    EXPECT_EQ(spelers[1].Caramboles(1), 38);
    EXPECT_EQ(spelers[2].Caramboles(1), 25);

    // Jansen makes his 50 in 20 innings, de Vries 30.
    trigger("But08");
    QWidget *invoer = openWindow("frmInvoer");
    ASSERT_TRUE(invoer);
    auto *lijst = invoer->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    // Players are picked by their six-digit numbers.
    clickRow(lijst, 0, QStringLiteral("000001"));
    clickRow(lijst, 0, QStringLiteral("000002"));
    type(invoer, "Text3", "50");
    type(invoer, "Text4", "20");
    type(invoer, "Text5", "8");
    type(invoer, "Text6", "30");
    type(invoer, "Text7", "5");
    click(invoer, "Command4");
    // Only the message from saving should be left to check.
    env.messages.clear();
    click(invoer, "Command6");
    ASSERT_EQ(env.messages.texts(), QStringList{QStringLiteral("Uitslag opgeslagen !")});
    trigger("But08");
    EXPECT_FALSE(openWindow("frmInvoer"));

    const QList<sw::Uitslag> games = sw::alleUitslagen();
    ASSERT_EQ(games.size(), 1);
    // 50 caramboles in 20 innings gives 2.5, stored as 25000. Jansen reached his target, so he
    // gets the win's 2 points.
    EXPECT_EQ(games[0].Speler1.Moy, 25000);
    EXPECT_EQ(games[0].Speler1.Punten, 2);
    EXPECT_EQ(games[0].Speler2.Punten, 0);

    // The standings put the winner on top.
    trigger("But09");
    QWidget *stand = openWindow("frmStand");
    ASSERT_TRUE(stand);
    auto *rows = stand->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    // All three linked players are listed, including the one without a game.
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    EXPECT_EQ(rows->topLevelItem(0)->text(1), QStringLiteral("Jansen"));
    EXPECT_EQ(rows->topLevelItem(0)->text(4), QStringLiteral("2"));
    trigger("But09");
    EXPECT_FALSE(openWindow("frmStand"));
    EXPECT_TRUE(sw::menuItem("mnuBestand")->isEnabled());
    EXPECT_TRUE(sw::menuItem("mnuSpelers")->isEnabled());
}
