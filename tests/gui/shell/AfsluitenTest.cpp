/*
 * Tests HoofdAfsluiten, the exit routine, against a test competition folder. With a competition
 * loaded and automatic backup on, it records the competition in Stootwerk.ini and zips the
 * competition files into AutoBackup012_SWcomp.zip. It then reports this in one information box,
 * and a later exit replaces that archive in place. The second test covers three cases that leave
 * no archive: nothing loaded, backup off, and a deleted settings file, the last with a critical
 * box.
 */
#include "BackupFixture.h"

#include "shell/Afsluiten.h"
#include "shell/Zip.h"
#include "support/TestEnv.h"

using namespace backuptest;
using sw::MsgIcon;

namespace
{

const QString kIni = QStringLiteral("Stootwerk.ini");

// Each entry of an archive with its bytes, by name.
QMap<QString, QByteArray> archiveContents(const QString &archive, const QString &scratch)
{
    QMap<QString, QByteArray> out;
    sw::Zip zip;
    zip.setZipFilename(archive);
    // A return value of 0 counts as success for both listing and unzipping.
    EXPECT_EQ(zip.listZipContents(), 0);
    QDir().mkpath(scratch);
    zip.setUnzipToFolder(scratch);
    zip.setEntriesToExtract(zip.entries());
    EXPECT_EQ(zip.unzip(), 0);
    for (const QString &name : zip.entries())
        out[name] = fileBytes(scratch + QLatin1Char('/') + name);
    QDir(scratch).removeRecursively();
    return out;
}

} // namespace

TEST(HoofdAfsluiten, RemembersTheCompetitionAndReplacesItsAutomaticBackup)
{
    swtest::TestEnv env;
    const QString comp = env.competitionFolder();
    // The last argument is the automatic backup setting; -1 has it on, while the second test uses
    // 0 to switch it off.
    loadCompetition(comp, QStringLiteral("Najaar"), QStringLiteral("012"), -1);
    const QString archive = comp + QStringLiteral("AutoBackup012_SWcomp.zip");
    const QString gereed =
        QStringLiteral("Automatische Backup met de naam:\r\nAutoBackup012_SWcomp.zip\r\nis opgeslagen in uw "
                       "competitie-map.");

    sw::HoofdAfsluiten();
    // The ini holds the full path of the competition file, then its bare name, each ended by CRLF
    // and written in the local 8-bit encoding.
    EXPECT_EQ(fileBytes(sw::programmaPad(kIni)),
              (comp + QStringLiteral("Najaar_SW012.swc\r\nNajaar_SW012.swc\r\n")).toLocal8Bit());
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text, gereed);
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Information);
    EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Gereed"));
    const auto first = archiveContents(archive, env.tempPath(QStringLiteral("uit")));
    EXPECT_EQ(first.keys(),
              (QStringList{QStringLiteral("DataSpelers_SW012.sws"), QStringLiteral("DataUitslag_SW012.swu"),
                           QStringLiteral("Najaar_SW012.swc")}));
    // Every archived entry must equal, byte for byte, the file of that name in the competition
    // folder.
    for (auto it = first.begin(); it != first.end(); ++it)
        EXPECT_EQ(it.value(), fileBytes(comp + it.key())) << it.key().toStdString();

    // A result more, a second exit: the archive is replaced without a question and holds it.
    sw::Uitslag u;
    u.Ronde = 2;
    u.Speler1.Nummer = 2044;
    u.Speler2.Nummer = 1017;
    sw::voegUitslagToe(u);
    env.messages.clear();
    sw::HoofdAfsluiten();
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text, gereed);
    const auto second = archiveContents(archive, env.tempPath(QStringLiteral("uit")));
    EXPECT_EQ(second.value(QStringLiteral("DataUitslag_SW012.swu")), fileBytes(sw::uitslagenPad()));
    // After adding this result the results file holds two records, and the archive holds that
    // updated file.
    EXPECT_EQ(second.value(QStringLiteral("DataUitslag_SW012.swu")).size(), 2 * sw::Uitslag::Length);
    // Exactly one zip remains, so the second exit overwrote the archive instead of adding another.
    EXPECT_EQ(folderContents(comp).filter(QStringLiteral(".zip")),
              QStringList{QStringLiteral("AutoBackup012_SWcomp.zip")});
}

TEST(HoofdAfsluiten, WhenNoBackupIsMade)
{
    struct Case {
        const char *what;
        bool loaded;
        qint16 autoBackup;
        bool settingsThere;
        QByteArray ini; // what "Stootwerk.ini" holds afterwards; the old one stays when nothing is loaded
        QString box;
    };
    // An empty ini means the new competition is expected in the ini; an empty box means no message
    // at all.
    const Case cases[] = {
        {"nothing loaded", false, -1, true, QByteArray("/oud/Oud_SW001.swc\r\nOud_SW001.swc\r\n"), QString()},
        {"automatic backup off", true, 0, true, QByteArray(), QString()},
        {"settings file deleted", true, -1, false, QByteArray(),
         QStringLiteral("Competitiebestanden niet gevonden !\r\nAutomatische Backup wordt afgebroken.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        swtest::TestEnv env;
        const QString comp = env.competitionFolder();
        // A known old ini is written first so that whether HoofdAfsluiten overwrote it can be
        // seen.
        writeBytes(sw::programmaPad(kIni), "/oud/Oud_SW001.swc\r\nOud_SW001.swc\r\n");
        if (c.loaded) {
            loadCompetition(comp, QStringLiteral("Najaar"), QStringLiteral("012"), c.autoBackup);
            // The settings file is removed after loading, so the ini is still rewritten but the
            // backup stops with a message.
            if (!c.settingsThere)
                QFile::remove(sw::competitiePad());
        }
        sw::HoofdAfsluiten();
        const QByteArray expectedIni =
            c.ini.isEmpty()
                ? (comp + QStringLiteral("Najaar_SW012.swc\r\nNajaar_SW012.swc\r\n")).toLocal8Bit()
                : c.ini;
        EXPECT_EQ(fileBytes(sw::programmaPad(kIni)), expectedIni);
        EXPECT_TRUE(folderContents(comp).filter(QStringLiteral(".zip")).isEmpty());
        if (c.box.isEmpty()) {
            EXPECT_TRUE(env.messages.log().isEmpty());
        } else {
            ASSERT_EQ(env.messages.log().size(), 1);
            EXPECT_EQ(env.messages.log()[0].text, c.box);
            EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Critical);
            EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Let op!"));
        }
    }
}
