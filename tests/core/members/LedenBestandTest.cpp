#include "members/LedenBestand.h"
#include "records/AppError.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace sw;

namespace {

// A members file of its own in a temporary program folder.
class LedenBestandTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetSharedState();
        sProgrammaMap = dir.path() + QStringLiteral("/");
    }
    void TearDown() override { resetSharedState(); }

    // A raw record: the number, a surname, and every other byte a pattern that no field codec
    // would produce by itself (spares included), so that a lost byte shows.
    static QByteArray record(qint32 nummer, const char *naam = "Naam")
    {
        QByteArray b(Lid::Length, '\0');
        for (int i = 0; i < Lid::Length; ++i)
            b[i] = static_cast<char>(0x80 + (i * 7 + nummer) % 0x7F);
        field::setI32(b, 0, nummer);
        field::setText(b, 10, 20, QString::fromLatin1(naam));
        return b;
    }

    void writeFile(const QList<QByteArray> &records)
    {
        QFile f(LedenBestand::path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const auto &r : records)
            f.write(r);
    }
    void writeNumbers(const QList<qint32> &numbers)
    {
        QList<QByteArray> records;
        for (qint32 n : numbers)
            records << record(n);
        writeFile(records);
    }
    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(LedenBestandTest, LowestFreeNumberIsOfferedAndZeroNever)
{
    struct Case {
        QList<qint32> numbers;
        qint32 expected;
    };
    const Case cases[] = {
        {{}, 1}, {{1, 2, 4}, 3}, {{2, 3}, 1}, {{0}, 1}, {{0, 1, 2}, 3}, {{3, 1, 2}, 4}, {{-1, 1}, 2},
    };
    for (const Case &c : cases) {
        writeNumbers(c.numbers);
        EXPECT_EQ(ZoekVrijNummer(), c.expected) << "numbers " << c.numbers.size();
    }
}

TEST_F(LedenBestandTest, MissingFileIsCreatedEmptyByTheFreeNumberSearch)
{
    ASSERT_FALSE(QFile::exists(LedenBestand::path()));
    EXPECT_TRUE(NummerVrij(7));
    ASSERT_TRUE(QFile::exists(LedenBestand::path()));
    EXPECT_EQ(QFile(LedenBestand::path()).size(), 0);
    EXPECT_EQ(ZoekVrijNummer(), 1);
    EXPECT_TRUE(LedenBestand::all().isEmpty());
}

TEST_F(LedenBestandTest, NumberZeroIsStoredAndFoundLikeAnyOther)
{
    writeNumbers({5, 0, 6});
    EXPECT_FALSE(NummerVrij(0));
    EXPECT_FALSE(NummerVrij(6));
    EXPECT_TRUE(NummerVrij(1));
    const auto hit = LedenBestand::findByNumber(0);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->recordNr, 2);
    EXPECT_EQ(hit->lid.Nummer, 0);
}

TEST_F(LedenBestandTest, NumberSearchLeavesTheSharedBufferAlone)
{
    writeNumbers({1, 2});
    rLid.Nummer = 99;
    rLid.Achternaam = QStringLiteral("Buffer");
    NummerVrij(2);
    ZoekVrijNummer();
    LedenBestand::findByNumber(1);
    EXPECT_EQ(rLid.Nummer, 99);
    EXPECT_EQ(rLid.Achternaam, QStringLiteral("Buffer"));
}

TEST_F(LedenBestandTest, FirstOfTwoEqualNumbersWins)
{
    writeFile({record(4, "Eerste"), record(8, "Ander"), record(8, "Tweede")});
    const auto hit = LedenBestand::findByNumber(8);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->recordNr, 2);
    EXPECT_EQ(rtrim(hit->lid.Achternaam), QStringLiteral("Ander"));
    EXPECT_FALSE(LedenBestand::findByNumber(3).has_value());
}

TEST_F(LedenBestandTest, FreedNumberIsOfferedAgainAfterDeletion)
{
    writeNumbers({1, 2, 4});
    ASSERT_EQ(ZoekVrijNummer(), 3);
    ASSERT_TRUE(LedenBestand::remove(1, 1));
    EXPECT_EQ(ZoekVrijNummer(), 1);
}

TEST_F(LedenBestandTest, DeletionKeepsTheOtherRecordsByteForByte)
{
    struct Case {
        int records;
        int drop;
        QList<int> kept; // 1-based indexes into the original records
    };
    const Case cases[] = {{3, 2, {1, 3}}, {3, 1, {2, 3}}, {3, 3, {1, 2}}, {1, 1, {}}};
    for (const Case &c : cases) {
        QList<QByteArray> original;
        for (int i = 1; i <= c.records; ++i)
            original << record(10 * i);
        writeFile(original);
        ASSERT_TRUE(LedenBestand::remove(c.drop, 10 * c.drop));
        QByteArray expected;
        for (int i : c.kept)
            expected += original[i - 1];
        EXPECT_EQ(fileBytes(LedenBestand::path()), expected) << c.records << " drop " << c.drop;
        EXPECT_TRUE(QFile::exists(LedenBestand::path()));
        EXPECT_FALSE(QFile::exists(LedenBestand::scratchPath()));
    }
}

TEST_F(LedenBestandTest, LeftOverScratchFileCannotBringRecordsBack)
{
    writeNumbers({1, 2});
    {
        QFile old(LedenBestand::scratchPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        for (int i = 0; i < 5; ++i)
            old.write(record(77));
    }
    ASSERT_TRUE(LedenBestand::remove(1, 1));
    EXPECT_EQ(fileBytes(LedenBestand::path()), record(2));
}

// The place was found before: when the file no longer holds it, or it holds another member by now,
// nothing is removed.
TEST_F(LedenBestandTest, DeletingAPlaceThatNoLongerHoldsTheMemberChangesNothing)
{
    writeNumbers({1, 2});
    const QByteArray before = fileBytes(LedenBestand::path());
    EXPECT_FALSE(LedenBestand::remove(0, 1));
    EXPECT_FALSE(LedenBestand::remove(3, 2));
    EXPECT_FALSE(LedenBestand::remove(1, 2));
    EXPECT_EQ(fileBytes(LedenBestand::path()), before);
}

TEST_F(LedenBestandTest, RewriteKeepsEveryByteItDoesNotSet)
{
    // Text bytes from the undefined corner of the code page and spares that are not zero.
    QByteArray second = record(2);
    second[40] = '\x81';
    second[41] = '\x9D';
    writeFile({record(1), second, record(3)});
    const QByteArray before = fileBytes(LedenBestand::path());

    ASSERT_EQ(LedenBestand::rewrite(2, 2,
                                    [](Lid &l) {
                                        l.Achternaam = QStringLiteral("Nieuw");
                                        l.Moyenne(3) = 25000;
                                    }),
              LedenBestand::LidGeschreven::Ja);

    QByteArray expected = before;
    QByteArray changed = second;
    field::setText(changed, 10, 20, QStringLiteral("Nieuw"));
    field::setI64(changed, 172, 25000);
    expected.replace(Lid::Length, Lid::Length, changed);
    EXPECT_EQ(fileBytes(LedenBestand::path()), expected);
    EXPECT_EQ(fileBytes(LedenBestand::path()), expected);
}

// A rewrite by a place and a number found before: nothing is written when the place no longer
// holds that member, or when the member is to get a number another member has by now.
TEST_F(LedenBestandTest, RewriteOfAStaleChoiceWritesNothing)
{
    writeNumbers({1, 2, 3});
    const QByteArray before = fileBytes(LedenBestand::path());
    using G = LedenBestand::LidGeschreven;
    struct Case {
        int recordNr;
        qint32 nummer;
        qint32 nieuwNummer;
        G expected;
    };
    const Case cases[] = {{4, 4, 4, G::LidWeg}, {1, 2, 2, G::LidWeg}, {2, 2, 3, G::NummerBezet}};
    for (const Case &c : cases) {
        EXPECT_EQ(LedenBestand::rewrite(c.recordNr, c.nummer, [&](Lid &l) { l.Nummer = c.nieuwNummer; }),
                  c.expected)
            << c.recordNr << " " << c.nummer;
        EXPECT_EQ(fileBytes(LedenBestand::path()), before) << c.recordNr << " " << c.nummer;
    }
    EXPECT_EQ(LedenBestand::rewrite(2, 2, [](Lid &l) { l.Nummer = 8; }), G::Ja);
    EXPECT_EQ(LedenBestand::findByNumber(8)->recordNr, 2);
}

TEST_F(LedenBestandTest, AppendWritesPastTheEndAndListKeepsFileOrder)
{
    writeNumbers({9, 3});
    Lid l;
    l.Nummer = 5;
    l.Achternaam = QStringLiteral("Derde");
    EXPECT_EQ(LedenBestand::append(l), 3);
    const QList<Lid> all = LedenBestand::all();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].Nummer, 9);
    EXPECT_EQ(all[1].Nummer, 3);
    EXPECT_EQ(all[2].Nummer, 5);
    EXPECT_EQ(fileBytes(LedenBestand::path()).mid(2 * Lid::Length), l.toBytes());

    // A new member appended by the form gets a number nobody has; when it is taken, nothing is
    // written.
    const QByteArray before = fileBytes(LedenBestand::path());
    l.Nummer = 3;
    EXPECT_EQ(LedenBestand::appendNew(l), LedenBestand::LidGeschreven::NummerBezet);
    EXPECT_EQ(fileBytes(LedenBestand::path()), before);
    l.Nummer = 4;
    EXPECT_EQ(LedenBestand::appendNew(l), LedenBestand::LidGeschreven::Ja);
    EXPECT_EQ(fileBytes(LedenBestand::path()), before + l.toBytes());
}

// A members file the system cannot read: no lookup answers "not found" or "free", no list comes
// back short and no deletion replaces it; each raises the error instead.
TEST_F(LedenBestandTest, AReadErrorIsRaisedNeverTakenForTheEnd)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), LedenBestand::path()));
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_THROW(NummerVrij(1), AppError);
    EXPECT_THROW(ZoekVrijNummer(), AppError);
    EXPECT_THROW(LedenBestand::findByNumber(1), AppError);
    EXPECT_THROW(LedenBestand::all(), AppError);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    EXPECT_EQ(QFile::symLinkTarget(LedenBestand::path()), QStringLiteral("/proc/self/mem"));
}


// A deletion the disk cannot hold (the copy fails part-way) says why, keeps the members file as it
// was and leaves no scratch file.
TEST_F(LedenBestandTest, AFailedDeletionChangesNothing)
{
    writeNumbers({1, 2, 3});
    const QByteArray before = fileBytes(LedenBestand::path());
    const QStringList folder = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    try {
        swtest::FileSizeLimit full(Lid::Length + 10);
        LedenBestand::remove(1, 1);
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.number(), 61);
        EXPECT_TRUE(e.description().startsWith(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << e.description().toStdString();
    }
    EXPECT_EQ(fileBytes(LedenBestand::path()), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), folder);
}
