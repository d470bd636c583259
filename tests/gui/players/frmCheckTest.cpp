/*
 * Tests the window that compares each player of the competition with the member of the same number
 * for a chosen round. It shows each comparison as a row in ListView1, colours differences red, and
 * enables or shows a frame and help button for each kind of difference found. The fixture's
 * writeSeason builds one player for each kind of difference, and the helpers look up controls by
 * object name. Further tests cover the caramboles repair (Command6), which is followed by the
 * names repair (Command1), and also the window's behaviour when the members or players file is
 * missing. Every round option re-reads the files and fills the list again.
 */
#include "players/frmCheck.h"
#include "gui/players/PlayerWindowsFixture.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

using namespace playertest;

namespace {

class CheckWindowTest : public PlayerWindowsTest
{
protected:
    // Six players, one of each kind (and one without a difference), in a competition of free
    // input of the caramboles whose standard round is 2.
    void writeSeason()
    {
        // The standard round is set before show, because the window starts on the round it names.
        sw::iStandaardRonde = 2;
        // Claes's member carries the 5 and 45 that make him show as a kadrist with 45 to make.
        // Fok's member has 0, which the caramboles repair rejects.
        writeMembers({
            {1, "Appel", "A.", 0, 0, 30},
            {2, "de Boer", "K.", 0, 0, 30},
            {3, "Claes", "C.", 5, 45, 30}, // a kadrist now
            {5, "Evers", "E.", 0, 0, 40},
            {6, "Fok", "F.", 0, 0, 0}, // no target a player can have
        });
        // Players are listed in file order. De Boer differs from his member only in the case of
        // his name. Evers's four rounds are 40, 35, 40, 40, so round 2 gives 35. Every other
        // player has 30 in each round.
        writePlayers({
            {6, "Fok", "F."},
            {1, "Appel", "A."},
            {4, "Dijk", "D."}, // his member is gone
            {2, "De Boer", "K."},
            {3, "Claes", "C."},
            {5, "Evers", "E.", {40, 35, 40, 40}},
        });
    }

    QTreeWidget *list(QWidget *w) { return child<QTreeWidget>(w, QStringLiteral("ListView1")); }
    QGroupBox *frame(QWidget *w, int n) { return child<QGroupBox>(w, QStringLiteral("Frame%1").arg(n)); }
    QPushButton *button(QWidget *w, const QString &name) { return child<QPushButton>(w, name); }
    QLabel *label(QWidget *w, int n) { return child<QLabel>(w, QStringLiteral("Label%1").arg(n)); }
};

TEST_F(CheckWindowTest, ComparesEveryPlayerWithHisMemberForTheChosenRound)
{
    writeSeason();
    std::unique_ptr<sw::frmCheck> w;
    show(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Check op wijzigingen"));
    EXPECT_TRUE(env.messages.log().isEmpty());
    EXPECT_TRUE(button(w.get(), QStringLiteral("Option1(2)"))->isChecked()) << "the standard round";
    EXPECT_EQ(label(w.get(), 3)->text(), QStringLiteral(" 2"));

    QTreeWidget *l = list(w.get());
    EXPECT_EQ(l->headerItem()->text(0), QStringLiteral("Nr"));
    EXPECT_EQ(l->headerItem()->text(9), QStringLiteral("Opmerking"));
    // One row per player, including Dijk, who has no member.
    ASSERT_EQ(l->topLevelItemCount(), 6);
    // Sorted on the player's name without regard to case.
    const QList<QStringList> rows = {
        {"000001", "Appel", "A.", "Appel", "A.", " 30", " 30", "Nee", "Nee", " "},
        {"000003", "Claes", "C.", "Claes", "C.", " 30", " 45", "Nee", "Ja", "Verschil !!"},
        {"000002", "De Boer", "K.", "de Boer", "K.", " 30", " 30", "Nee", "Nee", "Verschil !!"},
        {"000004", "Dijk", "D.", "Niet gevonden !!", "??", " 30", "??", "Nee", "??", "Verschil !!"},
        {"000005", "Evers", "E.", "Evers", "E.", " 35", " 40", "Nee", "Nee", "Verschil !!"},
        {"000006", "Fok", "F.", "Fok", "F.", " 30", " 0", "Nee", "Nee", "Verschil !!"},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row(l, i), rows[i]);
        const QTreeWidgetItem *item = l->topLevelItem(i);
        // Only Appel matches. De Boer counts as a difference, so names are compared with case
        // mattering.
        const bool verschil = i > 0;
        EXPECT_EQ(item->checkState(0), verschil ? Qt::Unchecked : Qt::Checked);
        // The check state shows the outcome but the user cannot toggle it.
        EXPECT_FALSE(item->flags() & Qt::ItemIsUserCheckable) << "the box only shows";
        // A difference colours all ten columns red, not just the differing cell.
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(item->foreground(c).color() == QColor(255, 0, 0), verschil) << c;
    }
    EXPECT_EQ(label(w.get(), 2)->text(), QStringLiteral("Er zijn verschillen geconstateerd !"));
    EXPECT_EQ(label(w.get(), 2)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Frames 1, 3, 4 and 5 are all enabled, because this season contains a difference of each
    // kind.
    for (int f : {1, 3, 4, 5})
        EXPECT_TRUE(frame(w.get(), f)->isEnabled()) << f;
    for (const char *b : {"Command1", "Command6", "Command2(0)", "Command2(2)", "Command2(3)", "Command2(4)"})
        EXPECT_TRUE(button(w.get(), QString::fromLatin1(b))->isVisible()) << b;

    // Round 1: Evers has his member's 40 there.
    QTest::mouseClick(button(w.get(), QStringLiteral("Option1(1)")), Qt::LeftButton);
    EXPECT_EQ(label(w.get(), 3)->text(), QStringLiteral(" 1"));
    // In round 1 Evers's 40 equals his member's 40, so his row becomes a match with a blank
    // remark.
    EXPECT_EQ(row(l, 4),
              (QStringList{"000005", "Evers", "E.", "Evers", "E.", " 40", " 40", "Nee", "Nee", " "}));
    EXPECT_EQ(l->topLevelItem(4)->checkState(0), Qt::Checked);
    // Switching rounds re-checks without showing any message.
    EXPECT_TRUE(env.messages.log().isEmpty());

    // The help of each kind.
    const auto firstLine = [&](const char *name) {
        // Returns the first line of the help that the named button opens.
        return helpLines([&] { click(w.get(), QString::fromLatin1(name)); }).constFirst();
    };
    EXPECT_EQ(
        helpLines([&] { click(w.get(), QStringLiteral("Command2(0)")); }),
        (QStringList{"U heeft, nadat deze competitie is aangemaakt, van een of meerdere leden die aan deze "
                     "competitie zijn gekoppeld de achternaam en/of de voornaam aangepast.",
                     "U kunt met de knop \"Herstellen bij Spelers\" deze wijzigingen doorvoeren bij de "
                     "spelergegevens; de spelers krijgen dan dezelfde naam als bij de ledengegevens.",
                     "",
                     "N.B. Het doorvoeren van deze wijzigingen heeft geen enkel effect op de stand, het "
                     "moyenne of het standaard aantal te maken caramboles."}));
    EXPECT_TRUE(firstLine("Command2(1)")
                    .startsWith(QStringLiteral("Over het algemeen is het niet nodig een ronde te kiezen")));
    EXPECT_TRUE(
        firstLine("Command2(2)").endsWith(QStringLiteral("het aantal te maken caramboles aangepast.")));
    EXPECT_EQ(helpLines([&] { click(w.get(), QStringLiteral("Command2(3)")); }).at(1),
              QStringLiteral("Deze wijziging kunt u hier niet oplossen !"));
    EXPECT_EQ(
        firstLine("Command2(4)"),
        QStringLiteral("Een of meerdere gekoppelde spelers kunnen niet als lid geïdentificeerd worden. Dat "
                       "kan twee oorzaken hebben:"));
    EXPECT_EQ(helpLines([&] { clickToolbar(w.get(), QStringLiteral("But04")); }).constLast(),
              QStringLiteral(
                  "Als er een verschil is geconstateerd, worden alle gegevens rood weergegeven en is het "
                  "vakje niet aangevinkt."));
    // Six help windows were shown: Command2(0) to Command2(4), plus toolbar But04.
    EXPECT_EQ(env.modal.shown.size(), 6);
}

// Pixels of pure red (a caption's red, not the red of a button's edge shading) as the control shows them.
int redPixels(QWidget *w)
{
    const QImage image = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return n;
}

// The red caption colour must not reach the button texts inside a frame, so each frame shows some
// red while each of its buttons shows none.
TEST_F(CheckWindowTest, FrameCaptionsAreRedButNotTheButtonsInThem)
{
    writeSeason();
    std::unique_ptr<sw::frmCheck> w;
    show(w);
    for (int f : {1, 3, 4, 5}) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(frame(w.get(), f)->isEnabled());
        EXPECT_GT(redPixels(frame(w.get(), f)), 0);
    }
    for (const char *b :
         {"Command1", "Command6", "Command2(0)", "Command2(2)", "Command2(3)", "Command2(4)"}) {
        ASSERT_TRUE(button(w.get(), QString::fromLatin1(b))->isVisible()) << b;
        EXPECT_EQ(redPixels(button(w.get(), QString::fromLatin1(b))), 0) << b;
    }
}

TEST_F(CheckWindowTest, RepairsRewriteThePlayersAndCheckAgain)
{
    writeSeason();
    const QByteArray before = swtest::fileBytes(sw::spelersPad());
    std::unique_ptr<sw::frmCheck> w;
    show(w);
    QTreeWidget *l = list(w.get());

    // Caramboles of round 2: Evers gets 40, Claes (a kadrist by his member) his 45 of discipline 5,
    // Fok keeps his 30 and is named.
    click(w.get(), QStringLiteral("Command6"));
    // Two boxes appear: the "Gereed" box first, then the exclamation naming each player whose
    // member's number is outside 1..32767, which here is only Fok.
    ASSERT_EQ(env.messages.log().size(), 2);
    expectBox(0, QStringLiteral("Caramboles bij spelers aangepast !"), MsgIcon::Information,
              QStringLiteral("Gereed"));
    expectBox(1,
              QStringLiteral("Bij deze spelers is het aantal te maken caramboles niet aangepast, omdat het "
                             "aantal bij het lid niet tussen 1 en 32767 ligt:\r\nFok, F."),
              MsgIcon::Exclamation, kTitel);
    const QList<sw::Speler> spelers = sw::alleSpelers();
    // Expected values follow the file order Fok, Appel, Dijk, De Boer, Claes, Evers. Fok and Dijk
    // keep their 30, Claes takes 45 and Evers takes 40.
    const qint16 round2[] = {30, 30, 30, 30, 45, 40};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(spelers[k].Caramboles(2), round2[k]) << k;
        // Only round 2 is rewritten. Evers's round 3 keeps its 40.
        EXPECT_EQ(spelers[k].Caramboles(3), k == 5 ? 40 : 30) << k;
        // The repair changes caramboles only and sets no player's Kadrist, so Claes's kadrist
        // difference remains.
        EXPECT_EQ(spelers[k].Kadrist, 0) << k;
    }
    EXPECT_EQ(row(l, 1).mid(5), (QStringList{" 45", " 45", "Nee", "Ja", "Verschil !!"}))
        << "the kadrist difference stays";
    // Evers now matches in round 2, so his remark is blank.
    EXPECT_EQ(row(l, 4).last(), QStringLiteral(" "));
    EXPECT_TRUE(frame(w.get(), 3)->isEnabled()) << "Fok still differs";

    // Names: every player with a member gets his member's names; the others are not written.
    env.messages.clear();
    click(w.get(), QStringLiteral("Command1"));
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0, QStringLiteral("Namen en/of voornamen bij spelers aangepast !"), MsgIcon::Information,
              QStringLiteral("Gereed"));
    const QByteArray after = swtest::fileBytes(sw::spelersPad());
    // The repair rewrites records in place, so the file size stays the same.
    ASSERT_EQ(after.size(), before.size());
    // 3 * 112 + 14 reads the 20 space-padded name bytes of the fourth 112-byte record, which
    // belongs to De Boer.
    EXPECT_EQ(after.mid(3 * 112 + 14, 20), QByteArray("de Boer             "));
    // The third record is Dijk's, who has no member, and it stays byte for byte the same.
    EXPECT_EQ(after.mid(2 * 112, 112), before.mid(2 * 112, 112)) << "no member, not touched";
    EXPECT_EQ(row(l, 2).mid(1, 4), (QStringList{"de Boer", "K.", "de Boer", "K."}));
    // Once all the names agree, the names frame is disabled.
    EXPECT_FALSE(frame(w.get(), 1)->isEnabled());
    EXPECT_TRUE(button(w.get(), QStringLiteral("Command1"))->isVisible()) << "shown once, it stays";
    // Index 4 is Claes. Rewriting his names leaves his repaired 45 in place.
    EXPECT_EQ(sw::alleSpelers()[4].Caramboles(2), 45) << "the names repair keeps the caramboles";
}

TEST_F(CheckWindowTest, NothingDifferentAndFilesMissing)
{
    // Opened without a members file: the message, an empty list and the first outcome text.
    writePlayers({{1, "Appel", "A."}});
    std::unique_ptr<sw::frmCheck> w;
    show(w);
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(
        0,
        QStringLiteral("Ledenbestand niet gevonden !\r\nU heeft nog geen leden ingevoerd,\r\nof het bestand "
                       "is beschadigd (gebruik dan Restore)."),
        MsgIcon::Critical, kTitel);
    EXPECT_EQ(list(w.get())->topLevelItemCount(), 0);
    // Before any comparison has been possible, the text has no "!". After a comparison that finds
    // no differences, it does.
    EXPECT_EQ(label(w.get(), 2)->text(), QStringLiteral("Er zijn geen verschillen geconstateerd"));

    // The members file appears after the window has opened. Choosing round 3 reads it and compares
    // again.
    writeMembers({{1, "Appel", "A.", 0, 0, 30}});
    QTest::mouseClick(button(w.get(), QStringLiteral("Option1(3)")), Qt::LeftButton);
    EXPECT_EQ(list(w.get())->topLevelItemCount(), 1);
    EXPECT_EQ(label(w.get(), 2)->text(), QStringLiteral("Er zijn geen verschillen geconstateerd !"));
    // With no differences the outcome text is black, and every frame and button for the kinds of
    // difference is hidden or disabled.
    EXPECT_EQ(label(w.get(), 2)->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    for (int f : {1, 3, 4, 5})
        EXPECT_FALSE(frame(w.get(), f)->isEnabled()) << f;
    for (const char *b : {"Command1", "Command6", "Command2(0)", "Command2(2)", "Command2(3)", "Command2(4)"})
        EXPECT_FALSE(button(w.get(), QString::fromLatin1(b))->isVisible()) << b;

    // The players file gone: the message, and the list keeps what it showed.
    env.messages.clear();
    QFile::remove(sw::spelersPad());
    // Choosing round 4 with the players file gone reports it as missing. The label still moves to
    // 4, and the list keeps its one old row.
    QTest::mouseClick(button(w.get(), QStringLiteral("Option1(4)")), Qt::LeftButton);
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_TRUE(env.messages.log()[0].text.startsWith(QStringLiteral("Spelersbestand niet gevonden !")));
    EXPECT_EQ(list(w.get())->topLevelItemCount(), 1);
    EXPECT_EQ(label(w.get(), 3)->text(), QStringLiteral(" 4"));
}

} // namespace
