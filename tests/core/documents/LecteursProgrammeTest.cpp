#include "core/common/BoiteMuette.h"
#include "core/common/FichierDisque.h"
#include "core/common/LecteurItems.h"
#include "core/documents/CommandesDocument.h"
#include "core/documents/DocumentFixtures.h"
#include "core/documents/FichierDefautsInfos.h"
#include "core/documents/FichierEspaceTravail.h"
#include "core/documents/FichierReglages.h"
#include "core/documents/FixtureBibliotheque.h"
#include "core/documents/LectureKRT.h"
#include "core/documents/VerifierFichierDAT.h"
#include "core/language/ChargerFichierLangue.h"
#include "core/language/Langue.h"
#include "core/language/ListerFichiersLangue.h"
#include "core/model/EtatApplication.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierTemporaire.h"
#include "support/EcrivainEnAttente.h"
#include "support/FiniSansBloquer.h"
#include "support/OctetsLus.h"
#include "support/TubeEnAlternance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A reader of the program's files: those the user opens and those read at
// start-up and at a change of language.
struct Lecteur {
    const char* cas;
    // The file's name in the folder it is read from.
    const char* nom;
    // Bytes that it loads.
    std::string valide;
    // Reads the file (the start-up readers look for it by its name in its
    // folder): whether it loaded it.
    std::function<bool(const fs::path& fichier, BoiteMessage& boite)> lire;
    // The messages that refusing a file of zeros shows.
    std::vector<std::string> refus;
};

std::string Fixture(const fs::path& chemin)
{
    return LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / chemin).value();
}

// Longer than the first bytes that every reader judges a file by, so that a
// reader that opened the file again for the rest would be seen: the bytes
// followed by empty lines, which a reader passes over after what it reads.
std::string Allonge(std::string octets)
{
    while (octets.size() <= 2 * LimiteEnteteFichier)
        octets += "\r\n";
    return octets;
}

std::vector<Lecteur> Lecteurs()
{
    const std::string bibliothequeIntegree =
        "les octets de la bibliotheque integree" + std::string(2 * LimiteEnteteFichier, '.');
    const std::string texte(2 * LimiteEnteteFichier, 'x');
    const std::string langue = "\"TOBRIK\",\"English\"\r\n3,\"S\",\"K\"," + std::to_string(texte.size()) + "\r\n" +
                               texte + "\r\n";
    ReglagesEspace espace;
    espace.ModeEspace = 1;
    espace.EspacePerso = {0, 0, 12000, 9000};
    EtatApplication reglages;
    reglages.Vue.PasGrilleAff = 50;
    return {
        {"Open", "x.krb", Allonge(Fixture("documents/document-v2.krb")),
         [](const fs::path& fichier, BoiteMessage& boite) {
             EtatDocument etat;
             return Lecture_KRB(fichier, etat.Place(), Langue{}, boite).Issue == IssueLecture::Lu;
         },
         {"VF_Corrompu1KRBVF_Corrompu2"}},
        {"a library", "x.krt", Allonge(Fixture("bibliotheques/anglais1.krt")),
         [](const fs::path& fichier, BoiteMessage& boite) {
             return LireTypesFichierKRT(fichier, false, Langue{}, boite).Etat == EtatLectureKRT::Lue;
         },
         {"VF_Corrompu1KRTVF_Corrompu2"}},
        {"the built-in library", "Tobrik.DAT", bibliothequeIntegree,
         [empreinte = CalculerEmpreinte(bibliothequeIntegree)](const fs::path& fichier, BoiteMessage& boite) {
             return VerifierFichierDAT(fichier.parent_path(), empreinte, Langue{}, boite) == SuiteProgramme::Continuer;
         },
         {"VF_Corrompu1DATVF_Corrompu2"}},
        {"the settings", NomFichierReglages, Allonge(OctetsReglages(reglages)),
         [](const fs::path& fichier, BoiteMessage&) {
             EtatApplication etat;
             LireReglages(fichier.parent_path(), etat);
             return etat.Vue.PasGrilleAff == 50;
         },
         {}},
        {"the work area", NomFichierEspaceTravail, Allonge(OctetsEspaceTravail(espace)),
         [](const fs::path& fichier, BoiteMessage&) {
             ReglagesEspace lu;
             const MesuresEcran ecran{
                 .LargeurEcran = 28800, .HauteurEcran = 16200, .SurfaceUtile = {0, 0, 28800, 15600}};
             LireEspaceTravail(fichier.parent_path(), ecran, lu);
             return lu.ModeEspace == 1;
         },
         {}},
        {"the default information", NomFichierDefautsInfos, Allonge(Fixture("infos/Defauts.DIP")),
         [](const fs::path& fichier, BoiteMessage& boite) {
             InfosCircuit infos;
             return LireDefautsInfos(fichier.parent_path(), infos, Langue{}, boite, true);
         },
         {"VF_Corrompu1DIPVF_Corrompu2"}},
        {"a language", "TobrikEN.LNG", langue,
         [](const fs::path& fichier, BoiteMessage&) {
             Langue lue;
             return ChargerFichierLangue(lue, fichier);
         },
         {}},
        {"the language chooser", "TobrikEN.LNG", langue,
         [](const fs::path& fichier, BoiteMessage&) {
             return !ListerFichiersLangue(fichier.parent_path(), "TOBRIK").empty();
         },
         {}},
    };
}

std::vector<std::string> Textes(const BoiteMessageEnregistree& boite)
{
    std::vector<std::string> textes;
    for (const auto& appel : boite.appels)
        textes.push_back(appel.texte);
    return textes;
}

} // namespace

// Each reader loads its valid file, and refuses a huge file of zeros from its
// first bytes (the built-in library from its size) as it refuses a damaged
// file, never reading it whole.
TEST(LecteursProgramme, AHugeFileOfZerosIsRefusedFromItsFirstBytes)
{
    if (!OctetsLus())
        GTEST_SKIP() << SansOctetsLus;
    for (const Lecteur& lecteur : Lecteurs()) {
        SCOPED_TRACE(lecteur.cas);
        DossierTemporaire dossier;
        const fs::path fichier = dossier.Ecrire(lecteur.nom, lecteur.valide);
        BoiteMessageEnregistree boite;
        EXPECT_TRUE(lecteur.lire(fichier, boite));
        EXPECT_TRUE(boite.appels.empty());

        dossier.EcrireCreux(lecteur.nom, "", uintmax_t{256} << 20);
        const uint64_t avant = *OctetsLus();
        EXPECT_FALSE(lecteur.lire(fichier, boite));
        EXPECT_LT(*OctetsLus() - avant, uint64_t{1} << 20);
        EXPECT_EQ(Textes(boite), lecteur.refus);
    }
}

// While the file's name keeps turning into a pipe, no reader ever waits on
// the pipe: what it opened is what it judged.
TEST(LecteursProgramme, ANameThatTurnsIntoAPipeNeverBlocksThem)
{
    for (const Lecteur& lecteur : Lecteurs()) {
        SCOPED_TRACE(lecteur.cas);
        DossierTemporaire dossier;
        const fs::path fichier = dossier.Ecrire(lecteur.nom, lecteur.valide);
        const TubeEnAlternance alternance(fichier);
        if (!alternance.Possible())
            GTEST_SKIP() << SansEchangeDeNoms;
        EXPECT_TRUE(FiniSansBloquer([&] {
            BoiteMuette boite;
            for (int i = 0; i < TubeEnAlternance::Lectures; ++i)
                lecteur.lire(fichier, boite);
            return true;
        }));
    }
}

// A pipe at the file's name, with a writer waiting on it, is refused by every
// reader from its name: the writer still waits.
TEST(LecteursProgramme, APipeWithAWriterWaitingIsRefusedWithoutWakingTheWriter)
{
    for (const Lecteur& lecteur : Lecteurs()) {
        SCOPED_TRACE(lecteur.cas);
        DossierTemporaire dossier;
        const fs::path tube = dossier.Chemin() / lecteur.nom;
        EcrivainEnAttente ecrivain(tube);
        if (!ecrivain.Possible())
            GTEST_SKIP() << SansEcrivainEnAttente;
        EXPECT_TRUE(FiniSansBloquer([&] {
            BoiteMuette boite;
            return !lecteur.lire(tube, boite);
        }));
        EXPECT_TRUE(ecrivain.EnAttente());
    }
}
