#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

// While it lives, no file of this process grows past `octets`: a write
// beyond fails as on a full disk, instead of the signal that would end the
// process. A test that uses it writes nothing else meanwhile.
class DisquePlein {
public:
    explicit DisquePlein(rlim_t octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &avant_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{std::min(octets, avant_.rlim_cur), avant_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DisquePlein()
    {
        ::setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signal_);
    }
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

private:
    rlimit avant_{};
    void (*signal_)(int) = SIG_DFL;
};
