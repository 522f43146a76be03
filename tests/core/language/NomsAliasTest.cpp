/*
 * Loads a two-line language file for each name and checks that the alias flag is false only for
 * the exact bytes Français in Windows-1252. The name without a cedilla, with a capital Ç, with a
 * lower-case f, another language and an empty name all give true.
 */
#include "core/language/ChargerFichierLangue.h"
#include "core/language/NomsAlias.h"
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

namespace {

TEST(NomsAlias, OnlyTheExactNameFrancaisKeepsTheFrenchNames)
{
    DossierTemporaire dossier;
    const struct {
        std::string nomDansLeFichier; // Windows-1252
        bool nomsAlias;
    } cas[] = {
        {"Fran\xE7" "ais", false},
        {"francais", true},
        {"Fran\xC7" "ais", true},
        {"fran\xE7" "ais", true},
        {"English", true},
        {"", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nomDansLeFichier);
        Langue langue;
        ASSERT_TRUE(ChargerFichierLangue(langue, dossier.Ecrire("x.LNG", "\"TOBRIK\"\r\n\"" + c.nomDansLeFichier + "\"\r\n")));
        EXPECT_EQ(NomsAliasSelonLangue(langue.NomLangue()), c.nomsAlias);
    }
}

} // namespace
