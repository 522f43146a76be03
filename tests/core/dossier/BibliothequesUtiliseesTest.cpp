/*
 * Checks that BibliothequesUtilisees names only the program folder's .krt libraries, in any case
 * of extension, that hold a type used on the board. Category and ID match regardless of case. A
 * built-in type such as "Strap" is not matched by a library type read as "_Strap". Files with
 * other extensions, Tobrik.DAT and the damaged library are left out. Progress and yields count the
 * four .krt files, the damaged one included.
 */
#include "EssaiDossier.h"

#include "core/dossier/BibliothequesUtilisees.h"

#include <gtest/gtest.h>

namespace {

TEST(BibliothequesUtilisees, SeulesLesBibliothequesLisiblesDuDossierQuiServent)
{
    EssaiDossier essai;
    essai.AjouterComposant("Divers", "_Pont", "P1", "", 1);
    essai.AjouterComposant("Circuits", "_DIL8", "U1", "", 1);
    essai.AjouterComposant("Divers", "Strap", "S1", "", 1);  // a built-in type: no "_"
    essai.AjouterBibliotheque("B.KRT", {{"divers", "PONT"}});
    essai.AjouterBibliotheque("a.krt", {{"Autres", "Rien"}, {"Circuits", "dil8"}});
    essai.AjouterBibliotheque("c.krt", {{"Divers", "Strap"}});  // read as "_Strap"
    essai.AjouterBibliotheque("d.txt", {{"Divers", "Pont"}});
    essai.AjouterBibliotheque("Tobrik.DAT", {{"Divers", "Pont"}});
    essai.programme.Ecrire("abime.krt", "pas une bibliothèque");

    const std::vector<std::string> trouvees = BibliothequesUtilisees(
        essai.document.circuit.Liste_Composant, essai.programme.Chemin(), essai.langue, essai.boite, essai.hote);
    EXPECT_EQ(trouvees, (std::vector<std::string>{"a.krt", "B.KRT"}));
    EXPECT_EQ(essai.boite.appels.size(), 1u) << "the damaged library is reported by its reader";
    EXPECT_EQ(essai.hote.tache, 4);
    EXPECT_EQ(essai.hote.maximumTache, 4);
    EXPECT_EQ(essai.hote.cessions, 4);
}

} // namespace
