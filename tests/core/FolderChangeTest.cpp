#include "shell/FolderChange.h"
#include "records/AppError.h"
#include "records/RecordFile.h"
#include "shell/FileOps.h"
#include "shell/Zip.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace sw;
using swtest::fileBytes;
using swtest::folderContents;
using swtest::writeBytes;

namespace {

class FolderChangeTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

mode_t modeOf(const QString &path)
{
    struct stat st {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 0777;
}

gid_t groupOf(const QString &path)
{
    struct stat st {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_gid;
}

// A group the file may be given other than the one it gets by default, if the user has one.
std::optional<gid_t> otherGroup()
{
    if (::geteuid() == 0)
        return ::getegid() == 0 ? gid_t(1) : gid_t(0);
    gid_t groups[64];
    const int n = ::getgroups(64, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] != ::getegid())
            return groups[i];
    return std::nullopt;
}

} // namespace

// Scratch files of the program's own files that a killed run left are removed when the folder is
// next used; one a note still needs is put in place first, and a stranger's file stays.
TEST_F(FolderChangeTest, LeftoverScratchFilesGoExceptWhatANoteNeeds)
{
    writeBytes(path("DataSpelers_SW001.sws"), "old players");
    writeBytes(path("DataUitslag_SW001.swu"), "old results");
    {
        swtest::CrashBeforeStep crash(1);
        EXPECT_THROW(changeFilesTogether({{path("DataSpelers_SW001.sws"), QByteArray("new players")},
                                          {path("DataUitslag_SW001.swu"), QByteArray("new results")}}),
                     swtest::Crash);
    }
    const struct {
        const char *name;
        bool removed;
    } leftovers[] = {
        {".Voorjaar_SW001.swc.a1B2c3", true},  {".DataSpelers_SW001.sws.Zz9Yy8", true},
        {".LedenSW.dat.q1w2e3", true},         {".Uitslagen_hulp.dat.AbCdEf", true},
        {".club_SWcomp.zip.x0x0x0", true},     {"..Stootwerk-wijziging.r4t5y6", true},
        {".notities.txt.a1B2c3", false},     // not a file of this program
        {".Voorjaar_SW001.swc.a1B2", false}, // not a scratch name
        {".Voorjaar_SW001.swc.a1-2c3", false}, {"Voorjaar_SW001.swc.a1B2c3", false},
    };
    for (const auto &l : leftovers)
        writeBytes(path(QString::fromLatin1(l.name)), "left");

    EXPECT_TRUE(finishInterruptedChange(dir.path()));
    EXPECT_EQ(fileBytes(path("DataSpelers_SW001.sws")), QByteArray("new players"));
    EXPECT_EQ(fileBytes(path("DataUitslag_SW001.swu")), QByteArray("new results"));
    for (const auto &l : leftovers)
        EXPECT_EQ(QFile::exists(path(QString::fromLatin1(l.name))), !l.removed) << l.name;
    EXPECT_FALSE(QFile::exists(path(kChangeNoteName)));

    // A note that names anything but a scratch file of its target in this folder is not followed.
    QDir().mkpath(path("sub"));
    writeBytes(path("sub/x.swc"), "outside");
    writeBytes(path(".x.swc.abcdef"), "scratch");
    writeBytes(path(kChangeNoteName), "Stootwerk wijziging 1\nV\t.x.swc.abcdef\t../sub/x.swc\neinde\n");
    EXPECT_FALSE(finishInterruptedChange(dir.path()));
    EXPECT_EQ(fileBytes(path("sub/x.swc")), QByteArray("outside"));
    EXPECT_TRUE(QFile::exists(path(".x.swc.abcdef")));
    EXPECT_FALSE(QFile::exists(path(kChangeNoteName)));
}

// Replacing a file keeps its permission bits and its group, whichever write replaces it; a new
// file gets the mode the user's umask gives.
TEST_F(FolderChangeTest, ReplacedFilesKeepTheirPermissions)
{
    const QString a = path("a_SW001.dat");
    const QString b = path("b_SW001.dat");
    const struct {
        const char *what;
        std::function<void()> run;
    } writes[] = {
        {"atomic write", [&] { writeFileAtomically(a, "new"); }},
        {"delete by copy",
         [&] {
             RecordFile(a, 1).deleteByCopy(path("hulp.dat"), [](const QByteArray &b) { return b == "x"; });
         }},
        {"two files together",
         [&] {
             changeFilesTogether({{a, QByteArray("new a")}, {b, QByteArray("new b")}});
         }},
        {"archive",
         [&] {
             Zip zip;
             zip.setZipFilename(a);
             zip.setFilesToProcess(path("hulp.dat"));
             EXPECT_EQ(zip.zip(), ZipResult::Success);
         }},
    };
    const std::optional<gid_t> group = otherGroup();
    for (const auto &w : writes) {
        for (mode_t mode : {mode_t(0664), mode_t(0600)}) {
            SCOPED_TRACE(std::string(w.what) + " " + std::to_string(mode));
            writeBytes(a, "oldx");
            writeBytes(b, "old");
            writeBytes(path("hulp.dat"), "in the archive");
            for (const QString &p : {a, b}) {
                ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), mode), 0);
                if (group) {
                    ASSERT_EQ(::chown(QFile::encodeName(p).constData(), uid_t(-1), *group), 0);
                }
            }
            w.run();
            EXPECT_NE(fileBytes(a), QByteArray("oldx"));
            EXPECT_EQ(modeOf(a), mode);
            if (group) {
                EXPECT_EQ(groupOf(a), *group);
            }
        }
    }

    const mode_t mask = ::umask(0);
    ::umask(mask);
    writeFileAtomically(path("nieuw.dat"), "new");
    EXPECT_EQ(modeOf(path("nieuw.dat")), 0666 & ~mask);
}

// A failure names the file the user was saving with the system's reason, never a scratch file
// or nothing at all.
TEST_F(FolderChangeTest, ErrorsNameTheFileBeingSaved)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOENT));
    const QString missing = path("weg/Voorjaar_SW001.swc");
    try {
        writeFileAtomically(missing, "x");
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.description(), reason + QStringLiteral(": ") + missing);
    }

    // A folder that may not be written (the superuser may write anywhere).
    if (::geteuid() != 0) {
        QDir().mkpath(path("alleen-lezen"));
        const QString p = path("alleen-lezen/LedenSW.dat");
        writeBytes(p, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(path("alleen-lezen")).constData(), 0555), 0);
        try {
            writeFileAtomically(p, "new");
            ADD_FAILURE() << "no error";
        } catch (const AppError &e) {
            EXPECT_EQ(e.number(), 70);
            EXPECT_EQ(e.description(),
                      QString::fromLocal8Bit(std::strerror(EACCES)) + QStringLiteral(": ") + p);
        }
        ::chmod(QFile::encodeName(path("alleen-lezen")).constData(), 0755);
    }

    // A full disk while two files are written together.
    const QString full = path("vol/");
    QDir().mkpath(full);
    writeBytes(full + "a.dat", "old");
    try {
        swtest::FileSizeLimit limit(10);
        changeFilesTogether({{full + "a.dat", QByteArray(5, 'a')}, {full + "b.dat", QByteArray(50, 'b')}});
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.number(), 61);
        EXPECT_EQ(e.description(), QString::fromLocal8Bit(std::strerror(EFBIG)) + QStringLiteral(": ") +
                                       full + QStringLiteral("b.dat"));
    }
    EXPECT_EQ(folderContents(full), QStringList({"a.dat"}));
    EXPECT_EQ(fileBytes(full + "a.dat"), QByteArray("old"));
}
