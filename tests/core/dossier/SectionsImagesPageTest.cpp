/*
 * Drives the typon and implantation sections of the HTML dossier page and compares three results:
 * the HTML text returned, the step labels the recording host keeps, and the files left in the
 * destination folder. The fixture fills a fake image producer, test language messages and the
 * settings. Section builds the context, the progress counter and the job for one section, with the
 * other section's box cleared, so the bar total matches what that section alone reports. Tests
 * change settings through the alias d before each Section call.
 */
#include "EssaiDossier.h"

#include "core/dossier/EchecDossier.h"
#include "core/dossier/ImagesDossier.h"
#include "core/dossier/NomsDossier.h"
#include "core/dossier/ProducteurImages.h"
#include "core/dossier/SectionsImagesPage.h"
#include "core/dossier/TravailDossier.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes, with no newline translation. A file that cannot be opened
// also reads as an empty string, so an empty expected value alone does not show that a file was
// copied.
std::string Octets(const fs::path& fichier)
{
    std::ifstream flux(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

class SectionsImagesPageTest : public ::testing::Test {
protected:
    SectionsImagesPageTest()
    {
        // Only html13, html14 and html16 get text. Every other message key is expected back word
        // for word in the pages, such as html11, html15, html17 and TypNonInverseMsg.
        auto& messages = *essai.langue.ObtenirSectionLangue("DossierHTML", 3).messages;
        messages["html13"] = "Typons";
        messages["html14"] = "Face 1 :";
        messages["html16"] = "Face 1 & 2 : ";
        // Byte lengths the fake producer reports for each file. The expected size labels fit bytes
        // / 1024 + 1 in whole numbers: 0 gives 1 ko, 1024 gives 2, 2047 gives 2, and 10240 gives
        // 11.
        producteur.longueurs = {{"Rpcb1.gif", 1024}, {"Rpcb2.gif", 10240}, {"Rpcb1.bmp", 0}, {"Rpcb2.bmp", 2047}};
        // In the typon section, a carriage return in the comment is expected as <BR> plus CRLF,
        // and < and > are expected as entities.
        essai.document.infos.C_Typ = "ligne 1\rligne <2>";
        // Root prefix of the generated names: Rpcb1.gif for a large typon and Rapcb1.gif for its
        // preview.
        essai.reglages.Html.Txt6_Racine = "R";
        // Both section boxes start on. Section clears the other section's box in its own copy
        // only.
        essai.reglages.Html.Chk4_Typon = 1;
        essai.reglages.Html.Chk3_Implantation = 1;
    }

    // Runs one section as the generator would, from the first step on; the
    // steps are the task labels shown, and the overall bar, counted with the
    // other section off, must end full.
    std::string Section(std::string (*section)(const TravailDossier&, ProducteurImages&))
    {
        // A fresh recorder, so the bar values and task labels read afterwards belong to this call
        // alone.
        essai.hote = HoteEnregistre{};
        const ContexteDossier contexte{place,       false,      essai.programme.Chemin(), essai.langue,
                                       essai.boite, essai.hote, producteur};
        // A copy with the other section's box off. NombreEtapesImages then counts only this
        // section's steps, plus 1 for the first step, so the bar can be checked to end exactly at
        // its maximum.
        Html_Data seule = d;
        (section == SectionTyponPage ? seule.Chk3_Implantation : seule.Chk4_Typon) = 0;
        AvancementDossier avancement(essai.hote, essai.langue, 1 + NombreEtapesImages(seule));
        const TravailDossier travail{essai.reglages, contexte, NommerFichiersDossier(essai.reglages.Html),
                                     essai.destination.Chemin(), {}, {}, avancement};
        // If EchecDossier is thrown, control leaves here, and the bar check below never runs.
        const std::string tampon = section(travail, producteur);
        EXPECT_EQ(essai.hote.general, essai.hote.maximumGeneral) << "the bar ends full";
        return tampon;
    }

    // Task labels in the order the host recorded them during the last Section call.
    const std::vector<std::string>& etapes() const { return essai.hote.taches; }

    EssaiDossier essai;
    // Initialised after essai, which is declared first. d and producteur are references into
    // essai, so edits made through them reach the next Section call.
    PlaceDocument place = essai.document.Place();
    Html_Data& d = essai.reglages.Html;
    ProducteurFactice& producteur = essai.producteur;
};

// The typon heading takes its text from html13. The implantation heading shows its key html11,
// since that message has no text.
const std::string EnTeteTypon =
    "<A NAME=\"Typon\"><BR><U><FONT COLOR=#000099 SIZE=+1>Typons <A HREF=\"#Sommaire\">[^]</A></FONT></U><BR>\r\n";
const std::string EnTeteImplantation = "<A NAME=\"Implantation\"><BR><U><FONT COLOR=#000099 SIZE=+1>html11 "
                                       "<A HREF=\"#Sommaire\">[^]</A></FONT></U><BR><BR>\r\n";

} // namespace

TEST_F(SectionsImagesPageTest, TyponsSelonLesFacesEtLesImages)
{
    // One row per mix of settings: the five boxes, the inverse option, the bitmap choice, and the
    // page and step labels expected.
    struct Cas {
        const char* nom;
        int16_t face1, face2, apercu, grande, comm;
        bool inverse, bmp;
        std::string page;
        std::vector<std::string> etapes;
    } const cas[] = {
        {"both faces, previews and large pictures", 1, 1, 1, 1, 1, false, false,
         EnTeteTypon + "<UL>TypNonInverseMsg</UL>\r\n"
                       "<UL>Face 1 :</UL><BR>\r\n"
                       "<CENTER><IMG SRC=\"Rapcb1.gif\"></IMG></CENTER><BR CLEAR=ALL>\r\n"
                       "<CENTER><A HREF=\"Rpcb1.gif\">Face 1 &amp; 2 : Rpcb1.gif (2 ko)</A></CENTER><BR>\r\n"
                       "<UL>html15</UL><BR>\r\n"
                       "<CENTER><IMG SRC=\"Rapcb2.gif\"></IMG></CENTER><BR CLEAR=ALL>\r\n"
                       "<CENTER><A HREF=\"Rpcb2.gif\">html17Rpcb2.gif (11 ko)</A></CENTER><BR>\r\n"
                       "<UL>ligne 1<BR>\r\nligne &lt;2&gt;</UL>\r\n",
         {"TermTache5", "TermTache5-1", "TermTache5-2", "TermTache5-3", "TermTache5-4"}},
        {"large pictures only: no face heading", 1, 1, 0, 1, 0, true, false,
         EnTeteTypon + "<UL>TypInverseMsg</UL>\r\n"
                       "<CENTER><A HREF=\"Rpcb1.gif\">Face 1 &amp; 2 : Rpcb1.gif (2 ko)</A></CENTER><BR>\r\n"
                       "<CENTER><A HREF=\"Rpcb2.gif\">html17Rpcb2.gif (11 ko)</A></CENTER><BR>\r\n",
         {"TermTache5", "TermTache5-2", "TermTache5-4"}},
        {"both faces off", 0, 0, 1, 1, 1, false, false,
         EnTeteTypon + "<UL>TypNonInverseMsg</UL>\r\n<UL>ligne 1<BR>\r\nligne &lt;2&gt;</UL>\r\n",
         {"TermTache5"}},
        {"bmp: the written files, with their sizes", 1, 1, 1, 1, 0, false, true,
         EnTeteTypon + "<UL>TypNonInverseMsg</UL>\r\n"
                       "<UL>Face 1 :</UL><BR>\r\n"
                       "<CENTER><IMG SRC=\"Rapcb1.bmp\"></IMG></CENTER><BR CLEAR=ALL>\r\n"
                       "<CENTER><A HREF=\"Rpcb1.bmp\">Face 1 &amp; 2 : Rpcb1.bmp (1 ko)</A></CENTER><BR>\r\n"
                       "<UL>html15</UL><BR>\r\n"
                       "<CENTER><IMG SRC=\"Rapcb2.bmp\"></IMG></CENTER><BR CLEAR=ALL>\r\n"
                       "<CENTER><A HREF=\"Rpcb2.bmp\">html17Rpcb2.bmp (2 ko)</A></CENTER><BR>\r\n",
         {"TermTache5", "TermTache5-1", "TermTache5-2", "TermTache5-3", "TermTache5-4"}},
    };
    // The fixture carries over between rows, so each row sets every field the typon section reads.
    // Steps -1 to -4 are face 1 preview, face 1 large, face 2 preview and face 2 large, as the
    // large-only row's -2 and -4 show.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        d.Chk4_Face1 = c.face1;
        d.Chk4_Face2 = c.face2;
        d.Chk4_ImApercu = c.apercu;
        d.Chk4_ImTypon = c.grande;
        d.Chk4_Comm = c.comm;
        // The two options are always set as opposites, and they choose between TypInverseMsg and
        // TypNonInverseMsg.
        d.Opt4_Ii = c.inverse;
        d.Opt4_In = !c.inverse;
        essai.reglages.Chk_Bmp = c.bmp;
        EXPECT_EQ(Section(SectionTyponPage), c.page);
        EXPECT_EQ(etapes(), c.etapes);
    }
}

TEST_F(SectionsImagesPageTest, ImplantationEnVuesReellesAvecLesQuatreImagesSupplementaires)
{
    // Real views: each implantation picture is made once per view, which the call order 1, 2, 1, 2
    // below checks.
    d.Op3_Normal = false;
    d.Op3_Reel = true;
    d.Chk3_Apercu1 = 1;
    // Extra user pictures are copied into the dossier folder under their own names and linked by
    // those names.
    d.Txt3_Apercu1 = essai.utilisateur.Ecrire("a1.png", "12345").string();
    d.Chk3_Im1 = 1;
    d.Txt3_Im1 = essai.utilisateur.Ecrire("g1.jpg", std::string(1024, 'g')).string();
    d.Chk3_Apercu2 = 1;
    // A name with a space, an & and a #. In SRC it is expected as a 2&amp;%23.png, with the space
    // left as it is.
    d.Txt3_Apercu2 = essai.utilisateur.Ecrire("a 2&#.png", "").string();
    d.Chk3_Im2 = 1;
    // Chosen inside the dossier folder: read where it lies, not copied onto itself.
    d.Txt3_Im2 = essai.destination.Ecrire("g2.png", "kept").string();

    EXPECT_EQ(Section(SectionImplantationPage),
              EnTeteImplantation + "<CENTER><IMG SRC=\"Raimp.gif\"></IMG></CENTER><BR CLEAR=ALL>\r\n"
                                   "<CENTER><IMG SRC=\"Raimp2.gif\"></IMG></CENTER><BR CLEAR=ALL>\r\n"
                                   "<CENTER><A HREF=\"Rimp.gif\">html12-1Rimp.gif (1 ko)</A></CENTER><BR>\r\n"
                                   "<CENTER><A HREF=\"Rimp2.gif\">html12-2Rimp2.gif (1 ko)</A></CENTER><BR>\r\n"
                                   "<UL></UL><BR>\r\n"
                                   "<CENTER><IMG SRC=\"a1.png\"></IMG></CENTER><BR CLEAR=ALL>\r\n"
                                   "<CENTER><A HREF=\"g1.jpg\">html28g1.jpg (2 ko)</A></CENTER><BR><BR>\r\n"
                                   "<CENTER><IMG SRC=\"a 2&amp;%23.png\"></IMG></CENTER><BR CLEAR=ALL>\r\n"
                                   "<CENTER><A HREF=\"g2.png\">html29g2.png (1 ko)</A></CENTER><BR>\r\n");
    EXPECT_EQ(etapes(), (std::vector<std::string>{"TermTache4", "TermTache4-1", "TermTache4-2"}));
    std::vector<int> vues;
    // Each producer call carries implantation options, and VueReelle records which view that call
    // drew.
    for (const ImageDossier& image : producteur.appels)
        vues.push_back(std::get<OptionsImplantation>(image.Options).VueReelle);
    EXPECT_EQ(vues, (std::vector<int>{1, 2, 1, 2}));
    // Copied user files keep their bytes, and g2.png, already in the folder, keeps its own
    // content.
    EXPECT_EQ(Octets(essai.destination.Chemin() / "a1.png"), "12345");
    EXPECT_EQ(Octets(essai.destination.Chemin() / "g1.jpg"), std::string(1024, 'g'));
    EXPECT_EQ(Octets(essai.destination.Chemin() / "a 2&#.png"), "");
    EXPECT_EQ(Octets(essai.destination.Chemin() / "g2.png"), "kept");

    // Only the section's own box: its heading alone, and one step.
    for (int16_t Html_Data::*c : {&Html_Data::Chk3_ImApercu, &Html_Data::Chk3_ImImplantation, &Html_Data::Chk3_Comm,
                                  &Html_Data::Chk3_Apercu1, &Html_Data::Chk3_Im1, &Html_Data::Chk3_Apercu2,
                                  &Html_Data::Chk3_Im2})
        d.*c = 0;
    EXPECT_EQ(Section(SectionImplantationPage), EnTeteImplantation);
    EXPECT_EQ(etapes(), std::vector<std::string>{"TermTache4"});
}

TEST_F(SectionsImagesPageTest, NomsEchappesDansLesLiensEtConvertisDansLeurTexte)
{
    d.Chk4_Face2 = 0;
    d.Chk4_Comm = 0;
    // A root with & and #. Links escape both, as &amp; and %23, while the link text only turns &
    // into &amp;. The file is written under the raw name.
    d.Txt6_Racine = "R&D #1";
    EXPECT_EQ(Section(SectionTyponPage),
              EnTeteTypon + "<UL>TypNonInverseMsg</UL>\r\n"
                            "<UL>Face 1 :</UL><BR>\r\n"
                            "<CENTER><IMG SRC=\"R&amp;D %231apcb1.gif\"></IMG></CENTER><BR CLEAR=ALL>\r\n"
                            "<CENTER><A HREF=\"R&amp;D %231pcb1.gif\">Face 1 &amp; 2 : R&amp;D #1pcb1.gif (1 ko)"
                            "</A></CENTER><BR>\r\n");
    EXPECT_TRUE(fs::exists(essai.destination.Chemin() / "R&D #1apcb1.gif"));
}

TEST_F(SectionsImagesPageTest, UneImageManqueeArreteLaSectionEnNommantSonFichier)
{
    // The fake producer fails when asked for this file name.
    producteur.echec = "Rpcb1.gif";
    try {
        // This call must throw; reaching the next line means the section went on past the failure.
        Section(SectionTyponPage);
        ADD_FAILURE() << "the section went on";
    } catch (const EchecDossier& echec) {
        EXPECT_EQ(echec.Chemin, essai.destination.Chemin() / "Rpcb1.gif");
        EXPECT_EQ(echec.Raison, std::errc::io_error);
    }
    // Two calls: the preview Rapcb1.gif first, then the large picture that fails. No call follows.
    ASSERT_EQ(producteur.appels.size(), 2u) << "no picture after the failed one";
    // A failed picture leaves no file behind under its name.
    EXPECT_FALSE(fs::exists(essai.destination.Chemin() / "Rpcb1.gif"));
}
