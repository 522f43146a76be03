/*
 * Tests helpers of the folder assistant. FExist reports files and entries, and FichiersRefuses
 * collects the file rows a page refuses. MessageFichiersRefuses groups refused rows by reason.
 * ReglagesDansBornes resets settings that are out of range, and RacineProposee picks a root name.
 * Cases are driven from tables, using temporary files, unreadable kinds and a pipe with a waiting
 * writer. FichiersRefuses returns rows in table order, and the message built from them lists them
 * under headers chosen by their reasons.
 */
#include "support/DossierTemporaire.h"
#include "support/EcrivainEnAttente.h"
#include "support/FichiersIllisibles.h"
#include "support/FiniSansBloquer.h"

#include "core/dossier/ChampsDossierHTML.h"
#include "core/dossier/FExist.h"
#include "core/dossier/RacineProposee.h"
#include "core/dossier/SuivantDossier.h"
#include "core/language/Langue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reduces refused rows to their message keys, so a whole list compares in one expectation.
std::vector<std::string> Cles(const std::vector<FichierRefuse>& refuses)
{
    std::vector<std::string> textes;
    for (const FichierRefuse& refuse : refuses)
        textes.emplace_back(refuse.Texte.cle);
    return textes;
}

} // namespace

// With false, only a visible regular file counts. With true, a folder or hidden file counts too.
// Names with wildcards, a file with a trailing slash and a name too long to examine give false in
// both modes.
TEST(FExist, FilesAndFoldersAsEachUseExpects)
{
    DossierTemporaire dossier;
    const std::string fichier = dossier.Ecrire("schema.gif", "GIF89a").string();
    const std::string cache = dossier.Ecrire(".cache.gif", "GIF89a").string();
    const std::string sousDossier = (dossier.Chemin() / "sous").string();
    fs::create_directory(sousDossier);
    const std::string joker = dossier.Ecrire("a*b.txt", "x").string();

    struct Cas {
        std::string nom;
        bool fichierAttendu;  // Dossier false
        bool entreeAttendue;  // Dossier true
    };
    for (const Cas& c : {Cas{"", false, false},
                         Cas{fichier, true, true},
                         Cas{sousDossier, false, true},
                         Cas{sousDossier + "/", false, true},
                         Cas{(dossier.Chemin() / "absent.gif").string(), false, false},
                         Cas{cache, false, true},
                         // A real file whose name holds a wildcard is still refused.
                         Cas{joker, false, false},
                         Cas{(dossier.Chemin() / "schema.gi?").string(), false, false},
                         Cas{fichier + "/", false, false},
                         // A name the system cannot even examine.
                         Cas{std::string(5000, 'a'), false, false}}) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(FExist(c.nom, false), c.fichierAttendu);
        EXPECT_EQ(FExist(c.nom, true), c.entreeAttendue);
    }
}

TEST(FichiersRefuses, EachPageTestsItsRowsInTableOrderOnlyUnderItsMasterBox)
{
    DossierTemporaire dossier;
    const std::string present = dossier.Ecrire("present.gif", "GIF89a").string();
    const std::string absent = (dossier.Chemin() / "absent.gif").string();
    const std::string folder = dossier.Chemin().string();

    // The empty preview name is refused as ErrSuiv2. The folder given as comment file is refused
    // as ErrSuiv4 only because the file option Opt2_CF is chosen.
    Html_Data page2;
    page2.Chk2_Schema = 1;
    page2.Txt2_FApercu = "";
    page2.Txt2_FSchema = present;
    page2.Opt2_CT = false;
    page2.Opt2_CF = true;
    page2.Txt2_FComm = folder;

    Html_Data page2Texte = page2;
    page2Texte.Opt2_CF = false;
    page2Texte.Opt2_CT = true;

    Html_Data page2Eteinte = page2;
    page2Eteinte.Chk2_Schema = 0;

    Html_Data page2Grisee = page2;
    page2Grisee.Chk2_Schema = 2;      // a greyed master box counts
    page2Grisee.Chk2_ImApercu = 2;    // a greyed item does not
    page2Grisee.Opt2_CF = false;
    page2Grisee.Opt2_CT = true;

    // Page 5 checks only the ticked rows: the absent first preview gives ErrSuiv6, the unticked
    // Im1 is skipped, and the wildcard name of Im2 gives ErrSuiv9.
    Html_Data page5;
    page5.Chk3_Apercu1 = 1;
    page5.Txt3_Apercu1 = absent;
    page5.Chk3_Im1 = 0;
    page5.Txt3_Im1 = absent;
    page5.Chk3_Apercu2 = 1;
    page5.Txt3_Apercu2 = present;
    page5.Chk3_Im2 = 1;
    page5.Txt3_Im2 = absent + "*";

    Html_Data page6;
    page6.Chk5_Plus = 1;
    page6.Txt5_FPlus = absent;
    page6.Chk5_Plus2 = 1;
    page6.Txt5_FPlus2 = absent;

    // Turning downloads off silences both extra-file rows, so page6 relies on the default of
    // Chk5_Telechargement letting them be tested.
    Html_Data page6Eteinte = page6;
    page6Eteinte.Chk5_Telechargement = 0;

    struct Cas {
        const char* nom;
        const Html_Data& reglages;
        int16_t etape;
        std::vector<std::string> attendues;
    };
    // The last three cases reuse settings that would refuse rows on their own page, showing that
    // pages 1, 3 and 4 test nothing.
    for (const Cas& c : {Cas{"empty preview and a folder as comment file", page2, 2, {"ErrSuiv2", "ErrSuiv4"}},
                         Cas{"typed comment: no file tested", page2Texte, 2, {"ErrSuiv2"}},
                         Cas{"schematic off", page2Eteinte, 2, {}},
                         Cas{"greyed boxes", page2Grisee, 2, {}},
                         Cas{"page 5 two failing rows", page5, 5, {"ErrSuiv6", "ErrSuiv9"}},
                         Cas{"page 6 both extra files", page6, 6, {"ErrSuiv5", "ErrSuiv5-2"}},
                         Cas{"downloads off", page6Eteinte, 6, {}},
                         Cas{"page 1 never tested", page6, 1, {}},
                         Cas{"page 3 never tested", page2, 3, {}},
                         Cas{"page 4 never tested", page5, 4, {}}}) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Cles(FichiersRefuses(c.reglages, c.etape)), c.attendues);
    }
}

// Each refused row carries the reason the file layer gives; the message
// lists them under that reason.
TEST(FichiersRefuses, AFolderAPipeOrAnUnreadableFileIsRefusedForWhatItIs)
{
    DossierTemporaire dossier;
    Html_Data page6;
    page6.Chk5_Plus = 1;
    page6.Chk5_Plus2 = 1;
    page6.Txt5_FPlus2 = (dossier.Chemin() / "absent.zip").string();
    Langue langue;
    auto& mots = langue.TextesMessages["DossierHTML"];
    // Each key is mapped to itself in brackets, so the expected text shows exactly which keys the
    // message joins and in what order.
    for (const char* cle : {"ErrSuiv1", "ErrSuivPasFichier", "ErrSuivIllisible", "ErrSuivT", "ErrSuivTRefus",
                            "ErrSuiv5", "ErrSuiv5-2"})
        mots[cle] = std::string("[") + cle + "]";
    const std::filesystem::path plus = dossier.Chemin() / "plus.zip";
    for (const FichierIllisible& f : FichiersIllisibles()) {
        SCOPED_TRACE(f.cas);
        f.Creer(plus);
        page6.Txt5_FPlus = plus.string();
        const std::vector<FichierRefuse> refuses = FichiersRefuses(page6, 6);
        ASSERT_EQ(refuses.size(), 2u);
        // The first row's reason is the one the file layer gives for that unreadable kind.
        EXPECT_EQ(refuses[0].Raison, f.issue);
        EXPECT_EQ(refuses[1].Raison, IssueFichier::Absent);
        const MessageSuivant message = MessageFichiersRefuses(refuses, langue);
        // Absent rows come first under ErrSuiv1, then each other reason's key followed by its
        // rows. Parts are separated by a blank CR LF line.
        EXPECT_EQ(message.Texte, std::string("[ErrSuiv1]\r\n\r\n[ErrSuiv5-2]\r\n\r\n") +
                                     (f.issue == IssueFichier::PasUnFichier ? "[ErrSuivPasFichier]" : "[ErrSuivIllisible]") +
                                     "\r\n\r\n[ErrSuiv5]");
        // The title changes to ErrSuivTRefus as soon as any row is refused for a reason other than
        // absence.
        EXPECT_EQ(message.Titre, "[ErrSuivTRefus]");
    }
    // Once the entry is removed both rows are absent, so one header and the plain ErrSuivT title
    // remain.
    std::filesystem::remove_all(plus);
    const MessageSuivant absents = MessageFichiersRefuses(FichiersRefuses(page6, 6), langue);
    EXPECT_EQ(absents.Texte, "[ErrSuiv1]\r\n\r\n[ErrSuiv5]\r\n\r\n[ErrSuiv5-2]");
    EXPECT_EQ(absents.Titre, "[ErrSuivT]");
}

// Next asks what a name stands for without opening it: a pipe with a writer
// waiting on it, hidden or not, is refused as no file, and the writer still
// waits.
TEST(FichiersRefuses, APipeIsRefusedWithoutWakingTheWriterWaitingOnIt)
{
    DossierTemporaire dossier;
    for (const char* nom : {"plus.zip", ".plus.zip"}) {
        SCOPED_TRACE(nom);
        const fs::path tube = dossier.Chemin() / nom;
        EcrivainEnAttente ecrivain(tube);
        // The test is skipped where a pipe with a waiting writer cannot be set up.
        if (!ecrivain.Possible())
            GTEST_SKIP() << SansEcrivainEnAttente;
        Html_Data page6;
        page6.Chk5_Plus = 1;
        page6.Txt5_FPlus = tube.string();
        // Opening the pipe would block until the writer finished, so the check must end without
        // blocking and see PasUnFichier.
        EXPECT_TRUE(FiniSansBloquer([&] {
            const std::vector<FichierRefuse> refuses = FichiersRefuses(page6, 6);
            return refuses.size() == 1 && refuses[0].Raison == IssueFichier::PasUnFichier;
        }));
        // The writer still waiting shows the pipe was never opened.
        EXPECT_TRUE(ecrivain.EnAttente());
    }
}

TEST(ReglagesDansBornes, EachValueThatDoesNotFitItsControlTakesItsResetValueAlone)
{
    Html_Data reglages;
    reglages.Chk1_Projet = 0;
    reglages.Chk1_Carte = 2;
    reglages.Chk1_Date = 3;
    reglages.Chk2_Schema = -1;
    reglages.Ld3_ZApercu = 12;
    reglages.Ld4_ZApercu = 13;
    reglages.Ld3_ZImplantation = 9;
    reglages.Ld4_ZTypon = 10;
    reglages.Ld3_Angle = 4;
    reglages.Ld4_Angle = -1;
    reglages.Ld3_TxtTaille = 9;
    reglages.Sc4_Pastille = 200;
    reglages.Sc4_Piste = 49;
    reglages.Sc4_EC = 51;
    reglages.Chk6_SsDossier = 7;
    // Two options chosen, none chosen, one chosen (not the reset one).
    reglages.Opt2_CNon = true;
    reglages.Opt2_CF = true;
    reglages.Opt2_CT = false;
    reglages.Op3_Normal = false;
    reglages.Op3_Reel = false;
    reglages.Opt4_In = false;
    reglages.Opt4_Ii = true;
    reglages.Opt4_Gn = true;
    reglages.Opt4_Gpm = true;
    reglages.Opt4_Gan = true;
    reglages.Txt6_Racine = "carte";

    // Starts from the input, so every field not listed below is expected to come back unchanged.
    Html_Data attendu = reglages;
    attendu.Chk1_Date = 1;
    attendu.Chk2_Schema = 0;
    // Bounds differ per control: Ld3_ZApercu 12 is kept while Ld4_ZApercu 13 is reset to 3, and
    // Sc4_Pastille 200 is kept while Sc4_Piste 49 becomes 100.
    attendu.Ld4_ZApercu = 3;
    attendu.Ld4_ZTypon = 3;
    attendu.Ld3_Angle = 0;
    attendu.Ld4_Angle = 0;
    attendu.Ld3_TxtTaille = 4;
    attendu.Sc4_Piste = 100;
    attendu.Sc4_EC = 20;
    attendu.Chk6_SsDossier = 1;
    // Page 2 had two options chosen and falls back to Opt2_CT alone. Page 3 had none and gets
    // Op3_Normal.
    attendu.Opt2_CNon = false;
    attendu.Opt2_CF = false;
    attendu.Opt2_CT = true;
    attendu.Op3_Normal = true;
    // Of three chosen options only Opt4_Gn stays, while the single choice Opt4_Ii is kept as it
    // is.
    attendu.Opt4_Gn = true;
    attendu.Opt4_Gpm = false;
    attendu.Opt4_Gan = false;

    EXPECT_EQ(ReglagesDansBornes(reglages), attendu);
    // A default-built Html_Data is already within bounds, so it comes back unchanged.
    EXPECT_EQ(ReglagesDansBornes(Html_Data{}), Html_Data{});
}

TEST(RacineProposee, TheKeptRootElseTheDocumentsName)
{
    struct Cas {
        std::string gardee;
        std::string document;
        std::string attendue;
    };
    // A kept root wins. Otherwise only the last extension of the document name is dropped, so
    // ampli.v2.krb gives ampli.v2, and an empty name or a.kr gives an empty root.
    for (const Cas& c : {Cas{"ancienne", "/home/u/carte.krb", "ancienne"}, Cas{"", "/home/u/carte.krb", "carte"},
                         Cas{"", "/home/u/ampli.v2.krb", "ampli.v2"}, Cas{"", "", ""}, Cas{"", "a.kr", ""}}) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(RacineProposee(c.gardee, c.document), c.attendue);
    }
}
