/*
 * Checks that type names matched across documents and libraries ignore the case of accented
 * letters. A document saved with upper-case names finds the library's mixed-case type. A library
 * holding both spellings reports a clash. Re-reading a library updates the existing type of the
 * other spelling in place.
 */
#include "DocumentFixtures.h"

#include "core/documents/CommandesDocument.h"
#include "core/documents/EcritureKRT.h"
#include "core/documents/LireFichierKRT.h"
#include "core/documents/RelireFichierKRT.h"
#include "core/language/Langue.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds a type with its four names and a single pad, so it can be written and read back as a
// library entry.
std::shared_ptr<TypeCompo> Type(const std::string& categ, const std::string& id, const std::string& categAlias,
                                const std::string& idAlias)
{
    auto type = std::make_shared<TypeCompo>();
    type->Categ = categ;
    type->ID = id;
    type->Categ_Alias = categAlias;
    type->ID_Alias = idAlias;
    type->AddPastille(-200, 0, 1, 70, 32);
    return type;
}

// Names that differ only in the case of accented letters, which the files
// hold as Windows-1252 bytes (É 0xC9, é 0xE9).
class CasseNomsTypes : public ::testing::Test {
protected:
    // Writes the types as a library file in the temporary folder; a false result from
    // EcrireFichierKRT means no error.
    std::filesystem::path Bibliotheque(const std::string& nom, const Liste<TypeCompo>& types)
    {
        const auto chemin = dossier.Chemin() / nom;
        EXPECT_FALSE(EcrireFichierKRT(chemin, types));
        return chemin;
    }

    Liste<TypeCompo> Charger(const std::filesystem::path& chemin)
    {
        Liste<TypeCompo> types;
        EXPECT_EQ(LireFichierKRT(chemin, types, false, langue, boite).Etat, EtatLectureKRT::Lue);
        return types;
    }

    DossierTemporaire dossier;
    Langue langue;
    BoiteMessageEnregistree boite;
};

} // namespace

TEST_F(CasseNomsTypes, ADocumentFindsItsTypeWhateverTheCaseOfItsAccentedLetters)
{
    EtatDocument auteur;
    auto composant = std::make_shared<Composant>();
    composant->typec = Type("RÉSISTANCES", "RÉSISTANCE 1/4 W", "RESISTORS", "RESISTOR");
    composant->Ref = "R1";
    auteur.circuit.Liste_Composant.push_back(composant);
    const auto document = dossier.Chemin() / "carte.krb";
    // The document stores the type's names as written, all in upper case.
    ASSERT_TRUE(Sauve(document, false, auteur.Place(), langue, boite));

    EtatDocument lecteur;
    lecteur.circuit.Liste_TypeCompo =
        Charger(Bibliotheque("lib.krt", {Type("Résistances", "Résistance 1/4 W", "Resistors", "Resistor")}));
    const OuvertureDocument ouverture = Lecture_KRB(document, lecteur.Place(), langue, boite);
    EXPECT_EQ(ouverture.Issue, IssueLecture::Lu);
    EXPECT_EQ(ouverture.ComposantsInconnus, "");
    ASSERT_EQ(lecteur.circuit.Liste_Composant.size(), 1u);
    // Matching gives the component the very object held in the library list, not a copy.
    EXPECT_EQ(lecteur.circuit.Liste_Composant[0]->typec, lecteur.circuit.Liste_TypeCompo[0]);
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(CasseNomsTypes, TheClashCheckSeesTheSameFrenchPair)
{
    const auto chemin = Bibliotheque("lib.krt", {Type("Résistances", "Résistance", "Resistors", "Resistor"),
                                                 Type("RÉSISTANCES", "RÉSISTANCE", "Other", "Other")});
    Liste<TypeCompo> types;
    const auto lecture = LireFichierKRT(chemin, types, false, langue, boite);
    // The report names the file, then the second type's names and its aliases; both types stay
    // loaded.
    EXPECT_EQ(lecture.Rapport, "LireKrtPb \"" + chemin.string() +
                                   "\" :\r\n<RÉSISTANCES  |  RÉSISTANCE>    |    Other  |  Other\r\n\r\n");
    EXPECT_EQ(types.size(), 2u);
}

TEST_F(CasseNomsTypes, ReReadingUpdatesTheTypeOfTheSameFrenchPair)
{
    Liste<TypeCompo> types = Charger(Bibliotheque("lib.krt", {Type("Résistances", "Résistance", "Resistors", "Resistor")}));
    const std::shared_ptr<TypeCompo> charge = types[0];
    auto relu = Type("RÉSISTANCES", "RÉSISTANCE", "Other", "Other");
    // The second pad marks the re-read version, so the pad count shows which version the kept
    // object holds.
    relu->AddPastille(200, 0, 1, 70, 32);
    const auto chemin = Bibliotheque("lib.krt", {relu});

    EXPECT_EQ(RelireFichierKRT(chemin, types, false, langue, boite), EtatLectureKRT::Lue);
    ASSERT_EQ(types.size(), 1u) << "updated in place, not appended";
    // Same pointer: components that already hold the type see the new data without being matched
    // again.
    EXPECT_EQ(types[0], charge);
    EXPECT_EQ(charge->Categ, "RÉSISTANCES");
    EXPECT_EQ(charge->Liste_Pastille.size(), 2u);
}
