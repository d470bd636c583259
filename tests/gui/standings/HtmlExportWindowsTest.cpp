/*
 * Tests the HTML export of the standings, driving the real dialogs through the fixture's queue of
 * modal handlers. The toolbar opens a preview (frmHTML), its colour buttons open frmKleur pickers,
 * and its save button opens frmOpslaanHtml. That dialog holds a scratch file with the fragment and
 * moves it to the chosen folder under the typed name. Handlers are taken in the order dialogs
 * open, so each must be queued before the click that opens its dialog. The shared sw:: colour
 * globals, captured messages and preset answers tie the steps together, and an opened preview
 * resets the colour globals.
 */
#include "StandFixture.h"
#include "standings/HtmlExport.h"
#include "standings/frmHTML.h"
#include "standings/frmKleur.h"
#include "standings/frmOpslaanHtml.h"
#include "standings/frmStand.h"
#include "support/FileHelpers.h"
#include "widgets/FolderBrowser.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <optional>
#include <sys/stat.h>

using namespace standtest;
using sw::MsgButtons;
using sw::MsgIcon;
using swtest::fileBytes;
using swtest::FileSizeLimit;
using swtest::writeBytes;

namespace
{

// Searches the whole subtree by object name. ASSERT_NE returns only from this helper, so a failed
// lookup is recorded but the calling test goes on.
void clickButton(QWidget *parent, const char *name)
{
    auto *b = parent->findChild<QPushButton *>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

// The colour dialogs use labels as swatches, so picking a colour means clicking a label by object
// name.
void clickLabel(QWidget *parent, const QString &name)
{
    auto *l = parent->findChild<QLabel *>(name);
    ASSERT_NE(l, nullptr) << name.toStdString();
    QTest::mouseClick(l, Qt::LeftButton);
}

// Compares st_dev of both paths, so the result tells whether they share a file system. It is false
// if either stat fails, so an unreadable path counts as a different device.
bool sameDevice(const QString &a, const QString &b)
{
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

} // namespace

TEST_F(StandTest, ExportFromTheWindowWithChosenColours)
{
    writeClub();
    sw::frmStand w;
    w.show();
    QTest::mouseClick(
        w.findChild<QToolBar *>()->widgetForAction(w.findChild<QAction *>(QStringLiteral("But11"))),
        Qt::LeftButton);
    const QString map = env.tempPath(QStringLiteral("web"));
    QDir().mkpath(map);
    QString hulp;
    QByteArray geschreven;

    // This preview handler runs nested. Its first Command1 opens the picker that the handler
    // queued next rejects. The second Command1 and Command2 consume the swatch handlers that
    // follow, and Command5 consumes the save handler, all queued before the toolbar click below.
    env.modal.onNext([&](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Voorbeeld HTML-code"));
        EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("Label1(4)"))->text(), QStringLiteral("Pnt"));
        clickButton(d, "Command1"); // closed without a choice
        // A rejected picker leaves the HTML letter colour empty, so a cancelled choice changes
        // nothing.
        EXPECT_EQ(sw::vHtmlLetterKleur, QString());
        clickButton(d, "Command1");
        clickButton(d, "Command2");
        // The preview shows swatch 16's pale cyan, though the fragment gets pure cyan.
        QLabel *cel = d->findChild<QLabel *>(QStringLiteral("Label1(20)"));
        cel->ensurePolished();
        // Pixel (2,2) samples the cell's fill away from its edge. C0FFFF is the stored background
        // 0xFFFFC0 with its bytes in reverse order, as the assertions after the dialogs compare.
        EXPECT_EQ(cel->grab().toImage().pixelColor(2, 2), QColor(0xC0, 0xFF, 0xFF));
        EXPECT_EQ(cel->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
        clickButton(d, "Command5");
        EXPECT_TRUE(d->isVisible());
    });
    env.modal.onNext([](QDialog *d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("frmKleur"));
        d->reject();
    });
    env.modal.onNext([](QDialog *d) { clickLabel(d, QStringLiteral("Label1(13)")); });
    env.modal.onNext([](QDialog *d) { clickLabel(d, QStringLiteral("Label1(16)")); });
    env.modal.onNext([&](QDialog *d) {
        // The scratch path and its bytes are captured before saving, because the move deletes that
        // file and the test later compares its content with the saved copy.
        hulp = static_cast<sw::frmOpslaanHtml *>(d)->hulpBestand();
        geschreven = fileBytes(hulp);
        // Sets the destination directly instead of navigating the browser by double clicks.
        d->findChild<sw::FolderBrowser *>()->setFolder(map);
        // Typed key by key so the name goes through the dialog's character filter; the blank is
        // allowed.
        QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral("stand najaar"));
        clickButton(d, "Command3");
        EXPECT_FALSE(d->isVisible());
    });
    QTest::mouseClick(
        w.findChild<QToolBar *>()->widgetForAction(w.findChild<QAction *>(QStringLiteral("But07"))),
        Qt::LeftButton);

    // One preview, then three pickers (the rejected one, the letter colour and the background),
    // then the save dialog.
    EXPECT_EQ(env.modal.shown,
              QStringList({"frmHTML", "frmKleur", "frmKleur", "frmKleur", "frmOpslaanHtml"}));
    // The stored values keep the reversed byte order: 0x800000 ends up as #000080 in the fragment,
    // and 0xFFFFC0 as the preview's C0FFFF.
    EXPECT_EQ(sw::vLetterKleur, 0x800000);
    EXPECT_EQ(sw::vAchtergrondKleur, 0xFFFFC0);
    // The scratch file was not in the program folder, and is gone after the move.
    EXPECT_FALSE(hulp.startsWith(sw::sProgrammaMap));
    EXPECT_FALSE(QFile::exists(hulp));
    EXPECT_FALSE(QFile::exists(sw::sProgrammaMap + QStringLiteral("Hulpweb.html")));

    // ".html" is appended to the typed name and the blank is kept.
    const QByteArray opgeslagen = fileBytes(map + QStringLiteral("/stand najaar.html"));
    EXPECT_EQ(opgeslagen, geschreven);
    // Rebuilding the fragment from the window's shown standings with the chosen colours must give
    // the saved bytes exactly. The checks below pin the format: CRLF line endings, the spaced
    // "font color = " attribute and right-aligned rank cells.
    EXPECT_EQ(opgeslagen,
              sw::htmlFragment(w.shownStandings(), QStringLiteral("Najaarscompetitie"), QDate(2024, 3, 15),
                               QStringLiteral("#000080"), QStringLiteral("#00FFFF")));
    EXPECT_TRUE(opgeslagen.contains("<table border=1 cellpadding=5 bgcolor=#00FFFF>\r\n"));
    EXPECT_TRUE(opgeslagen.contains("><b>Stand in ronde 1 en 3</b></font></td>\r\n"));
    EXPECT_TRUE(opgeslagen.contains("><b>15-03-2024</b></font></td>\r\n"));
    EXPECT_TRUE(opgeslagen.contains("<tr>\r\n<td align=right><font color = #000080> 1</td>\r\n"
                                    "<td align=left><font color = #000080>Bakker</td>\r\n"));

    // Exactly one message, the success notice, because the empty folder gave no overwrite
    // question.
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text, QStringLiteral("HTML-code opgeslagen!"));
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Information);
    EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Gereed"));
}

// Earlier choices are left in the globals. Opening the preview must clear the HTML colour strings
// and show a white cell again.
TEST_F(StandTest, EveryOpeningStartsBlackOnWhiteInPreviewAndFile)
{
    writeClub();
    // Colours picked at an earlier opening.
    sw::vLetterKleur = 0x800000;
    sw::vAchtergrondKleur = 0xFFFFC0;
    sw::vHtmlLetterKleur = QStringLiteral("#000080");
    sw::vHtmlAchtergrondKleur = QStringLiteral("#00FFFF");
    sw::frmStand w;
    w.show();
    QTest::mouseClick(
        w.findChild<QToolBar *>()->widgetForAction(w.findChild<QAction *>(QStringLiteral("But11"))),
        Qt::LeftButton);
    // Guards that the handler ran at all, since its expectations would otherwise be skipped
    // silently.
    bool seen = false;
    env.modal.onNext([&](QDialog *d) {
        seen = true;
        QLabel *cel = d->findChild<QLabel *>(QStringLiteral("Label1(20)"));
        cel->ensurePolished();
        EXPECT_EQ(cel->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
        EXPECT_EQ(sw::vHtmlLetterKleur, QString());
        EXPECT_EQ(sw::vHtmlAchtergrondKleur, QString());
        d->reject();
    });
    QTest::mouseClick(
        w.findChild<QToolBar *>()->widgetForAction(w.findChild<QAction *>(QStringLiteral("But07"))),
        Qt::LeftButton);
    EXPECT_TRUE(seen);
}

TEST_F(StandTest, SaveReplacesOnlyWithACompleteFileAndSaysSoOnlyAfterwards)
{
    // No window here: the standings are built by hand with matchpoints on, so the preview heads
    // column 4 with "MP" instead of "Pnt".
    sw::bStandMatchpunten = true;
    sw::ShownStandings stand;
    stand.rondeZichtbaar[2] = true;
    stand.matchpunten = true;
    stand.rows << cells({"1", "Bakker", "K.L.", "1", "100", "30", "20", "1,500", "7", "1,500", "100,000",
                         "100,000", "1", "0", "0"});
    stand.hoogsteSerie = QStringLiteral("7");
    // Empty colour strings give the bytes expected when the preview saves without any colour
    // chosen.
    const QByteArray fragment = sw::htmlFragment(stand, QStringLiteral("Najaarscompetitie"),
                                                 QDate(2024, 3, 15), QString(), QString());

    sw::frmHTML h(stand);
    EXPECT_EQ(h.findChild<QLabel *>(QStringLiteral("Label1(4)"))->text(), QStringLiteral("MP"));

    const QString map = env.tempPath(QStringLiteral("web"));
    QDir().mkpath(map);
    const QString doel = map + QStringLiteral("/stand.html");
    // On Linux /dev/shm is often a separate memory file system. If it sits on the same device as
    // the temp folder, the disk-full case gets an empty folder and is skipped.
    QTemporaryDir shm(QStringLiteral("/dev/shm/sw-stand-XXXXXX"));
    const bool andereSchijf = shm.isValid() && !sameDevice(shm.path(), QDir::tempPath());

    const QString vraag = QStringLiteral("Dit bestand bestaat al!\r\nWilt u dit bestand overschrijven?");
    // Each case holds the queued Yes/No answer, whether the folder is removed after being chosen,
    // whether a size limit applies during the save, the expected message texts and whether the
    // target must end up holding the fragment.
    struct Case {
        const char *wat;
        const char *naam;
        QString map;
        bool bestaat;
        std::optional<int> antwoord;
        bool mapWeg;
        bool schijfVol;
        QStringList berichten;
        bool opgeslagen;
    };
    // The last case puts the target on another file system, so the scratch file cannot simply be
    // renamed there. The write runs into the limit, and the old content must survive with no
    // partial file beside it.
    const QList<Case> cases = {
        {"no name",
         "",
         map,
         false,
         {},
         false,
         false,
         {QStringLiteral("U moet uw bestand een naam geven van maximaal 25 tekens!")},
         false},
        {"exists, No", "stand", map, true, sw::Answer::No, false, false, {vraag}, false},
        {"exists, Yes",
         "stand",
         map,
         true,
         sw::Answer::Yes,
         false,
         false,
         {vraag, QStringLiteral("HTML-code opgeslagen!")},
         true},
        {"folder gone",
         "stand",
         env.tempPath(QStringLiteral("weg")),
         false,
         {},
         true,
         false,
         {QStringLiteral("HTML-code niet opgeslagen!\r\nDe gekozen map bestaat niet (meer).")},
         false},
        {"exists, Yes, disk full elsewhere",
         "stand",
         andereSchijf ? shm.path() : QString(),
         true,
         sw::Answer::Yes,
         false,
         true,
         {vraag, QStringLiteral("HTML-code niet opgeslagen!\r\nDe schijf is vol.")},
         false},
    };
    for (const Case &c : cases) {
        if (c.map.isEmpty())
            continue; // no second file system on this machine
        SCOPED_TRACE(c.wat);
        env.messages.clear();
        const QString target =
            c.map + QStringLiteral("/") + QString::fromLatin1(c.naam) + QStringLiteral(".html");
        QDir().mkpath(c.map);
        // A target that already exists holds "oud", so an untouched file can be told apart from a
        // replaced one.
        if (c.bestaat)
            writeBytes(target, "oud");
        else
            QFile::remove(target);
        // Queued before the click so the overwrite question is answered the moment it appears.
        if (c.antwoord)
            env.messages.answer(*c.antwoord);
        QString hulp;
        env.modal.onNext([&](QDialog *d) {
            hulp = static_cast<sw::frmOpslaanHtml *>(d)->hulpBestand();
            d->findChild<sw::FolderBrowser *>()->setFolder(c.map);
            if (c.mapWeg)
                QDir(c.map).removeRecursively();
            d->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::fromLatin1(c.naam));
            {
                // The limit lives only inside these braces, so the later reads of the target and
                // the scratch file run without it.
                std::optional<FileSizeLimit> vol;
                if (c.schijfVol)
                    vol.emplace(100);
                clickButton(d, "Command3");
            }
            // Every refusal and failure leaves the dialog open with the fragment still there.
            EXPECT_EQ(d->isVisible(), !c.opgeslagen);
            EXPECT_EQ(QFile::exists(hulp), !c.opgeslagen);
            if (!c.opgeslagen) {
                // "<missing>" is the value fileBytes gives for an absent file, as these
                // expectations use it.
                EXPECT_EQ(fileBytes(target), c.bestaat ? QByteArray("oud") : QByteArray("<missing>"));
            }
        });
        // Opens the save dialog, which the handler queued above consumes.
        clickButton(&h, "Command5");
        QStringList texts;
        // Failure messages are cut to their first two CRLF lines and others kept whole. For
        // example, "HTML-code niet opgeslagen!\r\nDe schijf is vol." followed by more lines
        // compares as just those two lines.
        for (const auto &m : env.messages.log())
            texts << m.text.section(QStringLiteral("\r\n"), 0,
                                    m.text.startsWith(QStringLiteral("HTML-code niet")) ? 1 : -1);
        EXPECT_EQ(texts, c.berichten);
        if (!env.messages.log().isEmpty()) {
            const auto &first = env.messages.log().first();
            // The name warning and the overwrite question are exclamations, while a failed save is
            // critical. The question offers Yes and No, with the second button as default.
            EXPECT_EQ(first.title, QStringLiteral("Let op!"));
            EXPECT_EQ(first.icon, first.text.startsWith(QStringLiteral("HTML-code niet"))
                                      ? MsgIcon::Critical
                                      : MsgIcon::Exclamation);
            if (c.antwoord) {
                EXPECT_EQ(first.buttons, MsgButtons::YesNo);
                EXPECT_EQ(first.defaultButton, 2);
            }
        }
        EXPECT_EQ(fileBytes(target),
                  c.opgeslagen ? fragment : (c.bestaat ? QByteArray("oud") : QByteArray("<missing>")));
        // However the dialog closed, no fragment is left behind.
        EXPECT_FALSE(QFile::exists(hulp));
        // Nothing but the target in the folder: no half-written copies.
        if (!c.mapWeg) {
            // Hidden files are listed too, so a leftover temporary copy with a leading dot would
            // also fail the check.
            EXPECT_EQ(QDir(c.map).entryList(QDir::Files | QDir::Hidden),
                      c.bestaat || c.opgeslagen ? QStringList{QFileInfo(target).fileName()} : QStringList{});
        }
    }

    // Cancel deletes the fragment; the preview can save again afterwards.
    QString hulp;
    // Command2 cancels the save dialog. The scratch file exists while the dialog is open and is
    // gone at once after the cancel.
    env.modal.onNext([&](QDialog *d) {
        hulp = static_cast<sw::frmOpslaanHtml *>(d)->hulpBestand();
        EXPECT_TRUE(QFile::exists(hulp));
        clickButton(d, "Command2");
        EXPECT_FALSE(QFile::exists(hulp));
    });
    clickButton(&h, "Command5");
    EXPECT_FALSE(hulp.isEmpty());
    // Every queued handler was consumed, so no dialog was expected and never opened.
    EXPECT_EQ(env.modal.pending(), 0);
}

TEST_F(StandTest, FileNameTakesOnlyLettersDigitsBlankAndDash)
{
    sw::frmOpslaanHtml o(env.tempPath(QStringLiteral("Hulpweb.html")));
    o.show();
    auto *text = o.findChild<QLineEdit *>(QStringLiteral("Text1"));
    QTest::keyClicks(text, QStringLiteral("ab/c.d-"));
    // A non-ASCII letter sent as raw key text is refused like the slash, dot and underscore around
    // it.
    QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier);
    QTest::keyClicks(text, QStringLiteral(" 1_2"));
    EXPECT_EQ(text->text(), QStringLiteral("abcd- 12"));
    // Backspace still edits normally under the filter.
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_EQ(text->text(), QStringLiteral("abcd- 1"));

    // Pasted text with a character outside the set is refused whole.
    text->clear();
    QApplication::clipboard()->setText(QStringLiteral("../etc"));
    // A paste holding any character outside the set is dropped entirely rather than filtered down.
    text->paste();
    EXPECT_EQ(text->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("Stand Najaar-2024"));
    text->paste();
    EXPECT_EQ(text->text(), QStringLiteral("Stand Najaar-2024"));

    // A 26th character cannot be typed.
    text->clear();
    // Thirty keystrokes leave twenty-five characters.
    QTest::keyClicks(text, QString(30, QLatin1Char('x')));
    EXPECT_EQ(text->text().size(), 25);
}

// Every help button of the standings window and of the two export dialogs shows its own text in the
// help box.
TEST_F(StandTest, HelpTexts)
{
    const QString gemiddelde = QStringLiteral(
        "Hier wordt het competitiegemiddelde getoond.\r\n"
        "Let op: dit gemiddelde is gebaseerd op de stand zoals die wordt getoond en dus ook op de ronden die u "
        "hebt geselecteerd.");
    const QString html = QStringLiteral(
        "Met de knop hiernaast (html onder het wereldbolletje) kunt u html-code maken van de stand.\r\n"
        "Wat is html-code en waar dient dat voor ? Html is de taal waarmee webpagina's worden geschreven. Het "
        "programma Stootwerk kan de stand zoals u die ziet omzetten in html-code. Met die html-code kunt u dan "
        "de stand op Internet publiceren (in uw clubpagina plakken of zo). U kunt de html-code bijvoorbeeld "
        "ook naar een redactie zenden.\r\n"
        "Hoe gaat het in z'n werk ? U krijgt eerst een scherm te zien waarop is aangegeven hoe de stand er "
        "ongeveer uit komt te zien. Daarin kunt u eerst nog de letterkleur en de achtergrondkleur aanpassen. "
        "Daarna moet u de html-code opslaan in een bestand. Het programma vraagt om een naam en waar het "
        "bestand opgeslagen moet worden.");
    const QString stand = QStringLiteral(
        "U ziet hier de stand met tal van mogelijkheden:\r\n"
        "* U kunt de ronde kiezen die u wilt en ook meerdere ronden bij elkaar opgeteld (click op de knoppen "
        "met de ronde-nummers);\r\n"
        "* U kunt de normale stand, maar ook de stand op basis van Matchpunten tonen (behalve bij een vast "
        "aantal beurten); geef bij Matchpunten aan hoeveel partijen minimaal gespeeld moeten zijn om mee te "
        "kunnen doen aan een stand op basis van matchpunten. (Op basis van Matchpunten wil zeggen dat "
        "ongeacht het aantal gespeelde partijen bekeken wordt wie procentueel de meeste partijen heeft "
        "gewonnen);\r\n"
        "* U kunt de stand, zoals die getoond wordt, uitprinten;\r\n"
        "* U kunt html-code maken van de stand.");
    const QString voorbeeld = QStringLiteral(
        "U ziet hier een voorbeeld hoe de stand er ongeveer uitziet in HTML-code.\r\n"
        "Die code wordt automatisch gegenereerd door het programma, maar u kunt voordat de code wordt "
        "aangemaakt nog aangeven of u de kleur van de letters en/of de achtergrondkleur wilt aanpassen. Click "
        "op de twee kleurknoppen, kies een kleur (zie het voorbeeld) en als u tevreden bent, clickt u op "
        "\"Opslaan\".");
    const QString opslaan = QStringLiteral(
        "U kunt hier aangeven in welke map en onder welke naam u het bestand met de HTML-code wilt "
        "opslaan.\r\n"
        "De extensie \".html\" wordt automatisch toegevoegd.\r\n"
        "Let op: sommige tekens zijn uitgesloten in de bestandsnaam.\r\n"
        "Kies een map met dubbelclick en kies eventueel een ander station");

    writeClub();
    sw::frmStand w;
    w.show();
    QStringList helps;
    // Records the help text as it stands when the help box opens, so each entry matches the button
    // that opened it.
    const auto helpBox = [&helps](QDialog *d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("frmHelp"));
        helps << sw::sHelpTekst;
    };
    const auto toolbarClick = [&w](const char *key) {
        QTest::mouseClick(
            w.findChild<QToolBar *>()->widgetForAction(w.findChild<QAction *>(QString::fromLatin1(key))),
            Qt::LeftButton);
    };

    // In order: the average's help in the window, then the toolbar help for the HTML export and
    // for the standings.
    env.modal.onNext(helpBox);
    clickButton(&w, "Command2");
    env.modal.onNext(helpBox);
    toolbarClick("But05");
    env.modal.onNext(helpBox);
    toolbarClick("But17");
    // Handlers for the preview's and the save dialog's help boxes are queued inside their parents'
    // handlers, so they come after those dialogs in the queue.
    env.modal.onNext([&](QDialog *d) {
        env.modal.onNext(helpBox);
        clickButton(d, "Command3");
        env.modal.onNext([&](QDialog *s) {
            env.modal.onNext(helpBox);
            clickButton(s, "Command1");
            s->reject();
        });
        clickButton(d, "Command5");
        d->reject();
    });
    toolbarClick("But07");

    // The five texts in the order their buttons were clicked: average, HTML export, standings,
    // preview, save.
    EXPECT_EQ(helps, (QStringList{gemiddelde, html, stand, voorbeeld, opslaan}));
    EXPECT_EQ(env.modal.pending(), 0);
}
