/*
 * Tests how the last opened competition is remembered in Stootwerk.ini in the program folder and
 * reopened at the next start. The ini's first line holds the full path of the settings file and
 * its second line the bare file name. readLastCompetitionFile reads the ini, and
 * offersLastCompetition and lastCompetitionName decide what the welcome screen shows.
 * reopenLastCompetition loads the file into the shared competition state, and
 * writeLastCompetitionFile writes the ini at exit. Every refused reopen must leave that shared
 * state at its reset values and the competition folder untouched.
 */
#include "ShellFixture.h"

#include "shell/LaatsteCompetitie.h"

using namespace sw;
using namespace shelltest;

namespace
{

class LaatsteCompetitieTest : public ShellTest
{
  protected:
    // Writes the two ini lines with CR LF endings, the layout writeLastCompetitionFile produces.
    void writeIni(const QString &line1, const QString &line2)
    {
        writeBytes(prog + QStringLiteral("Stootwerk.ini"), (line1 + "\r\n" + line2 + "\r\n").toUtf8());
    }
};

} // namespace

TEST_F(LaatsteCompetitieTest, WhatTheWelcomeScreenOffers)
{
    // With no ini written yet, the welcome screen offers nothing.
    EXPECT_FALSE(offersLastCompetition(readLastCompetitionFile()));
    struct Case {
        QByteArray content;
        bool offers;
        QString name;
    };
    const Case cases[] = {
        {"", false, ""},
        {"/c/Voorjaar_SW007.swc\r\nVoorjaar_SW007.swc\r\n", true, "Voorjaar"},
        {"/c/Voorjaar_SW007.SWC\r\nVoorjaar_SW007.SWC\r\n", false, "Voorjaar"},
        {"/c/Voorjaar   _SW007.swc\r\nVoorjaar   _SW007.swc\r\n", true, "Voorjaar"},
        {"/c/Geen.swc\r\nGeen nummer.swc", true, "Geen nummer.swc"},
        {"/c_SW1/A_SWb_SW001.swc\nA_SWb_SW001.swc\n", true, "A"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.constData());
        writeBytes(prog + QStringLiteral("Stootwerk.ini"), c.content);
        const LastCompetitionFile ini = readLastCompetitionFile();
        EXPECT_TRUE(ini.exists);
        EXPECT_EQ(offersLastCompetition(ini), c.offers);
        EXPECT_EQ(lastCompetitionName(ini.line2), c.name);
    }
}

TEST_F(LaatsteCompetitieTest, ReopenChecksEverythingBeforeItSetsAnything)
{
    const QString folderSw = path("club_SW999/");
    QDir().mkpath(folderSw);
    struct Case {
        const char *what;
        QString line1;
        QString file; // written before the reopen, when not empty
        QByteArray bytes;
        ReopenResult result;
    };
    const QString ok = comp + QStringLiteral("Voorjaar_SW007.swc");
    Competitie zero = usableSettings(QStringLiteral("Voorjaar"));
    zero.Discipline = 0;
    const QByteArray discipline0 = zero.toBytes();
    const Case cases[] = {
        {"capitals", comp + "Voorjaar_SW007.SWC", ok, settingsBytes("Voorjaar"), ReopenResult::NotFound},
        {"no folder", "Voorjaar_SW007.swc", ok, settingsBytes("Voorjaar"), ReopenResult::NotFound},
        {"no number", comp + "Voorjaar.swc", comp + "Voorjaar.swc", settingsBytes("Voorjaar"),
         ReopenResult::NotFound},
        {"letters for number", comp + "Voorjaar_SWabc.swc", comp + "Voorjaar_SWabc.swc",
         settingsBytes("Voorjaar"), ReopenResult::NotFound},
        {"file gone", ok, QString(), QByteArray(), ReopenResult::FileMissing},
        {"wrong marker", ok, ok, settingsBytes("Voorjaar", 4711), ReopenResult::NotASettingsFile},
        {"short file", ok, ok, QByteArray(20, '\0'), ReopenResult::NotASettingsFile},
        {"stored name leads elsewhere", ok, ok, settingsBytes("../Voorjaar"), ReopenResult::NotASettingsFile},
        {"stored name is a folder", ok, ok, settingsBytes("a/b"), ReopenResult::NotASettingsFile},
        {"discipline 0", ok, ok, discipline0, ReopenResult::NotASettingsFile},
        {"round 5", ok, ok, settingsBytes("Voorjaar", Competitie::KenmerkWaarde, 5),
         ReopenResult::NotASettingsFile},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The competition folder is emptied so each case sees only its own file.
        for (const QString &f : folderContents(comp))
            QFile::remove(comp + f);
        if (!c.file.isEmpty())
            writeBytes(c.file, c.bytes);
        writeIni(c.line1, QStringLiteral("x"));
        // The listing taken before the reopen shows that a refusal creates, renames or deletes no
        // file.
        const QStringList before = folderContents(comp);
        EXPECT_EQ(reopenLastCompetition(), c.result);
        // Nothing may be set before every check has passed, so each shared variable must still
        // hold its reset value.
        EXPECT_TRUE(sCompetitieMap.isEmpty());
        EXPECT_TRUE(sCompetitieBestand.isEmpty());
        EXPECT_TRUE(sSpelersBestand.isEmpty());
        EXPECT_TRUE(sUitslagenBestand.isEmpty());
        EXPECT_EQ(rCompetitie.Kenmerk, 0);
        EXPECT_TRUE(rCompetitie.Naam.isEmpty());
        EXPECT_FALSE(bCompetitieGeladen);
        EXPECT_EQ(folderContents(comp), before);
    }

    // A folder whose own name holds "_SW" still gives the number at the end of line 1.
    writeBytes(folderSw + QStringLiteral("Voorjaar_SW007.swc"),
               settingsBytes("Voorjaar   ", Competitie::KenmerkWaarde, 3));
    writeIni(folderSw + QStringLiteral("Voorjaar_SW007.swc"), QStringLiteral("Voorjaar_SW007.swc"));
    ASSERT_EQ(reopenLastCompetition(), ReopenResult::Loaded);
    EXPECT_EQ(sCompetitieMap, folderSw);
    EXPECT_EQ(sCompetitieBestand, QStringLiteral("Voorjaar_SW007.swc"));
    // The players and results file names take the number 007 from the settings file name.
    EXPECT_EQ(sSpelersBestand, QStringLiteral("DataSpelers_SW007.sws"));
    EXPECT_EQ(sUitslagenBestand, QStringLiteral("DataUitslag_SW007.swu"));
    // The standard round comes from round 3 stored in the file.
    EXPECT_EQ(rCompetitie.StandaardRonde, 3);
    EXPECT_TRUE(bCompetitieGeladen);

    // A file renamed outside the program is loaded as it is named; no file of the stored name is
    // looked for, nor an older one of that name taken instead.
    resetSharedState();
    // The program folder is set again after the reset, so the ini written in prog is the one read.
    sProgrammaMap = prog;
    writeBytes(comp + QStringLiteral("Voorjaar_SW007.swc"),
               settingsBytes("Najaar", Competitie::KenmerkWaarde, 2));
    writeBytes(comp + QStringLiteral("Najaar_SW007.swc"),
               settingsBytes("Najaar", Competitie::KenmerkWaarde, 4));
    // The ini names the Voorjaar file, whose stored name is Najaar with round 2. A
    // Najaar_SW007.swc with round 4 lies beside it, and round 2 must win.
    writeIni(comp + QStringLiteral("Voorjaar_SW007.swc"), QStringLiteral("Voorjaar_SW007.swc"));
    ASSERT_EQ(reopenLastCompetition(), ReopenResult::Loaded);
    EXPECT_EQ(sCompetitieMap, comp);
    EXPECT_EQ(sCompetitieBestand, QStringLiteral("Voorjaar_SW007.swc"));
    EXPECT_EQ(rtrim(rCompetitie.Naam), QStringLiteral("Najaar"));
    EXPECT_EQ(rCompetitie.StandaardRonde, 2);
    // The loaded round is also copied to iStandaardRonde.
    EXPECT_EQ(iStandaardRonde, 2);
}

TEST_F(LaatsteCompetitieTest, WrittenAtExitAndReadBackAtTheNextStart)
{
    const QString ini = prog + QStringLiteral("Stootwerk.ini");
    // With no competition loaded, no ini is written, and an existing ini stays as it was.
    writeLastCompetitionFile();
    EXPECT_FALSE(QFile::exists(ini));
    writeBytes(ini, "older\r\n");
    writeLastCompetitionFile();
    EXPECT_EQ(fileBytes(ini), QByteArray("older\r\n"));

    const QString folder = path("Clubhuis Café/");
    QDir().mkpath(folder);
    // A folder name with a space and "é" checks that the path is written in the local 8-bit
    // encoding.
    sCompetitieMap = folder;
    sCompetitieBestand = QStringLiteral("Voorjaar_SW007.swc");
    writeBytes(folder + sCompetitieBestand, settingsBytes("Voorjaar"));
    writeLastCompetitionFile();
    EXPECT_EQ(fileBytes(ini), (folder + "Voorjaar_SW007.swc\r\nVoorjaar_SW007.swc\r\n").toLocal8Bit());
    // Only the ini lands in the program folder, with no scratch file left beside it.
    EXPECT_EQ(folderContents(prog), QStringList({"Stootwerk.ini"}));

    resetSharedState();
    sProgrammaMap = prog;
    // The ini just written leads back to the same folder at the next start.
    EXPECT_EQ(reopenLastCompetition(), ReopenResult::Loaded);
    EXPECT_EQ(sCompetitieMap, folder);
}
