#pragma once

#include "core/common/EcrireDescripteur.h"

#include <grp.h>
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>

// Runs `essai` in a child process as a user whom permissions stop. The tests
// may run as root, whom the system lets write anything: the child then takes
// the user and group 65534 (nobody) and no other group. `avant`, when given,
// runs first in this process with the child's number, the child waiting
// (what only the superuser may make for that child, such as a file named
// after it); when `avant` throws, the child ends without running `essai`
// and the exception goes on. What `essai` returns comes back through a pipe; nothing when the
// child could not become that user or did not end normally. The child ends
// whatever `essai` does: an exception ends it too, and fails the test with
// what it said, so that the child never goes on running the suite.
// `essai` must not use the test's assertions, which the child could not
// report.
inline std::optional<std::string> CommeUtilisateurOrdinaire(const std::function<std::string()>& essai,
                                                            const std::function<void(pid_t)>& avant = {})
{
    // The child's status when `essai` threw: what it said comes through the pipe.
    constexpr int exceptionEnfant = 3;
    int tube[2];
    int depart[2];
    if (::pipe(tube) != 0)
        return std::nullopt;
    if (::pipe(depart) != 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return std::nullopt;
    }
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        ::close(depart[1]);
        // The start, or the end of the pipe when `avant` failed.
        char signal = 0;
        ssize_t lu;
        while ((lu = ::read(depart[0], &signal, 1)) < 0 && errno == EINTR) {
        }
        ::close(depart[0]);
        if (lu != 1)
            ::_exit(1);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(1);
        const auto envoyer = [&](const std::string& octets) {
            return !EcrireDescripteur(tube[1], octets.data(), octets.size());
        };
        try {
            ::_exit(envoyer(essai()) ? 0 : 1);
        } catch (const std::exception& exception) {
            envoyer(exception.what());
        } catch (...) {
            envoyer("an exception of unknown type");
        }
        ::_exit(exceptionEnfant);
    }
    ::close(tube[1]);
    ::close(depart[0]);
    try {
        if (enfant > 0 && avant)
            avant(enfant);
    } catch (...) {
        // The child ends without running `essai`, and is waited for.
        ::close(depart[1]);
        ::close(tube[0]);
        if (enfant > 0)
            ::waitpid(enfant, nullptr, 0);
        throw;
    }
    if (enfant > 0)
        EcrireDescripteur(depart[1], "1", 1);
    ::close(depart[1]);
    std::string sortie;
    char tampon[4096];
    for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) != 0;)
        if (n > 0)
            sortie.append(tampon, static_cast<size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(tube[0]);
    int statut = 0;
    if (enfant < 0 || ::waitpid(enfant, &statut, 0) != enfant || !WIFEXITED(statut))
        return std::nullopt;
    if (WEXITSTATUS(statut) == exceptionEnfant)
        ADD_FAILURE() << "the child running as an ordinary user threw: " << sortie;
    if (WEXITSTATUS(statut) != 0)
        return std::nullopt;
    return sortie;
}
