#include "core/documents/VerifierFichierDAT.h"

#include "core/language/Langue.h"
#include "core/documents/FixtureBibliotheque.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/FichiersIllisibles.h"

#include <gtest/gtest.h>

namespace {

// "ABCDEFGHIJ" folded by hand: bytes 8 and 9 ("I", "J") fall on check bytes
// 0 and 1.
const EmpreinteFichier empreinteABCDEFGHIJ{{'A' ^ 'I', 'B' ^ 'J', 'C', 'D', 'E', 'F', 'G', 'H'}, 10};

class VerifierFichierDATTest : public ::testing::Test {
protected:
    Langue langue;
    BoiteMessageEnregistree boite;
    DossierTemporaire dossier;
};

} // namespace

TEST_F(VerifierFichierDATTest, TheFoldIsAnExclusiveOrOfEveryEighthByte)
{
    EXPECT_EQ(CalculerEmpreinte("ABCDEFGHIJ"), empreinteABCDEFGHIJ);
    EXPECT_EQ(CalculerEmpreinte(""), EmpreinteFichier{});
}

TEST_F(VerifierFichierDATTest, AnIntactFileLetsTheProgramGoOnWhateverTheCaseOfItsName)
{
    dossier.Ecrire("TOBRIK.dat", "ABCDEFGHIJ");
    EXPECT_EQ(VerifierFichierDAT(dossier.Chemin(), empreinteABCDEFGHIJ, langue, boite), SuiteProgramme::Continuer);
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(VerifierFichierDATTest, AChangedOrLongerFileEndsTheProgramWithTheDamagedBox)
{
    using namespace std::string_literals;
    // One byte changed; one byte appended; eight NUL bytes appended, which
    // leave the fold as it was and change only the length.
    for (const std::string& octets : {"ABCDEFGHIK"s, "ABCDEFGHIJ\n"s, "ABCDEFGHIJ\0\0\0\0\0\0\0\0"s}) {
        boite.appels.clear();
        dossier.Ecrire("Tobrik.DAT", octets);
        EXPECT_EQ(VerifierFichierDAT(dossier.Chemin(), empreinteABCDEFGHIJ, langue, boite), SuiteProgramme::Terminer);
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, "VF_Corrompu1DATVF_Corrompu2");
        EXPECT_EQ(boite.appels[0].titre, "VF_T");
    }

    // Longer than expected, though its first byte alone is what is expected:
    // the file's length refuses it, not the few bytes read to judge it.
    boite.appels.clear();
    dossier.Ecrire("Tobrik.DAT", "AB");
    EXPECT_EQ(VerifierFichierDAT(dossier.Chemin(), CalculerEmpreinte("A"), langue, boite), SuiteProgramme::Terminer);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "VF_Corrompu1DATVF_Corrompu2");
}

TEST_F(VerifierFichierDATTest, AMissingFileEndsTheProgram)
{
    dossier.Ecrire("Tobrik.DAT.bak", "ABCDEFGHIJ");
    EXPECT_EQ(VerifierFichierDAT(dossier.Chemin(), empreinteABCDEFGHIJ, langue, boite), SuiteProgramme::Terminer);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte, "RempliTypeCompoMsg1");
    EXPECT_EQ(boite.appels[0].titre, "RempliTypeCompoTitre1");
}

// A folder or a pipe of that name is there but is no file, and a file whose
// reading fails is said so: neither is called missing nor damaged.
TEST_F(VerifierFichierDATTest, ALibraryThatCannotBeReadEndsTheProgram)
{
    const std::filesystem::path chemin = dossier.Chemin() / "Tobrik.DAT";
    for (const FichierIllisible& f : FichiersIllisibles()) {
        f.Creer(chemin);
        boite.appels.clear();
        EXPECT_EQ(VerifierFichierDAT(dossier.Chemin(), empreinteABCDEFGHIJ, langue, boite), SuiteProgramme::Terminer)
            << f.cas;
        ASSERT_EQ(boite.appels.size(), 1u) << f.cas;
        EXPECT_EQ(boite.appels[0].texte, f.cle + ("\n\n" + chemin.string())) << f.cas;
    }
}
