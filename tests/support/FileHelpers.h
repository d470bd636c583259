#pragma once

#include "shell/FolderChange.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Looking at and preparing files, for core and window tests alike.
namespace swtest {

// A file's bytes, or "<missing>" when there is no such file.
inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The names in a folder, hidden ones included, so that a leftover temporary file shows.
inline QStringList folderContents(const QString &folder, QDir::Filters filters = QDir::AllEntries)
{
    return QDir(folder).entryList(filters | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Lets writes fail past a size, as a full disk would, for the rest of the scope.
inline mode_t modeOf(const QString &path)
{
    struct stat st {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_mode & 0777;
}

inline gid_t groupOf(const QString &path)
{
    struct stat st {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return st.st_gid;
}

// A group the file may be given other than the one it gets by default, if the user has one.
inline std::optional<gid_t> otherGroup()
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

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
};

// For the rest of the scope the test works as another member of the club, who may not write what
// the test made read-only or private: as the superuser, by taking the identity of "nobody";
// otherwise the test's own user already is one who is refused. Folders the other member must
// reach are opened to everyone by the test.
class AsAnotherMember
{
public:
    AsAnotherMember() : AsAnotherMember(65534, 65534) {}
    // As the superuser, this user and group in particular.
    AsAnotherMember(uid_t user, gid_t group) : m_switched(::geteuid() == 0)
    {
        if (m_switched) {
            EXPECT_EQ(::setegid(group), 0);
            EXPECT_EQ(::seteuid(user), 0);
        }
    }
    ~AsAnotherMember()
    {
        if (m_switched) {
            EXPECT_EQ(::seteuid(0), 0);
            EXPECT_EQ(::setegid(0), 0);
        }
    }
    AsAnotherMember(const AsAnotherMember &) = delete;
    AsAnotherMember &operator=(const AsAnotherMember &) = delete;

private:
    bool m_switched;
};

// The mode that keeps a file from another member: private to its owner, as the superuser;
// closed to everyone otherwise, since the test's own user is the owner.
inline mode_t privateMode()
{
    return ::geteuid() == 0 ? 0600 : 0000;
}

// A short wait for another copy's lock, for the rest of the scope.
class ShortLockWait
{
public:
    explicit ShortLockWait(int milliseconds) : m_old(sw::folderLockWait())
    {
        sw::setFolderLockWait(milliseconds);
    }
    ~ShortLockWait() { sw::setFolderLockWait(m_old); }
    ShortLockWait(const ShortLockWait &) = delete;
    ShortLockWait &operator=(const ShortLockWait &) = delete;

private:
    int m_old;
};

// What a test throws to stop a change of several files between its steps, as a killed process
// would stop: no undoing runs, the scratch files and the note stay.
struct Crash {
};

// Stops every change of several files before the given step (0: before the first rename) for the
// rest of the scope.
class CrashBeforeStep
{
public:
    explicit CrashBeforeStep(int step)
    {
        sw::setChangeStepHook([step](int done) {
            if (done == step)
                throw Crash{};
        });
    }
    ~CrashBeforeStep() { sw::setChangeStepHook({}); }
    CrashBeforeStep(const CrashBeforeStep &) = delete;
    CrashBeforeStep &operator=(const CrashBeforeStep &) = delete;
};

} // namespace swtest
