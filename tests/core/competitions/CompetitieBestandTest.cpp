/*
 * Tests of the competition number counter, the settings file and the name check. IndexSW.dat holds
 * one 2-byte record for each number drawn. trekCompetitieNummer appends the next number and goes
 * back to 1 after 995. trekVrijCompetitieNummer also skips numbers that files in the competition
 * folder already use. Settings files are 154 bytes and load only with the right marker.
 */
#include "competitions/CompetitieBestand.h"
#include "records/RecordFile.h"
#include "records/SmallRecords.h"
#include "shell/ModStootwerk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sw;

namespace {

// Writes records 2-byte records holding 1 up to records, as a counter that has drawn that many
// numbers would leave them.
QString prepareIndex(const QTemporaryDir &dir, int records)
{
    const QString folder = dir.path() + "/";
    QFile f(folder + "IndexSW.dat");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int k = 1; k <= records; ++k) {
        QByteArray b(2, '\0');
        field::setI16(b, 0, k);
        f.write(b);
    }
    return folder;
}

void touch(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

} // namespace

TEST(CompetitieNummer, CountsOnAndStartsAfreshAfter995)
{
    struct Case {
        int before;
        int expected;
        int recordsAfter;
    };
    // The case -1 means no index file exists. After 995, the index holds a single record of 1
    // again.
    for (const Case c : {Case{-1, 1, 1}, Case{0, 1, 1}, Case{7, 8, 8}, Case{994, 995, 995}, Case{995, 1, 1}}) {
        SCOPED_TRACE(c.before);
        QTemporaryDir dir;
        const QString folder = c.before < 0 ? dir.path() + "/" : prepareIndex(dir, c.before);
        EXPECT_EQ(trekCompetitieNummer(folder), c.expected);
        RecordFile index(folder + "IndexSW.dat", 2);
        EXPECT_EQ(index.count(), c.recordsAfter);
        EXPECT_EQ(field::i16(*index.read(c.recordsAfter), 0), c.expected);
    }
}

TEST(CompetitieNummer, OddTailIsOverwritten)
{
    QTemporaryDir dir;
    const QString folder = prepareIndex(dir, 2);
    QFile f(folder + "IndexSW.dat");
    f.open(QIODevice::Append);
    // A stray byte makes the file 5 bytes long. The next draw overwrites it, giving number 3 and
    // three whole records (6 bytes).
    f.write("\x01", 1);
    f.close();
    EXPECT_EQ(trekCompetitieNummer(folder), 3);
    EXPECT_EQ(QFileInfo(folder + "IndexSW.dat").size(), 6);
}

TEST(CompetitieNummer, NeverReusesANumberTheFolderHolds)
{
    QTemporaryDir prog, comp;
    const QString folder = prepareIndex(prog, 995); // the counter restarts at 1
    const QString compFolder = comp.path() + "/";
    touch(compFolder + "Oud_SW001.swc");
    touch(compFolder + "DataSpelers_SW002.sws");
    touch(compFolder + "DataUitslag_SW003.swu");
    // The counter would give 1, but numbers 1, 2 and 3 are taken by a .swc, a .sws and a .swu
    // file, so 4 is drawn.
    EXPECT_EQ(trekVrijCompetitieNummer(folder, compFolder), 4);
}

TEST(CompetitieInstellingen, ReadWriteAndMarker)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Voorjaar_SW001.swc");
    // Reading a missing settings file fails and does not create it.
    EXPECT_FALSE(leesInstellingen(path));
    EXPECT_FALSE(QFile::exists(path));
    Competitie c;
    c.Naam = "Voorjaar";
    c.Kenmerk = 131213;
    c.StandaardRonde = 1;
    schrijfInstellingen(path, c);
    EXPECT_EQ(QFileInfo(path).size(), 154);
    resetSharedState();
    EXPECT_TRUE(laadInstellingenInGeheugen(path));
    EXPECT_EQ(rtrim(rCompetitie.Naam), "Voorjaar");

    c.Kenmerk = 131214;
    c.Naam = "Ander";
    schrijfInstellingen(path, c);
    // Only the marker has changed, and that alone makes the load fail.
    EXPECT_FALSE(laadInstellingenInGeheugen(path));
    EXPECT_EQ(rtrim(rCompetitie.Naam), "Voorjaar"); // a refused file leaves the state alone
}

TEST(CompetitieInstellingen, NameCheck)
{
    for (const char *good : {"Voorjaar", "Libre 2024-2025", "  a", "Ab  "})
        EXPECT_TRUE(isGeldigeCompetitieNaam(QString::fromUtf8(good))) << good;
    for (const char *bad : {"", "   ", "a/b", "..", "a\\b", "x.y", "tab\tx", "Ж"})
        EXPECT_FALSE(isGeldigeCompetitieNaam(QString::fromUtf8(bad))) << bad;
}
