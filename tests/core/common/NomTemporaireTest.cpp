#include "core/common/FichierAtomique.h"
#include "core/common/FichierDisque.h"
#include "core/common/NomTemporaire.h"
#include "support/DossierTemporaire.h"
#include "support/NomsFichiers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A name as long as the file systems take still saves: the temporary's name
// stays within 255 bytes, differs between two targets that differ only at
// their end, and is still found and removed when a save of it was cut off.
TEST(NomTemporaire, ANameOfUpTo255BytesIsSavedAndItsTemporaryCleanedUp)
{
    std::string e_aigu;
    for (int i = 0; i < 127; ++i)
        e_aigu += "\xC3\xA9";
    const struct {
        const char* cas;
        std::string nom;
        std::string voisin;  // a name that differs only at its end
        // Held whole, as before: the temporary that an earlier copy of the
        // program left is still recognised.
        bool entier;
    } cas[] = {
        {"255 bytes", std::string(251, 'c') + ".krb", std::string(251, 'c') + ".krt", false},
        {"the longest held whole", std::string(228, 'c') + ".krb", std::string(228, 'c') + ".krt", true},
        {"one byte more", std::string(229, 'c') + ".krb", std::string(229, 'c') + ".krt", false},
        {"254 bytes of two-byte characters", e_aigu, e_aigu.substr(0, 252) + "e.", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        DossierTemporaire dossier;
        const fs::path cible = dossier.Chemin() / c.nom;
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            FichierAtomique fichier(cible);
            ::_exit(fichier.Ecrire("moit", 4) ? 0 : 1);  // cut off, as by a kill
        }
        int statut = 0;
        ::waitpid(enfant, &statut, 0);
        ASSERT_TRUE(WIFEXITED(statut));
        EXPECT_EQ(WEXITSTATUS(statut), 0) << "the temporary could be made";
        const std::string abandonne = NomTemporaire(c.nom, enfant);
        EXPECT_TRUE(fs::exists(dossier.Chemin() / abandonne));
        EXPECT_EQ(ProcessusDuTemporaire(abandonne, c.nom), enfant);
        EXPECT_FALSE(ProcessusDuTemporaire(abandonne, c.voisin));

        for (const long processus : {1L, 4194304L, 2147483647L}) {
            const std::string temporaire = NomTemporaire(c.nom, processus);
            EXPECT_LE(temporaire.size(), 255u);
            EXPECT_EQ(temporaire.starts_with("." + c.nom + ".tobrik-"), c.entier);
            EXPECT_EQ(temporaire.find("\xC3~"), std::string::npos) << "no character cut in two";
            EXPECT_EQ(ProcessusDuTemporaire(temporaire, c.nom), processus);
            EXPECT_NE(temporaire, NomTemporaire(c.voisin, processus));

            // The second form, taken when the first is taken.
            const std::string second = NomTemporaire(c.nom, processus, ~uint64_t{0});
            EXPECT_LE(second.size(), 255u);
            EXPECT_EQ(second.find("\xC3~"), std::string::npos) << "no character cut in two";
            EXPECT_EQ(ProcessusDuTemporaire(second, c.nom), processus);
            EXPECT_FALSE(ProcessusDuTemporaire(second, c.voisin));
        }

        EXPECT_FALSE(EcrireFichierAtomique(cible, "nouveau"));
        EXPECT_EQ(LireFichierEntier(cible), "nouveau");
        EXPECT_EQ(NomsFichiers(dossier.Chemin()), std::vector<std::string>{c.nom}) << "the cut-off temporary removed";

        // The first name taken: the second one fits as well.
        const std::string pris = NomTemporaire(c.nom, static_cast<long>(::getpid()));
        fs::create_directory(dossier.Chemin() / pris);
        EXPECT_FALSE(EcrireFichierAtomique(cible, "encore"));
        EXPECT_EQ(LireFichierEntier(cible), "encore");
        EXPECT_EQ(NomsFichiers(dossier.Chemin()), (std::vector<std::string>{pris, c.nom}));
    }
}
