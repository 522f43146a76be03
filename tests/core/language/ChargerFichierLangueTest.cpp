/*
 * Checks loading of a Windows-1252 language file. A header holds the language name. Records
 * follow, each ending in a byte count and that many raw bytes of text: kind 1 has a section,
 * control and property; kind 2 has a section, control, index and property; kind 3 has a section
 * and key. Sections and keys match whatever their case. A load that fails at any point returns
 * false and keeps the language loaded before; one that succeeds replaces every table and records
 * the path.
 */
#include "core/language/ChargerFichierLangue.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersIllisibles.h"

#include <gtest/gtest.h>

namespace {

// Windows-1252 bytes, written by hand: 0xE7 is "ç", 0xE9 is "é".
const std::string kFichierComplet =
    "\"TOBRIK\",\"Fran\xE7" "ais\"\r\n"
    "1,\"tobrik\",\"\",\"Caption\",6\r\nTobrik\r\n"
    "1,\"Tobrik\",\"Menu_Fichier\",\"Text\",4\r\nFich\r\n"
    "2,\"Tobrik\",\"Option\",3,\"ToolTipText\",14\r\na, \"b\"\r\nc\xE9 d,e\r\n"
    "3,\"TOBRIK\",\"QuitterTitre\",7\r\nQuitter\r\n"
    "3,\"ModuleTobrik\",\"Vide\",0\r\n\r\n";

class ChargerFichierLangueTest : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    Langue langue;
};

TEST_F(ChargerFichierLangueTest, ReadsTheThreeKindsOfRecordsWithTheirRawTexts)
{
    const auto chemin = dossier.Ecrire("TobrikFR.LNG", kFichierComplet);
    ASSERT_TRUE(ChargerFichierLangue(langue, chemin));

    // The name comes back decoded, though "ç" was one byte in the file.
    EXPECT_EQ(langue.NomLangue(), "Français");
    EXPECT_EQ(langue.CheminLangue, chemin.string());

    // Both kind-1 records, in file order, under one section whatever its case;
    // a property other than Caption and ToolTipText is kept as it stands.
    const auto& controles = langue.TextesControles.at("Tobrik");
    ASSERT_EQ(controles.size(), 2u);
    EXPECT_EQ(controles[0].controle, "");
    EXPECT_EQ(controles[0].propriete, "Caption");
    EXPECT_EQ(controles[0].texte, "Tobrik");
    EXPECT_EQ(controles[1].controle, "Menu_Fichier");
    EXPECT_EQ(controles[1].propriete, "Text");

    // n counts bytes of the file; commas, quotes and a line break are taken whole.
    const auto& tableaux = langue.TextesTableauxControles.at("tobrik");
    ASSERT_EQ(tableaux.size(), 1u);
    EXPECT_EQ(tableaux[0].controle, "Option");
    EXPECT_EQ(tableaux[0].index, 3);
    EXPECT_EQ(tableaux[0].propriete, "ToolTipText");
    EXPECT_EQ(tableaux[0].texte, "a, \"b\"\r\ncé d,e");

    // Messages are looked up whatever the case of section or key.
    EXPECT_EQ(langue.MessageLangue("tobrik", "quittertitre"), "Quitter");
    EXPECT_EQ(langue.MessageLangue("ModuleTobrik", "Vide"), "");

    // A section exists in a table only for the kinds it has records of.
    EXPECT_FALSE(langue.TextesControles.contains("ModuleTobrik"));
    EXPECT_FALSE(langue.TextesTableauxControles.contains("ModuleTobrik"));
}

TEST_F(ChargerFichierLangueTest, SkipsExactlyTwoCharactersAfterARecord)
{
    // Whatever the two characters are, and a record of an unknown kind reads
    // nothing after its section: here the section is followed by a comma, so
    // the two characters skipped are the line end.
    const auto chemin = dossier.Ecrire("x.LNG", "\"TOBRIK\"\r\n\"English\"\r\n"
                                                "3,\"S\",\"A\",1\r\nx--3,\"S\",\"B\",1\r\ny\r\n"
                                                "9,\"Autre\",\r\n"
                                                "3,\"S\",\"C\",1\r\nz\r\n");
    ASSERT_TRUE(ChargerFichierLangue(langue, chemin));
    EXPECT_EQ(langue.MessageLangue("S", "A"), "x");
    EXPECT_EQ(langue.MessageLangue("S", "B"), "y");
    EXPECT_EQ(langue.MessageLangue("S", "C"), "z");
    EXPECT_FALSE(langue.TextesMessages.contains("Autre"));
    EXPECT_FALSE(langue.TextesControles.contains("Autre"));
}

TEST_F(ChargerFichierLangueTest, AFileWithOnlyTheHeaderLoadsEmptyTables)
{
    // A message from before the load, which loading must drop.
    langue.TextesMessages["Tobrik"]["QuitterTitre"] = "Quit";
    ASSERT_TRUE(ChargerFichierLangue(langue, dossier.Ecrire("x.LNG", "\"TOBRIK\"\r\n\"English\"\r\n")));
    EXPECT_EQ(langue.NomLangue(), "English");
    EXPECT_TRUE(langue.TextesControles.empty());
    EXPECT_TRUE(langue.TextesTableauxControles.empty());
    EXPECT_TRUE(langue.TextesMessages.empty());
    // A missing message yields its key.
    EXPECT_EQ(langue.MessageLangue("Tobrik", "QuitterTitre"), "QuitterTitre");
}

TEST_F(ChargerFichierLangueTest, ALaterRecordOfTheSameKeyWins)
{
    // "s"/"k" and the capitalised accented pair match the earlier keys whatever their case, so
    // their texts replace the earlier ones.
    ASSERT_TRUE(ChargerFichierLangue(langue, dossier.Ecrire("x.LNG", "\"TOBRIK\",\"English\"\r\n"
                                                                     "3,\"S\",\"K\",1\r\na\r\n"
                                                                     "3,\"s\",\"k\",1\r\nb\r\n"
                                                                     // Windows-1252: \xC9 É, \xE9 é.
                                                                     "3,\"\xC9t\xE9\",\"Cl\xE9\",1\r\nc\r\n"
                                                                     "3,\"\xC9T\xC9\",\"CL\xC9\",1\r\nd\r\n")));
    EXPECT_EQ(langue.MessageLangue("S", "K"), "b");
    EXPECT_EQ(langue.MessageLangue("été", "clé"), "d");
}

TEST_F(ChargerFichierLangueTest, AFileThatCannotBeReadWhollyLeavesTheLanguageAsItWas)
{
    const auto bon = dossier.Ecrire("bon.LNG", kFichierComplet);
    const struct {
        const char* cas;
        std::string octets;
    } cas[] = {
        {"no language name", "\"TOBRIK\"\r\n"},
        {"ends after the section", "\"TOBRIK\",\"English\"\r\n3,\"Tobrik\"\r\n"},
        {"ends before the count", "\"TOBRIK\",\"English\"\r\n3,\"Tobrik\",\"QuitterTitre\""},
        {"text shorter than its count", "\"TOBRIK\",\"English\"\r\n3,\"Tobrik\",\"QuitterTitre\",10\r\nQuit"},
        {"count not a number", "\"TOBRIK\",\"English\"\r\n3,\"Tobrik\",\"QuitterTitre\",x\r\nQuit\r\n"},
        {"negative count", "\"TOBRIK\",\"English\"\r\n3,\"Tobrik\",\"QuitterTitre\",-1\r\nQuit\r\n"},
        {"ends inside a quoted item", "\"TOBRIK\",\"English\"\r\n3,\"Tobrik\",\"Quit"},
    };
    // Each case first loads the good file, so the failing load is seen to keep its name, path and
    // messages.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ASSERT_TRUE(ChargerFichierLangue(langue, bon));
        EXPECT_FALSE(ChargerFichierLangue(langue, dossier.Ecrire("abime.LNG", c.octets)));
        EXPECT_EQ(langue.NomLangue(), "Français");
        EXPECT_EQ(langue.CheminLangue, bon.string());
        EXPECT_EQ(langue.MessageLangue("Tobrik", "QuitterTitre"), "Quitter");
    }

    Langue vide;
    // A missing file fails too, and an empty language stays empty.
    EXPECT_FALSE(ChargerFichierLangue(vide, dossier.Chemin() / "absent.LNG"));
    EXPECT_EQ(vide.MessageLangue("Tobrik", "QuitterTitre"), "QuitterTitre");
}

TEST_F(ChargerFichierLangueTest, AFolderAPipeOrAFailingFileLeaveTheLanguageAsItWas)
{
    const auto bon = dossier.Ecrire("bon.LNG", kFichierComplet);
    ASSERT_TRUE(ChargerFichierLangue(langue, bon));
    const std::filesystem::path chemin = dossier.Chemin() / "TobrikFR.LNG";
    // Each unreadable kind is created in turn at the same path. Each must fail without touching
    // the language loaded before.
    for (const FichierIllisible& f : FichiersIllisibles()) {
        SCOPED_TRACE(f.cas);
        f.Creer(chemin);
        EXPECT_FALSE(ChargerFichierLangue(langue, chemin));
        EXPECT_EQ(langue.CheminLangue, bon.string());
        EXPECT_EQ(langue.MessageLangue("Tobrik", "QuitterTitre"), "Quitter");
    }
}

} // namespace
