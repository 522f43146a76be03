#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

// While it lives, two names stand by turns for each other's file, exchanged
// without pause: a reader that opens a name twice, once for its first bytes
// and once for the rest, sooner or later reads the start of one and the rest
// of the other. The exchange is one step of the system (RENAME_EXCHANGE), so
// neither name ever stands for nothing. It is made by a process of its own,
// not a thread: a test that forks meanwhile (to give up on a read that waits
// for good) must not copy a thread caught holding a lock of the memory
// allocator, which the child would then wait for forever.
class NomsEnAlternance {
public:
    NomsEnAlternance(const std::filesystem::path& un, const std::filesystem::path& autre) : un_(un), autre_(autre)
    {
        possible_ = Echanger();
        if (!possible_)
            return;
        const pid_t parent = ::getpid();
        echangeur_ = ::fork();
        if (echangeur_ == 0) {
            // Ends with the test even if the test is killed.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(0);
            for (;;)
                Echanger();
        }
    }
    ~NomsEnAlternance()
    {
        if (echangeur_ > 0) {
            ::kill(echangeur_, SIGKILL);
            ::waitpid(echangeur_, nullptr, 0);
        }
    }
    NomsEnAlternance(const NomsEnAlternance&) = delete;
    NomsEnAlternance& operator=(const NomsEnAlternance&) = delete;

    // False on a file system that cannot exchange two names.
    bool Possible() const { return possible_; }

    // How many times a test reads a name while it alternates: enough for a
    // reader that looks the name up twice to fall between, all but surely.
    static constexpr int Lectures = 2000;

private:
    bool Echanger() const
    {
        return ::renameat2(AT_FDCWD, un_.c_str(), AT_FDCWD, autre_.c_str(), RENAME_EXCHANGE) == 0;
    }

    std::filesystem::path un_;
    std::filesystem::path autre_;
    bool possible_ = false;
    pid_t echangeur_ = -1;
};

inline constexpr const char* SansEchangeDeNoms = "this file system cannot exchange two names (RENAME_EXCHANGE)";
