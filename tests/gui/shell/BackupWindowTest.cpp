/*
 * Drives the backup window through its own widgets and checks what the user would see. Each test
 * builds a fresh environment, loads a competition through the fixture, points the window's folder
 * browser at a destination folder and clicks Command1. It then checks the logged message boxes,
 * the files left in the destination, and whether the window and its progress bar still show.
 * Answers to questions are queued on env.messages before the click that asks them. flushDeletes
 * after a close lets a QPointer to the self-deleting window turn null.
 */
#include "BackupFixture.h"

#include "core/ShellFixture.h"

#include "shell/Zip.h"
#include "shell/frmBackUp.h"
#include "support/TestEnv.h"
#include "widgets/FolderBrowser.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

using namespace backuptest;
namespace Answer = sw::Answer;
using sw::MsgButtons;
using sw::MsgIcon;

namespace
{

// Title that each refusal box in these tests carries.
const QString kTitel = QStringLiteral("Let op!");

// Lists an archive's entry names, sorted so the comparison does not depend on the order the zip
// stored them; a nonzero listZipContents result fails the test but the names in entries() are
// still returned.
QStringList archiveEntries(const QString &archive)
{
    sw::Zip zip;
    zip.setZipFilename(archive);
    EXPECT_EQ(zip.listZipContents(), 0);
    QStringList names = zip.entries();
    names.sort();
    return names;
}

// The backup window of iBackupSoort, its lists opened on a folder.
QPointer<sw::frmBackUp> openBackup(qint16 soort, const QString &folder)
{
    // The kind is a global that the window reads when it opens, so it must be set before toon();
    // here 1 backs up a competition and 2 the members file.
    sw::iBackupSoort = soort;
    QPointer<sw::frmBackUp> w = sw::frmBackUp::toon();
    // A folder the browser refuses fails the test, but the window is still handed back for the
    // caller to close.
    EXPECT_TRUE(w->folderBrowser()->setFolder(folder));
    return w;
}

} // namespace

TEST(FrmBackUp, EachKindShowsItsNamesAndListsOnlyItsArchives)
{
    swtest::TestEnv env;
    // The name carries trailing blanks, and case 1 expects Label1 without them; withData false
    // writes only the settings file.
    loadCompetition(env.competitionFolder(), QStringLiteral("Voorjaar  "), QStringLiteral("007"), 0, false);
    const QString dest = env.tempPath(QStringLiteral("stick"));
    QDir().mkpath(dest);
    // One archive per kind's suffix plus one with neither, so each kind's list must show exactly
    // one file.
    for (const char *name : {"Clubavond_SWcomp.zip", "Leden2_SWleden.zip", "ander.zip"})
        writeBytes(dest + QLatin1Char('/') + QLatin1String(name), "x");

    struct Case {
        qint16 soort;
        const char *label20;
        const char *label1;
        const char *suffix;
        const char *archive;
        const char *name;
    };
    // Kind 2 shows the members file's name in Label1 where kind 1 shows the competition name.
    const Case cases[] = {
        {1, "Naam competitie", "Voorjaar", "_SWcomp.zip", "Clubavond_SWcomp.zip", "Clubavond"},
        {2, "Naam spelers-bestand", "LedenSW.dat", "_SWleden.zip", "Leden2_SWleden.zip", "Leden2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.soort);
        QPointer<sw::frmBackUp> w = openBackup(c.soort, dest);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Backup"));
        EXPECT_EQ(child<QLabel>(w, "Label2(0)")->text(), QString::fromUtf8(c.label20));
        EXPECT_EQ(child<QLabel>(w, "Label1")->text(), QString::fromUtf8(c.label1));
        EXPECT_EQ(child<QLabel>(w, "Label4")->text(), QString::fromUtf8(c.suffix));
        auto *files = child<QListWidget>(w, "File1");
        ASSERT_EQ(files->count(), 1);
        EXPECT_EQ(files->item(0)->text(), QString::fromUtf8(c.archive));
        // Picking an archive fills Text1 with its name minus the kind's suffix:
        // "Clubavond_SWcomp.zip" less "_SWcomp.zip" gives "Clubavond".
        pickFile(w, "File1", QString::fromUtf8(c.archive));
        EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), QString::fromUtf8(c.name));
        EXPECT_FALSE(child<QProgressBar>(w, "ProgressBar1")->isVisible());
        w->close();
        // The window deletes itself on close, and only after the posted delete runs does the
        // QPointer become null.
        flushDeletes();
        EXPECT_TRUE(w.isNull());
    }
}

TEST(FrmBackUp, TheNameBoxTakesLettersDigitsBlanksAndHyphensOnly)
{
    swtest::TestEnv env;
    loadCompetition(env.competitionFolder(), QStringLiteral("Voorjaar"), QStringLiteral("007"), 0, false);
    QPointer<sw::frmBackUp> w = openBackup(1, env.tempPath(QString()));
    auto *text1 = child<QLineEdit>(w, "Text1");

    struct Case {
        const char *typed;
        const char *shown;
    };
    // Underscore, dot, slashes and colon are dropped one by one. In "Ëén" only the ASCII "n"
    // survives, because the other two characters arrive as text without a key code. The 26 letters
    // are cut to 25, the box's length limit.
    const Case cases[] = {
        {"Club avond-2", "Club avond-2"},
        {"a_b.c/d\\e:f", "abcdef"},
        {"Ëén", "n"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxy"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        text1->clear();
        typeText(text1, QString::fromUtf8(c.typed));
        EXPECT_EQ(text1->text(), QString::fromUtf8(c.shown));
    }

    // A pasted text is held to the same rule: one that holds a forbidden character is refused.
    text1->clear();
    // Unlike typing, which drops only the bad characters, a paste holding any forbidden character
    // is refused whole, so the box stays empty after both.
    for (const char *pasted : {"../../etc", "Club_avond"}) {
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        text1->paste();
        EXPECT_EQ(text1->text(), QString());
    }
    QApplication::clipboard()->setText(QStringLiteral("Club avond"));
    text1->paste();
    EXPECT_EQ(text1->text(), QStringLiteral("Club avond"));

    // Enter is not typed: it moves on to the next control.
    w->show();
    text1->setFocus();
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(text1->text(), QStringLiteral("Club avond"));
    EXPECT_NE(QApplication::focusWidget(), text1);
    w->close();
}

TEST(FrmBackUp, RefusalsWriteNothingAndKeepTheWindowOpen)
{
    struct Case {
        const char *what;
        qint16 soort;
        bool source;
        const char *name;
        MsgIcon icon;
        QString text;
    };
    const Case cases[] = {
        {"no settings file", 1, false, "Club", MsgIcon::Critical,
         QStringLiteral("Competitiebestanden niet gevonden !\r\nBackup wordt afgebroken.")},
        {"no members file", 2, false, "Club", MsgIcon::Critical,
         QStringLiteral("Ledenbestand niet gevonden !\r\nBackup wordt afgebroken.")},
        {"no name", 1, true, "", MsgIcon::Exclamation,
         QStringLiteral("U moet uw backup-bestand een naam geven !")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        swtest::TestEnv env;
        loadCompetition(env.competitionFolder(), QStringLiteral("Voorjaar"), QStringLiteral("007"), 0, false);
        // Without a source, the competition settings file is removed; the members file is never
        // written in this test, so it is missing in both such cases. With a source, the settings
        // file stays and a one-member file is written, leaving only the empty name to refuse.
        if (!c.source)
            QFile::remove(sw::competitiePad());
        else
            writeBytes(sw::programmaPad(sw::kLedenBestand), membersBytes(1));
        const QString dest = env.tempPath(QStringLiteral("stick"));
        QDir().mkpath(dest);
        QPointer<sw::frmBackUp> w = openBackup(c.soort, dest);
        w->show();
        // For the no-name case this types nothing, so Text1 stays empty.
        typeText(child<QLineEdit>(w, "Text1"), QString::fromUtf8(c.name));
        child<QPushButton>(w, "Command1")->click();

        ASSERT_EQ(env.messages.log().size(), 1);
        const auto &box = env.messages.log().first();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.title, kTitel);
        // A refusal writes nothing, not even a temporary file; folderContents lists hidden files
        // too.
        EXPECT_TRUE(folderContents(dest).isEmpty());
        EXPECT_FALSE(child<QProgressBar>(w, "ProgressBar1")->isVisible());
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(w->isVisible());
        w->close();
        flushDeletes();
    }
}

TEST(FrmBackUp, AnExistingArchiveIsReplacedOnlyWhenTheUserSaysYes)
{
    swtest::TestEnv env;
    loadCompetition(env.competitionFolder(), QStringLiteral("Voorjaar"), QStringLiteral("007"));
    const QString dest = env.tempPath(QStringLiteral("stick"));
    QDir().mkpath(dest);
    // Matches the name the window builds from the picked name "Clubavond" and the kind-1 suffix.
    const QString archive = dest + QStringLiteral("/Clubavond_SWcomp.zip");
    writeBytes(archive, "oud archief");
    const QString overwrite = QStringLiteral(
        "In deze map staat al een backup-bestand met dezelfde naam !\r\nWilt u dit bestand overschrijven ?");

    // No: the old archive stays as it was, nothing else is written and the bar stays hidden.
    QPointer<sw::frmBackUp> w = openBackup(1, dest);
    w->show();
    pickFile(w, "File1", QStringLiteral("Clubavond_SWcomp.zip"));
    // Queued before the click, since the question is asked during it.
    env.messages.answer(Answer::No);
    child<QPushButton>(w, "Command1")->click();
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text, overwrite);
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Information);
    EXPECT_EQ(env.messages.log()[0].buttons, MsgButtons::YesNo);
    // The second button is the box's default.
    EXPECT_EQ(env.messages.log()[0].defaultButton, 2);
    EXPECT_EQ(sw::iAntwoord, Answer::No);
    EXPECT_EQ(fileBytes(archive), QByteArray("oud archief"));
    EXPECT_EQ(folderContents(dest), QStringList{QStringLiteral("Clubavond_SWcomp.zip")});
    EXPECT_FALSE(child<QProgressBar>(w, "ProgressBar1")->isVisible());

    // Yes: the new archive takes the old one's place, the window confirms and closes.
    env.messages.clear();
    env.messages.answer(Answer::Yes);
    child<QPushButton>(w, "Command1")->click();
    ASSERT_EQ(env.messages.log().size(), 2);
    EXPECT_EQ(env.messages.log()[1].text, QStringLiteral("Backup is succesvol gemaakt."));
    EXPECT_EQ(env.messages.log()[1].icon, MsgIcon::Information);
    EXPECT_EQ(env.messages.log()[1].title, QStringLiteral("Gereed"));
    // The archive holds the settings, players and results files named from the loaded competition:
    // name "Voorjaar" and number "007".
    EXPECT_EQ(archiveEntries(archive),
              (QStringList{QStringLiteral("DataSpelers_SW007.sws"), QStringLiteral("DataUitslag_SW007.swu"),
                           QStringLiteral("Voorjaar_SW007.swc")}));
    EXPECT_EQ(folderContents(dest), QStringList{QStringLiteral("Clubavond_SWcomp.zip")});
    // On success the window closes itself, and after the posted delete the pointer is null.
    flushDeletes();
    EXPECT_TRUE(w.isNull());
}

TEST(FrmBackUp, AFailedZipIsReportedAndKeepsTheOldArchive)
{
    swtest::TestEnv env;
    loadCompetition(env.competitionFolder(), QStringLiteral("Voorjaar"), QStringLiteral("007"));
    const QString dest = env.tempPath(QStringLiteral("stick"));
    QDir().mkpath(dest);
    // Typing "Club" yields this existing archive's name, so the overwrite question comes first and
    // is answered Yes.
    const QString archive = dest + QStringLiteral("/Club_SWcomp.zip");
    writeBytes(archive, "oud archief");
    QPointer<sw::frmBackUp> w = openBackup(1, dest);
    w->show();
    typeText(child<QLineEdit>(w, "Text1"), QStringLiteral("Club"));
    env.messages.answer(Answer::Yes);
    {
        // The stick is full: the new archive cannot be written whole.
        shelltest::FileSizeLimit full(200);
        child<QPushButton>(w, "Command1")->click();
    }

    // The first box is the overwrite question, the second the failure.
    ASSERT_EQ(env.messages.log().size(), 2);
    const auto &box = env.messages.log()[1];
    EXPECT_EQ(box.text,
              QStringLiteral("Unsuccessful. Error #  5 occurred. Description: Het zip-bestand kon niet "
                             "worden geschreven."));
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.title, QString());
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    // The failed write leaves the old archive byte for byte and no extra file behind.
    EXPECT_EQ(fileBytes(archive), QByteArray("oud archief"));
    EXPECT_EQ(folderContents(dest), QStringList{QStringLiteral("Club_SWcomp.zip")});
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    // Unlike a refusal, a failure during zipping leaves the progress bar showing and the window
    // open.
    EXPECT_TRUE(child<QProgressBar>(w, "ProgressBar1")->isVisible());
    w->close();
}
