#include "core/common/FichierDisque.h"
#include "core/common/ParametresOperateur.h"
#include "core/common/RefusDossierPartage.h"
#include "core/documents/FichierDefautsInfos.h"
#include "core/documents/FichierEspaceTravail.h"
#include "core/documents/FichierReglages.h"
#include "core/editor/PageDon.h"
#include "core/model/EtatApplication.h"
#include "support/CommeUtilisateurOrdinaire.h"
#include "support/DossierPartage.h"
#include "support/DossierTemporaire.h"
#include "support/NomsFichiers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The program's folder may be shared by several users, with the sticky bit
// so that none may remove another's files. Another user may then put a link
// at the name of a file that the program writes there on its own (the
// settings at every exit, the donation page), to have it replace any file of
// the user who runs it: the link is not followed, and nothing is written.
TEST(FichiersProgrammePartage, AnotherUsersLinkAtAFileOfTheProgramIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of other users can be made only by the superuser";
    const struct {
        const char* nom;
        std::function<std::error_code(const fs::path& programme)> ecrire;
    } cas[] = {
        {NomFichierReglages, [](const fs::path& p) { return SauverReglages(p, EtatApplication{}); }},
        {NomFichierEspaceTravail, [](const fs::path& p) { return SauverEspaceTravail(p, ReglagesEspace{}); }},
        {NomFichierDefautsInfos, [](const fs::path& p) { return SauverDefautsInfos(p, InfosCircuit{}); }},
        {NomPageDon, [](const fs::path& p) { return EcrirePageDon(p, true, ParametresOperateur{}); }},
    };
    // A link to a file of the user's, and one that leads nowhere, which
    // would make a file where the other user chose.
    for (const char* vers : {"victime.txt", "choisi.txt"})
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + " -> " + vers);
            DossierTemporaire dossier;
            fs::permissions(dossier.Chemin(), fs::perms::all);
            const fs::path programme = DossierPartage(dossier.Chemin() / "programme");
            const fs::path maison = DossierDe(UtilisateurOrdinaire, dossier.Chemin() / "maison");
            LienDe(AutreUtilisateur, maison / vers, programme / c.nom);

            const std::optional<std::string> raison =
                CommeUtilisateurOrdinaire([&] { return c.ecrire(programme).message(); });
            EXPECT_EQ(raison, ErreurLienPartage().message());
            EXPECT_EQ(LireFichierEntier(maison / "victime.txt"), "victime");
            EXPECT_EQ(NomsFichiers(maison), std::vector<std::string>{"victime.txt"});
            EXPECT_EQ(NomsFichiers(programme), std::vector<std::string>{c.nom}) << "nothing left beside the link";
        }
}

} // namespace
