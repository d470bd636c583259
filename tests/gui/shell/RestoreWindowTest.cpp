/*
 * Tests the restore dialog frmRestore end to end, usually with archives made through the backup
 * window frmBackUp. restoreThroughDialog registers a handler with env.modal for the next modal
 * dialog and then calls frmRestore::toon. The handler chooses the source folder, the target folder
 * and the archive, and presses "Unzip nu !". The optional `after` callback inspects the dialog
 * before it closes. The global iBackupSoort selects the kind of archive (1 for a competition
 * archive "_SWcomp.zip", 2 for a members archive "_SWleden.zip") and is set before each window
 * opens. env.messages records every message box and supplies queued answers. The tests compare
 * file bytes and folder contents before and after, including in refusal cases where nothing may
 * change.
 */
#include "BackupFixture.h"

#include "shell/FolderChange.h"
#include "shell/Zip.h"
#include "support/FileHelpers.h"
#include "shell/frmBackUp.h"
#include "shell/frmRestore.h"
#include "support/TestEnv.h"
#include "widgets/FolderBrowser.h"

#include <QPointer>
#include <QTest>
#include <QTreeWidget>
#include <functional>

using namespace backuptest;
namespace Answer = sw::Answer;
using sw::MsgButtons;
using sw::MsgIcon;

namespace
{

// This is the title of the exclamation box shown when competitions change while the question is
// open.
const QString kTitel = QStringLiteral("Let op!");

// Makes an archive through the backup window as a user does: name typed, folder chosen, "Zip nu !".
void backupThroughWindow(swtest::TestEnv &env, qint16 soort, const QString &folder, const QString &name)
{
    sw::iBackupSoort = soort;
    // A QPointer is used so that, once flushDeletes has run pending deletions, it shows whether
    // the window closed itself after the successful backup.
    QPointer<sw::frmBackUp> w = sw::frmBackUp::toon();
    ASSERT_TRUE(w->folderBrowser()->setFolder(folder));
    typeText(child<QLineEdit>(w, "Text1"), name);
    // Counting the messages beforehand proves that the click adds exactly one: the success
    // message.
    const qsizetype before = env.messages.log().size();
    child<QPushButton>(w, "Command1")->click();
    ASSERT_EQ(env.messages.log().size(), before + 1);
    EXPECT_EQ(env.messages.log().last().text, QStringLiteral("Backup is succesvol gemaakt."));
    flushDeletes();
    EXPECT_TRUE(w.isNull());
}

// Runs the restore dialog of iBackupSoort: the source folder and archive are chosen, the target
// folder opened, "Unzip nu !" pressed; then `after` looks at the dialog.
void restoreThroughDialog(swtest::TestEnv &env, qint16 soort, const QString &sourceFolder,
                          const QString &archive, const QString &targetFolder,
                          const std::function<void(sw::frmRestore *)> &after = {})
{
    sw::iBackupSoort = soort;
    // The handler is registered before toon() because toon() opens the dialog modally, and only
    // this handler can drive it.
    env.modal.onNext([&](QDialog *d) {
        auto *dialog = qobject_cast<sw::frmRestore *>(d);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->bron()->setFolder(sourceFolder));
        // With an empty target folder the dialog's target is left as it is. Members restores
        // choose none.
        if (!targetFolder.isEmpty()) {
            ASSERT_TRUE(dialog->doel()->setFolder(targetFolder));
        }
        // With an empty archive name no file is chosen, which is the "nothing chosen" refusal.
        if (!archive.isEmpty()) {
            pickFile(dialog, "File1", archive);
        }
        child<QPushButton>(dialog, "Command1")->click();
        // `after` runs while the dialog still exists. After a success it is already hidden; after
        // a refusal it is still visible, and the callbacks of those tests call reject() to close
        // it.
        if (after)
            after(dialog);
    });
    sw::frmRestore::toon();
    // No pending handler left means the dialog really opened and the handler ran.
    EXPECT_EQ(env.modal.pending(), 0);
}

// The names listed in List1 are sorted, so the order of extraction does not matter.
QStringList listed(sw::frmRestore *d)
{
    QStringList out;
    auto *list = child<QListWidget>(d, "List1");
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    out.sort();
    return out;
}

} // namespace

TEST(FrmRestore, ACompetitionBackedUpDeletedAndRestoredComesBackByteForByte)
{
    swtest::TestEnv env;
    const QString comp = env.competitionFolder();
    loadCompetition(comp, QStringLiteral("Najaar"), QStringLiteral("012"));
    // These are the settings, players and results files of competition 012.
    const QStringList names = {QStringLiteral("Najaar_SW012.swc"), QStringLiteral("DataSpelers_SW012.sws"),
                               QStringLiteral("DataUitslag_SW012.swu")};
    QList<QByteArray> original;
    for (const QString &n : names)
        original << fileBytes(comp + n);
    ASSERT_EQ(sw::alleSpelers().size(), 2);
    ASSERT_EQ(sw::alleUitslagen().size(), 1);

    const QString stick = env.tempPath(QStringLiteral("stick"));
    QDir().mkpath(stick);
    backupThroughWindow(env, 1, stick, QStringLiteral("Najaar 2024"));

    // The competition is lost and closed.
    for (const QString &n : names)
        ASSERT_TRUE(QFile::remove(comp + n));
    sw::WisCompetitieGegevens();
    sw::sCompetitieMap.clear();
    sw::sCompetitieBestand.clear();
    sw::sSpelersBestand.clear();
    sw::sUitslagenBestand.clear();
    sw::bCompetitieGeladen = false;
    env.messages.clear();

    // "Yes" answers the question whether to open the restored competition now.
    env.messages.answer(Answer::Yes);
    restoreThroughDialog(env, 1, stick, QStringLiteral("Najaar 2024_SWcomp.zip"), comp,
                         [&](sw::frmRestore *d) {
                             // After the restore, List1 shows the three extracted files and the
                             // dialog is hidden.
                             EXPECT_EQ(listed(d), (QStringList{names[1], names[2], names[0]}));
                             EXPECT_FALSE(d->isVisible());
                         });

    ASSERT_EQ(env.messages.log().size(), 1);
    const auto &ask = env.messages.log().first();
    EXPECT_EQ(ask.text,
              QStringLiteral("Competitie succesvol teruggezet!\r\nWilt u deze competitie nu openen ?"));
    EXPECT_EQ(ask.icon, MsgIcon::Information);
    EXPECT_EQ(ask.title, QStringLiteral("Gereed"));
    EXPECT_EQ(ask.buttons, MsgButtons::YesNo);
    EXPECT_EQ(ask.defaultButton, 1);

    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(fileBytes(comp + names[i]), original[i]) << names[i].toStdString();
    // The folder holds exactly the three files, with nothing else left behind.
    EXPECT_EQ(folderContents(comp), (QStringList{names[1], names[2], names[0]}));

    // Opened: the restored competition is the loaded one and its files read back.
    EXPECT_TRUE(sw::bCompetitieGeladen);
    EXPECT_EQ(sw::sCompetitieMap, comp);
    EXPECT_EQ(sw::sCompetitieBestand, names[0]);
    EXPECT_EQ(sw::sSpelersBestand, names[1]);
    EXPECT_EQ(sw::sUitslagenBestand, names[2]);
    // The loaded settings record is byte for byte the settings file as it was backed up.
    EXPECT_EQ(sw::rCompetitie.toBytes(), original[0]);
    EXPECT_EQ(sw::alleSpelers().size(), 2);
    EXPECT_EQ(sw::alleUitslagen().size(), 1);
}

TEST(FrmRestore, MembersFileBackedUpAndRestored)
{
    swtest::TestEnv env;
    const QString leden = sw::programmaPad(sw::kLedenBestand);
    // The members file is backed up with 3 members, overwritten with 1, and then restored.
    const QByteArray original = membersBytes(3);
    writeBytes(leden, original);
    const QString stick = env.tempPath(QStringLiteral("stick"));
    QDir().mkpath(stick);
    backupThroughWindow(env, 2, stick, QStringLiteral("Leden-2024"));

    writeBytes(leden, membersBytes(1));
    env.messages.clear();
    restoreThroughDialog(env, 2, stick, QStringLiteral("Leden-2024_SWleden.zip"), QString(),
                         [](sw::frmRestore *d) {
                             EXPECT_EQ(d->windowTitle(), QStringLiteral("Restore Ledenbestand"));
                             // For members the target-folder frame is hidden and the dialog is
                             // narrower: 7245 / 15 - 8 = 475.
                             EXPECT_FALSE(child<QWidget>(d, "Frame2")->isVisibleTo(d));
                             EXPECT_EQ(d->width(), 7245 / 15 - 8);
                         });
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text, QStringLiteral("Ledenbestand succesvol teruggezet !"));
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Information);
    EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Gereed"));
    EXPECT_EQ(fileBytes(leden), original);
    // No HulpLedenSW.dat remains in the program folder after the restore.
    EXPECT_FALSE(folderContents(env.programFolder()).contains(QStringLiteral("HulpLedenSW.dat")));
}

TEST(FrmRestore, RefusalsAndFailuresLeaveTheDialogOpenAndTheFilesAsTheyWere)
{
    swtest::TestEnv env;
    const QString leden = sw::programmaPad(sw::kLedenBestand);
    writeBytes(leden, membersBytes(2));
    const QString stick = env.tempPath(QStringLiteral("stick"));
    QDir().mkpath(stick);
    // A members archive that holds no members file.
    {
        sw::Zip zip;
        writeBytes(env.tempPath(QStringLiteral("Lijst.txt")), "geen leden");
        zip.setZipFilename(stick + QStringLiteral("/Vreemd_SWleden.zip"));
        zip.setFilesToProcess(env.tempPath(QStringLiteral("Lijst.txt")));
        ASSERT_EQ(zip.zip(), 0);
    }

    struct Case {
        const char *what;
        const char *archive;
        MsgIcon icon;
        QString title;
        QString text;
    };
    const Case cases[] = {
        {"nothing chosen", "", MsgIcon::Exclamation, QStringLiteral("Let op"),
         QStringLiteral("U moet een bestand kiezen door er op te klikken !")},
        {"no members file inside", "Vreemd_SWleden.zip", MsgIcon::None, QString(),
         QStringLiteral(
             "Unsuccessful. Error #  12 occurred. Description: Het zip-bestand bevat geen ledenbestand "
             "(LedenSW.dat); er is niets uitgepakt.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        env.messages.clear();
        restoreThroughDialog(env, 2, stick, QString::fromUtf8(c.archive), QString(), [](sw::frmRestore *d) {
            EXPECT_TRUE(d->isVisible());
            d->reject();
        });
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(env.messages.log()[0].text, c.text);
        EXPECT_EQ(env.messages.log()[0].icon, c.icon);
        EXPECT_EQ(env.messages.log()[0].title, c.title);
        // In every case the members file keeps its 2 members.
        EXPECT_EQ(fileBytes(leden), membersBytes(2));
    }
}

// A stopped change in the program folder that the member at work cannot finish (a folder he may
// not write) refuses the restore with one sentence, told once, and the members file stays.
TEST(FrmRestore, AFolderWhoseStoppedChangeCannotBeFinishedRefusesTheRestore)
{
    swtest::TestEnv env;
    const QString leden = sw::programmaPad(sw::kLedenBestand);
    writeBytes(leden, membersBytes(3));
    const QString stick = env.tempPath(QStringLiteral("stick"));
    QDir().mkpath(stick);
    backupThroughWindow(env, 2, stick, QStringLiteral("Leden-2024"));
    writeBytes(leden, membersBytes(1));
    {
        // CrashBeforeStep(0) makes changeFilesTogether throw before its first step. It was asked
        // to write a 2-member file and delete the helper members file, so a stopped change is left
        // in the program folder.
        swtest::CrashBeforeStep crash(0);
        EXPECT_THROW(sw::changeFilesTogether({{leden, membersBytes(2)},
                                              {sw::programmaPad(sw::kHulpLedenBestand), std::nullopt}}),
                     swtest::Crash);
    }
    const QString program = QDir(env.programFolder()).absolutePath();
    // The program folder is made read-only with 0555, while its parent stays writable with 0755;
    // write access is restored after the restore.
    ASSERT_EQ(::chmod(QFile::encodeName(program + QStringLiteral("/..")).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0555), 0);
    {
        // The restore runs as another member only within this scope, so that member cannot finish
        // the stopped change.
        const swtest::AsAnotherMember member;
        env.messages.clear();
        restoreThroughDialog(env, 2, stick, QStringLiteral("Leden-2024_SWleden.zip"), QString(),
                             [](sw::frmRestore *d) {
                                 EXPECT_TRUE(d->isVisible());
                                 d->reject();
                             });
    }
    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0755), 0);
    EXPECT_EQ(env.messages.texts(),
              QStringList{QStringLiteral("Een eerder onderbroken wijziging in de map ") + env.programFolder() +
                          QStringLiteral(" kon daar niet worden voltooid; zolang dat niet lukt, kan er in deze "
                                         "map niets worden gewijzigd.")});
    // Neither the restore nor the stopped change was applied: the 1-member file is still there.
    EXPECT_EQ(fileBytes(leden), membersBytes(1));
}

TEST(FrmRestore, AHiddenSettingsFileInTheArchiveIsRefusedBeforeAnythingIsWritten)
{
    swtest::TestEnv env;
    const QString comp = env.competitionFolder();
    // The target competition 001 "Club" is written and then unloaded; its files and their bytes
    // are recorded for comparison.
    loadCompetition(comp, QStringLiteral("Club"), QStringLiteral("001"));
    sw::bCompetitieGeladen = false;
    const QStringList before = folderContents(comp);
    QList<QByteArray> bytesBefore;
    for (const QString &f : before)
        bytesBefore << fileBytes(comp + f);

    // A backup of another competition 001 whose settings file name is made hidden afterwards.
    const QString bron = env.tempPath(QStringLiteral("bron/"));
    const QString stick = env.tempPath(QStringLiteral("stick"));
    QDir().mkpath(stick);
    QDir().mkpath(bron);
    // A second competition, also numbered 001, is written in another folder together with a
    // players file of 336 bytes.
    loadCompetition(bron, QStringLiteral("XClub"), QStringLiteral("001"), 0, false);
    sw::bCompetitieGeladen = false;
    writeBytes(bron + QStringLiteral("DataSpelers_SW001.sws"), QByteArray(3 * 112, 'P'));
    sw::Zip zip;
    const QString archive = stick + QStringLiteral("/Club_SWcomp.zip");
    zip.setZipFilename(archive);
    zip.setFilesToProcess(bron + QStringLiteral("*_SW001.*"));
    ASSERT_EQ(zip.zip(), 0);
    QByteArray bytes = fileBytes(archive);
    ASSERT_TRUE(bytes.contains("XClub_SW001.swc"));
    // "XClub_SW001.swc" and ".Club_SW001.swc" have the same length, so replacing one with the
    // other in the raw archive keeps every offset valid. The settings entry then gets a name
    // starting with a dot.
    writeBytes(archive, bytes.replace("XClub_SW001.swc", ".Club_SW001.swc"));

    env.messages.clear();
    restoreThroughDialog(env, 1, stick, QStringLiteral("Club_SWcomp.zip"), comp, [](sw::frmRestore *d) {
        EXPECT_TRUE(d->isVisible());
        d->reject();
    });
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text,
              QStringLiteral("Unsuccessful. Error #  17 occurred. Description: Het zip-bestand bevat een "
                             "competitiebestand (.swc) met een naam die niet kan worden geopend; er is niets "
                             "uitgepakt."));
    // Nothing was extracted: the folder's file names and bytes are unchanged.
    EXPECT_EQ(folderContents(comp), before);
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(fileBytes(comp + before[i]), bytesBefore[i]) << before[i].toStdString();
    EXPECT_FALSE(sw::bCompetitieGeladen);
}

namespace
{

// Competition 012 "Najaar" backed up through the window on the stick; another competition with
// number 012, "Beker", in the other folder, not loaded.
void backUpNajaarBesideBeker(swtest::TestEnv &env, const QString &stick, const QString &other)
{
    QDir().mkpath(stick);
    QDir().mkpath(other);
    loadCompetition(env.competitionFolder(), QStringLiteral("Najaar"), QStringLiteral("012"));
    backupThroughWindow(env, 1, stick, QStringLiteral("Najaar"));
    loadCompetition(other, QStringLiteral("Beker"), QStringLiteral("012"));
    // Beker stays on disk but is not loaded.
    sw::bCompetitieGeladen = false;
}

} // namespace

TEST(FrmRestore, AnotherCompetitionOfTheSameNumberIsOverwrittenOnlyAfterYes)
{
    swtest::TestEnv env;
    const QString stick = env.tempPath(QStringLiteral("stick"));
    const QString other = env.tempPath(QStringLiteral("elders/"));
    backUpNajaarBesideBeker(env, stick, other);
    const QByteArray spelersBeker = fileBytes(other + QStringLiteral("DataSpelers_SW012.sws"));
    // Beker's players file is doubled, so an overwrite by the backup can be seen.
    writeBytes(other + QStringLiteral("DataSpelers_SW012.sws"), spelersBeker + spelersBeker);
    const QStringList before = folderContents(other);
    const QByteArray beforePlayers = fileBytes(other + QStringLiteral("DataSpelers_SW012.sws"));
    const QString question = QStringLiteral(
        "In de gekozen map staat al een andere competitie met hetzelfde nummer: \"Beker\".\r\n"
        "Als u doorgaat, worden de spelers en uitslagen van die competitie overschreven door die uit de "
        "backup.\r\nWilt u toch doorgaan ?");

    env.messages.clear();
    // With "No" the folder keeps every file and byte, and the dialog stays open.
    env.messages.answer(Answer::No);
    restoreThroughDialog(env, 1, stick, QStringLiteral("Najaar_SWcomp.zip"), other, [](sw::frmRestore *d) {
        EXPECT_TRUE(d->isVisible());
        d->reject();
    });
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text, question);
    EXPECT_EQ(env.messages.log()[0].buttons, MsgButtons::YesNo);
    // The overwrite question has default button 2, not 1.
    EXPECT_EQ(env.messages.log()[0].defaultButton, 2);
    EXPECT_EQ(folderContents(other), before);
    EXPECT_EQ(fileBytes(other + QStringLiteral("DataSpelers_SW012.sws")), beforePlayers);

    env.messages.clear();
    env.messages.answer(Answer::Yes);
    // "Yes" answers the overwrite question; "No" answers the question whether to open the
    // competition now.
    env.messages.answer(Answer::No); // not opened now
    restoreThroughDialog(env, 1, stick, QStringLiteral("Najaar_SWcomp.zip"), other);
    ASSERT_EQ(env.messages.log().size(), 2);
    EXPECT_EQ(env.messages.log()[0].text, question);
    // The doubled players file has been replaced: it holds the single copy's bytes again.
    EXPECT_EQ(fileBytes(other + QStringLiteral("DataSpelers_SW012.sws")), spelersBeker);
    EXPECT_TRUE(folderContents(other).contains(QStringLiteral("Najaar_SW012.swc")));
    // Not opened: nothing is loaded, the competition folder is the target folder.
    EXPECT_FALSE(sw::bCompetitieGeladen);
    // Although nothing is opened, sCompetitieMap points to the target folder.
    EXPECT_EQ(sw::sCompetitieMap, other);
}

// The user answers for the competitions of that number the folder held when he was asked. Another
// copy renames one of them while the question is open: the restore writes nothing and says so.
TEST(FrmRestore, ACompetitionOfTheSameNumberChangedWhileTheQuestionIsOpenStopsTheRestore)
{
    swtest::TestEnv env;
    const QString stick = env.tempPath(QStringLiteral("stick"));
    const QString other = env.tempPath(QStringLiteral("elders/"));
    backUpNajaarBesideBeker(env, stick, other);
    const QByteArray playersBefore = fileBytes(other + QStringLiteral("DataSpelers_SW012.sws"));

    env.messages.clear();
    // The callback runs while the question box is open. It renames Beker's settings file, so the
    // competitions the user answered for no longer match the folder.
    env.messages.answer(Answer::Yes, [&] {
        ASSERT_TRUE(QFile::rename(other + QStringLiteral("Beker_SW012.swc"),
                                  other + QStringLiteral("Bekerfinale_SW012.swc")));
    });
    const QStringList after = {QStringLiteral("Bekerfinale_SW012.swc"), QStringLiteral("DataSpelers_SW012.sws"),
                               QStringLiteral("DataUitslag_SW012.swu")};
    restoreThroughDialog(env, 1, stick, QStringLiteral("Najaar_SWcomp.zip"), other, [](sw::frmRestore *d) {
        EXPECT_TRUE(d->isVisible());
        d->reject();
    });
    ASSERT_EQ(env.messages.log().size(), 2);
    // The second box, after the question, reports that nothing was restored.
    swtest::expectBox(env.messages, 1,
                      QStringLiteral("De competities in de gekozen map zijn intussen door een ander exemplaar van "
                                     "Stootwerk gewijzigd !\r\nEr is niets teruggezet; probeer het opnieuw."),
                      MsgIcon::Exclamation, kTitel);
    // Only the rename is visible: no Najaar settings file has been written, and the players file
    // is untouched.
    EXPECT_EQ(folderContents(other), after);
    EXPECT_EQ(fileBytes(other + QStringLiteral("DataSpelers_SW012.sws")), playersBefore);
    EXPECT_FALSE(sw::bCompetitieGeladen);
}

TEST(FrmRestore, OpeningWhatWasRestored)
{
    const QString refused = QStringLiteral(
        "Unsuccessful. Error #  15 occurred. Description: Een bestand in het zip-bestand is beschadigd of "
        "is geen Stootwerk-bestand; er is niets uitgepakt.");
    struct Case {
        const char *what;
        void (*change)(sw::Competitie &);
        bool loaded;
    };
    // The first case holds a valid settings file alone. The other two alter the record before it
    // is written: one changes its Kenmerk, the other sets Discipline to 13.
    const Case cases[] = {
        {"settings file alone", [](sw::Competitie &) {}, true},
        // A damaged settings file is refused by the restore itself, before anything is replaced.
        {"settings file of another kind", [](sw::Competitie &c) { c.Kenmerk += 1; }, false},
        {"discipline out of range", [](sw::Competitie &c) { c.Discipline = 13; }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        swtest::TestEnv env;
        const QString stick = env.tempPath(QStringLiteral("stick"));
        QDir().mkpath(stick);
        // An archive holding the settings file of competition 031 and nothing else.
        sw::Competitie comp = settings(QStringLiteral("Libre"));
        // The case's change is applied to the record before it is written into the archive.
        c.change(comp);
        writeBytes(env.tempPath(QStringLiteral("Libre_SW031.swc")), comp.toBytes());
        sw::Zip zip;
        zip.setZipFilename(stick + QStringLiteral("/Libre_SWcomp.zip"));
        zip.setFilesToProcess(env.tempPath(QStringLiteral("Libre_SW031.swc")));
        ASSERT_EQ(zip.zip(), 0);

        // "Yes" answers the open question when the restore succeeds. A refused restore shows only
        // its error, so there is one message either way.
        env.messages.answer(Answer::Yes);
        restoreThroughDialog(env, 1, stick, QStringLiteral("Libre_SWcomp.zip"), env.competitionFolder(),
                             [&](sw::frmRestore *d) {
                                 EXPECT_EQ(d->isVisible(), !c.loaded);
                                 if (d->isVisible())
                                     d->reject();
                             });
        EXPECT_EQ(sw::bCompetitieGeladen, c.loaded);
        ASSERT_EQ(env.messages.log().size(), 1);
        if (c.loaded) {
            // The players and results file names follow from the number in the settings file name:
            // _SW031 gives DataSpelers_SW031.sws and DataUitslag_SW031.swu.
            EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Libre_SW031.swc"));
            EXPECT_EQ(sw::sSpelersBestand, QStringLiteral("DataSpelers_SW031.sws"));
            EXPECT_EQ(sw::sUitslagenBestand, QStringLiteral("DataUitslag_SW031.swu"));
            EXPECT_EQ(sw::rtrim(sw::rCompetitie.Naam), QStringLiteral("Libre"));
        } else {
            EXPECT_EQ(env.messages.log()[0].text, refused);
            EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::None);
            EXPECT_TRUE(env.messages.log()[0].title.isEmpty());
            // A refusal leaves the target folder empty and nothing loaded; Kenmerk is 0 again.
            EXPECT_TRUE(folderContents(env.competitionFolder()).isEmpty());
            EXPECT_TRUE(sw::sCompetitieBestand.isEmpty());
            EXPECT_EQ(sw::rCompetitie.Kenmerk, 0);
        }
    }
}

TEST(FrmRestore, EachRunListsOnlyItsOwnArchive)
{
    swtest::TestEnv env;
    const QString stick = env.tempPath(QStringLiteral("stick"));
    QDir().mkpath(stick);
    writeBytes(env.tempPath(QStringLiteral("Oud_SW044.swc")), settings(QStringLiteral("Oud")).toBytes());
    writeBytes(env.tempPath(QStringLiteral("Nieuw_SW045.swc")), settings(QStringLiteral("Nieuw")).toBytes());
    const std::pair<const char *, const char *> archives[] = {{"A_SWcomp.zip", "Oud_SW044.swc"},
                                                              {"B_SWcomp.zip", "Nieuw_SW045.swc"}};
    for (const auto &[archive, file] : archives) {
        sw::Zip zip;
        zip.setZipFilename(stick + QLatin1Char('/') + QLatin1String(archive));
        zip.setFilesToProcess(env.tempPath(QLatin1String(file)));
        ASSERT_EQ(zip.zip(), 0);
    }
    // The target folder refuses writing, so the first run fails after listing its archive.
    const QString target = env.tempPath(QStringLiteral("doel"));
    QDir().mkpath(target);

    sw::iBackupSoort = 1;
    env.modal.onNext([&](QDialog *d) {
        auto *dialog = qobject_cast<sw::frmRestore *>(d);
        ASSERT_TRUE(dialog->bron()->setFolder(stick));
        ASSERT_TRUE(dialog->doel()->setFolder(target));
        pickFile(dialog, "File1", QStringLiteral("A_SWcomp.zip"));
        // Deleting the target after the archive is chosen makes the first "Unzip nu !" fail after
        // its file has been listed.
        QDir(target).removeRecursively();
        child<QPushButton>(dialog, "Command1")->click();
        EXPECT_TRUE(dialog->isVisible());
        // After the failure the dialog stays open and lists A's file.
        EXPECT_EQ(listed(dialog), QStringList{QStringLiteral("Oud_SW044.swc")});

        QDir().mkpath(target);
        pickFile(dialog, "File1", QStringLiteral("B_SWcomp.zip"));
        env.messages.answer(Answer::No); // not opened now
        child<QPushButton>(dialog, "Command1")->click();
        // The second run lists only B's file; nothing from the first run carries over.
        EXPECT_EQ(listed(dialog), QStringList{QStringLiteral("Nieuw_SW045.swc")});
    });
    sw::frmRestore::toon();
    ASSERT_EQ(env.messages.log().size(), 2);
    EXPECT_TRUE(env.messages.log()[0].text.startsWith(QStringLiteral("Unsuccessful. Error # ")));
    // The target holds only B's file.
    EXPECT_EQ(folderContents(target), QStringList{QStringLiteral("Nieuw_SW045.swc")});
}

TEST(FrmRestore, EnterInAFolderListOpensTheFolderAndLeavesTheDialogOpen)
{
    swtest::TestEnv env;
    QDir().mkpath(env.tempPath(QStringLiteral("doel/sub")));
    sw::iBackupSoort = 1;
    env.modal.onNext([&](QDialog *d) {
        auto *dialog = qobject_cast<sw::frmRestore *>(d);
        ASSERT_TRUE(dialog->doel()->setFolder(env.tempPath(QStringLiteral("doel"))));
        auto *dir2 = child<QTreeWidget>(dialog, "Dir2");
        const QList<QTreeWidgetItem *> sub =
            dir2->findItems(QStringLiteral("sub"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(sub.size(), 1);
        dir2->setCurrentItem(sub.first());
        dir2->setFocus();
        // Return in the folder tree opens "sub" instead of pressing a button, so the dialog stays
        // open with "sub" as the target.
        QTest::keyClick(dir2, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->doel()->folder(), env.tempPath(QStringLiteral("doel/sub")));
        // Escape closes the dialog without any message.
        QTest::keyClick(dir2, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    });
    sw::frmRestore::toon();
    EXPECT_TRUE(env.messages.log().isEmpty());
}

// The archive chosen from the keyboard: Tab into the list, an arrow key or Enter chooses (the list
// has no action of its own on a double click), and "Unzip nu !" restores that archive.
TEST(FrmRestore, TheArchiveIsChosenWithTheKeysAndUnzipRestoresIt)
{
    swtest::TestEnv env;
    const QString leden = sw::programmaPad(sw::kLedenBestand);
    const QString stick = env.tempPath(QStringLiteral("stick"));
    QDir().mkpath(stick);
    writeBytes(leden, membersBytes(1));
    // "Eerste" holds 1 member and "Tweede" 2. The folder "een" holds a copy of Eerste only.
    backupThroughWindow(env, 2, stick, QStringLiteral("Eerste"));
    const QString onlyOne = env.tempPath(QStringLiteral("een"));
    QDir().mkpath(onlyOne);
    QFile::copy(stick + QStringLiteral("/Eerste_SWleden.zip"),
                onlyOne + QStringLiteral("/Eerste_SWleden.zip"));
    writeBytes(leden, membersBytes(2));
    backupThroughWindow(env, 2, stick, QStringLiteral("Tweede"));

    struct Case {
        const char *name;
        QString folder;
        std::vector<Qt::Key> keys; // in the list, after tabbing into it
        QByteArray restored;
    };
    // In the folder "een", Down or Enter takes its single archive. In the stick folder, Down alone
    // restores Tweede, while Down, Up and Enter restore Eerste.
    const Case cases[] = {
        {"one archive, Down", onlyOne, {Qt::Key_Down}, membersBytes(1)},
        {"one archive, Enter", onlyOne, {Qt::Key_Return}, membersBytes(1)},
        {"two archives, Down", stick, {Qt::Key_Down}, membersBytes(2)},
        {"two archives, Down, Up and Enter",
         stick,
         {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return},
         membersBytes(1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a 3-member file, so the restored bytes show which archive was
        // taken.
        writeBytes(leden, membersBytes(3));
        env.messages.clear();
        sw::iBackupSoort = 2;
        env.modal.onNext([&](QDialog *d) {
            auto *dialog = qobject_cast<sw::frmRestore *>(d);
            ASSERT_NE(dialog, nullptr);
            // The dialog is shown and activated so that key presses reach the widget with focus.
            swtest::showActive(dialog);
            ASSERT_TRUE(dialog->bron()->setFolder(c.folder));
            // From the folder list the user tabs on into the file list.
            dialog->bron()->folderList()->setFocus(Qt::TabFocusReason);
            // One Tab from the folder list must land on the file list File1.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("File1"));
            for (Qt::Key key : c.keys)
                QTest::keyClick(QApplication::focusWidget(), key);
            // Neither key pressed a button or closed the dialog.
            EXPECT_TRUE(env.messages.log().isEmpty());
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("File1"));

            auto *unzip = child<QPushButton>(dialog, "Command1");
            unzip->setFocus(Qt::TabFocusReason);
            // Return on the focused "Unzip nu !" button presses it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        sw::frmRestore::toon();
        EXPECT_EQ(env.modal.pending(), 0);
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(env.messages.log()[0].text, QStringLiteral("Ledenbestand succesvol teruggezet !"));
        // The members file holds the bytes of the archive the keys chose.
        EXPECT_EQ(fileBytes(leden), c.restored);
    }
}
