#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

// Runs `action` in a child process, so that a read that would wait for ever
// (a pipe opened with no one to write to it) fails its test instead of
// holding the whole suite: success when the child ends within `delai` and
// `action` gave true; a child still running then is killed.
inline ::testing::AssertionResult FiniSansBloquer(const std::function<bool()>& action,
                                                  std::chrono::seconds delai = std::chrono::seconds(30))
{
    // What waits in the buffers would otherwise be written twice.
    std::fflush(nullptr);
    const pid_t enfant = ::fork();
    if (enfant < 0)
        return ::testing::AssertionFailure() << "no child process could be made";
    if (enfant == 0)
        ::_exit(action() ? 0 : 1);
    const auto limite = std::chrono::steady_clock::now() + delai;
    int statut = 0;
    while (::waitpid(enfant, &statut, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= limite) {
            ::kill(enfant, SIGKILL);
            ::waitpid(enfant, &statut, 0);
            return ::testing::AssertionFailure() << "still waiting after " << delai.count() << " s";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(statut) && WEXITSTATUS(statut) == 0)
        return ::testing::AssertionSuccess();
    if (WIFSIGNALED(statut))
        return ::testing::AssertionFailure() << "ended by signal " << WTERMSIG(statut);
    return ::testing::AssertionFailure() << "ended, but not with what was expected";
}
