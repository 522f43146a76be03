#include "support/CommeUtilisateurOrdinaire.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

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
