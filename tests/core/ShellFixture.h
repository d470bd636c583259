#pragma once

#include "records/Competitie.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

namespace shelltest
{

using swtest::fileBytes;
using swtest::FileSizeLimit;
using swtest::folderContents;
using swtest::writeBytes;

// A settings record as the wizard writes it: libre, method 1 (25 x moyenne + 5), W-R-V 2-1-0.
inline sw::Competitie usableSettings(const QString &naam)
{
    sw::Competitie c;
    c.Kenmerk = sw::Competitie::KenmerkWaarde;
    c.StandaardRonde = 1;
    c.Naam = naam;
    c.Discipline = 1;
    c.Decimalen = 2;
    c.CarambolesMethode = 1;
    c.Factor = 25;
    c.Opteller = 5;
    c.Afronding = 1;
    c.VolgordePercentage = 1;
    c.PuntenSysteem = 1;
    c.PuntenWinst = 2;
    c.PuntenRemise = 1;
    return c;
}

inline QByteArray settingsBytes(const QString &naam, qint32 kenmerk = sw::Competitie::KenmerkWaarde,
                                qint16 ronde = 1, qint16 autoBackup = 0)
{
    sw::Competitie c = usableSettings(naam);
    c.Kenmerk = kenmerk;
    c.StandaardRonde = ronde;
    c.Naam = naam;
    c.AutoBackup = autoBackup;
    return c.toBytes();
}

// An archive entry as a test builds it, hostile ones included.
struct ArchiveEntry {
    QByteArray name;
    QByteArray bytes;
    bool symlink = false;
};

// Entries are deflated as a backup's are; `stored` keeps them as they are, which spares the
// compressor's buffers for an archive of thousands of tiny entries.
inline void makeArchive(const QString &path, const QList<ArchiveEntry> &entries, bool stored = false)
{
    int error = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    for (const ArchiveEntry &e : entries) {
        zip_source_t *src = zip_source_buffer(za, e.bytes.constData(), zip_uint64_t(e.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(za, e.name.constData(), src, ZIP_FL_ENC_GUESS);
        ASSERT_GE(index, 0) << e.name.constData();
        if (stored) {
            ASSERT_EQ(zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_STORE, 0), 0);
        }
        if (e.symlink)
            zip_file_set_external_attributes(za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(za), 0);
}

// Gives entries another name of the same length in place, in their local headers and in the
// central directory alike: the way to an archive that holds two entries of one name.
inline void renameInArchive(const QString &path, const QByteArray &from, const QByteArray &to)
{
    ASSERT_EQ(from.size(), to.size());
    QByteArray bytes = swtest::fileBytes(path);
    bytes.replace(from, to);
    swtest::writeBytes(path, bytes);
}

// A private program folder and competition folder with the shared state reset around each test.
class ShellTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    QString prog;
    QString comp;

    void SetUp() override
    {
        sw::resetSharedState();
        prog = dir.path() + QStringLiteral("/prog/");
        comp = dir.path() + QStringLiteral("/comp/");
        QDir().mkpath(prog);
        QDir().mkpath(comp);
        sw::sProgrammaMap = prog;
        sw::sMeldingTitel = QStringLiteral("Let op!");
    }
    void TearDown() override { sw::resetSharedState(); }

    QString path(const QString &name) const { return dir.filePath(name); }
};

} // namespace shelltest
