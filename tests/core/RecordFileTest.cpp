/*
 * Tests RecordFile, which treats a file as a row of fixed-length records numbered from 1, along
 * with the field codec, Windows-1252 conversion and the one-based array. Reading through count,
 * read, readAll, forEach or find ignores a partial tail. append writes just past the last whole
 * record, and write replaces one record in place. deleteByCopy copies the records to keep into a
 * scratch file and puts it in place of the original, throwing AppError when that cannot be
 * completed. A missing file reads as empty and is created only when find is asked to with
 * Missing::Create.
 */
#include "records/Cp1252.h"
#include "records/Fields.h"
#include "records/AppError.h"
#include "records/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sw;

namespace {

// A record of len copies of c; every test here uses length 4.
QByteArray rec(char c, int len = 4) { return QByteArray(len, c); }

// Open failures are not checked, so a missing file reads as empty bytes.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &b)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(b);
}

// Each test gets its own temporary folder, removed with the fixture.
class RecordFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(RecordFileTest, EmptyFileCountsZeroAndAppendWritesRecordOne)
{
    const QString p = path("a.dat");
    writeBytes(p, {});
    RecordFile f(p, 4);
    EXPECT_EQ(f.count(), 0);
    EXPECT_FALSE(f.find([](const QByteArray &) { return true; }));
    EXPECT_EQ(f.append(rec('A')), 1);
    EXPECT_EQ(fileBytes(p), rec('A'));
}

TEST_F(RecordFileTest, PartialLastRecordIsTheEndAndAppendOverwritesIt)
{
    const QString p = path("a.dat");
    // 6 bytes at record length 4: one whole record plus 2 stray bytes that count as no record.
    writeBytes(p, rec('A') + QByteArray(2, 'x'));
    RecordFile f(p, 4);
    EXPECT_EQ(f.count(), 1);
    EXPECT_FALSE(f.read(2).has_value());
    EXPECT_EQ(f.readAll().size(), 1);
    QList<QByteArray> visited;
    f.forEach([&](const QByteArray &b) { visited << QByteArray(b.constData(), b.size()); });
    EXPECT_EQ(visited, QList<QByteArray>{rec('A')});
    // append returns 2 and the file ends at 8 bytes, so the stray "xx" is overwritten rather than
    // kept before B.
    EXPECT_EQ(f.append(rec('B')), 2);
    EXPECT_EQ(fileBytes(p), rec('A') + rec('B'));
}

TEST_F(RecordFileTest, LookupReturnsFirstMatch)
{
    const QString p = path("a.dat");
    // 12 bytes make 3 records, and records 1 and 3 both start with "k1"; find must stop at 1.
    writeBytes(p, QByteArray("k1aak2bbk1cc"));
    RecordFile f(p, 4);
    auto hit = f.find([](const QByteArray &b) { return b.startsWith("k1"); });
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->number, 1);
    EXPECT_EQ(hit->bytes, QByteArray("k1aa"));
}

TEST_F(RecordFileTest, MissingFileIsCreatedOnlyWhenAsked)
{
    const QString p = path("missing.dat");
    RecordFile f(p, 4);
    // Without Missing::Create, a missing file gives no match and no file.
    EXPECT_FALSE(f.find([](const QByteArray &) { return true; }));
    EXPECT_FALSE(QFile::exists(p));
    EXPECT_EQ(f.count(), 0);
    f.forEach([](const QByteArray &) { ADD_FAILURE() << "a missing file has no records"; });
    EXPECT_FALSE(QFile::exists(p));
    // With Create, the file is made with 0 bytes and still holds no match.
    EXPECT_FALSE(f.find([](const QByteArray &) { return true; }, RecordFile::Missing::Create));
    EXPECT_TRUE(QFile::exists(p));
    EXPECT_EQ(QFileInfo(p).size(), 0);
}

TEST_F(RecordFileTest, UpdateInPlaceTouchesOnlyThatRecord)
{
    const QString p = path("a.dat");
    writeBytes(p, rec('A') + rec('B') + rec('C'));
    RecordFile f(p, 4);
    // Record 2 spans bytes 4 to 7, and only they change.
    f.write(2, QByteArray("xyzw"));
    EXPECT_EQ(fileBytes(p), rec('A') + QByteArray("xyzw") + rec('C'));
}

TEST_F(RecordFileTest, DeleteByCopy)
{
    struct Case {
        const char *name;
        QByteArray before;
        QByteArray leftoverScratch;
        char drop;
        QByteArray after;
    };
    // Records are dropped by their first byte. A leftover scratch file longer than the result must
    // not leave its trailing Z records behind. A partial tail is not copied, and '-' matches no
    // record.
    const Case cases[] = {
        {"middle record", rec('A') + rec('B') + rec('C'), {}, 'B', rec('A') + rec('C')},
        {"only record leaves 0 bytes", rec('A'), {}, 'A', {}},
        {"longer leftover scratch never mixes in", rec('A') + rec('B'), rec('Z') + rec('Z') + rec('Z'), 'A',
         rec('B')},
        {"partial tail is dropped", rec('A') + QByteArray("xy"), {}, '-', rec('A')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = path("a.dat");
        const QString s = path("hulp.dat");
        writeBytes(p, c.before);
        // The scratch file is removed or pre-filled so each case starts from a known state.
        QFile::remove(s);
        if (!c.leftoverScratch.isEmpty())
            writeBytes(s, c.leftoverScratch);
        RecordFile(p, 4).deleteByCopy(s, [&](const QByteArray &b) { return b.at(0) == c.drop; });
        // Afterwards the original path holds the kept records and the scratch file is gone.
        EXPECT_TRUE(QFile::exists(p));
        EXPECT_FALSE(QFile::exists(s));
        EXPECT_EQ(fileBytes(p), c.after);
    }
}

TEST_F(RecordFileTest, FailedDeleteKeepsTheOriginal)
{
    const QString p = path("a.dat");
    writeBytes(p, rec('A') + rec('B'));
    // The scratch file lies in a folder that does not exist: the copy fails before anything moves.
    EXPECT_THROW(RecordFile(p, 4).deleteByCopy(path("nowhere/hulp.dat"),
                                               [](const QByteArray &b) { return b.at(0) == 'A'; }),
                 AppError);
    // The throw comes before the original is touched, so its bytes are unchanged.
    EXPECT_EQ(fileBytes(p), rec('A') + rec('B'));
}

// A file that another program shortens while the copy reads it: the copy lacks records of the
// original, so it never replaces it.
TEST_F(RecordFileTest, AFileThatShrinksDuringTheCopyIsNotReplaced)
{
    // 20000 records of 4 bytes make 80000 bytes.
    const QString p = path("a.dat");
    QByteArray before;
    for (int i = 0; i < 20000; ++i) // well past what one buffered read takes in
        before += rec(char('A' + i % 26));
    writeBytes(p, before);
    bool first = true;
    try {
        RecordFile(p, 4).deleteByCopy(path("hulp.dat"), [&](const QByteArray &b) {
            if (first) {
                first = false;
                // On the first record visited, the file is cut to 40 bytes (10 records), so the
                // copy gets fewer records than the file had when it was opened.
                QFile::resize(p, 40);
            }
            return b.at(0) == 'B';
        });
        ADD_FAILURE() << "the short copy was put in place";
    } catch (const AppError &e) {
        // The failure is AppError number 57, with the file's path at the end of the description.
        EXPECT_EQ(e.number(), 57);
        EXPECT_TRUE(e.description().endsWith(p)) << e.description().toStdString();
    }
    EXPECT_EQ(fileBytes(p), before.left(40)) << "what the other program left, not the copy";
    // No scratch file, hidden or not, is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"a.dat"}));
}

// Date bytes that hold no date the program can have written read as no date, shown as an empty
// text; the edges of the years 100 to 9999 still read as dates.
TEST(FieldCodec, DamagedDatesReadAsNoDate)
{
    // Each case is a little-endian double holding a day count from 1899-12-30 (day 0). Counts from
    // -657434 (100-01-01) to just under 2958466 read as dates, with fractions dropped; anything
    // else, NaN and infinities included, reads as no date.
    const struct {
        const char *hex;
        QDate expected; // invalid: no date
    } cases[] = {
        {"00 00 00 00 40 89 e3 40", QDate(2009, 7, 16)},   // 40010
        {"00 00 00 00 00 00 00 00", QDate(1899, 12, 30)},  // 0
        {"00 00 00 00 34 10 24 c1", QDate(100, 1, 1)},     // -657434
        {"ec 51 b8 fe 40 92 46 41", QDate(9999, 12, 31)},  // 2958465.99
        {"00 00 00 00 36 10 24 c1", QDate()},              // -657435
        {"00 00 00 00 41 92 46 41", QDate()},              // 2958466
        {"00 00 00 00 00 00 f8 7f", QDate()},              // NaN
        {"ff ff ff ff ff ff ff ff", QDate()},              // NaN with the sign and every payload bit
        {"01 00 00 00 00 00 f0 7f", QDate()},              // signalling NaN
        {"00 00 00 00 00 00 f0 7f", QDate()},              // +infinity
        {"00 00 00 00 00 00 f0 ff", QDate()},              // -infinity
        {"9c 75 00 88 3c e4 37 7e", QDate()},              // 1e300
        {"9c 75 00 88 3c e4 37 fe", QDate()},              // -1e300
        {"00 3d 91 60 e4 58 e1 43", QDate()},              // 1e19, beyond a 64-bit integer
        {"ff ff ff ff ff ff ef 7f", QDate()},              // the largest double
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hex);
        // The spaces are removed before the hex is decoded into the 8 bytes.
        const QByteArray b = QByteArray::fromHex(QByteArray(c.hex).replace(' ', ""));
        ASSERT_EQ(b.size(), 8);
        const QDate d = serialToDate(field::f64(b, 0));
        EXPECT_EQ(d, c.expected);
        EXPECT_EQ(d.isValid(), c.expected.isValid());
        // An invalid date formats as an empty string, which is how "no date" is shown.
        EXPECT_EQ(d.toString(QStringLiteral("yyyy-MM-dd")).isEmpty(), !c.expected.isValid());
    }
}

TEST(FieldCodec, ExamplesFromTheFileFormat)
{
    QByteArray b(8, '\0');
    // Integers are stored little-endian: 15000 = 0x3A98 gives 98 3a, and 1000 = 0x03E8 gives e8
    // 03.
    field::setI64(b, 0, 15000);
    EXPECT_EQ(b.toHex(' '), QByteArray("98 3a 00 00 00 00 00 00"));
    field::setI64(b, 0, 1000);
    EXPECT_EQ(b.toHex(' '), QByteArray("e8 03 00 00 00 00 00 00"));
    // 2009-07-16 is day 40010, stored as the double 40e3894000000000.
    field::setF64(b, 0, dateToSerial(QDate(2009, 7, 16)));
    EXPECT_EQ(b.toHex(' '), QByteArray("00 00 00 00 40 89 e3 40"));
    // The time fraction .5 is dropped when reading back.
    EXPECT_EQ(serialToDate(40010.5), QDate(2009, 7, 16));
    QByteArray flag(2, '\0');
    // -1 in 16-bit two's complement is ffff.
    field::setI16(flag, 0, -1);
    EXPECT_EQ(flag.toHex(), QByteArray("ffff"));
}

TEST(FieldCodec, TextsArePaddedCutAndTrimmedOnTheRight)
{
    QByteArray b(6, '\0');
    // setText pads with spaces to the width and cuts longer text. Reading keeps leading spaces,
    // and rtrim removes only the trailing ones.
    field::setText(b, 0, 6, QStringLiteral("abcdef"));
    EXPECT_EQ(b, QByteArray("abcdef"));
    field::setText(b, 0, 6, QStringLiteral("abcdefgh"));
    EXPECT_EQ(b, QByteArray("abcdef"));
    field::setText(b, 0, 6, QStringLiteral("  ab  "));
    EXPECT_EQ(rtrim(field::text(b, 0, 6)), QStringLiteral("  ab"));
    field::setText(b, 0, 6, QStringLiteral("x"));
    EXPECT_EQ(b, QByteArray("x     "));
}

TEST(FieldCodec, Windows1252BothWays)
{
    // 0x80-0x9F are where Windows-1252 and Latin-1 part ways.
    const QByteArray bytes("\x80\x8a\x93\x94\x9f\xe9\x81", 7);
    const QString text = Cp1252::decode(bytes);
    // 0x81 has no character in Windows-1252, so it decodes to U+0081 and encodes back to 0x81;
    // every byte survives the round trip.
    EXPECT_EQ(text, QString::fromUtf8("€Š“”Ÿé\u0081"));
    EXPECT_EQ(Cp1252::encode(text), bytes);
    // Each character outside the code page becomes one '?': Ж one, and the emoji one, though it
    // takes two UTF-16 units.
    EXPECT_EQ(Cp1252::encode(QString::fromUtf8("a€bЖ😀")), QByteArray("a\x80" "b??"));
}

TEST(FieldCodec, OneBasedArraysRefuseOutOfRangeIndexes)
{
    // Arr1 is indexed 1 to 4 through operator(), which throws AppError outside that range;
    // operator[] reads the same one-based slot.
    Arr1<qint16, 4> a;
    a(1) = 5;
    a(4) = 7;
    EXPECT_EQ(a[1], 5);
    EXPECT_THROW(a(0), AppError);
    EXPECT_THROW(a(5), AppError);
}
