// The generator that turns data/lang sources into .LNG files, run as the build runs it.
#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, so CRLF endings and Windows-1252 bytes are compared exactly.
std::string Contenu(const fs::path& chemin)
{
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// Each test gets its own temporary folder for the sources, the output and the error log, so no
// case sees another's files.
class GenerateurLangueTest : public ::testing::Test {
protected:
    DossierTemporaire dossier;

    // Runs the generator on the folder; returns its exit status.
    int Generer()
    {
        // Quotes the generator path, the source folder and the output file so that spaces in them
        // survive the shell. Standard error goes to erreurs.log, where the tests search for
        // messages. std::system returns nonzero when the generator refuses its input.
        const std::string commande = "\"" TOBRIK_PROGRAM_DIR "/lnggen\" \"" + dossier.Chemin().string() + "\" \"" +
                                     Sortie().string() + "\" 2>\"" + (dossier.Chemin() / "erreurs.log").string() + "\"";
        return std::system(commande.c_str());
    }
    fs::path Sortie() const { return dossier.Chemin() / "Sortie.LNG"; }
    std::string Erreurs() const { return Contenu(dossier.Chemin() / "erreurs.log"); }
};

TEST_F(GenerateurLangueTest, WritesEveryRecordInTheFileLayout)
{
    // langue.txt supplies the name for the header. The records of a.txt come out before those of
    // b.txt, and comment and blank lines are dropped.
    dossier.Ecrire("langue.txt", "# comment\nname = Français\n");
    dossier.Ecrire("b.txt", "[ModuleTobrik]\nmsg Fin = b\n");
    dossier.Ecrire("a.txt", "[Tobrik]\r\n"
                            "cap = Tobrik\r\n"
                            "  tip Cmd_OK = Accepter, \"oui\"\r\n"
                            "\r\n"
                            "cap Menu_GrillePas(7) = Pas = 7\r\n"
                            "msg QuitterMsg = Quitter ?\\nVraiment\\s\r\n"
                            "msg Chemin = C:\\\\é\r\n");
    ASSERT_EQ(Generer(), 0) << Erreurs();
    // After the signature and the name in Windows-1252 (ç as byte E7), each record is a header
    // line ending in the text's byte length, then the text. cap without a key gives type 1 with an
    // empty key, tip gives ToolTipText, an index in parentheses gives type 2, and msg gives type
    // 3. Leading spaces go, and the text starts after the first '='. Escapes count after
    // expansion: "Quitter ?" 9, CRLF for \n 2, "Vraiment" 8 and \s 1 make 20.
    EXPECT_EQ(Contenu(Sortie()), "\"TOBRIK\"\r\n\"Fran\xE7" "ais\"\r\n"
                                 "1,\"Tobrik\",\"\",\"Caption\",6\r\nTobrik\r\n"
                                 "1,\"Tobrik\",\"Cmd_OK\",\"ToolTipText\",15\r\nAccepter, \"oui\"\r\n"
                                 "2,\"Tobrik\",\"Menu_GrillePas\",7,\"Caption\",7\r\nPas = 7\r\n"
                                 "3,\"Tobrik\",\"QuitterMsg\",20\r\nQuitter ?\r\nVraiment \r\n"
                                 "3,\"Tobrik\",\"Chemin\",4\r\nC:\\\xE9\r\n"
                                 "3,\"ModuleTobrik\",\"Fin\",1\r\nb\r\n");
}

TEST_F(GenerateurLangueTest, RefusesAFaultySourceWithItsFileAndLine)
{
    const struct {
        const char* ligne;
        const char* message;
    } cas[] = {
        {"txt Cmd_OK = OK", "unknown record"},
        {"msg Sans egal", "expected"},
        {"msg Cle = a\\tb", "unknown escape"},
        {"cap Option(x) = a", "index"},
        {"cap Option(-1) = a", "index"},
        {"msg = sans cle", "empty message key"},
        {"msg Cl\"e = a", "double quote"},
        {"msg Cle = \xE3\x81\x82", "Windows-1252"},
        {"msg Cle = \xE9t\xE9", "UTF-8"},
        {"[Tobrik", "ends with ']'"},
        {"msg quittermsg = again", "already given at"},
    };
    dossier.Ecrire("langue.txt", "name = English\n");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        // a.txt is rewritten for every case, so each run holds exactly one fault.
        dossier.Ecrire("a.txt", std::string("[Tobrik]\nmsg QuitterMsg = Quit\n") + c.ligne + "\n");
        EXPECT_NE(Generer(), 0);
        const std::string erreurs = Erreurs();
        EXPECT_NE(erreurs.find("a.txt:3: "), std::string::npos) << erreurs;
        EXPECT_NE(erreurs.find(c.message), std::string::npos) << erreurs;
    }
}

TEST_F(GenerateurLangueTest, RefusesARecordBeforeAnySectionAndAMissingName)
{
    dossier.Ecrire("a.txt", "msg Cle = a\n");
    dossier.Ecrire("langue.txt", "name = English\n");
    EXPECT_NE(Generer(), 0);
    // A record ahead of any [section] is reported with its file and line number 1.
    EXPECT_NE(Erreurs().find("a.txt:1: a record comes before the first [section]"), std::string::npos) << Erreurs();

    dossier.Ecrire("langue.txt", "# nothing\n");
    EXPECT_NE(Generer(), 0);
    // A langue.txt without a name line is refused; its message carries the file name but no line
    // number.
    EXPECT_NE(Erreurs().find("langue.txt: no 'name = ...' line"), std::string::npos) << Erreurs();
}

} // namespace
