/*
 * Tests of the Zip class in its three roles: packing files chosen by a path or wildcard into an
 * archive, listing an archive's entries, and extracting named entries into a folder. A listing
 * emits entryListed for each entry only after every entry has passed the name, link, size, count
 * and duplicate checks. Unzip applies the same checks and also requires every requested entry to
 * exist. It also passes each entry through an optional content check before it writes anything.
 * Failed writes leave the earlier archive or extracted file in place. One listing is remembered
 * for the next unzip of that same archive.
 */
#include "ShellFixture.h"

#include "shell/Zip.h"

#include <random>

using namespace sw;
using namespace shelltest;

namespace
{

// Adds nothing to ShellTest, so each test gets fresh prog and comp folders under its own temporary
// directory, with the shared state reset before and after.
class ZipTest : public ShellTest
{
};

} // namespace

TEST_F(ZipTest, ZipStoresMatchingFilesUnderBareNamesAndUnzipGivesThemBack)
{
    // Three files of competition 007: a settings record under a non-ASCII name, three 112-byte
    // player records, and an empty results file, so the round trip also covers a zero-length
    // entry.
    const QMap<QString, QByteArray> files = {
        {QStringLiteral("Café_SW007.swc"), settingsBytes(QStringLiteral("Café"))},
        {QStringLiteral("DataSpelers_SW007.sws"), QByteArray(112 * 3, '\x81')},
        {QStringLiteral("DataUitslag_SW007.swu"), QByteArray()},
    };
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeBytes(comp + it.key(), it.value());
    // Neither another competition, a folder, nor a hidden scratch file of the same number.
    writeBytes(comp + QStringLiteral("Ander_SW008.swc"), "x");
    QDir().mkpath(comp + QStringLiteral("map_SW007.d"));
    // This scratch name matches "*_SW007.*" as a glob, so its absence from the listing shows that
    // a leading dot excludes a file whatever the pattern.
    writeBytes(comp + QStringLiteral(".DataSpelers_SW007.sws.abc123"), "scratch");

    Zip zip;
    int lastProgress = -1;
    // The captured value is only the last one reported; a finished zip must end on 100.
    QObject::connect(&zip, &Zip::progress, [&](int p) { lastProgress = p; });
    zip.setZipFilename(path("club_SWcomp.zip"));
    zip.setFilesToProcess(comp + QStringLiteral("*_SW007.*"));
    ASSERT_EQ(zip.zip(), ZipResult::Success);
    EXPECT_EQ(lastProgress, 100);
    // Only the archive appears beside the two folders, so the zip leaves no scratch file next to
    // its target.
    EXPECT_EQ(folderContents(dir.path()), QStringList({"club_SWcomp.zip", "comp", "prog"}));

    QStringList listed;
    // entryListed fires once per entry. The test sorts both lists because it does not rely on the
    // order of entries.
    QObject::connect(&zip, &Zip::entryListed, [&](const QString &n) { listed << n; });
    ASSERT_EQ(zip.listZipContents(), ZipResult::Success);
    listed.sort();
    QStringList expected = files.keys();
    expected.sort();
    EXPECT_EQ(listed, expected);

    const QString out = path("out/");
    QDir().mkpath(out);
    zip.setUnzipToFolder(out);
    // Every entry is asked for by name; afterwards the folder must hold exactly those files, byte
    // for byte.
    zip.setEntriesToExtract(files.keys());
    ASSERT_EQ(zip.unzip(), ZipResult::Success);
    EXPECT_EQ(folderContents(out), expected);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        EXPECT_EQ(fileBytes(out + it.key()), it.value()) << it.key().toStdString();
}

TEST_F(ZipTest, ZipOfOneFileAndOfNothing)
{
    // A plain path without a wildcard selects just that one file, and the archive stores it under
    // its bare name without the folder.
    writeBytes(prog + QStringLiteral("LedenSW.dat"), QByteArray(314, 'L'));
    Zip zip;
    zip.setZipFilename(path("a_SWleden.zip"));
    zip.setFilesToProcess(prog + QStringLiteral("LedenSW.dat"));
    ASSERT_EQ(zip.zip(), ZipResult::Success);
    ASSERT_EQ(zip.listZipContents(), ZipResult::Success);
    EXPECT_EQ(zip.entries(), QStringList({"LedenSW.dat"}));

    zip.setZipFilename(path("b_SWcomp.zip"));
    zip.setFilesToProcess(comp + QStringLiteral("*_SW009.*"));
    // When the pattern matches nothing, zip returns NothingToZip and creates no archive file at
    // all.
    EXPECT_EQ(zip.zip(), ZipResult::NothingToZip);
    EXPECT_FALSE(QFile::exists(path("b_SWcomp.zip")));
}

// An archive comes from outside: one bad entry refuses the whole of it, before anything is written.
TEST_F(ZipTest, HostileArchivesAreRefusedAndNothingIsWritten)
{
    // A good entry comes first in each archive, so the refusal also covers entries that would pass
    // on their own; LedenSW.dat is never written.
    const QByteArray good = QByteArray(314, 'N');
    struct Case {
        const char *what;
        ArchiveEntry bad;
        int code;
    };
    // Listing and unzip must both return the same code for each bad entry.
    const Case cases[] = {
        {"parent folder", {"../x", "evil"}, ZipResult::UnsafeEntryName},
        {"absolute path", {"/etc/x", "evil"}, ZipResult::UnsafeEntryName},
        {"sub folder", {"a/b", "evil"}, ZipResult::UnsafeEntryName},
        {"backslash folder", {"a\\LedenSW.dat", "evil"}, ZipResult::UnsafeEntryName},
        {"folder entry", {"map/", ""}, ZipResult::UnsafeEntryName},
        {"control character", {"Leden\nSW.dat", "evil"}, ZipResult::UnsafeEntryName},
        {"symbolic link", {"link.dat", "/etc/passwd", true}, ZipResult::LinkEntry},
        {"huge entry", {"big.dat", QByteArray(Zip::kMaxEntrySize + 1, '\0')}, ZipResult::EntryTooLarge},
        // Renamed to "LedenSW.dat" below: a second entry of the same name.
        {"same name twice", {"LedenSW.daX", "evil"}, ZipResult::DuplicateEntry},
    };
    const QString out = path("out/");
    QDir().mkpath(out);
    // This file must still say "old" and be the only file in the folder after every refused unzip.
    writeBytes(out + QStringLiteral("LedenSW.dat"), "old");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString archive = path("hostile.zip");
        makeArchive(archive, {{"LedenSW.dat", good}, c.bad});
        // Only the duplicate case contains "LedenSW.daX", so for every other case this rename
        // finds nothing and leaves the archive as it was.
        renameInArchive(archive, "LedenSW.daX", "LedenSW.dat");
        Zip zip;
        zip.setZipFilename(archive);
        int listed = 0;
        QObject::connect(&zip, &Zip::entryListed, [&](const QString &) { ++listed; });
        EXPECT_EQ(zip.listZipContents(), c.code);
        // Zero names emitted shows the listing checks every entry before it emits any of them.
        EXPECT_EQ(listed, 0);
        zip.setUnzipToFolder(out);
        zip.setEntriesToExtract({QStringLiteral("LedenSW.dat")});
        EXPECT_EQ(zip.unzip(), c.code);
        EXPECT_EQ(folderContents(out), QStringList({"LedenSW.dat"}));
        EXPECT_EQ(fileBytes(out + QStringLiteral("LedenSW.dat")), QByteArray("old"));
    }
}

TEST_F(ZipTest, AnEntryThatFailsTheCheckReplacesNothing)
{
    const QString out = path("out/");
    QDir().mkpath(out);
    writeBytes(out + QStringLiteral("a.dat"), "old a");
    const QString archive = path("two.zip");
    makeArchive(archive, {{"a.dat", "new a"}, {"b.dat", "bad"}});
    Zip zip;
    zip.setZipFilename(archive);
    zip.setUnzipToFolder(out);
    zip.setEntriesToExtract({QStringLiteral("a.dat"), QStringLiteral("b.dat")});
    QStringList seen;
    // The check sees a.dat and then b.dat. Because b.dat fails, the whole unzip returns
    // InvalidFileContents and a.dat keeps "old a", so nothing is written until every check has
    // passed.
    zip.setEntryCheck([&](const QString &name, const QByteArray &bytes) {
        seen << name;
        return bytes != "bad";
    });
    EXPECT_EQ(zip.unzip(), ZipResult::InvalidFileContents);
    EXPECT_EQ(seen, QStringList({"a.dat", "b.dat"}));
    EXPECT_EQ(folderContents(out), QStringList({"a.dat"}));
    EXPECT_EQ(fileBytes(out + QStringLiteral("a.dat")), QByteArray("old a"));
}

TEST_F(ZipTest, UnzipTakesOnlyTheNamedEntries)
{
    const QString archive = path("a.zip");
    // autorun.sh is in the archive but not requested, so it must not appear in the folder.
    makeArchive(archive, {{"LedenSW.dat", "new"}, {"autorun.sh", "rm -rf"}});
    const QString out = path("out/");
    QDir().mkpath(out);
    Zip zip;
    zip.setZipFilename(archive);
    zip.setUnzipToFolder(out);
    zip.setEntriesToExtract({QStringLiteral("LedenSW.dat")});
    ASSERT_EQ(zip.unzip(), ZipResult::Success);
    EXPECT_EQ(folderContents(out), QStringList({"LedenSW.dat"}));

    zip.setEntriesToExtract({QStringLiteral("LedenSW.dat"), QStringLiteral("missing.dat")});
    writeBytes(out + QStringLiteral("LedenSW.dat"), "old");
    // One requested name is missing, so the present entry is not extracted either, and the file
    // keeps "old".
    EXPECT_EQ(zip.unzip(), ZipResult::EntryNotFound);
    EXPECT_EQ(fileBytes(out + QStringLiteral("LedenSW.dat")), QByteArray("old"));
}

TEST_F(ZipTest, ArchivesThatCannotBeRead)
{
    writeBytes(path("text_SWcomp.zip"), "this is no archive at all");
    Zip zip;
    zip.setZipFilename(path("text_SWcomp.zip"));
    // A file that is no zip gives NotAnArchive; a file that does not exist gives ArchiveNotFound
    // for both listing and unzip.
    EXPECT_EQ(zip.listZipContents(), ZipResult::NotAnArchive);
    zip.setZipFilename(path("missing_SWcomp.zip"));
    EXPECT_EQ(zip.listZipContents(), ZipResult::ArchiveNotFound);
    EXPECT_EQ(zip.unzip(), ZipResult::ArchiveNotFound);
}

// A write that fails half way (here: a file-size limit, as a full disk) keeps the older archive
// and the older extracted file, and leaves no scratch file behind.
TEST_F(ZipTest, FailedWritesKeepWhatWasThere)
{
    // The fixed seed makes the 200000 bytes the same on every run, and far larger than the
    // 4096-byte limit below.
    std::mt19937 random(7);
    QByteArray noise(200000, '\0');
    for (char &c : noise)
        c = char(random() & 0xff); // does not compress
    writeBytes(comp + QStringLiteral("Voorjaar_SW007.swc"), noise);
    const QString archive = comp + QStringLiteral("oud_SWcomp.zip");
    makeArchive(archive, {{"Voorjaar_SW007.swc", "old"}});
    // These are the old archive's exact bytes, kept so the test can check that the failed zip left
    // them untouched.
    const QByteArray oldArchive = fileBytes(archive);

    Zip zip;
    zip.setZipFilename(archive);
    zip.setFilesToProcess(comp + QStringLiteral("*_SW007.*"));
    {
        // The braces end the limit's lifetime before the comparisons that follow.
        FileSizeLimit limit(4096);
        EXPECT_EQ(zip.zip(), ZipResult::ArchiveWriteError);
    }
    EXPECT_EQ(fileBytes(archive), oldArchive);
    // The folder holds only the source file and the old archive: no half-written scratch file is
    // left.
    EXPECT_EQ(folderContents(comp), QStringList({"Voorjaar_SW007.swc", "oud_SWcomp.zip"}));

    const QString big = path("big.zip");
    makeArchive(big, {{"LedenSW.dat", noise}});
    writeBytes(prog + QStringLiteral("LedenSW.dat"), "old");
    zip.setZipFilename(big);
    zip.setUnzipToFolder(prog);
    zip.setEntriesToExtract({QStringLiteral("LedenSW.dat")});
    {
        FileSizeLimit limit(4096);
        // The 200000-byte entry cannot be written under the limit, so unzip reports
        // ExtractWriteError and the "old" file stays the only one in prog.
        EXPECT_EQ(zip.unzip(), ZipResult::ExtractWriteError);
    }
    EXPECT_EQ(fileBytes(prog + QStringLiteral("LedenSW.dat")), QByteArray("old"));
    EXPECT_EQ(folderContents(prog), QStringList({"LedenSW.dat"}));
}

TEST(ZipFailureText, BlankInFrontOfANonNegativeCode)
{
    // Codes 5 and 0 get a blank after "# " (two spaces in total). In "-12" the minus sign takes
    // the blank's place, leaving one space.
    EXPECT_EQ(zipFailureText(5, QStringLiteral("Schijf vol.")),
              QStringLiteral("Unsuccessful. Error #  5 occurred. Description: Schijf vol."));
    EXPECT_EQ(zipFailureText(0, QStringLiteral("x")),
              QStringLiteral("Unsuccessful. Error #  0 occurred. Description: x"));
    EXPECT_EQ(zipFailureText(-12, QStringLiteral("x")),
              QStringLiteral("Unsuccessful. Error # -12 occurred. Description: x"));
}

// No backup holds more than a handful of files. An archive beyond the limit is refused before its
// entries are looked at; one at the limit is checked in one pass, its duplicate found at the end.
TEST_F(ZipTest, ArchivesWithManyEntries)
{
    // Names run f00000.dat, f00001.dat and so on: five zero-padded digits, always 10 characters.
    // That matches the length of "zzzzzz.dat", which renameInArchive needs.
    const auto numbered = [](int count) {
        QList<ArchiveEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.append({QStringLiteral("f%1.dat").arg(i, 5, 10, QLatin1Char('0')).toLatin1(), "x"});
        return entries;
    };
    const QString out = path("out/");
    QDir().mkpath(out);
    const QString archive = path("veel_SWcomp.zip");
    Zip zip;
    int listed = 0;
    QObject::connect(&zip, &Zip::entryListed, [&](const QString &) { ++listed; });
    zip.setZipFilename(archive);
    zip.setUnzipToFolder(out);
    zip.setEntriesToExtract({QStringLiteral("f00000.dat")});

    // The 20000 entries are stored uncompressed, and the archive is refused with TooManyEntries
    // before any name is emitted or any file is extracted.
    makeArchive(archive, numbered(20000), true);
    EXPECT_EQ(zip.listZipContents(), ZipResult::TooManyEntries);
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(zip.unzip(), ZipResult::TooManyEntries);
    EXPECT_TRUE(folderContents(out).isEmpty());

    QList<ArchiveEntry> atLimit = numbered(Zip::kMaxEntries);
    // "zzzzzz.dat" is the same length as "f00000.dat", so it can be renamed in place later.
    atLimit.last().name = "zzzzzz.dat"; // becomes a second "f00000.dat"
    makeArchive(archive, atLimit, true);
    ASSERT_EQ(zip.listZipContents(), ZipResult::Success);
    // At exactly kMaxEntries the archive is accepted, and every entry is emitted once.
    EXPECT_EQ(listed, Zip::kMaxEntries);
    ASSERT_EQ(zip.unzip(), ZipResult::Success);
    EXPECT_EQ(folderContents(out), QStringList({"f00000.dat"}));
    renameInArchive(archive, "zzzzzz.dat", "f00000.dat");
    // The renamed last entry now duplicates the first, and the listing reports DuplicateEntry.
    EXPECT_EQ(zip.listZipContents(), ZipResult::DuplicateEntry);
}

// Unzip works on the archive as it was listed, not on whatever took its place since, so what a
// restore decided from the listing is what it extracts; a listing of another archive is not used.
TEST_F(ZipTest, UnzipExtractsWhatWasListed)
{
    const QString out = path("out/");
    QDir().mkpath(out);
    const QString archive = path("a_SWleden.zip");
    makeArchive(archive, {{"LedenSW.dat", "listed"}});
    makeArchive(path("other.zip"), {{"LedenSW.dat", "other"}});
    Zip zip;
    zip.setZipFilename(archive);
    zip.setUnzipToFolder(out);
    zip.setEntriesToExtract({QStringLiteral("LedenSW.dat")});
    // This listing ties the next unzip to the archive as it is now, holding "listed".
    ASSERT_EQ(zip.listZipContents(), ZipResult::Success);

    makeArchive(path("newer.zip"), {{"LedenSW.dat", "newer"}});
    ASSERT_TRUE(QFile::remove(archive));
    // The file at the same path is replaced after the listing, yet the unzip still extracts
    // "listed".
    ASSERT_TRUE(QFile::rename(path("newer.zip"), archive));
    ASSERT_EQ(zip.unzip(), ZipResult::Success);
    EXPECT_EQ(fileBytes(out + QStringLiteral("LedenSW.dat")), QByteArray("listed"));
    // That listing served one unzip; the next one reads the archive as it is now.
    ASSERT_EQ(zip.unzip(), ZipResult::Success);
    EXPECT_EQ(fileBytes(out + QStringLiteral("LedenSW.dat")), QByteArray("newer"));

    // A fresh listing of a_SWleden.zip is not used once the file name changes; the unzip reads
    // other.zip.
    ASSERT_EQ(zip.listZipContents(), ZipResult::Success);
    zip.setZipFilename(path("other.zip"));
    ASSERT_EQ(zip.unzip(), ZipResult::Success);
    EXPECT_EQ(fileBytes(out + QStringLiteral("LedenSW.dat")), QByteArray("other"));
}
