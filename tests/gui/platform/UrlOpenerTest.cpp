// The real web-address opener, with a desktop opener of our own on the search path that answers as
// the system's does: 0 when a browser took the address, 3 when it found none.
#include "platform/RealServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Replaces an environment variable for the life of the object.
class EnvVar
{
public:
    EnvVar(const char *name, const QByteArray &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvVar()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(DesktopUrlOpener, ReportsOnlyAnAddressNoBrowserTook)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString log = bin.filePath(QStringLiteral("asked"));
    const EnvVar path("PATH", bin.path().toLocal8Bit());
    const EnvVar browser("BROWSER", QByteArray());
    const EnvVar defaultBrowser("DEFAULT_BROWSER", QByteArray());

    const struct {
        const char *name;
        int exitCode; // -1: no desktop opener on the path
        bool failed;
    } cases[] = {
        {"a browser took it", 0, false}, {"no browser found", 3, true}, {"no opener, no browser", -1, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString opener = bin.filePath(QStringLiteral("xdg-open"));
        QFile::remove(opener);
        QFile::remove(log);
        if (c.exitCode >= 0) {
            QFile script(opener);
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(
                QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n").arg(log).arg(c.exitCode).toUtf8());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        bool failed = false;
        sw::DesktopUrlOpener().open(QUrl(QStringLiteral("https://example.org/a b")), [&] { failed = true; });
        if (c.exitCode < 0) {
            EXPECT_EQ(failed, c.failed);
            continue;
        }
        // The opener answers once it has run; the address reached it whole.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(log); }, 10000));
        if (c.failed) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return failed; }, 10000));
        } else {
            QTest::qWait(500);
            EXPECT_FALSE(failed);
        }
        QFile asked(log);
        ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
        EXPECT_EQ(asked.readAll().trimmed(), "https://example.org/a%20b");
    }
}

} // namespace
