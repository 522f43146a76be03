/*
 * Tests which files of a folder are offered as languages. An entry must be a file ending in .LNG
 * in any letter case, starting with the quoted signature in exact case and then a quoted name, on
 * the next line or after a comma. A lower-case signature, a signature alone, a .txt file and a
 * folder are passed over, and a missing folder yields an empty list.
 */
#include "core/language/ListerFichiersLangue.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

namespace {

TEST(ListerFichiersLangue, OffersTheFilesWithTheExactSignatureInNameOrder)
{
    DossierTemporaire dossier;
    dossier.Ecrire("TobrikFR.lng", "\"TOBRIK\"\r\n\"Fran\xE7" "ais\"\r\n3,\"S\",\"K\",1\r\nx\r\n");
    dossier.Ecrire("Autre.LNG", "\"AUTRE\"\r\n\"Autre\"\r\n");
    dossier.Ecrire("Minuscules.LNG", "\"tobrik\"\r\n\"Minuscules\"\r\n");
    dossier.Ecrire("Court.LNG", "\"TOBRIK\"\r\n");
    dossier.Ecrire("Texte.txt", "\"TOBRIK\"\r\n\"Texte\"\r\n");
    dossier.Ecrire("TobrikEN.LNG", "\"TOBRIK\",\"English\"\r\n");
    std::filesystem::create_directory(dossier.Chemin() / "Dossier.LNG");

    const auto fichiers = ListerFichiersLangue(dossier.Chemin(), "TOBRIK");
    ASSERT_EQ(fichiers.size(), 2u);
    EXPECT_EQ(fichiers[0].nomLangue, "English");
    EXPECT_EQ(fichiers[0].chemin, dossier.Chemin() / "TobrikEN.LNG");
    // The name comes back with ç converted from the Windows-1252 byte E7 in the file.
    EXPECT_EQ(fichiers[1].nomLangue, "Français");
    EXPECT_EQ(fichiers[1].chemin, dossier.Chemin() / "TobrikFR.lng");
}

TEST(ListerFichiersLangue, AMissingFolderOffersNothing)
{
    DossierTemporaire dossier;
    EXPECT_TRUE(ListerFichiersLangue(dossier.Chemin() / "absent", "TOBRIK").empty());
}

} // namespace
