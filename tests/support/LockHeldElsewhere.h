#pragma once

#include "shell/FolderLock.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace swtest {

// Another copy of the program in a child process: it runs take, which takes a lock, and holds
// what take returned until this goes out of scope; then it lets go and ends. The lock is counted
// per process, so a hold in this process would not keep this process's own writes out.
class HeldElsewhere
{
public:
    explicit HeldElsewhere(const std::function<std::shared_ptr<void>()> &take)
    {
        int held[2];
        EXPECT_EQ(::pipe(held), 0);
        EXPECT_EQ(::pipe(m_release), 0);
        m_pid = ::fork();
        if (m_pid == 0) {
            char c = 'h';
            try {
                std::shared_ptr<void> kept = take();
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
    ~HeldElsewhere()
    {
        char c = 'g';
        EXPECT_EQ(::write(m_release[1], &c, 1), 1);
        int status = 0;
        EXPECT_EQ(::waitpid(m_pid, &status, 0), m_pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        ::close(m_release[0]);
        ::close(m_release[1]);
    }
    HeldElsewhere(const HeldElsewhere &) = delete;
    HeldElsewhere &operator=(const HeldElsewhere &) = delete;

private:
    int m_release[2] = {-1, -1};
    pid_t m_pid = -1;
};

// The folder's lock, taken as the program takes it.
inline std::function<std::shared_ptr<void>()> programLock(const QString &folder)
{
    return [folder] { return std::make_shared<sw::FolderLock>(folder); };
}

// Another copy holding the folder's lock.
class LockHeldElsewhere : public HeldElsewhere
{
public:
    explicit LockHeldElsewhere(const QString &folder) : HeldElsewhere(programLock(folder)) {}
};

} // namespace swtest
