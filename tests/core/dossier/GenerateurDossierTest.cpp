/*
 * Drives the dossier generator through the EssaiDossier fixture. Each test fills the fixture's
 * Html_Data settings, files in its user and destination folders, and answers queued in its message
 * box double, then calls Generer. It then inspects the recorded messages, the host's progress
 * counters and task names, the picture producer's calls and the destination's content. The tests
 * check that NombreEtapesDossier matches the progress the run makes, and that every refusal is
 * raised before anything is written: bad destination, replaced files, name clash, oversize
 * picture, unwritable target, foreign sub-folder in a shared folder. They also check how a failure
 * part way through is reported and cleaned up. Messages are compared as concatenated language
 * keys, except where a language file is loaded and its wording is expected.
 */
#include "EssaiDossier.h"

#include "core/dossier/EtapesDossier.h"
#include "core/language/ChargerFichierLangue.h"
#include "support/CommeUtilisateurOrdinaire.h"
#include "support/DossierPartage.h"
#include "support/DisquePlein.h"
#include "support/NomsFichiers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Settings that write the schematic's file, then the artwork's pictures.
void SchemaPuisTypons(EssaiDossier& essai)
{
    // Taken by reference, so the flags land in the settings the fixture's next Generer call uses.
    Html_Data& h = essai.reglages.Html;
    h.Chk2_Schema = 1;
    // The preview is turned off so that only the PDF is copied, and the schematic comes before the
    // artwork pictures in the run.
    h.Chk2_ImApercu = 0;
    // Ecrire puts the file in the user's folder and gives its path, which the run copies into the
    // destination.
    h.Txt2_FSchema = essai.utilisateur.Ecrire("schema.pdf", "PDF").string();
    h.Chk4_Typon = 1;
}

// One row of the step-count table: the int16_t fields go straight into the matching Chk2/Chk5
// flags, where 1 is checked, 0 off and 2 a partly checked box, and attendu is the count both
// before and after the run.
struct CasEtapes {
    const char* nom;
    int16_t schema, apercu, grand, nomenclature, telechargement, krb, krt, plus, plus2;
    int attendu;
};

// The count must match the steps the run takes, or the bar would not end full.
TEST(GenerateurDossier, LeNombreDEtapesEgaleLesEtapesFaites)
{
    // A worked comparison: "schéma seul" (preview and large off) gives 3 and "schéma complet"
    // gives 5, so each schematic file adds one step. "case à demi cochée" gives 4, so a preview
    // flag of 2 counts as off. In "téléchargements éteints" the download master is 2, and the
    // count is 3, the same as nomenclature alone, so none of the download children count.
    const CasEtapes cas[] = {
        {"rien", 0, 1, 1, 0, 0, 1, 1, 1, 1, 2},
        {"schéma seul, sans ses fichiers", 1, 0, 0, 0, 0, 0, 0, 0, 0, 3},
        {"schéma complet", 1, 1, 1, 0, 0, 0, 0, 0, 0, 5},
        {"case à demi cochée", 1, 2, 1, 0, 0, 0, 0, 0, 0, 4},
        {"nomenclature", 0, 0, 0, 1, 0, 0, 0, 0, 0, 3},
        {"téléchargements sans rien", 0, 0, 0, 0, 1, 0, 0, 0, 0, 3},
        {"bibliothèques sans aucune trouvée", 0, 0, 0, 0, 1, 0, 1, 0, 0, 4},
        {"second fichier sans étape", 0, 0, 0, 0, 1, 0, 0, 0, 1, 3},
        {"tout", 1, 1, 1, 1, 1, 1, 1, 1, 1, 10},
        {"téléchargements éteints", 0, 0, 0, 1, 2, 1, 1, 1, 1, 3},
    };
    for (const CasEtapes& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh fixture per case, so no file, setting or recorded call carries over from the
        // previous row.
        EssaiDossier essai;
        essai.AjouterComposant("Divers", "X", "X1", "", 1);
        essai.AjouterTexte("Arial");
        Html_Data& h = essai.reglages.Html;
        h.Chk2_Schema = c.schema;
        h.Chk2_ImApercu = c.apercu;
        // Every file is written whatever its flag, so only the flags decide which steps count.
        h.Txt2_FApercu = essai.utilisateur.Ecrire("a.gif", "GIF").string();
        h.Chk2_ImSchema = c.grand;
        h.Txt2_FSchema = essai.utilisateur.Ecrire("s.pdf", "PDF").string();
        h.Chk5_Nomenclature = c.nomenclature;
        h.Chk5_Telechargement = c.telechargement;
        h.Chk5_KRB = c.krb;
        h.Chk5_KRT = c.krt;
        h.Chk5_Plus = c.plus;
        h.Txt5_FPlus = essai.utilisateur.Ecrire("p1.txt", "1").string();
        h.Chk5_Plus2 = c.plus2;
        h.Txt5_FPlus2 = essai.utilisateur.Ecrire("p2.txt", "2").string();
        // The count is checked first on the settings alone, then against the host: maximumGeneral
        // is the bar's limit and general its final position, and both must equal the same number
        // for the bar to end full.
        EXPECT_EQ(NombreEtapesDossier(essai.reglages), c.attendu);
        ASSERT_TRUE(essai.Generer());
        EXPECT_EQ(essai.hote.maximumGeneral, c.attendu);
        EXPECT_EQ(essai.hote.general, c.attendu);
        // None of these settings may raise a message, so a count mismatch cannot come from an
        // early refusal.
        EXPECT_TRUE(essai.boite.appels.empty());
    }
}

// The picture sections join the count: each artwork picture takes a step,
// each kind of placement picture one (both real views share it), the extra
// pictures none; a partly checked master counts as off.
TEST(GenerateurDossier, LesImagesPrennentLeursEtapesEtLaBarreFinitPleine)
{
    // The Chk4 fields set the artwork pictures, the Chk3 fields the placement pictures, reel picks
    // real views over normal ones, and supplementaires and autres add extra pictures and other
    // sections. etapes is the expected count and images the expected number of producer calls.
    struct Cas {
        const char* nom;
        int16_t typon, face1, face2, apercu4, grande4;
        int16_t implantation, apercu3, grande3;
        bool reel, supplementaires, autres;
        int etapes;
        size_t images;
    } const cas[] = {
        {"typons, deux faces, deux tailles", 1, 1, 1, 1, 1, 0, 0, 0, false, false, false, 7, 4},
        {"typon de la face 2 en grand seul", 1, 0, 1, 0, 1, 0, 0, 0, false, false, false, 4, 1},
        {"typons sans face", 1, 0, 0, 1, 1, 0, 0, 0, false, false, false, 3, 0},
        {"typons à demi cochés", 2, 1, 1, 1, 1, 0, 0, 0, false, false, false, 2, 0},
        {"implantation normale", 0, 1, 1, 1, 1, 1, 1, 1, false, false, false, 5, 2},
        {"vues réelles", 0, 1, 1, 1, 1, 1, 1, 1, true, false, false, 5, 4},
        {"vues réelles en aperçu seul", 0, 1, 1, 1, 1, 1, 1, 0, true, false, false, 4, 2},
        {"images supplémentaires sans étape", 0, 1, 1, 1, 1, 1, 0, 0, false, true, false, 3, 0},
        {"tout", 1, 1, 1, 1, 1, 1, 1, 1, true, true, true, 16, 8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EssaiDossier essai;
        Html_Data& h = essai.reglages.Html;
        h.Chk4_Typon = c.typon;
        h.Chk4_Face1 = c.face1;
        h.Chk4_Face2 = c.face2;
        h.Chk4_ImApercu = c.apercu4;
        h.Chk4_ImTypon = c.grande4;
        h.Chk3_Implantation = c.implantation;
        h.Chk3_ImApercu = c.apercu3;
        h.Chk3_ImImplantation = c.grande3;
        // The two options are always set as opposites, so exactly one placement mode is chosen in
        // each case.
        h.Op3_Normal = !c.reel;
        h.Op3_Reel = c.reel;
        if (c.supplementaires)
            essai.ChoisirImagesSupplementaires();
        // Schematic, nomenclature and downloads without libraries are added here, so "tout" checks
        // that picture steps combine with the other sections' steps.
        if (c.autres) {
            h.Chk2_Schema = 1;
            h.Txt2_FApercu = essai.utilisateur.Ecrire("a.gif", "GIF").string();
            h.Txt2_FSchema = essai.utilisateur.Ecrire("s.pdf", "PDF").string();
            h.Chk5_Nomenclature = 1;
            h.Chk5_Telechargement = 1;
            h.Chk5_KRT = 0;
        }
        EXPECT_EQ(NombreEtapesDossier(essai.reglages), c.etapes);
        ASSERT_TRUE(essai.Generer());
        EXPECT_EQ(essai.hote.maximumGeneral, c.etapes);
        EXPECT_EQ(essai.hote.general, c.etapes);
        // producteur.appels holds one entry per picture drawn. Real views give 4 where normal ones
        // give 2, while both modes take 5 steps, since the views of both faces share one step.
        EXPECT_EQ(essai.producteur.appels.size(), c.images);
    }
}

// One refused destination: emplacement and racine go into Txt6_Emplacement and Txt6_Racine,
// sousDossier into Chk6_SsDossier, and message is the exact text expected in the single box shown.
struct CasDestination {
    const char* nom;
    std::string emplacement;  // relative to the destination folder, "" for none
    std::string racine;
    int16_t sousDossier;
    std::string message;  // "@" stands for the folder that is refused
};

TEST(GenerateurDossier, RefuseUneDestinationFautiveSansRienEcrire)
{
    EssaiDossier essai;
    // The real destination folder's path, used to build locations that are wrong only in their
    // last part.
    const std::string dossier = essai.destination.Chemin().string();
    // These two files stay in the folder through every case. "fichier" is used as a location that
    // is a file, and "pris" takes the sub-folder's name; Contenu must list exactly these two after
    // each refusal.
    essai.destination.Ecrire("fichier", "x");
    essai.destination.Ecrire("pris", "x");
    // "racine vide" alone gives TermErr3, but "les deux fautifs" gives only TermErr1TermErr2. The
    // location is checked first, and its refusal ends the run before the root name is looked at.
    const CasDestination cas[] = {
        {"emplacement vide", "", "carte", 0, "TermErr1TermErr2"},
        {"joker", dossier + "/*", "carte", 0, "TermErr1" + dossier + "/*TermErr2"},
        {"point d'interrogation", dossier + "?", "carte", 0, "TermErr1" + dossier + "?TermErr2"},
        {"fichier comme emplacement", dossier + "/fichier", "carte", 0, "TermErr1" + dossier + "/fichierTermErr2"},
        {"dossier absent", dossier + "/absent", "carte", 0, "TermErr1" + dossier + "/absentTermErr2"},
        {"racine vide", dossier, "", 0, "TermErr3"},
        {"racine avec barre", dossier, "../carte", 0, "TermErrRacine"},
        {"racine avec barre inverse", dossier, "a\\b", 0, "TermErrRacine"},
        {"racine deux-points", dossier, "a:b", 0, "TermErrRacine"},
        {"racine point point", dossier, "..", 1, "TermErrRacine"},
        {"racine point", dossier, ".", 0, "TermErrRacine"},
        {"racine avec saut de ligne", dossier, "a\nb", 0, "TermErrRacine"},
        {"les deux fautifs", "", "", 0, "TermErr1TermErr2"},
        {"sous-dossier pris par un fichier", dossier, "pris", 1, "TermErr1" + dossier + "/prisTermErr2"},
    };
    for (const CasDestination& c : cas) {
        SCOPED_TRACE(c.nom);
        // The fixture is shared by all cases here, so the recorded messages and tasks are cleared
        // before each run.
        essai.boite.appels.clear();
        essai.hote.taches.clear();
        essai.reglages.Html.Txt6_Emplacement = c.emplacement;
        essai.reglages.Html.Txt6_Racine = c.racine;
        essai.reglages.Html.Chk6_SsDossier = c.sousDossier;
        EXPECT_FALSE(essai.Generer());
        ASSERT_EQ(essai.boite.appels.size(), 1u);
        EXPECT_EQ(essai.boite.appels[0].texte, c.message);
        EXPECT_EQ(essai.boite.appels[0].titre, "TermErrT");
        // Only the first task is announced and the bar stands at 1, so each refusal stops the run
        // at its first step.
        EXPECT_EQ(essai.hote.taches, std::vector<std::string>{"TermTache1"});
        EXPECT_EQ(essai.hote.general, 1);
        EXPECT_EQ(essai.Contenu(), (std::vector<std::string>{"fichier", "pris"}));
    }
    // A location with or without its final separator is the same folder.
    for (const std::string& emplacement : {dossier, dossier + "/"}) {
        essai.reglages.Html.Txt6_Emplacement = emplacement;
        essai.reglages.Html.Txt6_Racine = "carte";
        essai.reglages.Html.Chk6_SsDossier = 0;
        // Yes is queued because the first pass already wrote carte.html, so at least the second
        // pass asks about replacing it.
        essai.boite.reponses = {ReponseMessage::Oui};
        EXPECT_TRUE(essai.Generer()) << emplacement;
        EXPECT_TRUE(fs::is_regular_file(essai.destination.Chemin() / "carte.html"));
    }
}

TEST(GenerateurDossier, LaQuestionListeLesFichiersRemplacesDansSonOrdre)
{
    EssaiDossier essai;
    essai.AjouterComposant("Divers", "_Pont", "P1", "", 1);
    // The component's library entry lets the run find pont.krt, so it becomes a download written
    // to the destination and named in the question.
    essai.AjouterBibliotheque("pont.krt", {{"DIVERS", "pont"}});
    Html_Data& h = essai.reglages.Html;
    h.Chk2_Schema = 1;
    h.Txt2_FApercu = essai.utilisateur.Ecrire("apercu.gif", "GIF").string();
    h.Txt2_FSchema = essai.utilisateur.Ecrire("schema.pdf", "PDF").string();
    h.Chk5_Telechargement = 1;
    h.Chk5_Plus = 1;
    h.Txt5_FPlus = essai.utilisateur.Ecrire("plus.txt", "plus").string();
    h.Chk5_Plus2 = 1;
    h.Txt5_FPlus2 = essai.utilisateur.Ecrire("plus2.txt", "plus2").string();
    // Every file is there already, created in an order unlike the question's.
    for (const char* nom : {"pont.krt", "plus2.txt", "plus.txt", "carte.krb", "schema.pdf", "apercu.gif", "carte.html"})
        essai.destination.Ecrire(nom, "ancien");
    // No refuses the replacement, so the run must end false and leave every old file untouched.
    essai.boite.reponses = {ReponseMessage::Non};

    EXPECT_FALSE(essai.Generer());
    ASSERT_EQ(essai.boite.appels.size(), 1u);
    // The expected order is the page, the schematic's preview and file, the document copy, the two
    // extra files, then the library found.
    EXPECT_EQ(essai.boite.appels[0].texte, "TermErr4\r\n\r\ncarte.html\r\napercu.gif\r\nschema.pdf\r\ncarte.krb"
                                           "\r\nplus.txt\r\nplus2.txt\r\npont.krt");
    EXPECT_EQ(essai.boite.appels[0].titre, "TermErrT2");
    EXPECT_EQ(essai.boite.appels[0].boutons, BoutonsMessage::OuiNonDefautNon);
    for (const std::string& nom : essai.Contenu())
        EXPECT_EQ(essai.Lire(nom), "ancien") << nom;
    EXPECT_EQ(essai.hote.general, 1);
    // tache 1 with general 1 shows the library search ran but no later step did.
    EXPECT_EQ(essai.hote.tache, 1) << "the library search ran before the question";

    // Only what the settings would write is named; Yes replaces them.
    h.Chk2_ImApercu = 0;
    h.Chk5_KRB = 0;
    h.Chk5_KRT = 0;
    // A partly checked second extra counts as off, so with the preview and both library flags off
    // only three names remain.
    h.Chk5_Plus2 = 2;
    essai.boite.appels.clear();
    EXPECT_TRUE(essai.Generer());
    ASSERT_EQ(essai.boite.appels.size(), 1u);
    EXPECT_EQ(essai.boite.appels[0].texte, "TermErr4\r\n\r\ncarte.html\r\nschema.pdf\r\nplus.txt");
    // Yes lets the run replace schema.pdf with the user's copy, while apercu.gif, whose box is now
    // off, keeps its old content.
    EXPECT_EQ(essai.Lire("schema.pdf"), "PDF");
    EXPECT_EQ(essai.Lire("apercu.gif"), "ancien");
}

// Every file the run writes is named, pictures under the names they are
// written with: the placement's (real views of face 2 after face 1's, then
// the extra pictures) before the artworks'. The other format's files are not
// the run's and stay unnamed.
TEST(GenerateurDossier, LaQuestionNommeLesImagesCommeElleSontEcrites)
{
    EssaiDossier essai;
    Html_Data& h = essai.reglages.Html;
    h.Chk2_Schema = 1;
    h.Chk2_ImSchema = 0;
    h.Txt2_FApercu = essai.utilisateur.Ecrire("apercu.gif", "GIF").string();
    h.Chk3_Implantation = 1;
    h.Op3_Normal = false;
    h.Op3_Reel = true;
    essai.ChoisirImagesSupplementaires();
    h.Chk4_Typon = 1;
    h.Chk5_Telechargement = 1;
    h.Chk5_KRT = 0;
    // Both the .gif and .bmp variants of every picture name exist, so the question for each
    // Chk_Bmp value must name only the variants of its own format.
    for (const char* nom : {"carte.html", "apercu.gif", "carte.krb", "a1.jpg", "i1.jpg", "a2.jpg", "i2.jpg"})
        essai.destination.Ecrire(nom, "ancien");
    for (const char* image : {"aimp", "aimp2", "imp", "imp2", "apcb1", "pcb1", "apcb2", "pcb2"})
        for (const char* extension : {".gif", ".bmp"})
            essai.destination.Ecrire(std::string("carte") + image + extension, "ancien");
    // Builds the expected question for one extension: placement pictures first (face 1's then face
    // 2's), then the four extra pictures, then the artwork pictures, and the document copy last.
    const auto liste = [](const char* e) {
        return "TermErr4\r\n\r\ncarte.html\r\napercu.gif\r\ncarteaimp" + std::string(e) + "\r\ncarteaimp2" + e +
               "\r\ncarteimp" + e + "\r\ncarteimp2" + e + "\r\na1.jpg\r\na2.jpg\r\ni1.jpg\r\ni2.jpg\r\ncarteapcb1" +
               e + "\r\ncartepcb1" + e + "\r\ncarteapcb2" + e + "\r\ncartepcb2" + e + "\r\ncarte.krb";
    };
    for (int16_t bmp : {0, 1}) {
        SCOPED_TRACE(bmp);
        // The same fixture is run twice, once per picture format, with a fresh No each time.
        essai.reglages.Chk_Bmp = bmp;
        essai.boite.appels.clear();
        essai.boite.reponses = {ReponseMessage::Non};
        EXPECT_FALSE(essai.Generer());
        ASSERT_EQ(essai.boite.appels.size(), 1u);
        EXPECT_EQ(essai.boite.appels[0].texte, liste(bmp ? ".bmp" : ".gif"));
        // No is answered before any picture is drawn, so the producer has no calls for either
        // format.
        EXPECT_TRUE(essai.producteur.appels.empty());
    }
    for (const std::string& nom : essai.Contenu())
        EXPECT_EQ(essai.Lire(nom), "ancien") << nom;
}

// The size of every picture is checked with the destination: one side beyond
// 32767 pixels is refused before any folder is made or picture drawn, one at
// the limit goes through.
TEST(GenerateurDossier, UneImageTropGrandeEstRefuseeAvantToutEcrit)
{
    // With 1.2 pixels per mil, 27307 gives 32768 pixels, one past 32767, and is refused. 27306
    // gives 32767 and passes. The height, 1000, gives the 1200 shown in the message.
    for (const auto& [tailleX, refusee] : {std::pair{int16_t{27307}, true}, std::pair{int16_t{27306}, false}}) {
        SCOPED_TRACE(tailleX);
        EssaiDossier essai;
        essai.document.circuit.TailleX = tailleX;
        essai.document.circuit.TailleY = 1000;
        Html_Data& h = essai.reglages.Html;
        // With a sub-folder on, an empty Contenu also shows the sub-folder was never made.
        h.Chk6_SsDossier = 1;
        h.Chk3_Implantation = 1;
        h.Ld3_ZImplantation = 9;  // "Zoom X10": 1.2 pixels per mil
        EXPECT_EQ(essai.Generer(), !refusee);
        if (!refusee) {
            // The run that goes through draws two pictures, showing the limit case is really drawn
            // and not just let past the check.
            EXPECT_EQ(essai.producteur.appels.size(), 2u);
            continue;
        }
        ASSERT_EQ(essai.boite.appels.size(), 1u);
        EXPECT_EQ(essai.boite.appels[0].texte, "ImageTropGrande1carteimp.gifImageTropGrande232768 x 1200ImageTropGrande3");
        EXPECT_EQ(essai.hote.taches, std::vector<std::string>{"TermTache1"});
        EXPECT_TRUE(essai.producteur.appels.empty());
        EXPECT_TRUE(essai.Contenu().empty());
    }
}

TEST(GenerateurDossier, UnNouveauSousDossierEstCreeSansQuestion)
{
    EssaiDossier essai;
    essai.reglages.Html.Chk6_SsDossier = 1;
    // A page of the same name outside the sub-folder must neither raise the question nor be
    // touched.
    essai.destination.Ecrire("carte.html", "ancien, hors du sous-dossier");
    EXPECT_TRUE(essai.Generer());
    EXPECT_TRUE(essai.boite.appels.empty());
    EXPECT_TRUE(fs::is_regular_file(essai.destination.Chemin() / "carte" / "carte.html"));
    // The earlier carte.html in the parent keeps its content, since the run wrote into the new
    // sub-folder only.
    EXPECT_EQ(essai.Lire("carte.html"), "ancien, hors du sous-dossier");

    // The second time the sub-folder exists and its page is named.
    essai.boite.reponses = {ReponseMessage::Non};
    EXPECT_FALSE(essai.Generer());
    ASSERT_EQ(essai.boite.appels.size(), 1u);
    EXPECT_EQ(essai.boite.appels[0].texte, "TermErr4\r\n\r\ncarte.html");
}

TEST(GenerateurDossier, DeuxFichiersDifferentsDuMemeNomSontRefusesAvantToutEcrit)
{
    // plus and plus2 are the two extra files' names under the user's folder, plus2 empty for none,
    // and refuse says whether the run must stop with TermErrConflit.
    struct Cas {
        const char* nom;
        std::string plus;  // the extra file's name in the user's folder
        std::string plus2;
        bool refuse;
    };
    // Names clash without regard to case, as "CARTE.KRB" against the document copy and
    // "CartePcb2.GIF" against an artwork picture show. Two different files with the same base name
    // clash, but the same path given twice does not.
    const Cas cas[] = {
        {"fichier nommé comme la page", "carte.html", "", true},
        {"même nom à la casse près", "CARTE.KRB", "", true},
        {"nommé comme une bibliothèque", "Pont.KRT", "", true},
        {"deux fichiers du même nom", "a/doc.txt", "b/doc.txt", true},
        {"le même fichier deux fois", "doc.txt", "doc.txt", false},
        {"nommé comme une image", "CartePcb2.GIF", "", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EssaiDossier essai;
        essai.AjouterComposant("Divers", "_Pont", "P1", "", 1);
        essai.AjouterBibliotheque("pont.krt", {{"Divers", "Pont"}});
        fs::create_directories(essai.utilisateur.Chemin() / "a");
        fs::create_directories(essai.utilisateur.Chemin() / "b");
        Html_Data& h = essai.reglages.Html;
        h.Chk4_Typon = 1;
        h.Chk5_Telechargement = 1;
        h.Chk5_Plus = 1;
        h.Txt5_FPlus = essai.utilisateur.Ecrire(c.plus, "un").string();
        h.Chk5_Plus2 = c.plus2.empty() ? 0 : 1;
        if (!c.plus2.empty())
            h.Txt5_FPlus2 = c.plus2 == c.plus ? h.Txt5_FPlus : essai.utilisateur.Ecrire(c.plus2, "deux").string();
        EXPECT_EQ(essai.Generer(), !c.refuse);
        if (c.refuse) {
            ASSERT_EQ(essai.boite.appels.size(), 1u);
            EXPECT_TRUE(essai.boite.appels[0].texte.starts_with("TermErrConflit\r\n\r\n"));
            // The message must name the second extra file when there is one, otherwise the first.
            EXPECT_NE(essai.boite.appels[0].texte.find(h.Txt5_FPlus2.empty() ? h.Txt5_FPlus : h.Txt5_FPlus2),
                      std::string::npos);
            // The clash is found before anything is written, so the destination stays empty.
            EXPECT_TRUE(essai.Contenu().empty());
        }
    }
}

TEST(GenerateurDossier, LeFichierDuDocumentOuvertNEstJamaisRemplace)
{
    struct Cas {
        const char* nom;
        // Places the open document's file and sets the run; gives the path
        // the document is known by.
        std::function<fs::path(EssaiDossier&)> preparer;
        bool refuse;
    };
    const Cas cas[] = {
        {"la copie du document sur lui-même",
         [](EssaiDossier& essai) { return essai.destination.Ecrire("carte.krb", "document"); }, true},
        {"le document connu par un lien",
         [](EssaiDossier& essai) {
             const fs::path fichier = essai.destination.Ecrire("carte.krb", "document");
             fs::create_symlink(fichier, essai.utilisateur.Chemin() / "lien.krb");
             return essai.utilisateur.Chemin() / "lien.krb";
         },
         true},
        {"un chemin détourné",
         [](EssaiDossier& essai) {
             essai.destination.Ecrire("carte.krb", "document");
             return essai.destination.Chemin() / "." / "carte.krb";
         },
         true},
        {"un fichier supplémentaire du même nom",
         [](EssaiDossier& essai) {
             essai.reglages.Html.Chk5_KRB = 0;
             essai.reglages.Html.Chk5_Plus = 1;
             essai.reglages.Html.Txt5_FPlus = essai.utilisateur.Ecrire("carte.krb", "autre").string();
             return essai.destination.Ecrire("carte.krb", "document");
         },
         true},
        {"le document lui-même offert en plus",
         [](EssaiDossier& essai) {
             essai.reglages.Html.Chk5_KRB = 0;
             essai.reglages.Html.Chk5_Plus = 1;
             const fs::path fichier = essai.destination.Ecrire("carte.krb", "document");
             essai.reglages.Html.Txt5_FPlus = fichier.string();
             return fichier;
         },
         false},
        {"un autre nom racine",
         [](EssaiDossier& essai) {
             essai.reglages.Html.Txt6_Racine = "copie";
             return essai.destination.Ecrire("carte.krb", "document");
         },
         false},
        {"le sous-dossier",
         [](EssaiDossier& essai) {
             essai.reglages.Html.Chk6_SsDossier = 1;
             return essai.destination.Ecrire("carte.krb", "document");
         },
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EssaiDossier essai;
        Html_Data& h = essai.reglages.Html;
        h.Chk5_Telechargement = 1;
        h.Chk5_KRT = 0;
        // The document is marked modified with changed data, so any copy written over carte.krb
        // would no longer read "document".
        essai.document.infos.Projet = "modifié";
        essai.document.modifie = true;
        const fs::path document = c.preparer(essai);
        essai.document.nomFichier = document.string();
        essai.boite.reponses = {ReponseMessage::Oui};
        EXPECT_EQ(essai.Generer(), !c.refuse);
        // In every case, refused or not, carte.krb in the destination still holds the open
        // document's content.
        EXPECT_EQ(LireFichierEntier(essai.destination.Chemin() / "carte.krb"), "document");
        if (c.refuse) {
            ASSERT_EQ(essai.boite.appels.size(), 1u) << "no question about replacing files";
            EXPECT_EQ(essai.boite.appels[0].texte, "TermErrDocument\r\n\r\n" + document.string());
            EXPECT_EQ(essai.boite.appels[0].titre, "TermErrT");
            // Nothing else is written, not even the page.
            EXPECT_EQ(essai.Contenu(), std::vector<std::string>{"carte.krb"}) << "nothing written";
        }
    }
}

TEST(GenerateurDossier, UnFichierDejaDansLeDossierNEstPasCopieSurLuiMeme)
{
    EssaiDossier essai;
    // 1024 bytes of content, so the page must report the size it computes for the file in its
    // link.
    const std::string octets(1024, 'x');
    Html_Data& h = essai.reglages.Html;
    h.Chk2_Schema = 1;
    h.Chk2_ImApercu = 0;
    // The schematic is taken from the destination itself, so the copy would be from a file onto
    // itself.
    h.Txt2_FSchema = essai.destination.Ecrire("schema.pdf", octets).string();
    essai.boite.reponses = {ReponseMessage::Oui};
    EXPECT_TRUE(essai.Generer());
    // The file keeps its content: the run does not copy it onto itself.
    EXPECT_EQ(essai.Lire("schema.pdf"), octets);
    EXPECT_NE(essai.Lire("carte.html").find("<A HREF=\"schema.pdf\">html10schema.pdf (2 ko)</A>"), std::string::npos);
}

// A file that could not be written would stop the run after the files
// before it: every target is checked first, by the writer's own rules.
TEST(GenerateurDossier, UneCibleImpossibleEstRefuseeAvantToutEcrit)
{
    // preparer puts one fault in the destination and gives the file name refused, or an empty
    // string when the run must go through. raison is the reason key expected after that file's
    // path.
    struct Cas {
        const char* nom;
        // Places the fault in the destination folder; gives the file refused,
        // empty for none.
        std::function<std::string(EssaiDossier&)> preparer;
        std::string raison;
    };
    const Cas cas[] = {
        {"page prise par un dossier",
         [](EssaiDossier& essai) {
             fs::create_directory(essai.destination.Chemin() / "carte.html");
             return std::string("carte.html");
         },
         "RaisonPasUnFichier"},
        {"copie du document prise par un dossier",
         [](EssaiDossier& essai) {
             fs::create_directory(essai.destination.Chemin() / "carte.krb");
             return std::string("carte.krb");
         },
         "RaisonPasUnFichier"},
        {"boucle de liens à la place de la page",
         [](EssaiDossier& essai) {
             // A link whose target is its own name, so resolving it loops until the system gives
             // up.
             fs::create_symlink("carte.html", essai.destination.Chemin() / "carte.html");
             return std::string("carte.html");
         },
         "RaisonTropDeLiens"},
        {"image en lecture seule",
         [](EssaiDossier& essai) {
             fs::permissions(essai.destination.Ecrire("cartepcb2.gif", "ancien"), fs::perms::owner_read);
             return std::string("cartepcb2.gif");
         },
         "RaisonAccesRefuse"},
        {"bibliothèque atteinte par un lien vers un fichier protégé",
         [](EssaiDossier& essai) {
             const fs::path protege = essai.utilisateur.Ecrire("pont.krt", "ancien");
             fs::permissions(protege, fs::perms::owner_read);
             // The link is in the destination, but its target is a read-only file in the user's
             // folder, so the fault is only found by following it.
             fs::create_symlink(protege, essai.destination.Chemin() / "pont.krt");
             return std::string("pont.krt");
         },
         "RaisonAccesRefuse"},
        {"image : lien vers un dossier disparu",
         [](EssaiDossier& essai) {
             // The link's target lies in a folder that does not exist, so the file could not be
             // created through it.
             fs::create_symlink(essai.utilisateur.Chemin() / "parti" / "x.gif",
                                essai.destination.Chemin() / "cartepcb2.gif");
             return std::string("cartepcb2.gif");
         },
         "RaisonDossierIntrouvable"},
        {"copie du document : lien relatif vers un dossier disparu",
         [](EssaiDossier& essai) {
             fs::create_symlink("parti/carte.krb", essai.destination.Chemin() / "carte.krb");
             return std::string("carte.krb");
         },
         "RaisonDossierIntrouvable"},
        {"tube à la place du fichier supplémentaire",
         [](EssaiDossier& essai) {
             ::mkfifo((essai.destination.Chemin() / "plus.txt").c_str(), 0666);
             return std::string("plus.txt");
         },
         "RaisonFichierSpecial"},
        {"fichier supplémentaire pris dans le dossier même, en lecture seule",
         [](EssaiDossier& essai) {
             const fs::path plus = essai.destination.Ecrire("plus.txt", "plus");
             fs::permissions(plus, fs::perms::owner_read);
             essai.reglages.Html.Txt5_FPlus = plus.string();
             return std::string();
         },
         ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EssaiDossier essai;
        essai.AjouterComposant("Divers", "_Pont", "P1", "", 1);
        essai.AjouterBibliotheque("pont.krt", {{"Divers", "Pont"}});
        SchemaPuisTypons(essai);
        Html_Data& h = essai.reglages.Html;
        h.Chk5_Telechargement = 1;
        h.Chk5_Plus = 1;
        h.Txt5_FPlus = essai.utilisateur.Ecrire("plus.txt", "plus").string();
        const std::string refuse = c.preparer(essai);
        // A snapshot taken after the fault is placed, so "nothing written" compares the folder
        // with its state just before the run.
        const std::vector<std::string> avant = essai.Contenu();
        essai.boite.reponses = {ReponseMessage::Oui};
        EXPECT_EQ(essai.Generer(), refuse.empty());
        if (refuse.empty())
            continue;
        ASSERT_EQ(essai.boite.appels.size(), 1u) << "no question about replacing files";
        EXPECT_EQ(essai.boite.appels[0].texte,
                  "TermErrCible\r\n\r\n" + (essai.destination.Chemin() / refuse).string() + "\r\n" + c.raison);
        EXPECT_EQ(essai.boite.appels[0].titre, "TermErrT");
        EXPECT_EQ(essai.hote.taches, std::vector<std::string>{"TermTache1"});
        EXPECT_TRUE(essai.producteur.appels.empty());
        EXPECT_EQ(essai.Contenu(), avant) << "nothing written";
    }
}

// The run as a user whom permissions stop, told as "finished" or "refused",
// the number of pictures made, then each message shown; nothing when the run
// could not be made as that user. The folders it reads and writes are opened
// to every user first, and the files they hold to every reader (under any
// file-creation mask), so that nothing but the case at hand stops it.
std::optional<std::string> GenererCommeUtilisateurOrdinaire(EssaiDossier& essai)
{
    // Each of the three fixture folders gets every permission bit added to it.
    for (const DossierTemporaire* dossier : {&essai.programme, &essai.destination, &essai.utilisateur}) {
        fs::permissions(dossier->Chemin(), fs::perms::all, fs::perm_options::add);
        // Only regular files that are not links get read access for others, since setting
        // permissions through a link would change its target.
        for (const fs::directory_entry& entree : fs::directory_iterator(dossier->Chemin()))
            if (entree.is_regular_file() && !entree.is_symlink())
                fs::permissions(entree.path(), fs::perms::others_read, fs::perm_options::add);
    }
    // The run inside is reduced to one string (outcome, number of pictures, then each message
    // text), so a single comparison covers all three.
    return CommeUtilisateurOrdinaire([&essai] {
        std::string issue = essai.Generer() ? "finished" : "refused";
        issue += " " + std::to_string(essai.producteur.appels.size());
        for (const auto& appel : essai.boite.appels)
            issue += "\n" + appel.texte;
        return issue;
    });
}

// A link of the dossier folder into a folder that this user may not write
// would stop the run at that file: refused before the first.
TEST(GenerateurDossier, UnLienVersUnDossierProtegeEstRefuseAvantToutEcrit)
{
    EssaiDossier essai;
    const fs::path protege = essai.utilisateur.Chemin() / "protege";
    fs::create_directory(protege);
    // The folder can be read and entered by everyone but written by no one, which stops the
    // ordinary user, who is not its owner.
    fs::permissions(protege, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The artwork picture's name in the destination leads into that protected folder, so the file
    // could not be created there.
    fs::create_symlink(protege / "x.gif", essai.destination.Chemin() / "cartepcb2.gif");
    SchemaPuisTypons(essai);
    const std::optional<std::string> issue = GenererCommeUtilisateurOrdinaire(essai);
    // Write access is given back to the owner right after the run, whatever its outcome.
    fs::permissions(protege, fs::perms::owner_all);
    EXPECT_EQ(issue, "refused 0\nTermErrCible\r\n\r\n" + (essai.destination.Chemin() / "cartepcb2.gif").string() +
                         "\r\nRaisonAccesRefuse");
    // The link is the only entry left, so no file was written before the refusal.
    EXPECT_EQ(essai.Contenu(), std::vector<std::string>{"cartepcb2.gif"});
}

// In a shared folder (sticky bit) a file of another user that everyone may
// write may still be replaced only by its owner or the folder's: the run
// would replace the pictures before it, then stop there, half old and half
// new. It is refused before the first, and says why.
TEST(GenerateurDossier, UnFichierDAutruiDansUnDossierPartageEstRefuseAvantToutEcrit)
{
    // Files and folders owned by another user can only be made with chown, which needs the
    // superuser.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another user can be made only by the superuser";
    EssaiDossier essai;
    const fs::path autrui = essai.destination.Ecrire("cartepcb2.gif", "ancien");
    // The file can be read and written by everyone, so plain permissions alone would allow the
    // replacement.
    fs::permissions(autrui, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    // The sticky bit on a folder open to all makes it a shared folder, where only the owner of the
    // file or the folder may replace it.
    fs::permissions(essai.destination.Chemin(), fs::perms::all | fs::perms::sticky_bit);
    SchemaPuisTypons(essai);
    const std::optional<std::string> issue = GenererCommeUtilisateurOrdinaire(essai);
    // Zero pictures drawn and one refusal naming the file with RaisonDossierPartage.
    EXPECT_EQ(issue, "refused 0\nTermErrCible\r\n\r\n" + autrui.string() + "\r\nRaisonDossierPartage");
    EXPECT_EQ(essai.Contenu(), std::vector<std::string>{"cartepcb2.gif"});
    // The other user's file keeps its old content.
    EXPECT_EQ(LireFichierEntier(autrui), "ancien");
}

// In a shared folder that everyone may write, another user may make the
// dossier's sub-folder first, or put a link at its name: the whole dossier
// would go where that user reads it or chose. Refused before anything is
// written, with its reason; the user's own sub-folder, the shared folder
// owner's, and any sub-folder of a folder without that rule are used.
TEST(GenerateurDossier, UnSousDossierDAutruiDansUnDossierPartageEstRefuseAvantToutEcrit)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "folders and links of other users can be made only by the superuser";
    const struct {
        const char* nom;
        bool partage;
        // Puts something at the sub-folder's name `sousDossier`; `ailleurs`
        // is a folder of the user's that a link may lead to.
        std::function<void(const fs::path& sousDossier, const fs::path& ailleurs)> preparer;
        const char* raison;  // nullptr when the run goes through
    } cas[] = {
        {"dossier d'autrui", true,
         [](const fs::path& sousDossier, const fs::path&) {
             fs::create_directory(sousDossier);
             fs::permissions(sousDossier, fs::perms::all);
             // The sub-folder is handed to the other user, who then owns it inside the shared
             // folder.
             ASSERT_EQ(::chown(sousDossier.c_str(), AutreUtilisateur, AutreUtilisateur), 0);
         },
         "RaisonSousDossierPartage"},
        {"lien d'autrui vers un dossier de l'utilisateur", true,
         [](const fs::path& sousDossier, const fs::path& ailleurs) {
             // LienDe makes a link owned by the other user that leads into the ordinary user's own
             // folder.
             LienDe(AutreUtilisateur, ailleurs, sousDossier);
         },
         "RaisonLienPartage"},
        {"lien d'autrui qui ne mène nulle part", true,
         [](const fs::path& sousDossier, const fs::path& ailleurs) {
             LienDe(AutreUtilisateur, ailleurs / "neuf", sousDossier);
         },
         "RaisonLienPartage"},
        {"rien encore", true, [](const fs::path&, const fs::path&) {}, nullptr},
        {"dossier de l'utilisateur", true,
         [](const fs::path& sousDossier, const fs::path&) {
             fs::create_directory(sousDossier);
             ASSERT_EQ(::chown(sousDossier.c_str(), UtilisateurOrdinaire, UtilisateurOrdinaire), 0);
         },
         nullptr},
        {"lien de l'utilisateur", true,
         [](const fs::path& sousDossier, const fs::path& ailleurs) {
             LienDe(UtilisateurOrdinaire, ailleurs, sousDossier);
         },
         nullptr},
        {"dossier du propriétaire du dossier partagé", true,
         [](const fs::path& sousDossier, const fs::path&) {
             // Left owned by the superuser running the test, who also owns the shared destination
             // folder.
             fs::create_directory(sousDossier);
             fs::permissions(sousDossier, fs::perms::all);
         },
         nullptr},
        {"dossier d'autrui hors d'un dossier partagé", false,
         [](const fs::path& sousDossier, const fs::path&) {
             fs::create_directory(sousDossier);
             fs::permissions(sousDossier, fs::perms::all);
             ASSERT_EQ(::chown(sousDossier.c_str(), AutreUtilisateur, AutreUtilisateur), 0);
         },
         nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EssaiDossier essai;
        // ailleurs is a folder of the ordinary user's; the later check expects it to hold only
        // victime.txt, so nothing must be written there.
        const fs::path ailleurs = DossierDe(UtilisateurOrdinaire, essai.utilisateur.Chemin() / "ailleurs");
        const fs::path sousDossier = essai.destination.Chemin() / "carte";
        c.preparer(sousDossier, ailleurs);
        SchemaPuisTypons(essai);
        essai.reglages.Html.Chk6_SsDossier = 1;
        // The sticky bit is added only for shared cases, keeping the folder's other permissions.
        if (c.partage)
            fs::permissions(essai.destination.Chemin(), fs::perms::sticky_bit, fs::perm_options::add);
        const std::optional<std::string> issue = GenererCommeUtilisateurOrdinaire(essai);
        // A missing result means the run could not be made as the ordinary user at all, which
        // fails the case.
        ASSERT_TRUE(issue);
        if (c.raison) {
            EXPECT_EQ(*issue, "refused 0\nTermErrSousDossier\r\n\r\n" + sousDossier.string() + "\r\n" + c.raison);
            EXPECT_EQ(NomsFichiers(ailleurs), std::vector<std::string>{"victime.txt"});
            // symlink_status does not follow a link, so only a real directory at the sub-folder's
            // name is checked to be empty.
            if (fs::is_directory(fs::symlink_status(sousDossier))) {
                EXPECT_TRUE(NomsFichiers(sousDossier).empty());
            }
        } else {
            EXPECT_TRUE(issue->starts_with("finished")) << *issue;
            EXPECT_TRUE(fs::is_regular_file(sousDossier / "carte.html"));
        }
    }
}

TEST(GenerateurDossier, UneEcritureQuiEchoueEstSignaleeSansPageNiReglages)
{
    // A file that outgrows what the disk takes during the run: the schematic
    // copied before it stays, and the failure is told in the loaded language,
    // its reason too.
    {
        EssaiDossier essai;
        // The French language file is loaded from the program folder so the message is checked in
        // its real wording, reason included.
        ASSERT_TRUE(ChargerFichierLangue(essai.langue, fs::path(TOBRIK_PROGRAM_DIR) / "TobrikFR.LNG"));
        // A copy of the document's settings before the run, to show a failed run does not store
        // the new settings in the document.
        const Html_Data avant = essai.document.htmlData;
        Html_Data& h = essai.reglages.Html;
        h.Chk2_Schema = 1;
        h.Chk2_ImApercu = 0;
        h.Txt2_FSchema = essai.utilisateur.Ecrire("schema.pdf", "PDF").string();
        h.Chk5_Telechargement = 1;
        h.Chk5_KRB = 0;
        h.Chk5_KRT = 0;
        h.Chk5_Plus = 1;
        h.Txt5_FPlus = essai.utilisateur.Ecrire("gros.bin", std::string(5000, 'g')).string();
        bool fini = true;
        {
            // DisquePlein limits written files to 1000 bytes while it is in scope. The 3-byte PDF
            // fits and the 5000-byte extra file does not.
            DisquePlein disque(1000);
            fini = essai.Generer();
        }
        EXPECT_FALSE(fini);
        ASSERT_EQ(essai.boite.appels.size(), 1u);
        EXPECT_EQ(essai.boite.appels[0].texte,
                  "Le dossier n'a pas pu être écrit. Les paramètres ne sont pas conservés.\r\n\r\n" +
                      (essai.destination.Chemin() / "gros.bin").string() +
                      "\r\nLe fichier dépasse la taille que le système permet.");
        // The schematic copied before the failure stays, and no page is written.
        EXPECT_EQ(essai.Contenu(), std::vector<std::string>{"schema.pdf"});
        // The document's settings are unchanged, so the failed run kept none of the new ones.
        EXPECT_EQ(essai.document.htmlData, avant);
    }
    // Each case prepares its fault and gives the path the message must name.
    struct Cas {
        const char* nom;
        std::function<fs::path(EssaiDossier&)> preparer;
    };
    const Cas cas[] = {
        {"fichier de commentaire absent",
         [](EssaiDossier& essai) {
             // The schematic's comment file is recorded as read from a path that does not exist,
             // so loading it during the run fails.
             essai.CommentaireSchemaLu(essai.utilisateur.Chemin() / "parti.txt");
             return essai.utilisateur.Chemin() / "parti.txt";
         }},
        {"image qui échoue",
         [](EssaiDossier& essai) {
             essai.reglages.Html.Chk4_Typon = 1;
             // The producer fails when asked for this picture name.
             essai.producteur.echec = "cartepcb1.gif";
             return essai.destination.Chemin() / "cartepcb1.gif";
         }},
        {"sous-dossier impossible à créer",
         [](EssaiDossier& essai) {
             essai.reglages.Html.Chk6_SsDossier = 1;
             // A dangling link at the sub-folder's name, so the sub-folder cannot be made there.
             fs::create_symlink(essai.destination.Chemin() / "nulle-part", essai.destination.Chemin() / "carte");
             return essai.destination.Chemin() / "carte";
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EssaiDossier essai;
        const fs::path attendu = c.preparer(essai);
        EXPECT_FALSE(essai.Generer());
        ASSERT_EQ(essai.boite.appels.size(), 1u);
        // The message must start with the key and the failing path. starts_with is used because a
        // reason follows that depends on the failure.
        EXPECT_TRUE(essai.boite.appels[0].texte.starts_with("TermErrEchec\r\n\r\n" + attendu.string() + "\r\n"))
            << essai.boite.appels[0].texte;
        EXPECT_EQ(essai.boite.appels[0].titre, "TermErrT");
        // No page is written in any failing case.
        EXPECT_FALSE(fs::is_regular_file(essai.destination.Chemin() / "carte.html"));
    }
}


// A run that fails removes the sub-folder it made when nothing was written
// into it; a folder that holds a file of the run, or that was there before,
// stays.
TEST(GenerateurDossier, UnSousDossierLaisseVideParUnEchecEstRetire)
{
    const struct {
        const char* nom;
        bool existaitDeja;
        // schemaCopie puts a schematic before the failing picture, so the run writes a file into
        // the sub-folder before it stops. reste is the sub-folder's expected content when it
        // stays, and retire says whether it must be gone.
        bool schemaCopie;  // a file written before the failure
        std::vector<std::string> reste;  // what the sub-folder holds after; nothing when it is gone
        bool retire;
    } cas[] = {
        {"sous-dossier neuf, rien d'écrit", false, false, {}, true},
        {"sous-dossier neuf, le schéma copié", false, true, {"schema.pdf"}, false},
        {"sous-dossier qui existait, vide", true, false, {}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EssaiDossier essai;
        const fs::path sousDossier = essai.destination.Chemin() / "carte";
        // Made before the run, so the run must leave it even though it stays empty.
        if (c.existaitDeja)
            fs::create_directory(sousDossier);
        Html_Data& h = essai.reglages.Html;
        h.Chk6_SsDossier = 1;
        if (c.schemaCopie) {
            h.Chk2_Schema = 1;
            h.Chk2_ImApercu = 0;
            h.Txt2_FSchema = essai.utilisateur.Ecrire("schema.pdf", "PDF").string();
        }
        h.Chk4_Typon = 1;
        // The picture of this name fails, stopping the run after the schematic when one is set.
        essai.producteur.echec = "carteapcb1.gif";
        EXPECT_FALSE(essai.Generer());
        ASSERT_EQ(essai.boite.appels.size(), 1u);
        EXPECT_TRUE(essai.boite.appels[0].texte.starts_with("TermErrEchec"));
        // Only a sub-folder the run made and left empty is removed; the two other cases keep
        // theirs.
        EXPECT_EQ(fs::exists(sousDossier), !c.retire);
        if (!c.retire) {
            EXPECT_EQ(NomsFichiers(sousDossier), c.reste);
        }
    }
}

} // namespace
