#pragma once

#include "shell/FolderLock.h"

#include <QString>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace swtest {

// Another copy of the program in a child process, holding the folder's lock until this goes out
// of scope. The lock is counted per process, so a copy that holds it in this process would not
// keep this process's own writes out.
class LockHeldElsewhere
{
public:
    explicit LockHeldElsewhere(const QString &folder)
    {
        int held[2];
        EXPECT_EQ(::pipe(held), 0);
        EXPECT_EQ(::pipe(m_release), 0);
        m_pid = ::fork();
        if (m_pid == 0) {
            char c = 'h';
            try {
                const sw::FolderLock lock(folder);
                if (::write(held[1], &c, 1) != 1 || ::read(m_release[0], &c, 1) != 1)
                    ::_exit(3);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        // Closed here first, so that a child that could not take the lock ends the wait.
        ::close(held[1]);
        char c = 0;
        EXPECT_EQ(::read(held[0], &c, 1), 1);
        ::close(held[0]);
    }
    ~LockHeldElsewhere()
    {
        char c = 'g';
        EXPECT_EQ(::write(m_release[1], &c, 1), 1);
        int status = 0;
        EXPECT_EQ(::waitpid(m_pid, &status, 0), m_pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        ::close(m_release[0]);
        ::close(m_release[1]);
    }
    LockHeldElsewhere(const LockHeldElsewhere &) = delete;
    LockHeldElsewhere &operator=(const LockHeldElsewhere &) = delete;

private:
    int m_release[2] = {-1, -1};
    pid_t m_pid = -1;
};

} // namespace swtest
