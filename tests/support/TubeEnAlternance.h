#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

// While it lives, a name stands by turns for what was there and for a named
// pipe, the two exchanged without pause: a reader that looks the name up
// twice, once to judge what it is and once to open it, sooner or later opens
// a pipe that it judged a file. The exchange is one step of the system
// (RENAME_EXCHANGE), so the name never stands for nothing. It is made by a
// process of its own, not a thread: a test that forks meanwhile (to give up
// on a read that waits for good) must not copy a thread caught holding a lock
// of the memory allocator, which the child would then wait for forever.
class TubeEnAlternance {
public:
    explicit TubeEnAlternance(const std::filesystem::path& chemin)
        : chemin_(chemin), tube_(chemin.string() + ".tube")
    {
        ::mkfifo(tube_.c_str(), 0600);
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
    ~TubeEnAlternance()
    {
        if (echangeur_ > 0) {
            ::kill(echangeur_, SIGKILL);
            ::waitpid(echangeur_, nullptr, 0);
        }
    }
    TubeEnAlternance(const TubeEnAlternance&) = delete;
    TubeEnAlternance& operator=(const TubeEnAlternance&) = delete;

    // False on a file system that cannot exchange two names.
    bool Possible() const { return possible_; }

    // How many times a test reads the name while it alternates: enough for a
    // reader that looks the name up twice to fall on the pipe, all but surely.
    static constexpr int Lectures = 2000;

private:
    bool Echanger() const
    {
        return ::renameat2(AT_FDCWD, chemin_.c_str(), AT_FDCWD, tube_.c_str(), RENAME_EXCHANGE) == 0;
    }

    std::filesystem::path chemin_;
    std::filesystem::path tube_;
    bool possible_ = false;
    pid_t echangeur_ = -1;
};

inline constexpr const char* SansEchangeDeNoms = "this file system cannot exchange two names (RENAME_EXCHANGE)";
