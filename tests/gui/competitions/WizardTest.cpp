/*
 * Drives the new-competition wizard (step windows frmNieuw01 to frmNieuw04) and the
 * open-competition window through their child widgets, found by object name, then checks three
 * things: the shared record sw::rCompetitie, the files written to disk, and the message boxes
 * logged by the test environment. The record, the loaded flag and the current file names are
 * globals in sw. Each test or loop pass therefore clears them with WisCompetitieGegevens or
 * forgetCompetition before it starts, and the fixture closes every window after each test. Closing
 * a window is followed by sendPostedEvents with DeferredDelete, so that openWindow no longer finds
 * a window that is only scheduled for deletion. Helpers walk steps 1 to 3 with offered values,
 * build the expected 154-byte settings record and read widget states.
 */
#include "gui/competitions/CompetitionCommands.h"
#include "competitions/WizardParts.h"
#include "competitions/frmNieuw02.h"
#include "competitions/frmNieuw04.h"
#include "competitions/frmOpenen.h"
#include "competitions/InstellingenWijzigen.h"
#include "gui/competitions/CompetitionWindows.h"
#include "gui/competitions/SettingsFixture.h"
#include "records/Fields.h"
#include "shell/ModStootwerk.h"
#include "support/TestEnv.h"
#include "widgets/FolderBrowser.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace comptest;
using sw::MsgButtons;
using sw::MsgIcon;

namespace {

// Fixture for the wizard tests; each test gets a fresh env, and TearDown closes all windows so
// that a test stopped by a failed ASSERT leaves no step window behind for the next test.
class Wizard : public ::testing::Test
{
protected:
    void TearDown() override { closeAllWindows(); }

    // Test environment used below: messages logs each message box and hands out queued answers,
    // modal runs a handler on the next modal dialog and records its name, and it supplies the
    // program, competition and temporary folders.
    swtest::TestEnv env;
};

bool checked(QWidget *w, const QString &name)
{
    // Looks the child up by object name; works for both radio buttons and check boxes, since both
    // derive from QAbstractButton.
    return child<QAbstractButton>(w, name)->isChecked();
}
QString text(QWidget *w, const QString &name)
{
    // Reads the current text of a line edit found by object name.
    return child<QLineEdit>(w, name)->text();
}

// Steps 1 to 3 with a name and a discipline (list position) and everything else as offered.
sw::frmNieuw04 *walkToStep4(const QString &naam, int disciplineIndex = 0)
{
    // Starting the wizard shows step 1; each later step window appears when the previous step's
    // Command2 accepts its input.
    sw::startNewCompetitionWizard();
    QWidget *step = openWindow(QStringLiteral("frmNieuw01"));
    setText(step, QStringLiteral("Text1"), naam);
    child<QComboBox>(step, QStringLiteral("Combo1"))->setCurrentIndex(disciplineIndex);
    // Command2 moves forward on every step; on steps 2 and 3 below nothing is changed, so their
    // offered values are stored as they are.
    click(step, QStringLiteral("Command2"));
    click(openWindow(QStringLiteral("frmNieuw02")), QStringLiteral("Command2"));
    click(openWindow(QStringLiteral("frmNieuw03")), QStringLiteral("Command2"));
    // openWindow returns a plain QWidget; the cast gives callers access to the step's folder
    // browser.
    return static_cast<sw::frmNieuw04 *>(openWindow(QStringLiteral("frmNieuw04")));
}

// The settings record as the older program wrote it, field by field.
QByteArray expectedSettings(const QByteArray &naam, const QByteArray &sub,
                            std::initializer_list<qint16> integers)
{
    // Layout built here: bytes 0 to 11 stay zero, 12 to 17 hold the marker, 18 to 57 the name, 58
    // to 97 the sub-designation, 98 to 153 the 16-bit integers.
    QByteArray b(154, '\0');
    const QByteArray marker("\x8D\x00\x02\x00\x01\x00", 6); // 131213, round 1
    b.replace(12, 6, marker);
    // Both texts are padded with spaces to their 40-byte fields, as the record stores them.
    b.replace(18, 40, naam.leftJustified(40, ' '));
    b.replace(58, 40, sub.leftJustified(40, ' '));
    int off = 98;
    for (qint16 v : integers) {
        // Each value is written low byte first, so -1 becomes FF FF and 50 becomes 32 00.
        b[off] = char(v & 0xFF);
        b[off + 1] = char((v >> 8) & 0xFF);
        off += 2;
    }
    // Catches a wrong count of integers: 98 plus 28 values of 2 bytes is 154.
    EXPECT_EQ(off, 154);
    return b;
}

// Puts the program back in the state of having no competition open, so an open test starts from a
// cleared record, round 0 and empty file names.
void forgetCompetition()
{
    sw::WisCompetitieGegevens();
    sw::bCompetitieGeladen = false;
    sw::iStandaardRonde = 0;
    sw::sCompetitieBestand.clear();
    sw::sSpelersBestand.clear();
    sw::sUitslagenBestand.clear();
}

// Message shown after a successful save; compared in full, including the CRLF line break.
const QString kGereed = QStringLiteral("Competitie opgeslagen en beschikbaar voor gebruik !\r\n"
                                       "Let op: U moet eerst leden aan deze competitie koppelen voordat u "
                                       "uitslagen kunt invoeren.");

} // namespace

TEST_F(Wizard, WalkThroughTheStepsSaveAndOpenAgain)
{
    // A folder whose path holds "_SW": the number still comes from the file's own name.
    const QString folder = env.tempPath(QStringLiteral("club_SW9")) + QStringLiteral("/");
    // The folder must exist before the browser can be set to it.
    QDir().mkpath(folder);

    sw::startNewCompetitionWizard();
    QWidget *step = openWindow(QStringLiteral("frmNieuw01"));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->windowTitle(), QStringLiteral("Nieuwe competitie aanmaken (stap 1)"));
    // Right after start the record is all zero.
    EXPECT_EQ(text(step, QStringLiteral("Text1")), QString());
    // Index -1 means that no discipline is chosen yet.
    EXPECT_EQ(child<QComboBox>(step, QStringLiteral("Combo1"))->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(step, QStringLiteral("Combo1"))->itemText(0),
              QStringLiteral(" 1 Libre klein"));
    EXPECT_TRUE(checked(step, QStringLiteral("Option1(0)"))); // "2"
    EXPECT_TRUE(checked(step, QStringLiteral("Option2(0)"))); // "Nee"
    EXPECT_TRUE(checked(step, QStringLiteral("Option3(1)"))); // "Zonder behaalde punten"

    // Typed key by key through the name filter, so "/" and "*" are dropped; the trailing spaces
    // are not kept in the stored name (see the check after Command2).
    QTest::keyClicks(child<QWidget>(step, QStringLiteral("Text1")), QStringLiteral("Voor/jaar*   "));
    QTest::keyClicks(child<QWidget>(step, QStringLiteral("Text2")), QStringLiteral("Dinsdag"));
    // The stored discipline is the list position plus one, so index 1 stores 2.
    child<QComboBox>(step, QStringLiteral("Combo1"))->setCurrentIndex(1); // Bandstoten klein
    click(step, QStringLiteral("Option1(1)"));
    click(step, QStringLiteral("Option2(1)"));
    click(step, QStringLiteral("Option3(0)"));
    click(step, QStringLiteral("Command2"));
    // The name is stored without the filtered characters and the trailing spaces, then padded to
    // 40.
    EXPECT_EQ(sw::rCompetitie.Naam, QStringLiteral("Voorjaar").leftJustified(40));
    EXPECT_EQ(sw::rCompetitie.Discipline, 2);

    // Step 2 for discipline 2: table A offered, table B not. Method 4 with 50 and highest moyenne.
    step = openWindow(QStringLiteral("frmNieuw02"));
    ASSERT_NE(step, nullptr);
    // Only one step window is open at a time: step 1 closed when step 2 opened.
    EXPECT_EQ(openSteps(), 1);
    EXPECT_TRUE(child<QWidget>(step, QStringLiteral("Option1(1)"))->isEnabled());
    EXPECT_FALSE(child<QWidget>(step, QStringLiteral("Option1(4)"))->isEnabled());
    click(step, QStringLiteral("Option1(3)"));
    // Text3 is the number that belongs to method option Option1(3).
    setText(step, QStringLiteral("Text3"), QStringLiteral("50"));
    click(step, QStringLiteral("Option4(1)"));
    click(step, QStringLiteral("Command2"));

    // Back from step 3: step 2 shows what it stored.
    click(openWindow(QStringLiteral("frmNieuw03")), QStringLiteral("Command4"));
    step = openWindow(QStringLiteral("frmNieuw02"));
    EXPECT_TRUE(checked(step, QStringLiteral("Option1(3)")));
    EXPECT_EQ(text(step, QStringLiteral("Text3")), QStringLiteral("50"));
    // The formula boxes still show their offered 25 and 5, although the chosen method does not use
    // them.
    EXPECT_EQ(text(step, QStringLiteral("Text1")), QStringLiteral("25"));
    EXPECT_EQ(text(step, QStringLiteral("Text2")), QStringLiteral("5"));
    EXPECT_TRUE(checked(step, QStringLiteral("Option4(1)")));
    // A change left by "<< Vorige" is lost; step 1 shows what it stored.
    click(step, QStringLiteral("Option1(0)"));
    click(step, QStringLiteral("Command4"));
    step = openWindow(QStringLiteral("frmNieuw01"));
    EXPECT_EQ(text(step, QStringLiteral("Text1")), QStringLiteral("Voorjaar"));
    EXPECT_EQ(text(step, QStringLiteral("Text2")), QStringLiteral("Dinsdag"));
    EXPECT_EQ(child<QComboBox>(step, QStringLiteral("Combo1"))->currentIndex(), 1);
    EXPECT_TRUE(checked(step, QStringLiteral("Option1(1)")));
    EXPECT_TRUE(checked(step, QStringLiteral("Option2(1)")));
    EXPECT_TRUE(checked(step, QStringLiteral("Option3(0)")));
    click(step, QStringLiteral("Command2"));
    step = openWindow(QStringLiteral("frmNieuw02"));
    EXPECT_TRUE(checked(step, QStringLiteral("Option1(3)")));
    click(step, QStringLiteral("Command2"));

    // Step 3: W-R-V with the draw's extra point and the outcome by % moyenne.
    step = openWindow(QStringLiteral("frmNieuw03"));
    click(step, QStringLiteral("Check1(1)"));
    click(step, QStringLiteral("Option2(1)"));
    click(step, QStringLiteral("Command2"));

    // Step 4: the folder, then "Opslaan".
    auto *last = static_cast<sw::frmNieuw04 *>(openWindow(QStringLiteral("frmNieuw04")));
    ASSERT_NE(last, nullptr);
    // Setting the browser's folder also sets the global competition folder.
    ASSERT_TRUE(last->browser()->setFolder(folder));
    EXPECT_EQ(sw::sCompetitieMap, folder);
    // Cleared so that the log holds only what the save shows.
    env.messages.clear();
    click(last, QStringLiteral("Command2"));
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Gereed"));
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Information);
    EXPECT_EQ(env.messages.log()[0].text, kGereed);
    // A successful save closes the last step as well.
    EXPECT_EQ(openSteps(), 0);

    // The 28 integers in record order; -1 appears where an option was switched on, as in the first
    // value.
    const QByteArray expected = expectedSettings(
        "Voorjaar", "Dinsdag", {-1, 2, 3, -1,               // backup, discipline, decimals, points in matrix
                                4,  0, 0, 0,  50, -1, 0, 1, // method 4 with 50; highest moyenne; % car
                                1,  2, 1, 0,  0,  -1, 0, 0, // W-R-V 2-1-0, extra point at a draw, by % moy
                                0,  0, 0, 0,  0,  0,  0, 0});
    // Exactly one file is written, the settings file; Hidden is listed too, so that a hidden extra
    // file would also be caught.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Voorjaar_SW001.swc")});
    // Compared as hex, so that a failure shows which bytes differ.
    EXPECT_EQ(fileBytes(folder + QStringLiteral("Voorjaar_SW001.swc")).toHex(' '), expected.toHex(' '));
    // The counter file holds the number just used, 1, as a little-endian 16-bit value.
    EXPECT_EQ(fileBytes(env.programFolder() + QStringLiteral("IndexSW.dat")), QByteArray("\x01\x00", 2));
    EXPECT_TRUE(sw::bCompetitieGeladen);
    EXPECT_EQ(sw::iStandaardRonde, 1);
    // The file name is the competition name plus _SW and the number in three digits; the players
    // and results names carry the same number.
    EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Voorjaar_SW001.swc"));
    EXPECT_EQ(sw::sSpelersBestand, QStringLiteral("DataSpelers_SW001.sws"));
    EXPECT_EQ(sw::sUitslagenBestand, QStringLiteral("DataUitslag_SW001.swu"));

    // Opening it again: once by a click and "Openen", once by a double click.
    for (const bool doubleClick : {false, true}) {
        SCOPED_TRACE(doubleClick ? "double click" : "click and Openen");
        forgetCompetition();
        // Snapshot of the cleared record, used to show that a refused open changes nothing.
        const QByteArray before = sw::rCompetitie.toBytes();
        sw::toggleOpenCompetitionWindow();
        auto *open = static_cast<sw::frmOpenen *>(openWindow(QStringLiteral("frmOpenen")));
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->windowTitle(), QStringLiteral("Bestaande competitie openen"));
        ASSERT_TRUE(open->browser()->setFolder(folder));
        EXPECT_EQ(sw::sCompetitieMap, folder);
        QListWidget *files = open->browser()->fileList();
        ASSERT_EQ(files->count(), 1);
        if (doubleClick) {
            files->setCurrentRow(0);
            // The signal is emitted directly instead of a mouse double click; the posted delete
            // then removes the window that the double click closed.
            emit files->itemDoubleClicked(files->item(0));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            env.messages.clear();
            // Command3 with no file selected is refused with a message and loads nothing.
            click(open, QStringLiteral("Command3"));
            ASSERT_EQ(env.messages.texts(),
                      QStringList{QStringLiteral("U moet een competitie kiezen door er op te clicken !")});
            EXPECT_EQ(sw::rCompetitie.toBytes(), before);
            files->setCurrentRow(0);
            // Selecting a row shows the full path of the chosen file in the title.
            EXPECT_EQ(open->windowTitle(), folder + QStringLiteral("Voorjaar_SW001.swc"));
            click(open, QStringLiteral("Command3"));
        }
        EXPECT_EQ(openWindow(QStringLiteral("frmOpenen")), nullptr);
        EXPECT_FALSE(sw::openCompetitionWindowShown());
        // The loaded record is byte for byte the record that was written.
        EXPECT_EQ(sw::rCompetitie.toBytes().toHex(' '), expected.toHex(' '));
        EXPECT_TRUE(sw::bCompetitieGeladen);
        EXPECT_EQ(sw::iStandaardRonde, 1);
        EXPECT_EQ(sw::sCompetitieMap, folder);
        EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Voorjaar_SW001.swc"));
        EXPECT_EQ(sw::sSpelersBestand, QStringLiteral("DataSpelers_SW001.sws"));
        EXPECT_EQ(sw::sUitslagenBestand, QStringLiteral("DataUitslag_SW001.swu"));
        // Opening creates nothing.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST_F(Wizard, CancelClearsTheRecordAndCloseBoxCancelsWithoutAsking)
{
    sw::startNewCompetitionWizard();
    QWidget *step = openWindow(QStringLiteral("frmNieuw01"));
    setText(step, QStringLiteral("Text1"), QStringLiteral("Herfst"));
    child<QComboBox>(step, QStringLiteral("Combo1"))->setCurrentIndex(0);
    click(step, QStringLiteral("Command2"));
    step = openWindow(QStringLiteral("frmNieuw02"));

    const QString question = QStringLiteral("U breekt hiermee de aanmaak van een nieuwe competitie af !\r\n"
                                            "Alle reeds ingevoerde gegevens gaan daarbij verloren.\r\n"
                                            "Wilt u de aanmaak afbreken ?");
    // The queued answer is used by the next Yes/No box, so this cancel is turned down.
    env.messages.answer(sw::Answer::No);
    click(step, QStringLiteral("Command3"));
    ASSERT_EQ(env.messages.log().size(), 1);
    const auto &box = env.messages.log()[0];
    EXPECT_EQ(box.text, question);
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_EQ(box.title, QStringLiteral("Let op!"));
    // After "No" the step stays open and the record keeps the name from step 1.
    EXPECT_EQ(openWindow(QStringLiteral("frmNieuw02")), step);
    EXPECT_EQ(sw::rCompetitie.Naam.trimmed(), QStringLiteral("Herfst"));

    // With "Yes" the cancel goes through: all steps close and the record is cleared.
    env.messages.answer(sw::Answer::Yes);
    click(step, QStringLiteral("Command3"));
    EXPECT_EQ(openSteps(), 0);
    EXPECT_EQ(sw::iAntwoord, sw::Answer::Yes);
    EXPECT_EQ(sw::rCompetitie.Naam, QString(40, QLatin1Char(' ')));
    EXPECT_EQ(sw::rCompetitie.Discipline, 0);
    // Clearing sets PuntenInMatrix to -1 rather than 0, unlike the all-zero record right after
    // program start.
    EXPECT_EQ(sw::rCompetitie.PuntenInMatrix, -1);
    EXPECT_EQ(sw::rCompetitie.CarambolesMethode, 0);
    EXPECT_FALSE(sw::bCompetitieGeladen);

    // The next run starts from the cleared record; its close box cancels without a question.
    sw::startNewCompetitionWizard();
    step = openWindow(QStringLiteral("frmNieuw01"));
    EXPECT_EQ(text(step, QStringLiteral("Text1")), QString());
    // Because the cleared record has PuntenInMatrix -1, this run shows Option3(0), whereas the
    // first test, starting from the all-zero record, showed Option3(1).
    EXPECT_TRUE(checked(step, QStringLiteral("Option3(0)"))); // "Met behaalde punten in vakjes"
    setText(step, QStringLiteral("Text1"), QStringLiteral("Winter"));
    child<QComboBox>(step, QStringLiteral("Combo1"))->setCurrentIndex(0);
    click(step, QStringLiteral("Command2"));
    env.messages.clear();
    // Closing the step window directly, as its close box does, cancels without asking and clears
    // the record.
    openWindow(QStringLiteral("frmNieuw02"))->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(env.messages.log().isEmpty());
    EXPECT_EQ(openSteps(), 0);
    EXPECT_EQ(sw::rCompetitie.Naam, QString(40, QLatin1Char(' ')));
    // Nothing was written.
    EXPECT_TRUE(QDir(env.competitionFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(env.programFolder() + QStringLiteral("IndexSW.dat")));
}

TEST_F(Wizard, StepOneGoesFromTheNameToTheSubDesignation)
{
    sw::startNewCompetitionWizard();
    QWidget *step = openWindow(QStringLiteral("frmNieuw01"));
    ASSERT_TRUE(step);
    QWidget *name = child<QLineEdit>(step, QStringLiteral("Text1"));
    QWidget *sub = child<QLineEdit>(step, QStringLiteral("Text2"));
    name->setFocus(Qt::TabFocusReason);
    // Tab moves from the name box to the sub-designation box.
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(step->window()->focusWidget(), sub);
    name->setFocus(Qt::TabFocusReason);
    // Return does the same as Tab here, instead of leaving the focus in the name box.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(step->window()->focusWidget(), sub);
}

TEST_F(Wizard, StepOneRefusesWithoutNameOrDiscipline)
{
    struct Case {
        const char *naam;
        int discipline;
        const char *message;
    };
    // A name of spaces only counts as no name; discipline -1 means nothing chosen, and 3 and 0 are
    // valid positions, so those cases are refused only for the name.
    const Case cases[] = {
        {"   ", 0, "U moet uw competitie een naam geven !"},
        {"", 3, "U moet uw competitie een naam geven !"},
        {"Voorjaar", -1, "U moet een discipline kiezen !"},
    };
    sw::startNewCompetitionWizard();
    QWidget *step = openWindow(QStringLiteral("frmNieuw01"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        env.messages.clear();
        setText(step, QStringLiteral("Text1"), QString::fromLatin1(c.naam));
        child<QComboBox>(step, QStringLiteral("Combo1"))->setCurrentIndex(c.discipline);
        click(step, QStringLiteral("Command2"));
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(env.messages.log()[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(openWindow(QStringLiteral("frmNieuw01")), step);
        // A refused step stores nothing, so the discipline stays at the cleared value 0.
        EXPECT_EQ(sw::rCompetitie.Discipline, 0);
    }

    // The name's "?" explains which characters a file name cannot hold.
    env.messages.clear();
    // The handler accepts the help dialog, so the click returns instead of waiting in a modal
    // loop.
    env.modal.onNext([](QDialog *help) { help->accept(); });
    // Command1(0) is the "?" button that belongs to the name box.
    click(step, QStringLiteral("Command1(0)"));
    EXPECT_EQ(sw::sHelpTekst,
              QStringLiteral("U moet hier een naam van uw competitie invoeren (max. 40 tekens).\r\n"
                             "Aangezien de competitie ook onder deze naam wordt opgeslagen, kunt u "
                             "bepaalde tekens als \"*\" en \"/\" niet gebruiken in de "
                             "competitienaam."));
    EXPECT_EQ(env.modal.shown.last(), QStringLiteral("frmHelp"));
}

// Plain test with its own environment; the filters are checked on single boxes, outside any wizard
// window.
TEST(CompetitionBoxes, OnlyTheirOwnCharactersCanBeTypedOrPasted)
{
    swtest::TestEnv env;
    struct Case {
        const char *what;
        sw::FilteredEdit::CharFilter filter;
        int maxLength;
        QString typed;
        QString shown;
    };
    // Worked cases: the name filter drops "/", "*", "é", "\" and ":"; the printable filter drops
    // only "é"; the digit filter drops letters, dots, commas and signs, and the length limit stops
    // at 3 or 2 digits.
    const Case cases[] = {
        {"name", &sw::FilteredEdit::isNameCharacter, 40, QStringLiteral("Voor/jaar*-2 é\\B:"),
         QStringLiteral("Voorjaar-2 B")},
        {"sub-designation", &sw::FilteredEdit::isPrintable, 40, QStringLiteral("a/b*é~"),
         QStringLiteral("a/b*~")},
        {"number of 3", &sw::FilteredEdit::isDigit, 3, QStringLiteral("1a.-2345"), QStringLiteral("123")},
        {"number of 2", &sw::FilteredEdit::isDigit, 2, QStringLiteral(" 9,87"), QStringLiteral("98")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each box gets a filter function and a maximum length, and has no parent window.
        sw::FilteredEdit box(QStringLiteral("Text1"), c.filter, c.maxLength, nullptr);
        // Key by key, as typing sends them (also the characters outside ASCII).
        for (QChar ch : c.typed) {
            // Key code 0 with only the text, as the input of a non-ASCII character arrives; the
            // filter must go by the text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(&box, &press);
        }
        EXPECT_EQ(box.text(), c.shown);
    }

    // A paste or a drop keeps the characters the name may have and drops the others.
    sw::FilteredEdit name(QStringLiteral("Text1"), &sw::FilteredEdit::isNameCharacter, 40, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("Voorjaar/2025*"));
    // Ctrl+V pastes through the same filter: "Voorjaar/2025*" becomes "Voorjaar2025".
    QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), QStringLiteral("Voorjaar2025"));
    QMimeData dropped;
    dropped.setText(QStringLiteral(" ../A-1"));
    // Position 12 is the end of "Voorjaar2025", so the dropped text is appended.
    name.setCursorPosition(12);
    // Of " ../A-1" the space, "A", "-" and "1" are kept, and the dots and slash are dropped.
    QDropEvent drop(QPointF(name.width() - 2, name.height() / 2), Qt::CopyAction, &dropped, Qt::LeftButton,
                    Qt::NoModifier);
    // Straight to the box: outside a real drag the application does not route a drop.
    static_cast<QObject &>(name).event(&drop);
    EXPECT_EQ(name.text(), QStringLiteral("Voorjaar2025 A-1"));
    // What the program puts in is shown as it is.
    name.setText(QStringLiteral("Oud/naam"));
    EXPECT_EQ(name.text(), QStringLiteral("Oud/naam"));
}

TEST_F(Wizard, StepTwoOffersTablesByDisciplineAndChecksItsNumbers)
{
    // Which table methods the discipline offers.
    struct Offer {
        int discipline;
        bool normaal, recreanten;
    };
    // Discipline 1 offers both tables, 2 and 3 only the normal table, and 4 and 7 neither.
    for (const Offer &o : {Offer{1, true, true}, Offer{2, true, false}, Offer{3, true, false},
                           Offer{4, false, false}, Offer{7, false, false}}) {
        SCOPED_TRACE(o.discipline);
        sw::rCompetitie.Discipline = static_cast<qint16>(o.discipline);
        // Opens the given step directly, without walking the earlier ones.
        sw::showWizardStep(2);
        QWidget *step = openWindow(QStringLiteral("frmNieuw02"));
        EXPECT_EQ(child<QWidget>(step, QStringLiteral("Option1(1)"))->isEnabled(), o.normaal);
        EXPECT_EQ(child<QWidget>(step, QStringLiteral("Option1(4)"))->isEnabled(), o.recreanten);
        step->close();
        // Each pass deletes the step before the next pass opens a new one, so openWindow finds the
        // new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Both tables can be looked at from here, whatever the discipline.
    sw::rCompetitie.Discipline = 9;
    sw::showWizardStep(2);
    // One handler per dialog, used in the order the dialogs appear.
    env.modal.onNext([](QDialog *d) { d->accept(); });
    env.modal.onNext([](QDialog *d) { d->accept(); });
    click(openWindow(QStringLiteral("frmNieuw02")), QStringLiteral("Command5"));
    click(openWindow(QStringLiteral("frmNieuw02")), QStringLiteral("Command6"));
    EXPECT_EQ(env.modal.shown, (QStringList{QStringLiteral("frmKlassenN"), QStringLiteral("frmKlassenR")}));
    closeAllWindows();

    // A stored table method the discipline no longer offers falls back to the formula.
    sw::WisCompetitieGegevens();
    sw::rCompetitie.Discipline = 7;
    // Method 2 is a table method that discipline 7 does not offer, so the step falls back to
    // Option1(0) with the offered 25 and 5.
    sw::rCompetitie.CarambolesMethode = 2;
    sw::showWizardStep(2);
    QWidget *step = openWindow(QStringLiteral("frmNieuw02"));
    EXPECT_TRUE(checked(step, QStringLiteral("Option1(0)")));
    EXPECT_EQ(text(step, QStringLiteral("Text1")), QStringLiteral("25"));
    EXPECT_EQ(text(step, QStringLiteral("Text2")), QStringLiteral("5"));
    EXPECT_TRUE(checked(step, QStringLiteral("Option2(0)")));
    // The selected option is drawn red.
    EXPECT_EQ(child<QWidget>(step, QStringLiteral("Option1(0)"))->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_NE(child<QWidget>(step, QStringLiteral("Option1(2)"))->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    closeAllWindows();

    struct Check {
        const char *option;
        const char *box;
        const char *value;
        const char *refusal; // nullptr: accepted
    };
    // Method Option1(0) needs a number above 0 in Text1; method Option1(3) needs a number above 2
    // in Text3, so 2 is refused and 3 accepted.
    const Check checks[] = {
        {"Option1(0)", "Text1", "", "U moet hier een getal invoeren !"},
        {"Option1(0)", "Text1", "0", "U moet hier een getal invoeren !"},
        {"Option1(3)", "Text3", "", "U moet hier een getal invoeren groter dan 2!"},
        {"Option1(3)", "Text3", "2", "U moet hier een getal invoeren groter dan 2!"},
        {"Option1(3)", "Text3", "3", nullptr},
        {"Option1(0)", "Text1", "1", nullptr},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        sw::WisCompetitieGegevens();
        sw::rCompetitie.Discipline = 7;
        sw::showWizardStep(2);
        step = openWindow(QStringLiteral("frmNieuw02"));
        click(step, QString::fromLatin1(c.option));
        setText(step, QString::fromLatin1(c.box), QString::fromLatin1(c.value));
        // Text2 is emptied in every case; an accepted formula then stores an addend of 0.
        setText(step, QStringLiteral("Text2"), QString());
        // Option4(1) stores VolgordeMoyenne -1 when the step is accepted.
        click(step, QStringLiteral("Option4(1)"));
        env.messages.clear();
        click(step, QStringLiteral("Command2"));
        if (c.refusal) {
            EXPECT_EQ(env.messages.texts(), QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_EQ(openWindow(QStringLiteral("frmNieuw02")), step);
            // Nothing stored, not even the order settings.
            EXPECT_EQ(sw::rCompetitie.CarambolesMethode, 0);
            EXPECT_EQ(sw::rCompetitie.VolgordeMoyenne, 0);
            step->close();
        } else {
            EXPECT_TRUE(env.messages.log().isEmpty());
            EXPECT_EQ(sw::rCompetitie.VolgordeMoyenne, -1);
            EXPECT_EQ(sw::rCompetitie.VolgordePercentage, 1);
            if (c.box == std::string("Text3")) {
                // Option1(3) stores method 4 and Option1(0) method 1: the option position plus
                // one.
                EXPECT_EQ(sw::rCompetitie.CarambolesMethode, 4);
                EXPECT_EQ(sw::rCompetitie.VastAantalCar, 3);
                EXPECT_EQ(sw::rCompetitie.Factor, 0); // the formula's numbers are not stored
            } else {
                EXPECT_EQ(sw::rCompetitie.CarambolesMethode, 1);
                EXPECT_EQ(sw::rCompetitie.Factor, 1);
                EXPECT_EQ(sw::rCompetitie.Opteller, 0); // an empty addend
                EXPECT_EQ(sw::rCompetitie.Afronding, 1);
                EXPECT_EQ(sw::rCompetitie.VastAantalCar, 0);
            }
            closeAllWindows(); // step 3 was shown
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Wizard, StepThreeAsksAboutUnusualNumbers)
{
    const QString weinigPunten =
        QStringLiteral("Uw spelers krijgen wel heel weinig punten bij winst !\r\nIs dat de bedoeling ?");
    const QString weinigBeurten =
        QStringLiteral("Uw spelers krijgen wel heel weinig beurten !\r\nIs dat de bedoeling ?");
    const QString minimaal = QStringLiteral("U moet hier een aantal beurten (minimaal 3) invoeren!");
    const QString verliezer = QStringLiteral(
        "Bij deze punten kan de verliezer meer krijgen dan de winnaar!\r\nIs dat de bedoeling ?");
    struct Case {
        const char *what;
        const char *option;
        std::vector<std::pair<const char *, const char *>> boxes;
        std::vector<int> answers;
        QStringList messages;
        qint16 systemStored; // 0: the step stays open and the system is not stored
    };
    // The stored system is the option position plus one (Option1(0) gives 1, Option1(4) gives 5),
    // and 0 means refused. An innings count below 3 is refused outright, 9 asks first, and 10
    // passes silently.
    const std::vector<Case> cases = {
        {"first pass as offered", "Option1(0)", {}, {}, {}, 1},
        {"no win points, Yes", "Option1(0)", {{"Text1", "0"}}, {sw::Answer::Yes}, {weinigPunten}, 1},
        {"no win points, No", "Option1(0)", {{"Text1", ""}}, {sw::Answer::No}, {weinigPunten}, 0},
        {"two innings", "Option1(1)", {{"Text4", "2"}}, {}, {minimaal}, 0},
        {"nine innings, Yes", "Option1(1)", {{"Text4", "9"}}, {sw::Answer::Yes}, {weinigBeurten}, 2},
        {"ten innings", "Option1(1)", {{"Text4", "10"}}, {}, {}, 2},
        {"variable innings", "Option1(2)", {}, {}, {}, 3},
        {"Belgian", "Option1(3)", {}, {}, {}, 4},
        {"points plus as offered", "Option1(4)", {}, {}, {}, 5},
        {"points plus, equal at 11",
         "Option1(4)",
         {{"Text6", "1"}, {"Text7", "1"}, {"Text8", "2"}, {"Text9", "1"}},
         {},
         {},
         5},
        {"points plus, loser more, No", "Option1(4)", {{"Text9", "2"}}, {sw::Answer::No}, {verliezer}, 0},
        {"points plus, no base, Yes, loser more, Yes",
         "Option1(4)",
         {{"Text6", "0"}, {"Text9", "2"}},
         {sw::Answer::Yes, sw::Answer::Yes},
         {weinigPunten, verliezer},
         5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        sw::WisCompetitieGegevens();
        sw::showWizardStep(3);
        QWidget *step = openWindow(QStringLiteral("frmNieuw03"));
        click(step, QString::fromLatin1(c.option));
        for (const auto &[box, value] : c.boxes)
            setText(step, QString::fromLatin1(box), QString::fromLatin1(value));
        env.messages.clear();
        // Answers are queued in the order the Yes/No questions will come.
        for (int a : c.answers)
            env.messages.answer(a);
        click(step, QStringLiteral("Command2"));
        EXPECT_EQ(env.messages.texts(), c.messages);
        for (const auto &e : env.messages.log())
            EXPECT_EQ(e.icon, e.buttons == MsgButtons::YesNo ? MsgIcon::Information : MsgIcon::Exclamation);
        EXPECT_EQ(sw::rCompetitie.PuntenSysteem, c.systemStored);
        // The step stays open exactly when the system is not stored.
        EXPECT_EQ(openWindow(QStringLiteral("frmNieuw03")) != nullptr, c.systemStored == 0);
        closeAllWindows();
    }

    // The first pass as offered stores 2-1-0 by % car and nothing of the other systems.
    sw::WisCompetitieGegevens();
    sw::showWizardStep(3);
    click(openWindow(QStringLiteral("frmNieuw03")), QStringLiteral("Command2"));
    const sw::Competitie &r = sw::rCompetitie;
    // Offered values of the first system: 2-1-0 with WrvOpCar -1; the extra points and the other
    // systems' fields stay 0.
    EXPECT_EQ(std::tuple(r.PuntenWinst, r.PuntenRemise, r.PuntenVerlies, r.WrvOpCar),
              std::tuple(2, 1, 0, -1));
    EXPECT_EQ(std::tuple(r.ExtraPuntWinst, r.ExtraPuntRemise, r.ExtraPuntVerlies), std::tuple(0, 0, 0));
    EXPECT_EQ(std::tuple(r.VastAantalBeurten, r.VastBeurtenPunten, r.PlusBeurten, r.PlusGehaald),
              std::tuple(0, 0, 0, 0));
    closeAllWindows();

    // A "No" to the last points-plus question keeps the five numbers but not the system.
    sw::WisCompetitieGegevens();
    // Preset to 3, to show that the "No" leaves the stored system as it was.
    sw::rCompetitie.PuntenSysteem = 3;
    sw::showWizardStep(3);
    QWidget *step = openWindow(QStringLiteral("frmNieuw03"));
    click(step, QStringLiteral("Option1(4)"));
    setText(step, QStringLiteral("Text9"), QStringLiteral("2"));
    env.messages.answer(sw::Answer::No);
    click(step, QStringLiteral("Command2"));
    // The five points-plus numbers are stored before the last question, so they are kept even
    // after "No"; the 2 at the end is the Text9 value typed above.
    EXPECT_EQ(std::tuple(r.PlusBeurten, r.PlusGehaald, r.PlusGehaaldPer10, r.PlusNietGehaald,
                         r.PlusNietGehaaldPer10),
              std::tuple(30, 2, 1, 0, 2));
    EXPECT_EQ(r.PuntenSysteem, 3);
    closeAllWindows();

    // Coming back after system 2 with the third scoring: that option, and points plus as offered.
    sw::WisCompetitieGegevens();
    sw::rCompetitie.PuntenSysteem = 2;
    sw::rCompetitie.VastAantalBeurten = 25;
    sw::rCompetitie.VastBeurtenPunten = 3;
    sw::rCompetitie.PlusBeurten = 12;
    sw::showWizardStep(3);
    step = openWindow(QStringLiteral("frmNieuw03"));
    EXPECT_TRUE(checked(step, QStringLiteral("Option1(1)")));
    // A stored VastBeurtenPunten of 3 selects the third scoring option, Option6(2).
    EXPECT_TRUE(checked(step, QStringLiteral("Option6(2)")));
    EXPECT_EQ(text(step, QStringLiteral("Text4")), QStringLiteral("25"));
    // Text5 shows the offered 30, not the stored PlusBeurten of 12, because points plus is shown
    // with its offered values.
    EXPECT_EQ(text(step, QStringLiteral("Text5")), QStringLiteral("30"));
}

TEST_F(Wizard, OpeningRefusesWhatIsNoSafeSettingsFile)
{
    const QString folder = env.competitionFolder();
    sw::Competitie good;
    // A record that opens correctly; each variant below changes one thing, so that this one change
    // alone must cause the refusal.
    good.Kenmerk = sw::Competitie::KenmerkWaarde;
    good.StandaardRonde = 2;
    good.Naam = QStringLiteral("Goed");
    good.Discipline = 1;
    good.Decimalen = 2;
    good.CarambolesMethode = 3;
    good.VolgordePercentage = 1;
    good.PuntenSysteem = 4;
    sw::Competitie discipline13 = good;
    discipline13.Discipline = 13;
    sw::Competitie round0 = good;
    round0.StandaardRonde = 0;
    sw::Competitie unsafe = good;
    unsafe.Naam = QStringLiteral("../../etc/x");
    sw::Competitie blank = good;
    blank.Naam = QString();
    QByteArray wrongMarker = good.toBytes();
    // Changes the first byte of the marker at offset 12.
    wrongMarker[12] = char(0x8C);

    const QString notSettings = QStringLiteral("Dit bestand kan niet worden geopend!\r\nHet bestand is "
                                               "beschadigd of het is geen Stootwerk-bestand.\r\n");
    struct Case {
        const char *file;
        QByteArray bytes;
        QString message;
    };
    // Refused: a wrong marker, a file cut to 100 bytes, a non-numeric number in the file name, a
    // name with path parts, an empty name, discipline 13 and round 0.
    const Case cases[] = {
        {"Ander_SW001.swc", wrongMarker, notSettings},
        {"Kort_SW002.swc", good.toBytes().left(100), notSettings},
        {"Letters_SWabc.swc", good.toBytes(), notSettings},
        {"Pad_SW003.swc", unsafe.toBytes(), notSettings},
        {"Leeg_SW004.swc", blank.toBytes(), notSettings},
        {"Disc_SW005.swc", discipline13.toBytes(), notSettings},
        {"Ronde_SW006.swc", round0.toBytes(), notSettings},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // The folder is rebuilt for each case, so the list holds only this case's file and row 0
        // is that file.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        writeBytes(folder + QString::fromLatin1(c.file), c.bytes);
        // What the next wizard run would start from.
        sw::WisCompetitieGegevens();
        const QByteArray before = sw::rCompetitie.toBytes();

        sw::toggleOpenCompetitionWindow();
        auto *open = static_cast<sw::frmOpenen *>(openWindow(QStringLiteral("frmOpenen")));
        ASSERT_TRUE(open->browser()->setFolder(folder));
        open->browser()->fileList()->setCurrentRow(0);
        env.messages.clear();
        click(open, QStringLiteral("Command3"));
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(env.messages.log()[0].text, c.message);
        EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Critical);
        EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Let op!"));
        EXPECT_EQ(openWindow(QStringLiteral("frmOpenen")), open);
        // A refused file leaves the record, the loaded flag and the file name untouched.
        EXPECT_EQ(sw::rCompetitie.toBytes(), before);
        EXPECT_FALSE(sw::bCompetitieGeladen);
        EXPECT_TRUE(sw::sCompetitieBestand.isEmpty());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1); // nothing made beside it
        // The command closes it again.
        sw::toggleOpenCompetitionWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(openWindow(QStringLiteral("frmOpenen")), nullptr);
    }
}

TEST_F(Wizard, NewCompetitionNeverTakesANumberTheFolderHolds)
{
    const QString folder = env.competitionFolder();
    // The counter file is new (a fresh program folder), the folder holds numbers 1 to 3.
    const QByteArray old = QByteArray("old settings").leftJustified(154, '.');
    writeBytes(folder + QStringLiteral("Oud_SW001.swc"), old);
    writeBytes(folder + QStringLiteral("DataSpelers_SW002.sws"), QByteArray("players"));
    writeBytes(folder + QStringLiteral("DataUitslag_SW003.swu"), QByteArray("results"));

    sw::frmNieuw04 *step = walkToStep4(QStringLiteral("Oud"));
    ASSERT_TRUE(step->browser()->setFolder(folder));
    env.messages.clear();
    click(step, QStringLiteral("Command2"));
    EXPECT_EQ(env.messages.texts(), QStringList{kGereed});
    // The next number free in all three file kinds, 4, is used.
    EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Oud_SW004.swc"));
    EXPECT_EQ(sw::sSpelersBestand, QStringLiteral("DataSpelers_SW004.sws"));
    // The existing files are left byte for byte as they were.
    EXPECT_EQ(fileBytes(folder + QStringLiteral("Oud_SW001.swc")), old);
    EXPECT_EQ(fileBytes(folder + QStringLiteral("DataSpelers_SW002.sws")), QByteArray("players"));
    EXPECT_EQ(fileBytes(folder + QStringLiteral("DataUitslag_SW003.swu")), QByteArray("results"));
    EXPECT_EQ(fileBytes(folder + QStringLiteral("Oud_SW004.swc")).size(), 154);
}

TEST_F(Wizard, NewCompetitionCarriesNoByteOfAnEarlierRecord)
{
    // An earlier competition was open and then closed: clearing keeps its spare bytes, marker and
    // round in memory.
    sw::rCompetitie.Reserve1 = QByteArray("\xDE\xAD", 2);
    sw::rCompetitie.Reserve2 = QByteArray(10, '\x77');
    sw::rCompetitie.Kenmerk = sw::Competitie::KenmerkWaarde;
    sw::rCompetitie.StandaardRonde = 3;
    sw::WisCompetitieGegevens();

    const QString folder = env.competitionFolder();
    sw::frmNieuw04 *step = walkToStep4(QStringLiteral("Schoon"));
    ASSERT_TRUE(step->browser()->setFolder(folder));
    click(step, QStringLiteral("Command2"));
    const QByteArray bytes = fileBytes(folder + QStringLiteral("Schoon_SW001.swc"));
    ASSERT_EQ(bytes.size(), 154);
    // The first 12 bytes are zero again and the marker is written fresh, ending with round 1.
    EXPECT_EQ(bytes.left(18).toHex(' '), QByteArray("00 00 00 00 00 00 00 00 00 00 00 00 8d 00 02 00 01 00"));
    // The record in memory matches what was written.
    EXPECT_EQ(sw::rCompetitie.toBytes(), bytes);
    EXPECT_EQ(sw::iStandaardRonde, 1);
}

TEST_F(Wizard, NewCompetitionRefusedWhenNoNumberIsFreeOrTheFileCannotBeWritten)
{
    const QString full = env.tempPath(QStringLiteral("vol")) + QStringLiteral("/");
    QDir().mkpath(full);
    // Players files for every number from 1 to 995, so that no number is free in this folder.
    for (int n = 1; n <= 995; ++n)
        writeBytes(full + sw::playersFileName(n), QByteArray());
    // A folder in the way of the settings file: the write fails.
    const QString blocked = env.tempPath(QStringLiteral("geblokkeerd")) + QStringLiteral("/");
    // A directory at the settings file's path makes the file write fail.
    QDir().mkpath(blocked + QStringLiteral("Nieuw_SW001.swc"));

    struct Case {
        QString folder;
        QString message;
        MsgIcon icon;
    };
    const Case cases[] = {
        {full,
         QStringLiteral("In deze map is geen competitienummer meer vrij !\r\n"
                        "Kies een andere map om de competitie in op te slaan."),
         MsgIcon::Exclamation},
        {blocked, QStringLiteral("De competitie kon niet worden opgeslagen !"), MsgIcon::Critical},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        // Removed each pass, so that both cases start from the same counter.
        QFile::remove(env.programFolder() + QStringLiteral("IndexSW.dat"));
        sw::frmNieuw04 *step = walkToStep4(QStringLiteral("Nieuw"));
        ASSERT_TRUE(step->browser()->setFolder(c.folder));
        const QStringList filesBefore = QDir(c.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        env.messages.clear();
        click(step, QStringLiteral("Command2"));
        ASSERT_EQ(env.messages.log().size(), 1); // and no "Gereed"
        EXPECT_TRUE(env.messages.log()[0].text.startsWith(c.message))
            << env.messages.log()[0].text.toStdString();
        EXPECT_EQ(env.messages.log()[0].icon, c.icon);
        EXPECT_EQ(openWindow(QStringLiteral("frmNieuw04")), step);
        EXPECT_FALSE(sw::bCompetitieGeladen);
        EXPECT_TRUE(sw::sCompetitieBestand.isEmpty());
        // A refused save neither creates nor removes anything in the folder.
        EXPECT_EQ(QDir(c.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
        closeAllWindows();
    }
}

TEST_F(Wizard, WindowsInsideAFrameCloseWithTheirFrame)
{
    // The main window shows working windows in frames of its work area.
    QMdiArea area;
    area.resize(1000, 700);
    area.show();

    sw::rCompetitie.Naam = QStringLiteral("Lente").leftJustified(40);
    sw::rCompetitie.Discipline = 1;
    // The step is placed in a frame of an MDI area; the QPointer becomes null once the frame is
    // deleted.
    QPointer<QMdiSubWindow> frame = area.addSubWindow(new sw::frmNieuw02);
    frame->show();
    // Going back must close the whole frame, not only the step inside it.
    click(frame->widget(), QStringLiteral("Command4")); // "<< Vorige"
    EXPECT_TRUE(frame.isNull());
    EXPECT_NE(openWindow(QStringLiteral("frmNieuw01")), nullptr);
    closeAllWindows();

    // The frame's close box is the cancel path, without a question.
    sw::rCompetitie.Naam = QStringLiteral("Lente").leftJustified(40);
    frame = area.addSubWindow(new sw::frmNieuw02);
    frame->show();
    // Closing the frame works like the step's close box: it cancels and clears the record without
    // a message.
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(openSteps(), 0);
    EXPECT_EQ(sw::rCompetitie.Naam, QString(40, QLatin1Char(' ')));
    EXPECT_TRUE(env.messages.log().isEmpty());

    frame = area.addSubWindow(new sw::frmOpenen);
    frame->show();
    // Cancel on the open window also removes its frame.
    click(frame->widget(), QStringLiteral("Command2")); // "Cancel"
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// The competition chosen from the keyboard, in a folder of one competition and of two: tabbed
// into the file list, Down chooses the file it reaches and Enter opens it, as a double click does.
TEST_F(Wizard, OpeningWithTheKeys)
{
    const QString een = env.tempPath(QStringLiteral("een")) + QStringLiteral("/");
    const QString twee = env.tempPath(QStringLiteral("twee")) + QStringLiteral("/");
    sw::Competitie clubavond = settingstest::clubavond();
    sw::Competitie winter = clubavond;
    winter.Naam = QStringLiteral("Winter").leftJustified(40);
    for (const QString &folder : {een, twee}) {
        QDir().mkpath(folder);
        writeBytes(folder + QStringLiteral("Clubavond_SW007.swc"), clubavond.toBytes());
    }
    writeBytes(twee + QStringLiteral("Winter_SW008.swc"), winter.toBytes());

    struct Case {
        QString folder;
        std::vector<Qt::Key> keys; // in the list, before Enter
        const char *opened;
    };
    // With one file, Enter opens it without any key first; with two, Down moves to the second file
    // and Up back to the first.
    const Case cases[] = {
        {een, {Qt::Key_Down}, "Clubavond_SW007.swc"},
        {een, {}, "Clubavond_SW007.swc"},
        {twee, {Qt::Key_Down}, "Winter_SW008.swc"},
        {twee, {Qt::Key_Down, Qt::Key_Up}, "Clubavond_SW007.swc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + c.opened);
        forgetCompetition();
        sw::toggleOpenCompetitionWindow();
        auto *open = static_cast<sw::frmOpenen *>(openWindow(QStringLiteral("frmOpenen")));
        ASSERT_NE(open, nullptr);
        // The window must be shown and active for focus and key clicks to work.
        swtest::showActive(open);
        ASSERT_TRUE(open->browser()->setFolder(c.folder));
        // The window opens on the drive list; two Tabs on, past the folder list, is the file list.
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Drive1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("File1"));
        for (Qt::Key key : c.keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        // A key only selects the file, shown in the title; nothing is loaded before Enter.
        if (!c.keys.empty()) {
            EXPECT_EQ(open->windowTitle(), c.folder + QString::fromLatin1(c.opened));
            EXPECT_FALSE(sw::bCompetitieGeladen);
        }
        // Enter in the file list opens the selected file, as a double click does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(env.messages.log().isEmpty());
        EXPECT_EQ(openWindow(QStringLiteral("frmOpenen")), nullptr);
        EXPECT_TRUE(sw::bCompetitieGeladen);
        EXPECT_EQ(sw::sCompetitieMap, c.folder);
        EXPECT_EQ(sw::sCompetitieBestand, QString::fromLatin1(c.opened));
    }
}

// Each step opens with the focus on its first input, so that what the user types lands there, and
// Tab runs through the inputs, an option group stopping once on its chosen option, then through
// the buttons ("?" buttons before the wizard's own).
TEST_F(Wizard, EachStepOpensOnItsFirstInputAndTabsThroughInputsThenButtons)
{
    struct Case {
        int step;
        const char *tabOrder; // from the control that has the focus at opening
    };
    const Case cases[] = {
        {1, "Text1, Text2, Combo1, Option1(0), Option2(0), Option3(0), "
            "Command1(0), Command1(1), Command1(2), Command1(3), Command1(4), Command1(5), "
            "Command1(6), Command3, Command2"},
        {2, "Option1(0), Text1, Text2, Option2(0), Text3, Option4(0), Option5(0), Option3(0), "
            "Command1(5), Command1(0), Command1(1), Command1(2), Command5, Command1(3), Command1(12), "
            "Command1(13), Command6, Command1(4), Command1(7), Command1(8), Command1(9), Command1(10), "
            "Command1(11), Command1(6), Command3, Command4, Command2"},
        {3, "Option1(0), Text1, Text2, Text3, Check1(0), Check1(1), Check1(2), Option2(0), Text4, "
            "Option6(0), Option7(0), Text5, Text6, Text7, Text8, Text9, "
            "Command1(0), Command1(1), Command1(2), Command1(3), Command1(4), "
            "Command1(6), Command3, Command4, Command2"},
        {4, "Drive1, Dir1, File1, Command1(0), Command1(6), Command3, Command4, Command2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        sw::WisCompetitieGegevens();
        // Name and discipline 1 are set so that every step opens with data and step 2 enables both
        // table options.
        sw::rCompetitie.Naam = QStringLiteral("Winter").leftJustified(40);
        sw::rCompetitie.Discipline = 1;
        sw::showWizardStep(c.step);
        QWidget *step = openWindow(QStringLiteral("frmNieuw0%1").arg(c.step));
        ASSERT_NE(step, nullptr);
        swtest::showActive(step);
        QStringList walked;
        // At most 60 Tabs; the walk ends when the focus comes back to the first control, that is,
        // once per cycle.
        for (int i = 0; i < 60; ++i) {
            QWidget *f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            // The focus must never leave the step window.
            ASSERT_TRUE(step->isAncestorOf(f));
            if (!walked.isEmpty() && f->objectName() == walked.first())
                break;
            walked << f->objectName();
            // A radio button reached by Tab must be the checked one of its group.
            if (auto *option = qobject_cast<QRadioButton *>(f)) {
                EXPECT_TRUE(option->isChecked()) << "Tab stopped on " << f->objectName().toStdString();
            }
            QTest::keyClick(f, Qt::Key_Tab);
        }
        EXPECT_EQ(walked.join(QStringLiteral(", ")).toStdString(), c.tabOrder);
        step->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Step 1: the name typed at once is the name.
    sw::WisCompetitieGegevens();
    sw::showWizardStep(1);
    QWidget *step = openWindow(QStringLiteral("frmNieuw01"));
    ASSERT_NE(step, nullptr);
    swtest::showActive(step);
    // Typed into whatever has the focus on opening, which must be the name box.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Winter"));
    EXPECT_EQ(text(step, QStringLiteral("Text1")), QStringLiteral("Winter"));
    step->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Step 3 shown again with system 2 stored: it opens on that system's option, and Shift+Tab from its
// innings box goes back to that option, where a Space changes nothing.
TEST_F(Wizard, StepThreeNeverStopsOnAnOptionThatIsNotChosen)
{
    sw::WisCompetitieGegevens();
    sw::rCompetitie.PuntenSysteem = 2;
    sw::rCompetitie.VastAantalBeurten = 25;
    sw::rCompetitie.VastBeurtenPunten = 1;
    sw::showWizardStep(3);
    QWidget *step = openWindow(QStringLiteral("frmNieuw03"));
    ASSERT_NE(step, nullptr);
    swtest::showActive(step);
    // Opening with system 2 stored puts the focus on that system's option.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Option1(1)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Text4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Option1(1)"));
    // Space on the already checked option leaves all four option groups at their choices.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    for (const char *name : {"Option1(1)", "Option2(0)", "Option6(0)", "Option7(0)"})
        EXPECT_TRUE(checked(step, QString::fromLatin1(name))) << name;
    // One further back is the W-R-V frame's basis, again on its chosen option "% car".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Option2(0)"));
    step->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
