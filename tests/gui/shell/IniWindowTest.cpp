/*
 * Tests the welcome screen, frmIni. Each case writes a two-line Stootwerk.ini in the program
 * folder and shows the screen modally through frmIni::toon. A queued handler works the dialog's
 * buttons. Afterwards the shared globals are checked: iVervolg is 0 after Command2, 2 after a
 * successful reopen and 1 after a failed one. The test also checks which competition files are
 * loaded and the message boxes. Every case builds its own TestEnv, so files and globals never
 * carry over from one case to the next.
 */
#include "BackupFixture.h"

#include "competitions/InstellingenWijzigen.h"
#include "shell/frmIni.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <functional>

using namespace backuptest;
using sw::MsgIcon;

namespace
{

void writeIni(const QString &line1, const QString &line2)
{
    writeBytes(sw::programmaPad(QStringLiteral("Stootwerk.ini")),
               (line1 + "\r\n" + line2 + "\r\n").toLocal8Bit());
}

// Shows the welcome screen; `act` works on it while it is open.
void runWelcome(swtest::TestEnv &env, const std::function<void(sw::frmIni *)> &act)
{
    // The handler is queued before toon because toon blocks while the dialog is modal. A failed
    // ASSERT_NE leaves only the lambda, not the test.
    env.modal.onNext([&](QDialog *d) {
        auto *w = qobject_cast<sw::frmIni *>(d);
        ASSERT_NE(w, nullptr);
        act(w);
    });
    sw::frmIni::toon();
    // Exactly one modal dialog, the welcome screen, was shown.
    EXPECT_EQ(env.modal.shown, QStringList{QStringLiteral("frmIni")});
}

} // namespace

TEST(FrmIni, OffersTheLastCompetitionOnlyWhenTheFileNamesASettingsFile)
{
    struct Case {
        const char *what;
        bool ini;
        QString line1;
        QString line2;
        bool offered;
        QString label4;
    };
    const Case cases[] = {
        {"no file", false, QString(), QString(), false, QStringLiteral("..............................")},
        {"capitals", true, "/data/Voorjaar_SW007.SWC", "Voorjaar_SW007.SWC", false,
         QStringLiteral("..............................")},
        {"name and number", true, "/data/Voorjaar_SW007.swc", "Voorjaar   _SW007.swc", true,
         QStringLiteral("Voorjaar")},
        {"no _SW in line 2", true, "/data/Voorjaar_SW007.swc", "Voorjaar.swc  ", true,
         QStringLiteral("Voorjaar.swc")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        swtest::TestEnv env;
        if (c.ini)
            writeIni(c.line1, c.line2);
        runWelcome(env, [&](sw::frmIni *w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Stootwerk Welkomsscherm"));
            EXPECT_EQ(child<QPushButton>(w, "Command1")->isEnabled(), c.offered);
            EXPECT_EQ(child<QLabel>(w, "Label4")->text(), c.label4);
            auto *label1 = child<QLabel>(w, "Label1");
            EXPECT_EQ(label1->text(), c.offered
                                          ? QStringLiteral("Open laatst gebruikte competitie")
                                          : QStringLiteral("Geen laatst gebruikte competitie beschikbaar"));
            if (!c.offered) {
                EXPECT_EQ(label1->font().pointSize(), 8);
            }
            // Command2 closes the screen without loading, which leaves iVervolg 0 and nothing
            // loaded.
            child<QPushButton>(w, "Command2")->click();
            EXPECT_FALSE(w->isVisible());
        });
        EXPECT_EQ(sw::iVervolg, 0);
        EXPECT_FALSE(sw::bCompetitieGeladen);
        EXPECT_TRUE(env.messages.log().isEmpty());
    }
}

TEST(FrmIni, ReopeningTheLastCompetition)
{
    swtest::TestEnv env;
    const QString comp = env.competitionFolder();
    loadCompetition(comp, QStringLiteral("Voorjaar"), QStringLiteral("007"));
    // The file's bytes are kept to compare with the record the reopen reads.
    const QByteArray stored = fileBytes(sw::competitiePad());
    writeIni(comp + QStringLiteral("Voorjaar_SW007.swc"), QStringLiteral("Voorjaar_SW007.swc"));
    // The shared state is cleared so that only the reopen can fill it. The program folder and
    // message title are set again after the reset.
    sw::resetSharedState();
    sw::sProgrammaMap = env.programFolder();
    sw::sMeldingTitel = QStringLiteral("Let op!");

    runWelcome(env, [](sw::frmIni *w) {
        EXPECT_EQ(child<QLabel>(w, "Label4")->text(), QStringLiteral("Voorjaar"));
        child<QPushButton>(w, "Command1")->click();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(env.messages.log().isEmpty());
    EXPECT_EQ(sw::iVervolg, 2);
    EXPECT_TRUE(sw::bCompetitieGeladen);
    EXPECT_EQ(sw::sCompetitieMap, comp);
    EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Voorjaar_SW007.swc"));
    EXPECT_EQ(sw::sSpelersBestand, QStringLiteral("DataSpelers_SW007.sws"));
    EXPECT_EQ(sw::sUitslagenBestand, QStringLiteral("DataUitslag_SW007.swu"));
    // The loaded record matches the file byte for byte.
    EXPECT_EQ(sw::rCompetitie.toBytes(), stored);
    EXPECT_EQ(sw::rCompetitie.StandaardRonde, 3);
}

// A rename stopped once its note was written: the welcome screen finishes it and reopens the
// competition under its new name (same number), never the "use Restore" message.
TEST(FrmIni, ReopeningFollowsAStoppedRename)
{
    swtest::TestEnv env;
    const QString comp = env.competitionFolder();
    loadCompetition(comp, QStringLiteral("Voorjaar"), QStringLiteral("007"));
    writeIni(comp + QStringLiteral("Voorjaar_SW007.swc"), QStringLiteral("Voorjaar_SW007.swc"));
    {
        sw::Competitie renamed = sw::rCompetitie;
        renamed.Naam = QStringLiteral("Winter").leftJustified(40);
        // The crash hook throws at step 0, so the change stops before any rename happens.
        swtest::CrashBeforeStep crash(0);
        EXPECT_THROW(sw::schrijfGewijzigdeInstellingen(comp, QStringLiteral("Voorjaar_SW007.swc"),
                                                       QStringLiteral("Winter_SW007.swc"), renamed),
                     swtest::Crash);
    }
    sw::resetSharedState();
    sw::sProgrammaMap = env.programFolder();
    sw::sMeldingTitel = QStringLiteral("Let op!");

    runWelcome(env, [](sw::frmIni *w) { child<QPushButton>(w, "Command1")->click(); });
    EXPECT_EQ(env.messages.texts(),
              QStringList{QStringLiteral(
                  "Een eerder onderbroken wijziging van de competitiebestanden is alsnog voltooid.")});
    EXPECT_EQ(sw::iVervolg, 2);
    EXPECT_TRUE(sw::bCompetitieGeladen);
    EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Winter_SW007.swc"));
    EXPECT_EQ(sw::rCompetitie.Naam.trimmed(), QStringLiteral("Winter"));
    // Finishing the rename removes the old settings file.
    EXPECT_FALSE(QFile::exists(comp + QStringLiteral("Voorjaar_SW007.swc")));
}

TEST(FrmIni, AFailedReopeningLoadsNothing)
{
    struct Case {
        const char *what;
        QString line1;
        QByteArray bytes; // the settings file as line 1 names it; nothing when empty
        MsgIcon icon;
        QString title;
        QString text;
    };
    const QString notFound =
        QStringLiteral("Kon geen laatst gebruikte competitie vinden !\r\nWellicht heeft u de laatste sessie "
                       "verkeerd afgesloten, "
                       "\r\nof heeft u nog geen competitie aaangemaakt.\r\nU komt nu in het hoofdmenu uit.");
    // Two records that fail the check: one with another Kenmerk, and one whose StandaardRonde of 9
    // is refused.
    sw::Competitie other = settings(QStringLiteral("Voorjaar"));
    other.Kenmerk = 4711;
    sw::Competitie round9 = settings(QStringLiteral("Voorjaar"));
    round9.StandaardRonde = 9;
    const QString cannotOpen =
        QStringLiteral("Dit bestand kan niet worden geopend!\r\nHet bestand is beschadigd "
                       "of het is geen Stootwerk-bestand.\r\nU komt nu in het hoofdmenu.");
    const Case cases[] = {
        {"settings file gone", "%1Voorjaar_SW007.swc", QByteArray(), MsgIcon::Critical,
         QStringLiteral("Fout !"),
         QStringLiteral(
             "Dit is geen Stootwerk-bestand!\r\n(of het bestand is beschadigd; gebruik in dat geval "
             "Restore!)\r\nU komt nu in het Hoofdmenu")},
        {"another kind of file", "%1Voorjaar_SW007.swc", other.toBytes(), MsgIcon::Critical,
         QStringLiteral("Let op!"), cannotOpen},
        {"round out of range", "%1Voorjaar_SW007.swc", round9.toBytes(), MsgIcon::Critical,
         QStringLiteral("Let op!"), cannotOpen},
        {"truncated", "%1Voorjaar_SW007.swc", settings(QStringLiteral("Voorjaar")).toBytes().left(100),
         MsgIcon::Critical, QStringLiteral("Let op!"), cannotOpen},
        {"no folder in line 1", "Voorjaar_SW007.swc", settings(QStringLiteral("Voorjaar")).toBytes(),
         MsgIcon::Exclamation, QStringLiteral("Let op!"), notFound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        swtest::TestEnv env;
        const QString line1 =
            c.line1.contains(QLatin1String("%1")) ? c.line1.arg(env.competitionFolder()) : c.line1;
        // Empty bytes mean no settings file is written at all.
        if (!c.bytes.isEmpty())
            writeBytes(env.competitionFolder() + QStringLiteral("Voorjaar_SW007.swc"), c.bytes);
        writeIni(line1, QStringLiteral("Voorjaar_SW007.swc"));
        runWelcome(env, [](sw::frmIni *w) {
            EXPECT_TRUE(child<QPushButton>(w, "Command1")->isEnabled());
            child<QPushButton>(w, "Command1")->click();
            EXPECT_FALSE(w->isVisible());
        });
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(env.messages.log()[0].text, c.text);
        EXPECT_EQ(env.messages.log()[0].icon, c.icon);
        EXPECT_EQ(env.messages.log()[0].title, c.title);
        // After any failed reopen iVervolg is 1, and the competition record and file name stay
        // empty.
        EXPECT_EQ(sw::iVervolg, 1);
        EXPECT_FALSE(sw::bCompetitieGeladen);
        EXPECT_EQ(sw::rCompetitie.Kenmerk, 0);
        EXPECT_TRUE(sw::rCompetitie.Naam.isEmpty());
        EXPECT_TRUE(sw::sCompetitieBestand.isEmpty());
        // A failed reopen neither removes nor adds files: the folder holds only what the case
        // wrote.
        EXPECT_EQ(folderContents(env.competitionFolder()).size(), c.bytes.isEmpty() ? 0 : 1);
    }
}
