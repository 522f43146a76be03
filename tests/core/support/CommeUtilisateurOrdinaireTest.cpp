#include "support/CommeUtilisateurOrdinaire.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <optional>
#include <stdexcept>
#include <string>

// The child ends whatever its body does: a body that throws fails the test
// with what it said, and the child does not go on running the suite as the
// other user while this process waits.
TEST(CommeUtilisateurOrdinaire, ABodyThatThrowsEndsTheChildAndFailsTheTest)
{
    std::optional<std::string> sortie = "not run";
    EXPECT_NONFATAL_FAILURE(sortie = CommeUtilisateurOrdinaire([]() -> std::string {
                                throw std::runtime_error("the body broke");
                            }),
                            "the body broke");
    EXPECT_EQ(sortie, std::nullopt);

    const std::optional<std::string> utilisateur =
        CommeUtilisateurOrdinaire([] { return std::to_string(::geteuid()); });
    EXPECT_EQ(utilisateur, std::to_string(::geteuid() == 0 ? 65534 : ::geteuid()));
}

// What runs before the child starts may fail too: the child, waiting for
// it, ends without running its body instead of waiting for good, and the
// failure goes on to the test.
TEST(CommeUtilisateurOrdinaire, WhenWhatRunsFirstThrowsTheWaitingChildEnds)
{
    pid_t enfant = 0;
    EXPECT_THROW(CommeUtilisateurOrdinaire([] { return std::string("ran"); },
                                           [&](pid_t numero) {
                                               enfant = numero;
                                               throw std::runtime_error("could not prepare");
                                           }),
                 std::runtime_error);
    ASSERT_GT(enfant, 0);
    // Waited for already: no such process any longer, not even a zombie.
    const bool termine = ::kill(enfant, 0) != 0 && errno == ESRCH;
    EXPECT_TRUE(termine);
    if (!termine) {
        ::kill(enfant, SIGKILL);
        ::waitpid(enfant, nullptr, 0);
    }
}
