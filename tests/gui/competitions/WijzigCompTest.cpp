#include "competitions/CompetitieBestand.h"
#include "competitions/InstellingenWijzigen.h"
#include "competitions/frmWijzigComp.h"
#include "gui/competitions/SettingsFixture.h"
#include "records/Fields.h"
#include "shell/Hoofd.h"
#include "shell/mdiHoofd.h"
#include "support/LockHeldElsewhere.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace settingstest;
using sw::MsgIcon;
using swtest::child;
using swtest::fileBytes;
using swtest::folderContents;

namespace {

const QString kLetOp = QStringLiteral("Let op!");

// Runs the window; the hook acts on it as the user would.
void wijzig(swtest::TestEnv &env, const std::function<void(QDialog *)> &hook)
{
    env.modal.onNext(hook);
    sw::frmWijzigComp::toon(nullptr);
    ASSERT_EQ(env.modal.pending(), 0);
}

void kies(QDialog *d, const QString &option)
{
    child<QRadioButton>(d, option)->click();
}
void klik(QDialog *d, const QString &knop)
{
    child<QPushButton>(d, knop)->click();
}
void tekst(QDialog *d, const QString &box, const QString &t)
{
    child<QLineEdit>(d, box)->setText(t);
}

// Types the text key by key; a character without a key of its own comes as typed text.
void typ(QWidget *box, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(box, char(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
}

// Record bytes with a 16-bit value put at an offset.
QByteArray met(QByteArray b, int offset, qint16 value)
{
    sw::field::setI16(b, offset, value);
    return b;
}

QByteArray metTekst(QByteArray b, int offset, const char *text)
{
    b.replace(offset, 40, QByteArray(text).leftJustified(40, ' '));
    return b;
}

} // namespace

TEST(WijzigComp, OpensOnTheRecordInMemory)
{
    swtest::TestEnv env;
    sw::Competitie c = clubavond();
    c.VolgordePercentage = 0; // not 1: "% moy"
    laad(env, c);
    wijzig(env, [](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Competitie-gegevens wijzigen");
        EXPECT_EQ(child<QLineEdit>(d, "Text1")->text(), "Clubavond");
        EXPECT_EQ(child<QLineEdit>(d, "Text2")->text(), "Dinsdag");
        const std::map<QString, bool> checked = {
            {"Option1(0)", true},  {"Option1(1)", false}, {"Option1(3)", true},  {"Option1(2)", false},
            {"Option1(6)", false}, {"Option1(7)", true},  {"Option1(4)", false}, {"Option1(5)", true},
            {"Option4(1)", true},  {"Option4(0)", false}, {"Option5(1)", false}, {"Option5(0)", true},
            {"Option3(0)", false}, {"Option3(1)", true}};
        for (const auto &[name, on] : checked)
            EXPECT_EQ(child<QRadioButton>(d, name)->isChecked(), on) << name.toStdString();
        // Without a logo file the logo choice stays on "nee" and the preview is empty.
        EXPECT_FALSE(child<QGroupBox>(d, "Frame4(2)")->isEnabled());
        EXPECT_TRUE(child<QLabel>(d, "Image1")->pixmap().isNull());
        EXPECT_EQ(child<QPushButton>(d, "Command2")->toolTip(), "Wijzig competitiegegevens");
        EXPECT_EQ(child<QPushButton>(d, "Command3")->toolTip(), "Niets wijzigen");
        d->reject();
    });
}

TEST(WijzigComp, EveryWayOutButWijzigenChangesNothing)
{
    const struct {
        const char *wat;
        std::function<void(QDialog *)> sluit;
    } cases[] = {
        {"Cancel", [](QDialog *d) { klik(d, "Command3"); }},
        {"Escape", [](QDialog *d) { QTest::keyClick(child<QWidget>(d, "Option1(1)"), Qt::Key_Escape); }},
        {"Sluiten", [](QDialog *d) { d->findChild<QAction *>("But02")->trigger(); }},
        {"close box", [](QDialog *d) { d->close(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wat);
        swtest::TestEnv env;
        laad(env);
        const QByteArray voor = fileBytes(sw::competitiePad());
        wijzig(env, [&](QDialog *d) {
            tekst(d, "Text1", "Winter");
            tekst(d, "Text2", "Anders");
            kies(d, "Option1(1)");
            kies(d, "Option4(0)");
            c.sluit(d);
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(fileBytes(sw::competitiePad()), voor);
        EXPECT_EQ(sw::rCompetitie.toBytes(), voor);
        EXPECT_EQ(sw::sCompetitieBestand, kBestand);
        EXPECT_EQ(folderContents(env.competitionFolder()).size(), 3);
        EXPECT_TRUE(env.messages.log().isEmpty());
    }
}

// Pressing "Wijzigen" untouched writes the same values back; a percentage key other than 1 is
// stored as 2.
TEST(WijzigComp, UntouchedWijzigenRewritesTheSameRecord)
{
    const struct {
        qint16 inFile, stored;
    } cases[] = {{1, 1}, {2, 2}, {0, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inFile);
        swtest::TestEnv env;
        sw::Competitie comp = clubavond();
        comp.VolgordePercentage = c.inFile;
        laad(env, comp);
        const QByteArray voor = fileBytes(sw::competitiePad());
        int result = -1;
        wijzig(env, [&](QDialog *d) {
            klik(d, "Command2");
            result = d->result();
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(fileBytes(sw::competitiePad()), met(voor, 120, c.stored));
        EXPECT_EQ(sw::rCompetitie.toBytes(), fileBytes(sw::competitiePad()));
        swtest::expectBox(env.messages, 0, "Wijzigingen aangebracht !", MsgIcon::Information, "Gereed");
        EXPECT_EQ(env.messages.log().size(), 1);
    }
}

TEST(WijzigComp, ChangedSettingsAsStoredBytes)
{
    swtest::TestEnv env;
    laad(env);
    const QByteArray voor = fileBytes(sw::competitiePad());
    wijzig(env, [](QDialog *d) {
        tekst(d, "Text2", "Donderdag  ");
        kies(d, "Option1(1)"); // 3 decimals
        kies(d, "Option1(2)"); // no points in the matrix
        kies(d, "Option1(6)"); // automatic backup
        kies(d, "Option4(0)");
        kies(d, "Option5(1)");
        kies(d, "Option3(0)");
        klik(d, "Command2");
    });
    QByteArray verwacht = metTekst(voor, 58, "Donderdag");
    verwacht = met(verwacht, 98, -1);
    verwacht = met(verwacht, 102, 3);
    verwacht = met(verwacht, 104, 0);
    verwacht = met(verwacht, 116, 0);
    verwacht = met(verwacht, 118, -1);
    verwacht = met(verwacht, 120, 1);
    EXPECT_EQ(fileBytes(sw::competitiePad()), verwacht);
    EXPECT_EQ(sw::rCompetitie.toBytes(), verwacht);

    // And back: the other choice of each pair, and an empty sub-designation as 40 blanks.
    wijzig(env, [](QDialog *d) {
        tekst(d, "Text2", "");
        for (const char *o :
             {"Option1(0)", "Option1(3)", "Option1(7)", "Option4(1)", "Option5(0)", "Option3(1)"})
            kies(d, o);
        klik(d, "Command2");
    });
    EXPECT_EQ(fileBytes(sw::competitiePad()), metTekst(voor, 58, ""));
}

TEST(WijzigComp, RenameThroughTheMenuMovesTheSettingsFile)
{
    swtest::TestEnv env;
    sw::mdiHoofd hoofd;
    hoofd.show();
    laad(env);
    hoofd.ToonGeladenCompetitie();
    const QString caption = hoofd.windowTitle();
    const QByteArray voor = fileBytes(sw::competitiePad());

    env.modal.onNext([](QDialog *d) {
        EXPECT_EQ(d->objectName(), "frmWijzigComp");
        tekst(d, "Text1", "Winter 2009");
        klik(d, "Command2");
    });
    hoofd.menuItem("mnuDiversenCompWijzig")->trigger();

    EXPECT_EQ(env.modal.shown, QStringList{"frmWijzigComp"});
    QStringList verwacht{"Winter 2009_SW007.swc", "DataSpelers_SW007.sws", "DataUitslag_SW007.swu"};
    verwacht.sort();
    EXPECT_EQ(folderContents(env.competitionFolder()), verwacht);
    EXPECT_EQ(fileBytes(env.competitionFolder() + "Winter 2009_SW007.swc"),
              metTekst(voor, 18, "Winter 2009"));
    EXPECT_EQ(fileBytes(sw::spelersPad()), QByteArray(112, 'S'));
    EXPECT_EQ(fileBytes(sw::uitslagenPad()), QByteArray(116, 'U'));
    EXPECT_EQ(sw::sCompetitieBestand, "Winter 2009_SW007.swc");
    EXPECT_EQ(sw::sSpelersBestand, "DataSpelers_SW007.sws");
    EXPECT_EQ(sw::rCompetitie.Naam, QStringLiteral("Winter 2009").leftJustified(40));
    EXPECT_EQ(hoofd.statusPanelText(3), "Winter 2009");
    EXPECT_EQ(hoofd.windowTitle(), caption);
    EXPECT_EQ(env.messages.texts(), QStringList{"Wijzigingen aangebracht !"});
    // The welcome screen offers the new name at once, also when the program does not end normally.
    EXPECT_EQ(fileBytes(sw::programmaPad("Stootwerk.ini")),
              (env.competitionFolder() + "Winter 2009_SW007.swc\r\nWinter 2009_SW007.swc\r\n").toLocal8Bit());
}

TEST(WijzigComp, NameRules)
{
    const QString leeg = "U moet uw competitie een naam geven !";
    const QString ongeldig =
        "De naam van de competitie mag alleen letters, cijfers, spaties en \"-\" bevatten !";
    const struct {
        QString naam;
        QString bestand; // the settings file afterwards; empty: refused
        QString melding;
    } cases[] = {
        {"Clubavond   ", kBestand, {}}, // trailing blanks: no rename
        {"CLUBAVOND", "CLUBAVOND_SW007.swc", {}},
        {"  Clubavond", "  Clubavond_SW007.swc", {}},
        {"", {}, leeg},
        {"    ", {}, leeg},
        {"Win/ter", {}, ongeldig}, // as a paste that got past the box would bring it
        {"Win_ter", {}, ongeldig},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.naam.toStdString());
        swtest::TestEnv env;
        laad(env);
        const QByteArray voor = fileBytes(sw::competitiePad());
        wijzig(env, [&](QDialog *d) {
            tekst(d, "Text1", c.naam);
            kies(d, "Option1(1)");
            tekst(d, "Text2", "Anders");
            klik(d, "Command2");
            EXPECT_EQ(d->isVisible(), !c.melding.isEmpty());
            if (!c.melding.isEmpty()) {
                EXPECT_EQ(d->focusWidget(), child<QWidget>(d, "Text1"));
            }
            d->reject();
        });
        if (c.melding.isEmpty()) {
            EXPECT_EQ(folderContents(env.competitionFolder()).filter(".swc"), QStringList{c.bestand});
            EXPECT_EQ(sw::sCompetitieBestand, c.bestand);
            EXPECT_EQ(sw::rCompetitie.Naam, sw::rtrim(c.naam).leftJustified(40));
            EXPECT_EQ(fileBytes(env.competitionFolder() + c.bestand), sw::rCompetitie.toBytes());
            EXPECT_EQ(env.messages.texts(), QStringList{"Wijzigingen aangebracht !"});
        } else {
            swtest::expectBox(env.messages, 0, c.melding, MsgIcon::Exclamation, kLetOp);
            EXPECT_EQ(env.messages.log().size(), 1);
            EXPECT_EQ(folderContents(env.competitionFolder()).filter(".swc"), QStringList{kBestand});
            EXPECT_EQ(fileBytes(sw::competitiePad()), voor);
            EXPECT_EQ(sw::rCompetitie.toBytes(), voor);
        }
    }
}

TEST(WijzigComp, RenameOntoAnotherSettingsFileIsRefused)
{
    swtest::TestEnv env;
    laad(env);
    const QString ander = env.competitionFolder() + "Winter_SW007.swc";
    swtest::writeBytes(ander, QByteArray("another settings file"));
    const QByteArray voor = fileBytes(sw::competitiePad());
    wijzig(env, [](QDialog *d) {
        tekst(d, "Text1", "Winter");
        kies(d, "Option1(1)");
        klik(d, "Command2");
        EXPECT_TRUE(d->isVisible());
        d->reject();
    });
    swtest::expectBox(env.messages, 0,
                      "In de competitiemap staat al een ander bestand met de naam Winter_SW007.swc !\r\n"
                      "Er is niets gewijzigd; kies een andere naam.",
                      MsgIcon::Exclamation, kLetOp);
    EXPECT_EQ(fileBytes(ander), QByteArray("another settings file"));
    EXPECT_EQ(fileBytes(sw::competitiePad()), voor);
    EXPECT_EQ(sw::rCompetitie.toBytes(), voor);
    EXPECT_EQ(sw::sCompetitieBestand, kBestand);
}

// A write that fails leaves the old file, the record in memory and the file name as they were,
// and no success is reported.
TEST(WijzigComp, FailedWriteChangesNothing)
{
    swtest::TestEnv env;
    laad(env);
    const QByteArray voor = fileBytes(sw::competitiePad());
    wijzig(env, [](QDialog *d) {
        tekst(d, "Text1", "Winter");
        kies(d, "Option1(1)");
        swtest::FileSizeLimit limit(100);
        klik(d, "Command2");
        EXPECT_TRUE(d->isVisible());
        d->reject();
    });
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].title, "Error");
    EXPECT_TRUE(env.messages.log()[0].text.contains("frmWijzigComp"));
    EXPECT_EQ(folderContents(env.competitionFolder()).filter(".swc"), QStringList{kBestand});
    EXPECT_EQ(fileBytes(sw::competitiePad()), voor);
    EXPECT_EQ(sw::rCompetitie.toBytes(), voor);
    EXPECT_EQ(sw::sCompetitieBestand, kBestand);
}

TEST(WijzigComp, LogoPreviewAndRemoval)
{
    const struct {
        int breedte, hoogte;
        QSize twips;
    } previews[] = {{200, 100, {1695, 848}}, {100, 300, {565, 1695}}, {50, 50, {1695, 1695}}};
    for (const auto &p : previews) {
        swtest::TestEnv env;
        laad(env);
        schrijfLogo(p.breedte, p.hoogte);
        wijzig(env, [&](QDialog *d) {
            EXPECT_EQ(static_cast<sw::frmWijzigComp *>(d)->image1Twips(), p.twips);
            auto *image = child<QLabel>(d, "Image1");
            EXPECT_FALSE(image->pixmap().isNull());
            EXPECT_EQ(image->size(), QSize((p.twips.width() + 7) / 15, (p.twips.height() + 7) / 15));
            EXPECT_TRUE(child<QGroupBox>(d, "Frame4(2)")->isEnabled());
            d->reject();
        });
    }

    // "ja": the file goes, and the main window shows no logo any more.
    for (bool verdwenen : {false, true}) {
        SCOPED_TRACE(verdwenen ? "file vanished meanwhile" : "file present");
        swtest::TestEnv env;
        schrijfLogo(200, 100);
        sw::mdiHoofd hoofd;
        laad(env);
        hoofd.ToonGeladenCompetitie();
        ASSERT_FALSE(hoofd.image1Twips().isEmpty());
        wijzig(env, [&](QDialog *d) {
            kies(d, "Option1(4)");
            if (verdwenen)
                QFile::remove(sw::sProgrammaMap + sw::kLogoBestand);
            klik(d, "Command2");
            EXPECT_TRUE(child<QLabel>(d, "Image1")->pixmap().isNull());
        });
        EXPECT_FALSE(QFile::exists(sw::sProgrammaMap + sw::kLogoBestand));
        EXPECT_TRUE(hoofd.image1Twips().isEmpty());
        EXPECT_FALSE(hoofd.Picture3().isNull()); // kept for nothing: every reader tests the file
        EXPECT_EQ(env.messages.texts(), QStringList{"Wijzigingen aangebracht !"});
    }

    // "nee" keeps it.
    swtest::TestEnv env;
    laad(env);
    schrijfLogo(200, 100);
    wijzig(env, [](QDialog *d) { klik(d, "Command2"); });
    EXPECT_TRUE(QFile::exists(sw::sProgrammaMap + sw::kLogoBestand));
}

// Another copy of the program renames the competition while this window is open. Whether the
// user then changes a setting or the name, nothing is written: no second settings file of the
// number, the renamed one as the other copy left it, the logo kept, and the user told to open the
// competition again.
TEST(WijzigComp, AfterARenameByAnotherCopyNothingIsWritten)
{
    const struct {
        const char *what;
        std::function<void(QDialog *)> change;
    } cases[] = {
        {"a setting", [](QDialog *d) { kies(d, "Option1(1)"); }},
        {"the name", [](QDialog *d) { tekst(d, "Text1", "Winter"); }},
        {"the name to the other copy's", [](QDialog *d) { tekst(d, "Text1", "Zomer"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        swtest::TestEnv env;
        laad(env);
        schrijfLogo(200, 100);
        const QByteArray voor = fileBytes(sw::competitiePad());
        const QString zomer = env.competitionFolder() + "Zomer_SW007.swc";
        int result = -1;
        wijzig(env, [&](QDialog *d) {
            c.change(d);
            kies(d, "Option1(4)"); // remove the logo
            // The other copy, between the opening and the press.
            sw::Competitie anders = clubavond();
            anders.Naam = QStringLiteral("Zomer").leftJustified(40);
            ASSERT_EQ(sw::schrijfGewijzigdeInstellingen(env.competitionFolder(), kBestand, "Zomer_SW007.swc",
                                                        anders),
                      sw::InstellingenOpgeslagen::Ja);
            klik(d, "Command2");
            result = d->result();
        });
        EXPECT_EQ(result, QDialog::Rejected);
        swtest::expectBox(env.messages, 0,
                          "De competitie is intussen door een ander exemplaar van Stootwerk gewijzigd!\r\n"
                          "Open de competitie opnieuw; er is niets opgeslagen.",
                          MsgIcon::Exclamation, kLetOp);
        EXPECT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(folderContents(env.competitionFolder()).filter(".swc"), QStringList{"Zomer_SW007.swc"});
        EXPECT_EQ(fileBytes(zomer), metTekst(voor, 18, "Zomer"));
        EXPECT_EQ(sw::rCompetitie.toBytes(), voor);
        EXPECT_EQ(sw::sCompetitieBestand, kBestand);
        EXPECT_TRUE(QFile::exists(sw::sProgrammaMap + sw::kLogoBestand));
    }
}

// Another copy of the program chooses round 3 from its main window while this window is open, and
// its file differs in spare bytes and in a setting this window shows. Whether the user keeps the
// name or changes it, what he sees here is written onto the record as it stands: the round and the
// spare bytes stay the other copy's, the points in the matrix are his again, and the competition
// in memory is the record as written.
TEST(WijzigComp, WhatTheWindowDoesNotShowStaysAsAnotherCopyStoredIt)
{
    const struct {
        const char *naam;
        QString bestand;
    } cases[] = {{"Clubavond", kBestand}, {"Winter", "Winter_SW007.swc"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.naam);
        swtest::TestEnv env;
        laad(env); // round 2, points in the matrix
        wijzig(env, [&](QDialog *d) {
            tekst(d, "Text1", c.naam);
            tekst(d, "Text2", "Donderdag");
            kies(d, "Option1(1)"); // 3 decimals
            // The other copy, between the opening and the press.
            sw::schrijfStandaardRonde(sw::competitiePad(), 3);
            sw::Competitie anders = *sw::leesInstellingen(sw::competitiePad());
            anders.Reserve2 = QByteArray(10, '\x7f');
            anders.PuntenInMatrix = 0;
            sw::schrijfInstellingen(sw::competitiePad(), anders);
            klik(d, "Command2");
        });
        sw::Competitie verwacht = clubavond();
        verwacht.StandaardRonde = 3;
        verwacht.Reserve2 = QByteArray(10, '\x7f');
        verwacht.Naam = QString::fromLatin1(c.naam).leftJustified(40);
        verwacht.SubAanduiding = QStringLiteral("Donderdag").leftJustified(40);
        verwacht.Decimalen = 3;
        EXPECT_EQ(folderContents(env.competitionFolder()).filter(".swc"), QStringList{c.bestand});
        EXPECT_EQ(fileBytes(env.competitionFolder() + c.bestand), verwacht.toBytes());
        EXPECT_EQ(sw::rCompetitie.toBytes(), verwacht.toBytes());
        EXPECT_EQ(sw::sCompetitieBestand, c.bestand);
        EXPECT_EQ(env.messages.texts(), QStringList{"Wijzigingen aangebracht !"});
    }
}

// The settings are saved before the old logo is removed. When another copy holds the program
// folder just then, the user hears that the changes were made and that the logo stays, never that
// nothing was saved.
TEST(WijzigComp, ALogoThatCannotBeRemovedYetIsToldAfterTheSaving)
{
    swtest::TestEnv env;
    schrijfLogo(200, 100);
    sw::mdiHoofd hoofd;
    laad(env);
    hoofd.ToonGeladenCompetitie();
    ASSERT_FALSE(hoofd.image1Twips().isEmpty());
    const QByteArray voor = fileBytes(sw::competitiePad());
    int result = -1;
    {
        swtest::ShortLockWait shortWait(200);
        swtest::LockHeldElsewhere held(env.programFolder());
        wijzig(env, [&](QDialog *d) {
            kies(d, "Option1(1)");
            kies(d, "Option1(4)");
            klik(d, "Command2");
            result = d->result();
            // The preview keeps the logo that is still there.
            EXPECT_FALSE(child<QLabel>(d, "Image1")->pixmap().isNull());
        });
    }
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(fileBytes(sw::competitiePad()), met(voor, 102, 3));
    EXPECT_EQ(sw::rCompetitie.toBytes(), met(voor, 102, 3));
    ASSERT_EQ(env.messages.log().size(), 2);
    swtest::expectBox(env.messages, 0, "Wijzigingen aangebracht !", MsgIcon::Information, "Gereed");
    swtest::expectBox(
        env.messages, 1,
        "Het clublogo is niet verwijderd.\r\nDe map " +
            QDir::toNativeSeparators(QDir(env.programFolder()).absolutePath()) +
            " wordt op dit moment door een ander exemplaar van Stootwerk gewijzigd; probeer het "
            "over enkele ogenblikken opnieuw.",
        MsgIcon::Exclamation, kLetOp);
    EXPECT_TRUE(QFile::exists(sw::sProgrammaMap + sw::kLogoBestand));
    EXPECT_FALSE(hoofd.image1Twips().isEmpty());
}

TEST(WijzigComp, TypingAndTheEnterKey)
{
    swtest::TestEnv env;
    laad(env);
    const QByteArray voor = fileBytes(sw::competitiePad());
    wijzig(env, [](QDialog *d) {
        swtest::showActive(d);
        auto *text1 = child<QLineEdit>(d, "Text1");
        auto *text2 = child<QLineEdit>(d, "Text2");
        text1->clear();
        typ(text1, QStringLiteral("Win*ter_2/\u00e9-B"));
        EXPECT_EQ(text1->text(), "Winter2-B");
        text2->clear();
        typ(text2, QStringLiteral("a*b_/\u00e9~"));
        EXPECT_EQ(text2->text(), "a*b_/~");

        // A pasted name keeps the characters a name may have and drops the others.
        QApplication::clipboard()->setText("Win/ter2-B");
        text1->selectAll();
        QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text1->text(), "Winter2-B");

        // Enter moves on from a box, and presses no button from an option.
        text1->setFocus();
        QTest::keyClick(text1, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), text1);
        EXPECT_EQ(text1->text(), "Winter2-B");
        auto *option = child<QRadioButton>(d, "Option1(1)");
        option->setFocus();
        QTest::keyClick(option, Qt::Key_Return);
        QTest::keyClick(option, Qt::Key_Enter);
        EXPECT_TRUE(d->isVisible());
        d->reject();
    });
    EXPECT_TRUE(env.messages.log().isEmpty());
    EXPECT_EQ(fileBytes(sw::competitiePad()), voor);
}

// Tab runs through the inputs as they stand, top to bottom, stopping at each option pair on its
// chosen option, then the "?" buttons, then Cancel and "Wijzigen".
TEST(WijzigComp, TabOrder)
{
    swtest::TestEnv env;
    laad(env); // 2 decimals, points in the matrix, no backup; key 2 yes, key 3 no, key 4 "% moy"
    schrijfLogo(50, 50);
    wijzig(env, [](QDialog *d) {
        swtest::showActive(d);
        QStringList order;
        for (int i = 0; i < 13 && QApplication::focusWidget(); ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(order, QStringList({"Text1", "Text2", "Option1(0)", "Option1(3)", "Option1(7)",
                                      "Option1(5)", "Option4(1)", "Option5(0)", "Option3(1)", "Command1(0)",
                                      "Command1(1)", "Command3", "Command2"}));
        d->reject();
    });
}

TEST(WijzigComp, HelpTexts)
{
    const struct {
        const char *control;
        QString text;
    } cases[] = {
        {"Command1(0)", "U kunt hier de naam van uw competitie wijzigen (max. 40 tekens).\r\n"
                        "Aangezien de competitie ook onder deze naam wordt opgeslagen, kunt u bepaalde "
                        "tekens als \"*\" en \"/\" "
                        "niet gebruiken in de competitienaam."},
        {"Command1(1)", "U kunt hier de volgorde in de stand wijzigen."},
        {"But04", "U kunt hier een aantal standaardgegevens van uw competitie wijzigen.\r\n"
                  "Maak uw keuze en click op Wijzigen. Met Cancel wordt er niets gewijzigd."},
    };
    swtest::TestEnv env;
    laad(env);
    wijzig(env, [&](QDialog *d) {
        for (const auto &c : cases) {
            env.modal.onNext([](QDialog *help) { help->accept(); });
            if (QByteArray(c.control).startsWith("But"))
                d->findChild<QAction *>(c.control)->trigger();
            else
                klik(d, c.control);
            EXPECT_EQ(sw::sHelpTekst, c.text) << c.control;
        }
        d->reject();
    });
}
