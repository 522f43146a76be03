/*
 * Checks that reloading a library with RelireFichierKRT updates the loaded types in place and
 * appends new ones. A placed component pointing at a type therefore sees the new data. The fixture
 * loads two types from relire_avant.krt and points a Composant at the first. One test reloads from
 * a changed file and checks which names and elements follow the file. The other checks that a
 * refused, damaged or unreadable file gives one message and leaves the list and both types as
 * loaded.
 */
#include "core/documents/LireFichierKRT.h"
#include "core/documents/RelireFichierKRT.h"

#include "core/language/Langue.h"
#include "core/model/Composant.h"
#include "core/documents/FixtureBibliotheque.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/FichiersIllisibles.h"

#include <gtest/gtest.h>

namespace {

class RelireFichierKRTTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The return value is not checked here, but the size assertion that follows ends the test
        // if loading fails.
        LireFichierKRT(FixtureBibliotheque("relire_avant.krt"), liste, true, langue, boite);
        ASSERT_EQ(liste.size(), 2u);
        resistance = liste[0];
        condensateur = liste[1];
        // The component shares ownership of the first type, so updates made in place are visible
        // through compo.typec.
        compo.typec = resistance;
    }

    Langue langue;
    BoiteMessageEnregistree boite;
    Liste<TypeCompo> liste;
    std::shared_ptr<TypeCompo> resistance;
    std::shared_ptr<TypeCompo> condensateur;
    Composant compo;  // placed on the board, pointing at the loaded type
};

} // namespace

TEST_F(RelireFichierKRTTest, UpdatesTheLoadedTypeInPlaceAndKeepsItsEnglishNames)
{
    // No message is expected on success, so boite must still be empty afterwards.
    EXPECT_EQ(RelireFichierKRT(FixtureBibliotheque("relire_apres.krt"), liste, true, langue, boite),
              EtatLectureKRT::Lue);
    EXPECT_TRUE(boite.appels.empty());

    ASSERT_EQ(liste.size(), 3u) << "the new type is appended";
    // Pointer equality shows the existing object was rewritten rather than replaced by a new one.
    EXPECT_EQ(liste[0], resistance) << "same object";
    EXPECT_EQ(liste[1], condensateur);
    EXPECT_EQ(liste[2]->ID, "_D");

    // Matched by its French pair: the file's English names are ignored.
    const TypeCompo& r = *compo.typec;
    EXPECT_EQ(r.ID, "_R");
    // The alias keeps its loaded value even though the file's English names differ.
    EXPECT_EQ(r.ID_Alias, "_Resistor");
    EXPECT_EQ(r.Categ_Alias, "Resistors");
    EXPECT_TRUE(r.Etirable);
    ASSERT_EQ(r.Liste_Pastille.size(), 3u) << "the placed component sees the new pads";
    EXPECT_EQ(r.Liste_Pastille[0].Typ, 3);
    EXPECT_EQ(r.Liste_Pastille[0].X, -300);
    EXPECT_EQ(r.Liste_Pastille[2].Y, 100);
    ASSERT_EQ(r.Liste_Patte.size(), 1u);
    EXPECT_EQ(r.Liste_Patte[0].NumPastille, 3);
    ASSERT_EQ(r.Liste_Solide.size(), 1u);
    EXPECT_EQ(r.Liste_Solide[0].TX, 250);
    EXPECT_EQ(r.Liste_Solide[0].Couleur3D, 9221330);

    // Matched by its English pair: the French names follow the file, the
    // elements are emptied.
    EXPECT_EQ(condensateur->ID, "_Cap");
    // The French names are taken from the file, while its pad list ends up empty.
    EXPECT_EQ(condensateur->Categ, "Condos");
    EXPECT_EQ(condensateur->ID_Alias, "_C");
    EXPECT_TRUE(condensateur->Liste_Pastille.empty());
}

TEST_F(RelireFichierKRTTest, ARefusedDamagedOrUnreadableFileChangesNothing)
{
    DossierTemporaire dossier;
    // A small hand-written library placed in the temporary folder, expected to read as corrupt.
    const auto abime = dossier.Ecrire(
        "abime.krt", "\"TOBRIK\",\"KRT\",1\r\n2\r\n\"R\",\"R\xe9sistances\",\"R\",\"Resistors\",#FALSE#\r\n0\r\n0\r\n0\r\n");
    struct Cas {
        std::filesystem::path chemin;
        EtatLectureKRT etat;
        std::string texte;
    };
    // No language is loaded, so each message is its keys joined together, with the file kind (KRT
    // or DAT) between them.
    std::vector<Cas> cas = {
        {FixtureBibliotheque("relire_recent.krt"), EtatLectureKRT::EnteteRefusee, "VF_TropRecent1KRTVF_TropRecent2"},
        {FixtureBibliotheque("autre/Tobrik.DAT"), EtatLectureKRT::EnteteRefusee, "VF_TropRecent1DATVF_TropRecent2"},
        {abime, EtatLectureKRT::Corrompue, "VF_Corrompu1KRTVF_Corrompu2"},
    };
    // Each unreadable kind gets its own .krt path. Its expected text is the kind's key, a blank
    // line, then the path.
    for (const FichierIllisible& f : FichiersIllisibles()) {
        const std::filesystem::path chemin = dossier.Chemin() / (std::string(f.cas) + ".krt");
        f.Creer(chemin);
        cas.push_back({chemin, EtatLectureKRT::Illisible, f.cle + std::string("\n\n") + chemin.string()});
    }
    for (const Cas& c : cas) {
        // Cleared per case, so the one-message check applies to this file alone.
        boite.appels.clear();
        EXPECT_EQ(RelireFichierKRT(c.chemin, liste, true, langue, boite), c.etat) << c.chemin;
        ASSERT_EQ(boite.appels.size(), 1u) << c.chemin;
        EXPECT_EQ(boite.appels[0].texte, c.texte) << c.chemin;
        EXPECT_EQ(liste.size(), 2u) << c.chemin;
        // These are the fixture's values from relire_avant.krt, so any partial update would show
        // here.
        EXPECT_EQ(resistance->ID_Alias, "_Resistor") << c.chemin;
        EXPECT_EQ(resistance->Liste_Pastille.size(), 2u) << c.chemin;
        EXPECT_EQ(resistance->Liste_Patte.size(), 2u) << c.chemin;
    }
}
