/*
 * Checks how the default circuit information file Tobrik.DIP is read and saved in a given folder.
 * Reading a hand-made fixture through LireDefautsInfos must give the InfosCircuit built by
 * InfosFixture, and SauverDefautsInfos must write those texts back as the same bytes. Refused or
 * damaged contents, given straight to LireOctetsDefautsInfos, must leave the texts as they were
 * and raise one message. A missing file is silent, and an unreadable one is reported only when the
 * caller asks for it. Saving a text that is too long must fail and leave the previous file
 * untouched.
 */
#include "core/common/FichierDisque.h"
#include "core/documents/FichierDefautsInfos.h"
#include "core/language/Langue.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/FichiersIllisibles.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path Fixture = std::filesystem::path(TOBRIK_TEST_DATA_DIR) / "infos" / "Defauts.DIP";

// The expected contents of the fixture. The texts carry CRLF line breaks, commas, double quotes
// and an empty line, which the format must store and give back whole; fields not set here stay
// empty.
InfosCircuit InfosFixture()
{
    InfosCircuit infos;
    infos.Auteur = "Jean Dupont";
    infos.Mail = "jean@exemple.fr";
    infos.Adresse = "12, rue des Lilas\r\n75000 Paris";
    infos.Projet = "Ampli";
    infos.Carte = "Carte 1";
    infos.Datee = "01/02/2024";
    infos.Version = "1.0";
    infos.C_Nom = "R1, R2 : 1 %\r\n\"C3\" polarisé";
    infos.C_Typ = "Face 2 :\r\n\r\nmiroir";
    return infos;
}

} // namespace

TEST(FichierDefautsInfos, ReadsAHandMadeFileWithLineBreaksCommasAndQuotes)
{
    DossierTemporaire dossier;
    // The copy is named Tobrik.DIP because LireDefautsInfos looks for that name inside the folder
    // it is given.
    std::filesystem::copy_file(Fixture, dossier.Chemin() / "Tobrik.DIP");
    InfosCircuit infos;
    BoiteMessageEnregistree boite;
    // The last argument asks for failures to be reported, so an empty box list proves that the
    // read met no problem at all.
    EXPECT_TRUE(LireDefautsInfos(dossier.Chemin(), infos, Langue{}, boite, true));
    EXPECT_EQ(infos, InfosFixture());
    EXPECT_TRUE(boite.appels.empty());
}

TEST(FichierDefautsInfos, WritesTheSameBytesBack)
{
    DossierTemporaire dossier;
    // SauverDefautsInfos returns false when the save succeeds, which is why a good save is checked
    // with ASSERT_FALSE and the failing save further down with EXPECT_TRUE.
    ASSERT_FALSE(SauverDefautsInfos(dossier.Chemin(), InfosFixture()));
    EXPECT_EQ(LireFichierEntier(dossier.Chemin() / "Tobrik.DIP"), LireFichierEntier(Fixture));
}

TEST(FichierDefautsInfos, MissingRefusedOrDamagedFilesKeepTheTexts)
{
    // Each bad case edits the valid bytes. A field is stored as a length line followed by its
    // text: the last length, 18, is that of C_Typ (8 + 2 + 2 + 6 bytes), and the first 15 is the
    // length of the mail address.
    const std::string valide = LireFichierEntier(Fixture).value();
    const struct {
        const char* nom;
        std::string octets;
        size_t boites;
    } cas[] = {
        {"newer version", "\"TOBRIK\",\"DIP\",2" + valide.substr(valide.find("\r\n")), 1},
        {"damaged header", "\"TOBRIC\",\"DIP\",1" + valide.substr(valide.find("\r\n")), 1},
        {"a length beyond the end", valide.substr(0, valide.rfind("18\r\n")) + "99\r\nFace", 1},
        {"a missing field", valide.substr(0, valide.rfind("18\r\n")), 1},
        {"a length that is no number", std::string(valide).replace(valide.find("15\r\n"), 2, "xx"), 1},
    };
    // Auteur starts with a marked value so the test can show that a failed read changes no field,
    // not even one placed before the damage.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        InfosCircuit infos;
        infos.Auteur = "avant";
        BoiteMessageEnregistree boite;
        EXPECT_FALSE(LireOctetsDefautsInfos(c.octets, infos, Langue{}, boite));
        EXPECT_EQ(infos.Auteur, "avant");
        EXPECT_EQ(infos.C_Typ, "");
        EXPECT_EQ(boite.appels.size(), c.boites);
    }

    // A folder with no Tobrik.DIP makes the read fail, but a missing file is not reported even
    // though reporting is asked for.
    DossierTemporaire vide;
    InfosCircuit infos;
    infos.Auteur = "avant";
    BoiteMessageEnregistree boite;
    EXPECT_FALSE(LireDefautsInfos(vide.Chemin(), infos, Langue{}, boite, true));
    EXPECT_EQ(infos.Auteur, "avant");
    EXPECT_TRUE(boite.appels.empty());
}

// Said so when the user's command reads it, taken for a missing file at
// start-up.
TEST(FichierDefautsInfos, AFileThatCannotBeReadKeepsTheTexts)
{
    DossierTemporaire dossier;
    const std::filesystem::path chemin = dossier.Chemin() / "Tobrik.DIP";
    // Each unreadable kind of file is created at the same path and read once with reporting on and
    // once with it off.
    for (const FichierIllisible& f : FichiersIllisibles()) {
        SCOPED_TRACE(f.cas);
        f.Creer(chemin);
        for (const bool signaler : {true, false}) {
            InfosCircuit infos;
            infos.Auteur = "avant";
            BoiteMessageEnregistree boite;
            EXPECT_FALSE(LireDefautsInfos(dossier.Chemin(), infos, Langue{}, boite, signaler));
            EXPECT_EQ(infos.Auteur, "avant");
            ASSERT_EQ(boite.appels.size(), signaler ? 1u : 0u);
            if (signaler) {
                // With an empty Langue the reported text is the case's key f.cle, then a blank
                // line, then the full path.
                EXPECT_EQ(boite.appels[0].texte, f.cle + std::string("\n\n") + chemin.string());
            }
        }
    }
}

TEST(FichierDefautsInfos, EmptyTextsAndTooLongTexts)
{
    DossierTemporaire dossier;
    // An empty InfosCircuit saves as the header line followed by twelve empty fields, each a 0
    // length line and an empty text line: 1 + 12 × 2 = 25 lines.
    ASSERT_FALSE(SauverDefautsInfos(dossier.Chemin(), InfosCircuit{}));
    std::string attendu = "\"TOBRIK\",\"DIP\",1\r\n";
    for (int i = 0; i < 12; ++i)
        attendu += "0\r\n\r\n";
    EXPECT_EQ(LireFichierEntier(dossier.Chemin() / "Tobrik.DIP"), attendu) << "25 lines";

    InfosCircuit long_;
    // A 40000-character text makes the save return true, meaning it failed, and the file written
    // just before must remain byte for byte.
    long_.C_Imp = std::string(40000, 'x');
    EXPECT_TRUE(SauverDefautsInfos(dossier.Chemin(), long_));
    EXPECT_EQ(LireFichierEntier(dossier.Chemin() / "Tobrik.DIP"), attendu) << "the previous file is intact";
}
