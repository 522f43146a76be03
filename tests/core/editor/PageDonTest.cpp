#include "core/editor/PageDon.h"

#include "core/common/FichierDisque.h"
#include "core/common/ParametresOperateur.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string Attendu(const char* nom)
{
    return LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "don" / nom).value_or("(missing fixture)");
}

ParametresOperateur Parametres()
{
    return LireOctetsParametresOperateur("AdressePaiement = https://pay.example.net\r\n"
                                         "BoutonChiffre = -----BEGIN PKCS7-----QUJD-----END PKCS7-----\r\n");
}

} // namespace

TEST(PageDonTest, WritesTheLanguagesPageByteForByteAndRewritesItWhole)
{
    for (const auto& [anglais, fixture] : {std::pair{true, "pp-en.html"}, std::pair{false, "pp-fr.html"}}) {
        SCOPED_TRACE(fixture);
        DossierTemporaire dossier;
        dossier.Ecrire(NomPageDon, std::string(5000, 'x'));
        ASSERT_FALSE(EcrirePageDon(dossier.Chemin(), anglais, Parametres()));
        EXPECT_EQ(LireFichierEntier(dossier.Chemin() / NomPageDon), Attendu(fixture));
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
    EXPECT_TRUE(EcrirePageDon(dossier.Chemin(), false, Parametres()));
    EXPECT_EQ(LireFichierEntier(dossier.Chemin() / NomPageDon / "dedans.txt"), "garde");
}
