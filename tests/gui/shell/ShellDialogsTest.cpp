/*
 * Exercises the shell's modal dialogs: the help box, the about box and the club name dialog. Each
 * test builds a TestEnv, queues a callback with env.modal.onNext that runs once the next dialog is
 * shown, drives that dialog with QTest clicks or keys, and checks state after the modal call
 * returns. The shared globals sHelpTekst and sClubNaam are set before a dialog opens and checked
 * afterwards. The club name tests also read the record file in the program folder and the message
 * log. A callback must be queued before the call that opens its dialog.
 */
#include "records/Cp1252.h"
#include "records/RecordFile.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "shell/frmClubNaam.h"
#include "shell/frmHelp.h"
#include "shell/frmToer.h"
#include "shell/mdiHoofd.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// If the file cannot be opened, readAll yields an empty array, so a missing file compares equal to
// an empty one.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Looks a child up by object name and records a non-fatal failure naming it when absent, so the
// returned pointer can be null.
template <class T> T *child(QDialog *d, const char *name)
{
    T *w = d->findChild<T *>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
}

// Runs the help box on the given text and lets act close it; whether the box closed.
bool helpBoxClosedBy(swtest::TestEnv &env, const std::function<void(QDialog *)> &act)
{
    // The callback runs inside showHelpBox's modal call, so closed is already set by the time
    // showHelpBox returns.
    bool closed = false;
    env.modal.onNext([&](QDialog *d) {
        act(d);
        closed = !d->isVisible();
        // Rejecting a box that is still open lets the modal call return, so the next case is not
        // blocked.
        if (!closed)
            d->reject();
    });
    sw::showHelpBox();
    return closed;
}

} // namespace

TEST(HelpBox, ShowsTheSharedTextAndClosesFourWays)
{
    swtest::TestEnv env;
    // The CRLF and the trailing blanks let the test check that the box converts line breaks and
    // trims the end of the text.
    sw::sHelpTekst = QStringLiteral("Eerste regel\r\nTweede regel   ");
    QString shown;
    env.modal.onNext([&](QDialog *d) {
        EXPECT_EQ(d->objectName(), "frmHelp");
        EXPECT_EQ(d->windowTitle(), " Stootwerk Help");
        EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
        shown = child<QLabel>(d, "Label1")->text();
        EXPECT_EQ(child<QLabel>(d, "Label2")->text(), "U sluit dit scherm met OK, met Escape (Esc), met de knop "
                                                      "sluiten bovenin of met een click op de tekst.");
        EXPECT_EQ(child<QPushButton>(d, "Command1")->text(), "OK");
        EXPECT_EQ(child<QPushButton>(d, "Command1")->toolTip(), "Scherm sluiten");
        // At 15 twips per pixel, 6000 / 15 = 400 and 4425 / 15 = 295.
        EXPECT_EQ(child<QLabel>(d, "Label1")->size(), QSize(400, 295)); // 6000 x 4425 twips
        d->accept();
    });
    sw::showHelpBox();
    // The CRLF becomes a single newline and the three trailing blanks are gone.
    EXPECT_EQ(shown, "Eerste regel\nTweede regel");
    EXPECT_EQ(sw::sHelpTekst, "Eerste regel\r\nTweede regel   ") << "the box changes nothing";

    EXPECT_TRUE(helpBoxClosedBy(env, [](QDialog *d) {
        QTest::mouseClick(d->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    }));
    EXPECT_TRUE(helpBoxClosedBy(env, [](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }));
    EXPECT_TRUE(helpBoxClosedBy(env, [](QDialog *d) {
        QTest::mouseClick(d->findChild<QLabel *>("Label1"), Qt::LeftButton);
    }));
    EXPECT_TRUE(helpBoxClosedBy(env, [](QDialog *d) { d->close(); }));
    // Clicking Label2 leaves the box open; the helper then rejects it and reports false.
    EXPECT_FALSE(helpBoxClosedBy(env, [](QDialog *d) {
        QTest::mouseClick(d->findChild<QLabel *>("Label2"), Qt::LeftButton);
    })) << "a click on the closing hint is no click on the text";
}

TEST(AboutBox, ClosesOnlyByOkOrAClick)
{
    swtest::TestEnv env;
    struct Case {
        const char *how;
        std::function<void(QDialog *)> act;
        bool closes;
    };
    // Four of the actions close the box; Escape does not, and the window has no close button
    // either.
    const std::vector<Case> cases = {
        {"OK", [](QDialog *d) { QTest::mouseClick(d->findChild<QPushButton *>("Command1"), Qt::LeftButton); },
         true},
        {"the window", [](QDialog *d) { QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(d->width() - 5, 5)); }, true},
        {"Frame1", [](QDialog *d) { QTest::mouseClick(d->findChild<QGroupBox *>("Frame1"), Qt::LeftButton); },
         true},
        {"Image1", [](QDialog *d) { QTest::mouseClick(d->findChild<QLabel *>("Image1"), Qt::LeftButton); }, true},
        {"Escape", [](QDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        bool closed = false;
        env.modal.onNext([&](QDialog *d) {
            EXPECT_EQ(d->objectName(), "frmToer");
            EXPECT_EQ(d->windowTitle(), "Ravelijn");
            EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_EQ(d->findChild<QGroupBox *>("Frame1")->title(),
                      QString(" Versie: %1.%2. ").arg(SW_VERSION_MAJOR).arg(SW_VERSION_MINOR));
            c.act(d);
            closed = !d->isVisible();
            if (!closed)
                d->accept();
        });
        // Each case gets a fresh box so that a closing action does not carry over to the next
        // case.
        sw::frmToer box;
        // The box is run through the platform's modal hook so the queued callback fires.
        sw::platform().modal->exec(&box);
        EXPECT_EQ(closed, c.closes);
    }
}

TEST(ClubNameDialog, StoresTheNameAndSetsTheCaption)
{
    swtest::TestEnv env;
    // Stored names are padded to 40 characters, so the old name is padded the same way.
    sw::sClubNaam = QStringLiteral("Oude naam").leftJustified(40);
    sw::mdiHoofd window;
    const QString path = env.programFolder() + "Clubnaam_Stootwerk.dat";

    struct Case {
        QString typed;
        QString stored; // trailing blanks gone, leading ones kept
    };
    // The cases cover trimming of trailing blanks, an empty name, a name of exactly the
    // 40-character limit, and a non-ASCII character that must go through Cp1252.
    const std::vector<Case> cases = {
        {"  De Keu   ", "  De Keu"},
        {"", ""},
        {QString(40, QLatin1Char('x')), QString(40, QLatin1Char('x'))},
        {QString::fromUtf8("Café 't Hoekje"), QString::fromUtf8("Café 't Hoekje")},
    };
    // The file is absent only before the first case; each later case opens with the name stored by
    // the case before it.
    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QString loaded = QStringLiteral("?");
        env.modal.onNext([&](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), "Clubnaam invoeren");
            EXPECT_EQ(child<QLabel>(d, "Label1")->text(),
                      "Voer hier de naam van uw club in (of wijzig hier de clubnaam)");
            EXPECT_EQ(child<QPushButton>(d, "Command1")->toolTip(), "Clubnaam invoeren of wijzigen");
            EXPECT_EQ(child<QPushButton>(d, "Command2")->text(), "Cancel");
            EXPECT_EQ(child<QPushButton>(d, "Command2")->toolTip(), "Terug; niets wijzigen");
            auto *text1 = child<QLineEdit>(d, "Text1");
            EXPECT_EQ(text1->maxLength(), 40);
            loaded = text1->text();
            text1->setText(c.typed);
            QTest::mouseClick(child<QPushButton>(d, "Command1"), Qt::LeftButton);
        });
        // Clearing the log lets each case check for exactly one confirmation message.
        env.messages.clear();
        window.menuItem("mnuDiversenClubnaam")->trigger();

        if (first) {
            EXPECT_EQ(loaded, "") << "no file yet: the box opens empty";
        }
        first = false;
        // The file holds one 40-byte record: for example "  De Keu" (8 characters) followed by 32
        // blanks.
        EXPECT_EQ(fileBytes(path), sw::Cp1252::encode(c.stored.leftJustified(40)));
        EXPECT_EQ(sw::sClubNaam, c.stored.leftJustified(40));
        // The caption shows the trimmed name without the padding.
        EXPECT_EQ(window.windowTitle(), c.stored);
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(env.messages.log()[0].text, "Clubnaam ingevoerd of gewijzigd");
        EXPECT_EQ(env.messages.log()[0].title, "Gereed");
        EXPECT_EQ(env.messages.log()[0].icon, sw::MsgIcon::Information);
    }

    // The stored name comes back the next time.
    env.modal.onNext([](QDialog *d) {
        // This is the name stored by the last case in the table.
        EXPECT_EQ(d->findChild<QLineEdit *>("Text1")->text(), QString::fromUtf8("Café 't Hoekje"));
        d->reject();
    });
    window.mnuDiversenClubnaam_Click();
}

TEST(ClubNameDialog, CancelEscapeAndHelpChangeNothing)
{
    swtest::TestEnv env;
    sw::mdiHoofd window;
    const QString path = env.programFolder() + "Clubnaam_Stootwerk.dat";
    // The name is written beforehand as record 1 of a file with 40-byte records.
    sw::RecordFile(path, 40).write(1, QByteArray("De Keu").leftJustified(40, ' '));
    sw::sClubNaam = QStringLiteral("De Keu").leftJustified(40);
    window.setWindowTitle("De Keu");

    // Cancel is tested first and Escape second, with the same starting state for both.
    for (bool escape : {false, true}) {
        env.modal.onNext([&](QDialog *d) {
            EXPECT_EQ(d->findChild<QLineEdit *>("Text1")->text(), "De Keu");
            d->findChild<QLineEdit *>("Text1")->setText("Iets anders");
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                QTest::mouseClick(d->findChild<QPushButton *>("Command2"), Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        });
        window.mnuDiversenClubnaam_Click();
        EXPECT_EQ(fileBytes(path), QByteArray("De Keu").leftJustified(40, ' '));
        EXPECT_EQ(sw::sClubNaam, QString("De Keu").leftJustified(40));
        EXPECT_EQ(window.windowTitle(), "De Keu");
    }
    // Neither route produces a confirmation message.
    EXPECT_TRUE(env.messages.log().isEmpty());

    env.modal.onNext([&](QDialog *d) {
        // This callback is queued from inside the club name dialog, so it catches the help box
        // opened by Command3(0); rejecting afterwards closes the club name dialog.
        env.modal.onNext([](QDialog *help) { help->accept(); });
        QTest::mouseClick(d->findChild<QPushButton *>("Command3(0)"), Qt::LeftButton);
        d->reject();
    });
    window.mnuDiversenClubnaam_Click();
    // The help box is the last dialog shown, which confirms that the help button opened it.
    EXPECT_EQ(env.modal.shown.last(), "frmHelp");
    // The help button sets the shared help text before it shows the box.
    EXPECT_EQ(sw::sHelpTekst, "U kunt hier uw Clubnaam invoeren of wijzigen.\r\n"
                              "De naam mag maximaal 40 tekens lang zijn.\r\n"
                              "Voer een nieuwe naam in of wijzig een bestaande naam en click op Akkoord.\r\n"
                              "\r\n"
                              "NB: De clubnaam wordt opgeslagen in een bestandje met de naam "
                              "ClubNaam_Stootwerk.dat en de naam wordt automatisch opgehaald bij het starten "
                              "van dit programma.");
}

TEST(ClubNameDialog, AFailedWriteKeepsTheOldName)
{
    swtest::TestEnv env;
    sw::mdiHoofd window;
    sw::sClubNaam = QStringLiteral("De Keu").leftJustified(40);
    window.setWindowTitle("De Keu");
    // A directory in place of the file makes the write fail.
    QDir().mkpath(env.programFolder() + "Clubnaam_Stootwerk.dat"); // a folder where the file goes

    env.modal.onNext([](QDialog *d) {
        d->findChild<QLineEdit *>("Text1")->setText("Nieuw");
        QTest::mouseClick(d->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        // After the failed write the dialog stays open instead of closing.
        EXPECT_TRUE(d->isVisible()) << "the user can still cancel";
        d->reject();
    });
    window.mnuDiversenClubnaam_Click();

    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].title, "Error");
    // The error message names the form in which the failure happened.
    EXPECT_TRUE(env.messages.log()[0].text.contains("\r\nIn form : frmClubNaam\r\n"));
    // The global and the caption keep the old name after the failed write.
    EXPECT_EQ(sw::sClubNaam, QString("De Keu").leftJustified(40));
    EXPECT_EQ(window.windowTitle(), "De Keu");
}
