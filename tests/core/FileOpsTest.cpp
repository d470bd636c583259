#include "shell/FileOps.h"
#include "records/AppError.h"
#include "records/RecordFile.h"
#include "support/FileHelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

using namespace sw;
using swtest::fileBytes;
using swtest::folderContents;
using swtest::writeBytes;

namespace {

class FileOpsTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // The error a call raises, or nothing when it raises none.
    static std::optional<AppError> errorOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const AppError &e) {
            return e;
        }
        return std::nullopt;
    }

    // A file whose reads the system refuses (an I/O error at its first byte), as a failing disk
    // would: a link to this process's own memory, which holds nothing at address 0.
    void linkToUnreadable(const QString &name) const
    {
        ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path(name)));
    }

    QTemporaryDir dir;
};

const QString kFileTooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));

} // namespace

// A write the disk refuses, at its first byte or part-way, is reported with the system's own
// reason and the disk-full number; a new copy that fails replaces nothing and leaves no scratch
// file behind.
TEST_F(FileOpsTest, AFullDiskIsReportedWithTheSystemsReason)
{
    const QByteArray three = QByteArray(8, 'A') + QByteArray(8, 'B') + QByteArray(8, 'C');
    const struct {
        const char *what;
        rlim_t limit;
        std::function<void(const QString &)> run;
        bool replacesNothing; // a whole-file copy; an append in place may leave a partial tail
    } cases[] = {
        {"atomic write, nothing fits", 0,
         [](const QString &p) { writeFileAtomically(p, QByteArray(100, 'x')); }, true},
        {"atomic write, part-way", 50, [](const QString &p) { writeFileAtomically(p, QByteArray(100, 'x')); },
         true},
        {"atomic write, large", 70000,
         [](const QString &p) { writeFileAtomically(p, QByteArray(200000, 'x')); }, true},
        {"delete by copy, part-way", 12,
         [this](const QString &p) {
             RecordFile(p, 8).deleteByCopy(path("hulp.dat"), [](const QByteArray &b) { return b[0] == 'B'; });
         },
         true},
        {"append, part-way", 28, [](const QString &p) { RecordFile(p, 8).append(QByteArray(8, 'D')); },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString p = path("a.dat");
        writeBytes(p, three);
        const QStringList folder = folderContents(dir.path());
        std::optional<AppError> e;
        {
            swtest::FileSizeLimit full(c.limit);
            e = errorOf([&] { c.run(p); });
        }
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->number(), 61);
        EXPECT_TRUE(e->description().startsWith(kFileTooLarge)) << e->description().toStdString();
        EXPECT_FALSE(e->description().contains(QStringLiteral("Unknown error")));
        EXPECT_TRUE(e->description().endsWith(QStringLiteral(": ") + p)) << "the file being saved";
        EXPECT_EQ(folderContents(dir.path()), folder) << "no scratch file is left";
        if (c.replacesNothing)
            EXPECT_EQ(fileBytes(p), three);
        else
            EXPECT_EQ(fileBytes(p).left(24), three) << "at most a partial record, which counts as the end";
        EXPECT_EQ(RecordFile(p, 8).count(), 3);
    }
}

// A new copy whose scratch file cannot be made (its folder gone) names the file it was to replace
// with the system's reason, not a nameless scratch file.
TEST_F(FileOpsTest, AScratchFileThatCannotBeMadeNamesTheTarget)
{
    const QString p = path(QStringLiteral("weg/a.dat"));
    const std::optional<AppError> e = errorOf([&] { writeFileAtomically(p, QByteArray("x")); });
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->number(), 76);
    EXPECT_EQ(e->description(), QString::fromLocal8Bit(std::strerror(ENOENT)) + QStringLiteral(": ") + p);
}

// A read the system refuses is an error, never the end of the file: no lookup reports "not
// found", no scan comes back short, and a delete by copy replaces nothing.
TEST_F(FileOpsTest, AReadErrorIsNeverTheEndOfTheFile)
{
    linkToUnreadable(QStringLiteral("a.dat"));
    const QString p = path("a.dat");
    const RecordFile f(p, 8);
    const QStringList folder = folderContents(dir.path());
    const struct {
        const char *what;
        std::function<void()> run;
    } cases[] = {
        {"lookup", [&] { f.find([](const QByteArray &) { return false; }); }},
        {"every record", [&] { f.readAll(); }},
        {"delete by copy",
         [&] { f.deleteByCopy(path("hulp.dat"), [](const QByteArray &) { return false; }); }},
        {"copy of a file", [&] { copyFileAtomically(p, path("b.dat")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<AppError> e = errorOf(c.run);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->number(), 57);
        EXPECT_TRUE(e->description().startsWith(QString::fromLocal8Bit(std::strerror(EIO))))
            << e->description().toStdString();
        EXPECT_EQ(folderContents(dir.path()), folder);
        EXPECT_EQ(QFile::symLinkTarget(p), QStringLiteral("/proc/self/mem")) << "not replaced";
    }
}

// Two deletes by copy that name the same scratch file, the second one running while the first is
// half-way (two copies of the program at once), each write into a scratch file of their own.
TEST_F(FileOpsTest, TwoDeletesAtOnceNeverShareAScratchFile)
{
    const QString a = path("a.dat");
    const QString b = path("b.dat");
    writeBytes(a, QByteArray("A1A2A3"));
    writeBytes(b, QByteArray("B1B2B3B4"));
    const QString scratch = path("hulp.dat");
    bool first = true;
    RecordFile(a, 2).deleteByCopy(scratch, [&](const QByteArray &r) {
        if (first) {
            first = false;
            RecordFile(b, 2).deleteByCopy(scratch, [](const QByteArray &x) { return x == "B3"; });
        }
        return r == "A2";
    });
    EXPECT_EQ(fileBytes(a), QByteArray("A1A3"));
    EXPECT_EQ(fileBytes(b), QByteArray("B1B2B4"));
    EXPECT_EQ(folderContents(dir.path()), (QStringList{"a.dat", "b.dat"}));
}
