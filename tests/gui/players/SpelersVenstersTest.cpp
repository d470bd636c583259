/*
 * Tests the three players windows of one competition end to end. frmKoppelen links members as
 * players, frmOntkoppelen removes a player together with every result he played, and frmOvSpelers
 * lists and prints the players of a round. SetUp points the program's globals at the test
 * environment's competition folder, with a loaded competition whose caramboles follow method 1
 * with factor 25. Each test writes members, players and results files, opens a window, and clicks
 * rows, headers or toolbar buttons as a user would. Answers to questions are queued through
 * env.messages, and every box shown is logged for exact checks of text, icon and buttons. Outcomes
 * are judged on the files' bytes, the lists' rows, and the recorded or PDF printout.
 */
#include "platform/RecordingPrinter.h"
#include "players/Hernummeren.h"
#include "players/SpelersBestand.h"
#include "players/frmKoppelen.h"
#include "players/frmOntkoppelen.h"
#include "players/frmOvSpelers.h"
#include "records/RecordFile.h"
#include "results/UitslagenBestand.h"
#include "shell/ModStootwerk.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace Answer = sw::Answer;
using sw::MsgButtons;
using sw::MsgIcon;

namespace {

// Title of the question and warning boxes here; the "Gereed" boxes carry their own title.
const QString kTitel = QStringLiteral("Let op!");

struct MemberData {
    qint32 nummer;
    const char *naam;
    const char *voorletters;
    // Moyennes are fixed-point numbers in which 15000 stands for 1.5, as the figures in the
    // linking test show.
    sw::Fixed moyenne1 = 0; // Libre klein
    qint16 kd = 0;
    sw::Fixed moyenneKd = 0;
    qint16 carKd = 0;
};

// Builds one member record. The kadrist moyenne and caramboles go in discipline kd's slot only
// when kd lies in 1..12, so kd 0 leaves every slot except discipline 1 unset.
sw::Lid member(const MemberData &m)
{
    sw::Lid l;
    l.Nummer = m.nummer;
    l.Achternaam = QString::fromUtf8(m.naam);
    l.Voorletters = QString::fromUtf8(m.voorletters);
    l.Moyenne(1) = m.moyenne1;
    l.KadristDiscipline = m.kd;
    if (m.kd >= 1 && m.kd <= 12) {
        l.Moyenne(m.kd) = m.moyenneKd;
        l.Caramboles(m.kd) = m.carKd;
    }
    return l;
}

void writeMembers(const QList<MemberData> &members)
{
    // The path is built from sProgrammaMap at call time, so it follows whichever program folder is
    // current. touch makes the file exist even when the list is empty.
    const sw::RecordFile file(sw::sProgrammaMap + QStringLiteral("LedenSW.dat"), sw::Lid::Length);
    file.touch();
    for (const MemberData &m : members)
        file.append(member(m).toBytes());
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one. Tests that need to tell them apart also call QFile::exists.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A player record packed field by field, as the players file must hold it.
QByteArray playerBytes(qint32 nummer, const QByteArray &voorletters10, const QByteArray &naam20,
                       qint64 moyenne, qint16 caramboles, qint16 kadrist)
{
    // The record is 112 bytes: number as 32-bit at 0, ten bytes of initials at 4, twenty bytes of
    // name at 14, four 64-bit moyennes at 34..65, four 16-bit caramboles at 66..73 and kadrist at
    // 74, the rest zero. Callers pass initials and name already padded to 10 and 20 bytes.
    // QByteArray::replace with a shorter array would shrink the record.
    QByteArray b(112, '\0');
    sw::field::setI32(b, 0, nummer);
    b.replace(4, 10, voorletters10);
    b.replace(14, 20, naam20);
    // Every round gets the same moyenne and the same caramboles.
    for (int r = 0; r < 4; ++r) {
        sw::field::setI64(b, 34 + 8 * r, moyenne);
        sw::field::setI16(b, 66 + 2 * r, caramboles);
    }
    sw::field::setI16(b, 74, kadrist);
    return b;
}

class SpelersVenstersTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        sw::sCompetitieMap = env.competitionFolder();
        sw::sCompetitieBestand = sw::settingsFileName(QStringLiteral("Clubcompetitie"), 7);
        sw::sSpelersBestand = sw::playersFileName(7);
        sw::sUitslagenBestand = sw::resultsFileName(7);
        sw::bCompetitieGeladen = true;
        sw::rCompetitie.Kenmerk = sw::Competitie::KenmerkWaarde;
        sw::rCompetitie.Naam = QStringLiteral("Clubcompetitie");
        sw::rCompetitie.SubAanduiding = QStringLiteral("Seizoen 2024");
        sw::rCompetitie.Discipline = 1;
        sw::rCompetitie.Decimalen = 2;
        // Method 1 with Factor 25 and Afronding 1 gives caramboles = moyenne × 25, rounded half
        // up. For example, 1.5 × 25 = 37.5 becomes 38, and 0.8735 × 25 = 21.8375 becomes 22.
        sw::rCompetitie.CarambolesMethode = 1;
        sw::rCompetitie.Factor = 25;
        sw::rCompetitie.Opteller = 0;
        sw::rCompetitie.Afronding = 1;
        sw::sClubNaam = QStringLiteral("Biljartclub De Keu");
    }

    template <class W> W &show(std::unique_ptr<W> &holder)
    {
        holder = std::make_unique<W>();
        holder->show();
        QApplication::setActiveWindow(holder.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(holder.get()));
        return *holder;
    }

    static QTreeWidget *list(QWidget *w, const QString &name)
    {
        // A missing list is reported with its name. EXPECT is used because this function returns a
        // value.
        auto *l = w->findChild<QTreeWidget *>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l;
    }
    static QStringList column(QTreeWidget *l, int c)
    {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->text(c);
        return out;
    }
    static QStringList row(QTreeWidget *l, int i)
    {
        QStringList out;
        for (int c = 0; c < l->columnCount(); ++c)
            out << l->topLevelItem(i)->text(c);
        return out;
    }
    // A click on the row with that name, as a user clicks it.
    static void clickRow(QTreeWidget *l, const QString &naam)
    {
        // Rows are matched on column 1, the name. The item is scrolled into view and clicked at
        // its centre, so the window's own click handling runs. No match records a failure without
        // stopping the test.
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = l->topLevelItem(i);
            if (item->text(1) == naam) {
                l->scrollToItem(item);
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
                return;
            }
        }
        ADD_FAILURE() << "no row " << naam.toStdString();
    }
    static void clickHeader(QTreeWidget *l, int column)
    {
        QHeaderView *h = l->header();
        // column is 1-based: column 1 is header section 0. The click lands at the middle of the
        // section.
        const int x = h->sectionViewportPosition(column - 1) + h->sectionSize(column - 1) / 2;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    }
    static void clickToolbar(QWidget *w, const QString &key)
    {
        auto *bar = w->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
        QAction *a = w->findChild<QAction *>(key);
        // ASSERT here returns only from this helper; the test goes on after the failure is
        // reported.
        ASSERT_TRUE(bar && a);
        QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
    }

    // By default a box is expected with only an OK button, which is also the default button.
    void expectBox(int index, const QString &text, MsgIcon icon, const QString &title,
                   MsgButtons buttons = MsgButtons::OK, int defaultButton = 1)
    {
        swtest::expectBox(env.messages, index, text, icon, title, buttons, defaultButton);
    }

    swtest::TestEnv env;
};

// --- Linking and removing ---

TEST_F(SpelersVenstersTest, LinkThreeMembersThenRemoveOneWithHisGames)
{
    writeMembers({
        {101, "Zwart", "P.", 15000},                 // 1.5 x 25 = 37.5: rounded half up to 38
        {102, "de Boer", "K.L.M.", 0, 5, 23456, 45}, // kadrist: his discipline 5 figures
        {103, "Appel", "A.", 8735},                  // 21.8375 -> 22
        {104, "Mulder", "H.", 0},                    // no moyenne, no kadrist: not offered
        {100000, "Bakker", "B.", 30000},
    });
    // No players file exists before the link window opens.
    ASSERT_FALSE(QFile::exists(sw::spelersPad()));

    std::unique_ptr<sw::frmKoppelen> koppelen;
    show(koppelen);
    EXPECT_EQ(koppelen->windowTitle(), QStringLiteral("Leden koppelen"));
    // Listing the members looks the players up, which makes an empty players file.
    EXPECT_TRUE(QFile::exists(sw::spelersPad()));
    EXPECT_EQ(fileBytes(sw::spelersPad()).size(), 0);
    QTreeWidget *leden = list(koppelen.get(), QStringLiteral("ListView1"));
    QTreeWidget *spelers = list(koppelen.get(), QStringLiteral("ListView2"));
    // Sorted on the name without regard to case.
    EXPECT_EQ(column(leden, 1), (QStringList{"Appel", "Bakker", "de Boer", "Zwart"}));
    // Numbers are zero-padded to six digits, and 100000 fills all six. Mulder is absent because he
    // has neither a moyenne nor a kadrist discipline.
    EXPECT_EQ(column(leden, 0), (QStringList{"000103", "100000", "000102", "000101"}));
    EXPECT_EQ(spelers->topLevelItemCount(), 0);

    // No writes nothing.
    env.messages.answer(Answer::No);
    clickRow(leden, QStringLiteral("Zwart"));
    // The link question offers Yes and No with Yes (button 1) as default. After No, all four
    // members stay listed.
    expectBox(0, QStringLiteral("Lid Zwart als speler koppelen ?"), MsgIcon::Information, kTitel,
              MsgButtons::YesNo, 1);
    EXPECT_EQ(fileBytes(sw::spelersPad()).size(), 0);
    EXPECT_EQ(leden->topLevelItemCount(), 4);

    // Each Yes links the member: he leaves ListView1 and appears in ListView2. Three questions
    // after the earlier one make four boxes, and log[2] is de Boer's.
    for (const char *naam : {"Zwart", "de Boer", "Appel"}) {
        env.messages.answer(Answer::Yes);
        clickRow(leden, QString::fromUtf8(naam));
    }
    EXPECT_EQ(env.messages.log().size(), 4);
    EXPECT_EQ(env.messages.log()[2].text, QStringLiteral("Lid de Boer als speler koppelen ?"));
    EXPECT_EQ(column(leden, 1), (QStringList{"Bakker"}));
    // The players list is sorted by name like the members list. Its fourth column reads Kadrist
    // only for de Boer.
    EXPECT_EQ(row(spelers, 0), (QStringList{"000103", "Appel", "A.", ""}));
    EXPECT_EQ(row(spelers, 1), (QStringList{"000102", "de Boer", "K.L.M.", "Kadrist"}));
    EXPECT_EQ(row(spelers, 2), (QStringList{"000101", "Zwart", "P.", ""}));

    // Zwart gets 38 caramboles from 1.5 × 25. De Boer keeps his discipline-5 figures, moyenne
    // 23456 and 45 caramboles, with kadrist -1. Appel gets 22. Every round holds the same figures,
    // and initials and names are space-padded.
    const QByteArray zwart = playerBytes(101, "P.        ", "Zwart               ", 15000, 38, 0);
    const QByteArray boer = playerBytes(102, "K.L.M.    ", "de Boer             ", 23456, 45, -1);
    const QByteArray appel = playerBytes(103, "A.        ", "Appel               ", 8735, 22, 0);
    EXPECT_EQ(fileBytes(sw::spelersPad()), zwart + boer + appel) << "in linking order";
    // The But02 toolbar button closes the window.
    clickToolbar(koppelen.get(), QStringLiteral("But02"));
    EXPECT_FALSE(koppelen->isVisible());

    // Games: Zwart-de Boer, Appel-Zwart, de Boer-Appel, Appel-Zwart in round 2.
    QList<QByteArray> games;
    for (auto [a, b, ronde] : {std::tuple{101, 102, 1}, {103, 101, 1}, {102, 103, 1}, {103, 101, 2}}) {
        sw::Uitslag u;
        // games.size() is the index of the game being added, so each record's date, and so its
        // bytes, differ. The filled Reserve shows whether removal copies records whole.
        u.Datum = 45000 + games.size();
        u.Ronde = static_cast<qint16>(ronde);
        u.Beurten = 20;
        u.Speler1.Nummer = a;
        u.Speler1.Car = 30;
        u.Speler2.Nummer = b;
        u.Speler2.Car = 25;
        u.Reserve = QByteArray(36, '\x5A');
        sw::voegUitslagToe(u);
        games << u.toBytes();
    }
    // Scratch files left by an interrupted run, longer than the new copies.
    QFile oldScratch(sw::sCompetitieMap + QStringLiteral("Spelers_hulp.dat"));
    ASSERT_TRUE(oldScratch.open(QIODevice::WriteOnly));
    // Five 112-byte records and six 116-byte records. Their extra length would show in the
    // compared files if it were carried over. After removal, both scratch files must be gone.
    oldScratch.write(QByteArray(112 * 5, '\x11'));
    oldScratch.close();
    QFile oldGames(sw::sCompetitieMap + QStringLiteral("Uitslagen_hulp.dat"));
    ASSERT_TRUE(oldGames.open(QIODevice::WriteOnly));
    oldGames.write(QByteArray(116 * 6, '\x22'));
    oldGames.close();

    // The log is cleared so the removal window's boxes count from index 0.
    env.messages.clear();
    std::unique_ptr<sw::frmOntkoppelen> ontkoppelen;
    show(ontkoppelen);
    EXPECT_EQ(ontkoppelen->windowTitle(), QStringLiteral("Speler verwijderen"));
    QTreeWidget *lijst = list(ontkoppelen.get(), QStringLiteral("ListView2"));
    EXPECT_EQ(column(lijst, 1), (QStringList{"Appel", "de Boer", "Zwart"}));
    // Only de Boer is marked Kadrist in the removal list too.
    EXPECT_EQ(column(lijst, 3), (QStringList{"", "Kadrist", ""}));

    const QString vraag =
        QStringLiteral("Speler de Boer, K.L.M. wordt verwijderd !\r\n"
                       "En alle uitslagen (ook bij al zijn tegenstanders !) worden ook verwijderd "
                       "!\r\nWeet u het zeker ?");
    env.messages.answer(Answer::No);
    clickRow(lijst, QStringLiteral("de Boer"));
    // The removal question has No (button 2) as default. Answering No leaves the players file byte
    // for byte as it was.
    expectBox(0, vraag, MsgIcon::Exclamation, kTitel, MsgButtons::YesNo, 2);
    EXPECT_EQ(fileBytes(sw::spelersPad()), zwart + boer + appel);

    env.messages.answer(Answer::Yes);
    clickRow(lijst, QStringLiteral("de Boer"));
    // The question is followed by a "Gereed" box, so with the earlier No question there are three
    // boxes.
    ASSERT_EQ(env.messages.log().size(), 3);
    expectBox(2, QStringLiteral("Speler en uitslagen verwijderd !"), MsgIcon::Information,
              QStringLiteral("Gereed"));
    EXPECT_EQ(fileBytes(sw::spelersPad()), zwart + appel);
    // Games 0 and 2 have 102 as first or second player. Games 1 and 3 remain, in their original
    // order.
    EXPECT_EQ(fileBytes(sw::uitslagenPad()), games[1] + games[3])
        << "his games on either side go, the rest stay";
    EXPECT_FALSE(QFile::exists(sw::sCompetitieMap + QStringLiteral("Spelers_hulp.dat")));
    EXPECT_FALSE(QFile::exists(sw::sCompetitieMap + QStringLiteral("Uitslagen_hulp.dat")));
    // The list is refreshed in place after the removal.
    EXPECT_EQ(column(lijst, 1), (QStringList{"Appel", "Zwart"}));
    ontkoppelen->close();

    // He can be linked again; he comes last in the file and has no games.
    env.messages.clear();
    // show makes a new link window, destroying the closed one. Bakker and de Boer are now the
    // unlinked members.
    show(koppelen);
    EXPECT_EQ(column(list(koppelen.get(), QStringLiteral("ListView1")), 1),
              (QStringList{"Bakker", "de Boer"}));
    env.messages.answer(Answer::Yes);
    clickRow(list(koppelen.get(), QStringLiteral("ListView1")), QStringLiteral("de Boer"));
    // His record is appended after the two that remain, with the same bytes as his first link.
    EXPECT_EQ(fileBytes(sw::spelersPad()), zwart + appel + boer);
}

TEST_F(SpelersVenstersTest, LinkRefusals)
{
    struct Case {
        const char *name;
        std::function<void()> setup;
        QString text;
        MsgIcon icon;
        bool asked; // the question comes before the refusal
    };
    const Case cases[] = {
        {"moyenne 2500 with factor 25: 62500 does not fit", [] {},
         QStringLiteral(
             "Lid Reus, G. wordt niet als speler gekoppeld !\r\n"
             "Het aantal te maken caramboles zou 62500 zijn; dat moet tussen 1 en 32767 liggen.\r\n"
             "Controleer het moyenne en de caramboles van dit lid en de carambole-methode van de "
             "competitie."),
         MsgIcon::Exclamation, true},
        {"a fixed number of 0 is no target",
         [] {
             // With method 4 the target is VastAantalCar, so 0 gives a target of 0, below the
             // lower bound 1.
             sw::rCompetitie.CarambolesMethode = 4;
             sw::rCompetitie.VastAantalCar = 0;
         },
         QStringLiteral("Lid Reus, G. wordt niet als speler gekoppeld !\r\n"
                        "Het aantal te maken caramboles zou 0 zijn; dat moet tussen 1 en 32767 liggen.\r\n"
                        "Controleer het moyenne en de caramboles van dit lid en de carambole-methode van de "
                        "competitie."),
         MsgIcon::Exclamation, true},
        {"the competition was closed meanwhile", [] { sw::bCompetitieGeladen = false; },
         QStringLiteral("De competitie van dit venster is niet meer geladen.\r\n"
                        "Sluit dit venster; er is niets opgeslagen."),
         MsgIcon::Exclamation, false},
        {"the members file went missing",
         [] { QFile::remove(sw::sProgrammaMap + QStringLiteral("LedenSW.dat")); },
         QStringLiteral("Ledenbestand niet gevonden !\r\nU heeft nog geen leden ingevoerd,\r\n"
                        "of het bestand is beschadigd (gebruik dan Restore)."),
         MsgIcon::Critical, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case checks the log of its own caseEnv. SetUp is rerun to restore the globals a
        // previous case changed, such as bCompetitieGeladen and CarambolesMethode.
        swtest::TestEnv caseEnv;
        SetUp();
        // The moyenne 2500 (25000000 fixed) gives 2500 × 25 = 62500 under method 1, beyond 32767.
        // The second case changes the method instead.
        writeMembers({{7, "Reus", "G.", 2500 * 10000LL}});
        std::unique_ptr<sw::frmKoppelen> w;
        show(w);
        QTreeWidget *leden = list(w.get(), QStringLiteral("ListView1"));
        ASSERT_EQ(leden->topLevelItemCount(), 1);
        // setup runs after the window has listed Reus and before the click, so each refusal comes
        // from a check made at click time.
        c.setup();
        // Yes is queued only where the question comes first. Otherwise the refusal is the only
        // box.
        if (c.asked)
            caseEnv.messages.answer(Answer::Yes);
        clickRow(leden, QStringLiteral("Reus"));
        ASSERT_EQ(caseEnv.messages.log().size(), c.asked ? 2 : 1);
        const auto &box = caseEnv.messages.log().last();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.title, kTitel);
        // Nothing may be linked: the players file stays empty and both lists keep their rows.
        EXPECT_EQ(fileBytes(sw::spelersPad()).size(), 0) << "nothing is linked";
        EXPECT_EQ(list(w.get(), QStringLiteral("ListView2"))->topLevelItemCount(), 0);
        EXPECT_EQ(leden->topLevelItemCount(), 1);
    }
}

TEST_F(SpelersVenstersTest, RemovalWithoutPlayersFileRefuses)
{
    // SetUp creates no players file, so opening the removal window reports that at once in a
    // Critical box.
    std::unique_ptr<sw::frmOntkoppelen> w;
    show(w);
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(
        0,
        QStringLiteral(
            "Spelersbestand niet gevonden !\r\nU heeft nog geen spelers aan de competitie gekoppeld,\r\n"
            "of het bestand is beschadigd (gebruik dan Restore)."),
        MsgIcon::Critical, kTitel);
    EXPECT_EQ(list(w.get(), QStringLiteral("ListView2"))->topLevelItemCount(), 0);

    // Help still works on an empty window. But04 shows frmHelp modally, the handler accepts it,
    // and sHelpTekst holds what it showed.
    env.modal.onNext([](QDialog *d) { d->accept(); });
    clickToolbar(w.get(), QStringLiteral("But04"));
    EXPECT_EQ(env.modal.shown, QStringList{QStringLiteral("frmHelp")});
    EXPECT_EQ(sw::sHelpTekst.split(QStringLiteral("\r\n")),
              (QStringList{"U kunt hier spelers uit uw competitie verwijderen. Click op de gewenste speler en kies Ja.",
                           "Let op 1: Alle uitslagen van deze speler (en dus ook van zijn tegenstanders!) worden "
                           "verwijderd !",
                           "Let op 2: De verwijdering kan niet ongedaan gemaakt worden! U kunt deze speler wel weer "
                           "aan deze competitie koppelen, maar die speler heeft dan nog geen partij gespeeld."}));
}

// --- Players overview ---

struct PlayerData {
    // car and moy hold the four rounds in order. moy values are fixed-point, for example 12375 for
    // 1.2375.
    qint32 nummer;
    QString naam;
    std::array<qint16, 4> car;
    std::array<sw::Fixed, 4> moy;
    qint16 kadrist = 0;
};

// Writes raw records straight into the players file, bypassing the link window. Every player gets
// the initials "J.", which the overview rows show.
void writePlayers(const QList<PlayerData> &players)
{
    const sw::RecordFile file(sw::spelersPad(), sw::Speler::Length);
    file.touch();
    for (const PlayerData &p : players) {
        sw::Speler s;
        s.Nummer = p.nummer;
        s.Achternaam = p.naam;
        s.Voorletters = QStringLiteral("J.");
        for (int r = 1; r <= 4; ++r) {
            s.Caramboles(r) = p.car[static_cast<size_t>(r - 1)];
            s.Moyenne(r) = p.moy[static_cast<size_t>(r - 1)];
        }
        s.Kadrist = p.kadrist;
        file.append(s.toBytes());
    }
}

// Each result sets only the round and the two player numbers. It is added through voegUitslagToe,
// and round 1 is the default.
void writeGames(const QList<std::pair<qint32, qint32>> &pairs, qint16 ronde = 1)
{
    for (auto [a, b] : pairs) {
        sw::Uitslag u;
        u.Ronde = ronde;
        u.Speler1.Nummer = a;
        u.Speler2.Nummer = b;
        sw::voegUitslagToe(u);
    }
}

// Another copy of the program changes the folder while the question is open: linking a member, or
// removing a player, that no longer stands as the window listed it writes nothing, is told plainly,
// and both lists show the files as they are now.
TEST_F(SpelersVenstersTest, LinkAndRemovalWriteNothingWhenTheChoiceNoLongerStands)
{
    const QString lidGewijzigd = QStringLiteral(
        "Het gekozen lid staat niet meer zo in het ledenbestand (een ander exemplaar van Stootwerk heeft "
        "het intussen gewijzigd) !\r\nEr is niets gekoppeld; kies het lid opnieuw.");
    const QString alGekoppeld = QStringLiteral(
        "Dit lid is intussen al als speler aan de competitie gekoppeld (door een ander exemplaar van "
        "Stootwerk) !\r\nEr is niets gekoppeld.");
    const QString spelerWeg = QStringLiteral(
        "De gekozen speler staat niet meer in de competitie (een ander exemplaar van Stootwerk heeft hem "
        "intussen verwijderd of zijn nummer gewijzigd) !\r\nEr is niets gewijzigd; kies de speler opnieuw.");
    // Each case has a program folder of its own: the members file is named when it is used.
    const auto leden = [] { return sw::sProgrammaMap + QStringLiteral("LedenSW.dat"); };
    struct Case {
        const char *what;
        bool link; // else remove
        std::function<void()> meanwhile;
        QString told;
        int members, players; // rows of both lists afterwards
    };
    const Case cases[] = {
        {"the member was linked by another copy", true,
         [] {
             // Reus becomes a player behind the window's back. The members list then keeps only
             // Bakker, and the players list shows Reus.
             sw::Speler s;
             s.Nummer = 7;
             s.Achternaam = QStringLiteral("Reus");
             sw::voegSpelerToe(s);
         },
         alGekoppeld, 1, 1},
        {"the member was removed", true,
         [&] {
             QFile::remove(leden());
             // The new members file no longer holds Reus, so only Bakker remains to list.
             writeMembers({{8, "Bakker", "K.", 10000}});
         },
         lidGewijzigd, 1, 0},
        {"the member's moyenne changed", true,
         [&] {
             QFile::remove(leden());
             // Reus still stands in the file, but with moyenne 20000 instead of the 10000 the
             // window listed.
             writeMembers({{7, "Reus", "G.", 20000}, {8, "Bakker", "K.", 10000}});
         },
         lidGewijzigd, 2, 0},
        {"the player was removed by another copy", false, [] { sw::verwijderSpelerMetUitslagen(7); },
         spelerWeg, 0, 1},
        {"the player was renumbered", false, [] { sw::hernummerSpeler(7, 70); }, spelerWeg, 0, 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        swtest::TestEnv caseEnv;
        SetUp();
        // The competition folder comes from the fixture's env and is shared by every case, so
        // players and results files from the previous case are removed first.
        QFile::remove(sw::spelersPad());
        QFile::remove(sw::uitslagenPad());
        writeMembers({{7, "Reus", "G.", 10000}, {8, "Bakker", "K.", 10000}});
        // Link cases start from an empty players file.
        sw::spelersBestand().touch();
        if (!k.link) {
            writePlayers({{7, QStringLiteral("Reus"), {30, 30, 30, 30}, {10000, 10000, 10000, 10000}},
                          {8, QStringLiteral("Bakker"), {30, 30, 30, 30}, {10000, 10000, 10000, 10000}}});
            // Two games between 7 and 8 give a removal results it would have to delete.
            writeGames({{7, 8}, {8, 7}});
        }
        std::unique_ptr<QWidget> w;
        if (k.link)
            w = std::make_unique<sw::frmKoppelen>();
        else
            w = std::make_unique<sw::frmOntkoppelen>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QByteArray spelers, uitslagen;
        // The callback runs while the question is open, before Yes is returned. It makes the
        // change, then snapshots both files. The checks below therefore compare against the folder
        // after the change, showing the window wrote nothing more.
        caseEnv.messages.answer(Answer::Yes, [&] {
            k.meanwhile();
            spelers = fileBytes(sw::spelersPad());
            uitslagen = fileBytes(sw::uitslagenPad());
        });
        clickRow(list(w.get(), k.link ? QStringLiteral("ListView1") : QStringLiteral("ListView2")),
                 QStringLiteral("Reus"));
        // Two boxes: the question and the warning.
        ASSERT_EQ(caseEnv.messages.log().size(), 2);
        const auto &box = caseEnv.messages.log().last();
        EXPECT_EQ(box.text, k.told);
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.title, kTitel);
        EXPECT_EQ(fileBytes(sw::spelersPad()), spelers);
        EXPECT_EQ(fileBytes(sw::uitslagenPad()), uitslagen);
        // Only link cases check ListView1, the members list.
        if (k.link) {
            EXPECT_EQ(list(w.get(), QStringLiteral("ListView1"))->topLevelItemCount(), k.members);
        }
        // The players list shows the files as they are now. The renumbered player still makes two
        // rows; the removed one leaves one.
        EXPECT_EQ(list(w.get(), QStringLiteral("ListView2"))->topLevelItemCount(), k.players);
    }
}

TEST_F(SpelersVenstersTest, OverviewRowsRoundsAndSorting)
{
    // Standard round 2 makes Option1(2) checked on opening and shows round-2 figures.
    sw::iStandaardRonde = 2;
    writePlayers({
        {12, "van Dijk", {30, 32, 32, 32}, {12375, 13999, 13999, 13999}},
        {3, "Aarts", {45, 45, 50, 50}, {19999, 19999, 21000, 21000}, -1},
        {250, "Bos", {20, 20, 20, 20}, {8000, 8000, 8000, 8000}},
    });
    // van Dijk 3 games over two rounds, Aarts 2, Bos 1.
    writeGames({{12, 3}, {250, 12}});
    writeGames({{3, 12}}, 3);

    std::unique_ptr<sw::frmOvSpelers> w;
    show(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Overzicht aan competitie gekoppelde spelers"));
    EXPECT_TRUE(w->findChild<QPushButton *>(QStringLiteral("Option1(2)"))->isChecked())
        << "the standard round";
    QTreeWidget *l = list(w.get(), QStringLiteral("ListView1"));
    ASSERT_EQ(l->topLevelItemCount(), 3);
    // Rows open sorted by name. Caramboles are right-aligned to three characters, the moyenne is
    // cut to two decimals with a comma, and games show as three digits. In round 2, 13999 gives
    // "1,39", not "1,40".
    EXPECT_EQ(row(l, 0), (QStringList{"000003", "Aarts", "J.", " 45", "1,99", "002"}));
    EXPECT_EQ(row(l, 1), (QStringList{"000250", "Bos", "J.", " 20", "0,80", "001"}));
    EXPECT_EQ(row(l, 2), (QStringList{"000012", "van Dijk", "J.", " 32", "1,39", "003"}));

    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Option1(1)")), Qt::LeftButton);
    // 12375 is 1.2375, which shows as "1,23". The games column stays "003" in every round because
    // it counts the games of all rounds.
    EXPECT_EQ(row(l, 2), (QStringList{"000012", "van Dijk", "J.", " 30", "1,23", "003"}))
        << "cut, not rounded";
    // Decimalen is read when the round changes: 21000 with three decimals gives "2,100".
    sw::rCompetitie.Decimalen = 3;
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Option1(3)")), Qt::LeftButton);
    EXPECT_EQ(row(l, 0), (QStringList{"000003", "Aarts", "J.", " 50", "2,100", "002"}));

    // "Nr" and "Partijen" sort (the texts are of equal length); "St Car", "St Moy" and "VL" do not.
    clickHeader(l, 1);
    // Sorting the zero-padded texts puts 3, 12 and 250 in number order.
    EXPECT_EQ(column(l, 1), (QStringList{"Aarts", "van Dijk", "Bos"}));
    clickHeader(l, 4);
    clickHeader(l, 5);
    EXPECT_EQ(column(l, 1), (QStringList{"Aarts", "van Dijk", "Bos"}));
    clickHeader(l, 6);
    // Games 001, 002 and 003 give Bos, Aarts, van Dijk.
    EXPECT_EQ(column(l, 1), (QStringList{"Bos", "Aarts", "van Dijk"}));
    clickHeader(l, 2);
    // Sorting on Naam gives alphabetical order again.
    EXPECT_EQ(column(l, 1), (QStringList{"Aarts", "Bos", "van Dijk"}));
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST_F(SpelersVenstersTest, OverviewOfNoPlayersPrintsNothing)
{
    // Creates an empty players file, so the window opens with no rows.
    writePlayers({});
    std::unique_ptr<sw::frmOvSpelers> w;
    show(w);
    EXPECT_EQ(list(w.get(), QStringLiteral("ListView1"))->topLevelItemCount(), 0);
    // Printing with no rows opens no print dialog, produces no document and shows no box.
    clickToolbar(w.get(), QStringLiteral("But03"));
    EXPECT_EQ(env.printDialog.shown, 0);
    EXPECT_TRUE(env.printers.documents().isEmpty());
    EXPECT_TRUE(env.messages.log().isEmpty());
}

// 57 players: 56 on the first page, one on the second under its own header and headings.
QList<PlayerData> manyPlayers()
{
    QList<PlayerData> out;
    // Player i gets round-1 caramboles 3i and moyenne 1234i, with zero in the other rounds. For
    // player 57 that is 171 and 70338, printed as "7,03". Names are zero-padded to two digits.
    for (int i = 1; i <= 57; ++i)
        out.append({i,
                    QStringLiteral("Speler %1").arg(i, 2, 10, QLatin1Char('0')),
                    {qint16(i * 3), 0, 0, 0},
                    {i * 1234LL, 0, 0, 0}});
    return out;
}

TEST_F(SpelersVenstersTest, OverviewPrintout)
{
    QList<PlayerData> players = manyPlayers();
    writePlayers(players);
    // Games give player 1 a total of 7, player 2 a total of 12, player 3 a total of 5, players 4
    // and 5 a total of 123 each, and the others none.
    QList<std::pair<qint32, qint32>> games;
    for (int i = 0; i < 7; ++i)
        games.append({1, 2}); // 7 games for 1 and 2
    for (int i = 0; i < 5; ++i)
        games.append({2, 3}); // 12 for 2, 5 for 3
    for (int i = 0; i < 123; ++i)
        games.append({4, 5});
    writeGames(games);

    std::unique_ptr<sw::frmOvSpelers> w;
    show(w);
    clickToolbar(w.get(), QStringLiteral("But03"));
    // Printing ends with one "Gereed" box.
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0, QStringLiteral("Overzicht wordt uitgeprint"), MsgIcon::Information,
              QStringLiteral("Gereed"));

    const sw::PrintedDocument &d = env.printers.lastDocument();
    // pages holds one orientation per page, and the first is portrait.
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(d.pages[0], sw::PageOrientation::Portrait);
    const QString title = QStringLiteral("Overzicht gekoppelde spelers in ronde  1");
    // Title, page number and competition name appear on both pages.
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        EXPECT_NE(d.findText(title, page), nullptr);
        EXPECT_NE(d.findText(QStringLiteral("Pagina  %1").arg(page), page), nullptr);
        EXPECT_NE(d.findText(QStringLiteral("Clubcompetitie"), page), nullptr);
    }

    // Columns where the printer font's columns fall: the headings in the bold font, the rows in
    // the regular one.
    sw::RecordingPrinter ruler;
    ruler.setFontName(QStringLiteral("Times New Roman"));
    ruler.setFontSize(10);
    const auto col = [&](int c) { return ruler.columnX(c); };
    sw::RecordingPrinter boldRuler;
    boldRuler.setFontName(QStringLiteral("Times New Roman"));
    boldRuler.setFontSize(10);
    boldRuler.setFontBold(true);
    struct At {
        QString text;
        int column;
    };
    for (const At &a : {At{"Nr", 9}, At{"Naam", 18}, At{"VL", 46}, At{"St Car", 57}, At{"St Moy", 67},
                        At{"Partijen", 77}}) {
        SCOPED_TRACE(a.text.toStdString());
        for (int page : {1, 2}) {
            const sw::PrintedText *t = d.findText(a.text, page);
            ASSERT_NE(t, nullptr);
            EXPECT_NEAR(t->x, boldRuler.columnX(a.column), 0.5);
            EXPECT_TRUE(t->bold);
            EXPECT_EQ(t->fontSize, 10);
            EXPECT_EQ(t->fontName, QStringLiteral("Times New Roman"));
        }
    }
    // Rows: one line each, numbers ending at a fixed column.
    int rowsOnPage1 = 0;
    // Counts the row names on page 1, one text per row.
    for (const sw::PrintedText &t : d.textsOnPage(1))
        if (t.text.startsWith(QStringLiteral("Speler ")))
            ++rowsOnPage1;
    EXPECT_EQ(rowsOnPage1, 56);
    const sw::PrintedText *last = d.findText(QStringLiteral("Speler 57"), 2);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->bold);
    // Row names sit at regular column 19, while the Naam heading sits at bold column 18.
    EXPECT_NEAR(last->x, col(19), 0.5);
    // Finds the text with the same page and y as the anchor, which is the row's name, so it is on
    // the same printed line.
    const auto onRow = [&](const sw::PrintedText *anchor, const QString &text) -> const sw::PrintedText * {
        for (const sw::PrintedText &t : d.texts)
            if (t.page == anchor->page && t.y == anchor->y && t.text == text)
                return &t;
        return nullptr;
    };
    struct Cell {
        const char *speler;
        QString text;
        int column;
    };
    // For example, Speler 01 has " 3" caramboles, 1234 printed as "0,12", and "007" games. Speler
    // 09 has 27 and 11106 printed as "1,11". The caramboles texts start one column further left
    // for each extra digit (64, 63, 62), so they end at the same place.
    const Cell cells[] = {
        {"Speler 01", "000001", 9}, {"Speler 01", "J.", 49},   {"Speler 01", " 3", 64},
        {"Speler 01", "0,12", 73},  {"Speler 01", "007", 85},  {"Speler 02", "012", 84},
        {"Speler 04", "123", 83},   {"Speler 09", "1,11", 73}, {"Speler 09", " 27", 63},
        {"Speler 57", " 171", 62},  {"Speler 57", "7,03", 73}, {"Speler 57", "000", 85},
    };
    for (const Cell &c : cells) {
        SCOPED_TRACE(std::string(c.speler) + " " + c.text.toStdString());
        const sw::PrintedText *anchor = d.findText(QString::fromUtf8(c.speler));
        ASSERT_NE(anchor, nullptr);
        const sw::PrintedText *t = onRow(anchor, c.text);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->x, col(c.column), 0.5);
    }
}

TEST_F(SpelersVenstersTest, OverviewPrintoutAsPdf)
{
    writePlayers(manyPlayers());
    writeGames({{1, 2}, {2, 3}});
    std::unique_ptr<sw::frmOvSpelers> w;
    show(w);
    const QString pdf = env.tempPath(QStringLiteral("spelers.pdf"));
    // Setting pdfFile makes the print write to that file.
    env.printers.pdfFile = pdf;
    clickToolbar(w.get(), QStringLiteral("But03"));
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess text;
    // pdftotext -layout writes the text to standard output ("-"). The test is skipped when the
    // tool cannot start.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text.waitForStarted())
        GTEST_SKIP() << "pdftotext not available";
    text.waitForFinished();
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // The title appears once per page. pdftotext ends each page with a form feed, so two form
    // feeds mean two pages.
    EXPECT_EQ(out.count(QStringLiteral("Overzicht gekoppelde spelers in ronde")), 2);
    EXPECT_TRUE(out.contains(QStringLiteral("Speler 57")));
    EXPECT_EQ(out.count(QLatin1Char('\f')), 2) << "two pages";

    const QString keep = qEnvironmentVariable("SW_KEEP_PDF");
    if (!keep.isEmpty()) {
        // QFile::copy does not overwrite, so an older copy at SW_KEEP_PDF is removed first.
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }
}

} // namespace
