#pragma once

#include <grp.h>
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

// Runs `essai` in a child process as a user whom permissions stop. The tests
// may run as root, whom the system lets write anything: the child then takes
// the user and group 65534 (nobody) and no other group. What `essai` returns
// comes back through a pipe; nothing when the child could not become that
// user or did not end normally. `essai` must not use the test's assertions,
// which the child could not report.
inline std::optional<std::string> CommeUtilisateurOrdinaire(const std::function<std::string()>& essai)
{
    int tube[2];
    if (::pipe(tube) != 0)
        return std::nullopt;
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(1);
        const std::string sortie = essai();
        for (size_t ecrit = 0; ecrit < sortie.size();) {
            const ssize_t n = ::write(tube[1], sortie.data() + ecrit, sortie.size() - ecrit);
            if (n <= 0)
                ::_exit(1);
            ecrit += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    std::string sortie;
    char tampon[4096];
    for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) != 0;)
        if (n > 0)
            sortie.append(tampon, static_cast<size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(tube[0]);
    int statut = 0;
    if (enfant < 0 || ::waitpid(enfant, &statut, 0) != enfant || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        return std::nullopt;
    return sortie;
}
