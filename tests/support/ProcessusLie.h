#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// A process of its own that runs `corps` beside the test and never outlives
// it: it dies with the test even when the test is killed, and is killed and
// waited for when this object goes. A process rather than a thread, so that
// a test that forks meanwhile never copies a thread caught holding a lock of
// the memory allocator, which its child would then wait for forever.
class ProcessusLie {
public:
    explicit ProcessusLie(const std::function<void()>& corps)
    {
        const pid_t parent = ::getpid();
        numero_ = ::fork();
        if (numero_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() == parent)
                corps();
            ::_exit(0);
        }
    }
    ~ProcessusLie()
    {
        if (numero_ > 0 && !fini_) {
            ::kill(numero_, SIGKILL);
            ::waitpid(numero_, nullptr, 0);
        }
    }
    ProcessusLie(const ProcessusLie&) = delete;
    ProcessusLie& operator=(const ProcessusLie&) = delete;

    // False when the process could not be made.
    bool Lance() const { return numero_ > 0; }
    pid_t Numero() const { return numero_; }

    // Whether it has ended (it is then waited for).
    bool Fini()
    {
        fini_ = fini_ || (numero_ > 0 && ::waitpid(numero_, nullptr, WNOHANG) == numero_);
        return fini_;
    }

private:
    pid_t numero_ = -1;
    bool fini_ = false;
};
