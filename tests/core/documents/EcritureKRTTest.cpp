/*
 * Writes component type libraries with EcrireFichierKRT into a temporary folder, compares the
 * exact bytes, then reads them back with LireFichierKRT. Ecrire expects a successful write and
 * returns the file's bytes, or "<absent>" if none can be read. TypeExemple carries characters the
 * writer must clean from names, plus one solid, two pads and one leg, with negative coordinates.
 */
#include "core/documents/EcritureKRT.h"
#include "core/documents/LireFichierKRT.h"

#include "core/common/FichierDisque.h"
#include "core/language/Langue.h"
#include "core/documents/FixtureBibliotheque.h"
#include "support/BoiteMessageEnregistree.h"

#include <gtest/gtest.h>

namespace {

class EcritureKRTTest : public ::testing::Test {
protected:
    std::string Ecrire(const std::string& nom, const Liste<TypeCompo>& types)
    {
        const auto chemin = dossier.Chemin() / nom;
        // Success is a false error code.
        EXPECT_FALSE(EcrireFichierKRT(chemin, types));
        return LireFichierEntier(chemin).value_or("<absent>");
    }

    DossierTemporaire dossier;
};

std::shared_ptr<TypeCompo> TypeExemple()
{
    auto type = std::make_shared<TypeCompo>();
    // Double quotes here, a CR LF in the category and a NUL byte in the alias, all of which the
    // expected bytes show replaced.
    type->ID = "Régul \"5V\"";
    type->Categ = "Alim,\r\nen ligne";
    type->ID_Alias = std::string("Reg\0x", 5);
    type->Categ_Alias = "";
    type->AddSolide(-1, 2, 3, 40, 50, 60, -90, 1, 16711680);
    type->AddPastille(-100, 0, 3, 70, 32);
    type->AddPastille(100, -5, 6, 60, 0);
    type->AddPatte(7, 8, 9, 2);
    return type;
}

} // namespace

TEST_F(EcritureKRTTest, WritesTheLinesOfTheFormatWithCleanedNames)
{
    auto strap = std::make_shared<TypeCompo>();
    strap->ID = "STRAP";
    strap->Etirable = true;
    // The header is followed by the type count. Each type is a line with its names and stretch
    // flag, then a count and lines for solids, pads and legs in that order. Quotes in names become
    // single quotes, CR and LF each become a space, the NUL becomes a space, and the accented
    // letter is written as the single byte 0xE9. The solid line puts AddSolide's eighth argument
    // (1) first; pad lines put the last three arguments before X and Y; the leg line puts the last
    // argument first.
    const std::string attendu = "\"TOBRIK\",\"KRT\",1\r\n"
                                "2\r\n"
                                "\"R\xe9gul '5V'\",\"Alim,  en ligne\",\"Reg x\",\"\",#FALSE#\r\n"
                                "1\r\n"
                                "1,-1,2,3,40,50,60,-90,16711680\r\n"
                                "2\r\n"
                                "3,70,32,-100,0\r\n"
                                "6,60,0,100,-5\r\n"
                                "1\r\n"
                                "2,7,8,9\r\n"
                                "\"STRAP\",\"\",\"\",\"\",#TRUE#\r\n"
                                "0\r\n"
                                "0\r\n"
                                "0\r\n";
    EXPECT_EQ(Ecrire("lib.krt", {TypeExemple(), strap}), attendu);
    // An empty list gives only the header and a count of 0.
    EXPECT_EQ(Ecrire("vide.krt", {}), "\"TOBRIK\",\"KRT\",1\r\n0\r\n");
}

TEST_F(EcritureKRTTest, TheKindIsDATOnlyForAPathEndingWithTheBuiltInName)
{
    const struct {
        const char* nom;
        const char* entete;
    } cas[] = {
        {"Tobrik.DAT", "\"TOBRIK\",\"DAT\",1\r\n"},
        {"tobrik.dat", "\"TOBRIK\",\"DAT\",1\r\n"},
        {"MonTOBRIK.Dat", "\"TOBRIK\",\"DAT\",1\r\n"},
        {"perso.dat", "\"TOBRIK\",\"KRT\",1\r\n"},
        {"lib.krt", "\"TOBRIK\",\"KRT\",1\r\n"},
    };
    // Only the header is compared. The kind is DAT when the name ends with "tobrik.dat" in any
    // case, as "MonTOBRIK.Dat" does; otherwise it is KRT, whatever the extension.
    for (const auto& c : cas)
        EXPECT_EQ(Ecrire(c.nom, {}).substr(0, std::string_view(c.entete).size()), c.entete) << c.nom;
}

// The reader takes the kind from the path by the same rule, so every file
// the writer makes reads back, ".dat" names included.
TEST_F(EcritureKRTTest, WhatIsWrittenReadsBackTheSame)
{
    Langue langue;
    BoiteMessageEnregistree boite;
    const Liste<TypeCompo> types{TypeExemple(), TypeExemple()};
    // Two identical types are written, and relus[1] is checked, so reading the second type
    // correctly shows the first was consumed whole.
    for (const char* nom : {"lib.krt", "perso.dat", "Tobrik.DAT"}) {
        Ecrire(nom, types);
        Liste<TypeCompo> relus;
        const auto lecture = LireFichierKRT(dossier.Chemin() / nom, relus, false, langue, boite);
        EXPECT_EQ(lecture.Etat, EtatLectureKRT::Lue) << nom;
        ASSERT_EQ(relus.size(), 2u) << nom;
        const TypeCompo& t = *relus[1];
        EXPECT_EQ(t.ID, "Régul '5V'");
        EXPECT_EQ(t.ID_Alias, "Reg x");
        ASSERT_EQ(t.Liste_Solide.size(), 1u);
        EXPECT_EQ(t.Liste_Solide[0].X, -1);
        EXPECT_EQ(t.Liste_Solide[0].TX, 40);
        EXPECT_EQ(t.Liste_Solide[0].angle, -90);
        EXPECT_EQ(t.Liste_Solide[0].Couleur3D, 16711680);
        ASSERT_EQ(t.Liste_Pastille.size(), 2u);
        EXPECT_EQ(t.Liste_Pastille[1].Y, -5);
        EXPECT_EQ(t.Liste_Pastille[1].Typ, 6);
        ASSERT_EQ(t.Liste_Patte.size(), 1u);
        EXPECT_EQ(t.Liste_Patte[0].NumPastille, 2);
    }
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(EcritureKRTTest, AFailedWriteLeavesThePreviousFile)
{
    const auto chemin = dossier.Chemin() / "lib.krt";
    Ecrire("lib.krt", {TypeExemple()});
    const auto avant = LireFichierEntier(chemin);

    auto enorme = std::make_shared<TypeCompo>();
    enorme->Liste_Pastille.resize(32768);
    // 32768 pads are refused with value_too_large. The second call shows this check comes before
    // the folder is looked at; the third shows that an empty list sent to a missing folder gives
    // no_such_file_or_directory.
    EXPECT_EQ(EcrireFichierKRT(chemin, {enorme}), std::errc::value_too_large);
    EXPECT_EQ(EcrireFichierKRT(dossier.Chemin() / "absent" / "lib.krt", {enorme}), std::errc::value_too_large);
    EXPECT_EQ(EcrireFichierKRT(dossier.Chemin() / "absent" / "lib.krt", {}), std::errc::no_such_file_or_directory);
    // None of the failed writes touched the earlier file.
    EXPECT_EQ(LireFichierEntier(chemin), avant);
}
