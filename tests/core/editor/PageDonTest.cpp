/*
 * Checks EcrirePageDon, which writes the pp.html page into a folder from the operator parameters,
 * and RetirerPageDon, which removes it. EcrirePageDon returns false on success and true when it
 * cannot write. Its output is compared byte for byte with English and French fixture files.
 */
#include "core/editor/PageDon.h"

#include "core/common/FichierDisque.h"
#include "core/common/ParametresOperateur.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Attendu(const char* nom)
{
    // A missing fixture yields a text that no page equals, so the comparison fails and the test
    // still runs to the end.
    return LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "don" / nom).value_or("(missing fixture)");
}

ParametresOperateur Parametres()
{
    // Parameters are parsed from CRLF-ended lines, giving the page a payment address and a button
    // block.
    return LireOctetsParametresOperateur("AdressePaiement = https://pay.example.net\r\n"
                                         "BoutonChiffre = -----BEGIN PKCS7-----QUJD-----END PKCS7-----\r\n");
}

} // namespace

TEST(PageDonTest, WritesTheLanguagesPageByteForByteAndRewritesItWhole)
{
    for (const auto& [anglais, fixture] : {std::pair{true, "pp-en.html"}, std::pair{false, "pp-fr.html"}}) {
        SCOPED_TRACE(fixture);
        DossierTemporaire dossier;
        // A 5000-byte file already at the name must be replaced whole, leaving none of its old
        // bytes behind.
        dossier.Ecrire(NomPageDon, std::string(5000, 'x'));
        ASSERT_FALSE(EcrirePageDon(dossier.Chemin(), anglais, Parametres()));
        EXPECT_EQ(LireFichierEntier(dossier.Chemin() / NomPageDon), Attendu(fixture));
        // Writing again over an existing page gives the same bytes.
        ASSERT_FALSE(EcrirePageDon(dossier.Chemin(), anglais, Parametres()));
        EXPECT_EQ(LireFichierEntier(dossier.Chemin() / NomPageDon), Attendu(fixture));
        EXPECT_EQ(std::distance(fs::directory_iterator(dossier.Chemin()), fs::directory_iterator()), 1)
            << "no temporary file is left beside the page";
    }
}

TEST(PageDonTest, AFolderStandingWhereThePageGoesIsReportedAndLeftAlone)
{
    DossierTemporaire dossier;
    fs::create_directory(dossier.Chemin() / NomPageDon);
    dossier.Ecrire("pp.html/dedans.txt", "garde");
    // The folder and its contents are left as they were, and the call reports the failure by
    // returning true.
    EXPECT_TRUE(EcrirePageDon(dossier.Chemin(), false, Parametres()));
    EXPECT_EQ(LireFichierEntier(dossier.Chemin() / NomPageDon / "dedans.txt"), "garde");
}

// The exit removes the page this user wrote, and nothing that may have been
// put at its name instead: a link, a folder, another user's file.
TEST(PageDonTest, TheExitRemovesOnlyThePageThisUserWrote)
{
    DossierTemporaire dossier;
    const fs::path page = dossier.Chemin() / NomPageDon;
    ASSERT_FALSE(EcrirePageDon(dossier.Chemin(), true, ParametresOperateur{}));
    RetirerPageDon(dossier.Chemin());
    EXPECT_FALSE(fs::exists(fs::symlink_status(page)));

    const fs::path autre = dossier.Ecrire("autre.html", "autre");
    // A link at the page's name is kept, even though it points at a file this test wrote.
    fs::create_symlink(autre, page);
    RetirerPageDon(dossier.Chemin());
    EXPECT_TRUE(fs::is_symlink(page));
    fs::remove(page);

    fs::create_directory(page);
    RetirerPageDon(dossier.Chemin());
    EXPECT_TRUE(fs::is_directory(page));
    fs::remove(page);

    // Only root can give the file another owner, so this case runs only under root.
    if (::geteuid() == 0) {
        dossier.Ecrire(NomPageDon, "another user's");
        ASSERT_EQ(::chown(page.c_str(), 4242, 4242), 0);
        RetirerPageDon(dossier.Chemin());
        EXPECT_EQ(LireFichierEntier(page), "another user's");
    }
}
