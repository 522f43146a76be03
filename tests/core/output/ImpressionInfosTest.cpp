/*
 * Checks the information sheet printer. A Feuille fixture fills an EtatApplication, prints it
 * through ImprimerInfos onto a recording page, and the tests compare the recorded texts, in order,
 * and their positions. ChoixInfos decides which sections print, and Aucun clears it so that a test
 * can turn on one section alone. BibliothequesUtilisees is tested first, and its result is then
 * given to the printer as the list of library files.
 */
#include "core/output/ImpressionInfos.h"

#include "core/documents/EcritureKRT.h"
#include "core/documents/FixtureBibliotheque.h"
#include "core/model/EtatApplication.h"
#include "core/output/ChoixInfos.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/FeuilleEnregistree.h"

#include <gtest/gtest.h>

namespace {

// Untranslated messages read as their keys, which the tests look for.
struct Feuille {
    // Board state that the printer reads; Composant appends to its component list.
    EtatApplication etat;
    FeuilleEnregistree page;
    // Default-constructed choices print every section, as the second and last tests show; Aucun
    // clears them.
    ChoixInfos choix;

    // Adds a shared component whose type has the names id and categ plus a second pair with "-en"
    // appended. In the test that prints the bill with NomsAlias set, the "-en" pair is what
    // appears, e.g. "Passifs-en" and "_Res-en".
    void Composant(const std::string& ref, int face, const std::string& id, const std::string& categ)
    {
        auto composant = std::make_shared<::Composant>();
        composant->Ref = ref;
        composant->Face = static_cast<int16_t>(face);
        composant->typec = TypeNomme(id, categ, id + "-en", categ + "-en");
        etat.Circuit.Liste_Composant.push_back(composant);
    }

    std::vector<std::string> Imprimer(const std::vector<std::string>& bibliotheques = {})
    {
        // Prints into a 2000 by 3000 area from the origin and returns every recorded text in
        // drawing order; successive lines are 21 units apart in the tests below.
        ImprimerInfos(page, {0, 0, 2000, 3000}, choix, etat, bibliotheques);
        return page.Lignes();
    }

    // Returns the first recorded text equal to texte; throwing makes a missing text fail the test
    // instead of reading an unrelated entry.
    const FeuilleEnregistree::Texte& Trouver(const std::string& texte) const
    {
        for (const auto& t : page.textes)
            if (t.texte == texte)
                return t;
        throw std::runtime_error("absent: " + texte);
    }
};

// Turns all fifteen section flags off.
void Aucun(ChoixInfos& c)
{
    c = ChoixInfos{false, false, false, false, false, false, false, false,
                   false, false, false, false, false, false, false};
}

} // namespace

TEST(ImpressionInfos, LibraryScanKeepsUsedLibrariesInLoadingOrder)
{
    DossierTemporaire dossier;
    EcrireFichierKRT(dossier.Chemin() / "b.KRT", {TypeNomme("Res", "Passifs", "Res", "Passive")});
    EcrireFichierKRT(dossier.Chemin() / "a.krt", {TypeNomme("Diode", "Actifs", "Diode", "Active")});
    EcrireFichierKRT(dossier.Chemin() / "c.krt", {TypeNomme("Autre", "Passifs", "Other", "Passive")});
    dossier.Ecrire("d.krt", "pas une bibliotheque\r\n");
    dossier.Ecrire("e.txt", "");

    Feuille f;
    f.Composant("R1", 1, "_RES", "passifs");   // names compare without regard to case
    f.Composant("D1", 1, "_Diode", "Actifs");
    f.Composant("X1", 1, "Autre", "Passifs");  // no prefix: a board type, not c.krt's
    BoiteMessageEnregistree boite;
    int apres = 0;
    // The callback runs once per scanned library file: four times here, matching the four names
    // ending in krt in any case. So e.txt is not counted, while the refused d.krt is.
    const auto utilisees = BibliothequesUtilisees(dossier.Chemin(), f.etat, boite, [&apres] { ++apres; });

    // c.krt is left out because X1's type has no leading underscore; a.krt comes before b.KRT
    // although b.KRT was written first.
    EXPECT_EQ(utilisees, (std::vector<std::string>{"a.krt", "b.KRT"}));
    EXPECT_EQ(apres, 4);
    EXPECT_FALSE(boite.appels.empty()) << "the refused header is reported by the reader";

    Aucun(f.choix);
    f.choix.FichiersKRT = true;
    EXPECT_EQ(f.Imprimer(utilisees), (std::vector<std::string>{"TitreKRT", "a.krt", "b.KRT"}));
    // Each listed file sits one 21-unit line below the one before it.
    EXPECT_EQ(f.Trouver("b.KRT").y, f.Trouver("a.krt").y + 21);
}

TEST(ImpressionInfos, SectionsFollowInTheirOrderWithTheirStyles)
{
    Feuille f;
    f.etat.NomFichierKRB = "/cartes/essai.krb";
    // CRLF-separated address lines each print as their own text, all at the same x.
    f.etat.InfosCircuit.Adresse = "1 rue\r\n75000 Paris\r\nFrance";
    f.etat.InfosCircuit.C_Nom = "nomenclature";
    f.etat.InfosCircuit.C_Typ = "typons\r\n";
    f.etat.InfosCircuit.C_Imp = "implantation";
    // Face 3 prints as "1 CMS" in the bill.
    f.Composant("R1", 3, "_Res", "Passifs");
    f.etat.NomsAlias = true;
    const auto lignes = f.Imprimer();

    const std::vector<std::string> attendues{
        "ListeKRB", "/cartes/essai.krb", "ListeProjet", "ListeCarte", "ListeDate", "ListeVersion", "ListeAuteur",
        "ListeOrganisation", "ListeCoordonnees", "1 rue", "75000 Paris", "France", "ListeMail", "ListeSiteWeb",
        "TitreNomenclature", "NomReference", "NomValeur", "NomFace", "NomCategorie", "NomType", "R1", "1 CMS",
        "Passifs-en", "_Res-en", "nomenclature", "TitreTypons", "typons", "TitreImplantation", "implantation"};
    // The order is file name, board details, address lines, contacts, bill header and rows, then
    // the bill, artwork and placement comments, each under its title.
    EXPECT_EQ(lignes, attendues);

    EXPECT_TRUE(f.Trouver("TitreNomenclature").souligne);
    EXPECT_FALSE(f.Trouver("R1").souligne);
    EXPECT_EQ(f.Trouver("75000 Paris").x, f.Trouver("1 rue").x);
    // A comment ending with a line break leaves two empty lines below it.
    EXPECT_EQ(f.Trouver("TitreImplantation").y - f.Trouver("typons").y, 3 * 21);
    // A comment starts two line steps below its title.
    EXPECT_EQ(f.Trouver("typons").y - f.Trouver("TitreTypons").y, 2 * 21);
}

TEST(ImpressionInfos, BillCommentGetsItsOwnTitleWithoutTheTable)
{
    Feuille f;
    Aucun(f.choix);
    f.choix.CommentaireNomenclature = true;
    f.etat.InfosCircuit.C_Nom = "note";
    // With only CommentaireNomenclature on, the comment gets the title key TitreNomenclature2 and
    // no table header.
    EXPECT_EQ(f.Imprimer(), (std::vector<std::string>{"TitreNomenclature2", "note"}));
    EXPECT_EQ(f.Trouver("note").y, 200 + 2 * 21);

    Feuille vide;
    Aucun(vide.choix);
    // With the bill on and no components, the title and the header row still print.
    vide.choix.Nomenclature = true;
    EXPECT_EQ(vide.Imprimer(), (std::vector<std::string>{"TitreNomenclature", "NomReference", "NomValeur", "NomFace",
                                                          "NomCategorie", "NomType"}));
}

TEST(ImpressionInfos, ManyComponentsRunOverSeveralPages)
{
    Feuille f;
    // 400 rows force page breaks.
    for (int i = 0; i < 400; ++i)
        f.Composant("R" + std::to_string(1000 + i), 1, "_Res", "Passifs");
    f.Imprimer();
    EXPECT_GE(f.page.page, 2);
    int entetes = 0;
    for (const auto& t : f.page.textes)
        entetes += t.texte == "NomReference";
    // The header row is printed once on each page: one more time than the value page.page ends at.
    EXPECT_EQ(entetes, f.page.page + 1);
    // With the default choices, the placement title still follows the long table.
    EXPECT_EQ(f.page.textes.back().texte, "TitreImplantation");
}
