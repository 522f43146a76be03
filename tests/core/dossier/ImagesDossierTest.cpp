/*
 * Checks how the dossier plans its images before anything is drawn: the pixel size each zoom index
 * gives, the typon and implantation options read from Html_Data, the names and order of the
 * images, and the files listed before any overwrite. The planning calls get an Html_Data, a "bmp"
 * flag, a root name and a base scale, and they return plain values. Those values can be compared
 * directly. The last test feeds the same planned list to the size check and to the refusal path,
 * and both must agree on where the limit falls.
 */
#include "support/BoiteMessageEnregistree.h"

#include "core/dossier/ImagesDossier.h"
#include "core/dossier/ReglagesDossier.h"
#include "core/dossier/ImagesSupplementaires.h"
#include "core/dossier/TaillesImagesDossier.h"
#include "core/language/Langue.h"
#include "core/model/EtatCircuit.h"
#include "core/render/CadreRendu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float EchelleBase = 0.12f;

// Keeps the images' order, so comparing the result with an expected vector checks the page order
// as well as the names.
std::vector<std::string> Noms(const std::vector<ImageDossier>& images)
{
    std::vector<std::string> noms;
    for (const ImageDossier& image : images)
        noms.push_back(image.Nom);
    return noms;
}

// Sizes on the default work area, 6700 x 4750 mil, at EchelleBase 0.12: the
// scales are single precision, so 0.75 x 0.12 gives 427 rows where the
// double product (427.5) would round to 428.
TEST(ImagesDossier, TailleDesApercusEtDesGrandesImagesParIndex)
{
    const EtatCircuit circuit;
    const int apercus[13][2] = {{201, 142},   {402, 285},   {603, 427},   {804, 570},   {1608, 1140},
                                {2412, 1710}, {3216, 2280}, {4020, 2850}, {4824, 3420}, {5628, 3990},
                                {6432, 4560}, {7236, 5130}, {8040, 5700}};
    // Thirteen preview zoom indices: index 3 gives 804 x 570, the X1 size, and index 0 gives a
    // quarter of it, 201 x 142.
    for (int16_t i = 0; i < 13; ++i) {
        const auto etendue = EtendueImageCircuit(circuit, EchelleApercuDossier(i, EchelleBase));
        EXPECT_EQ(etendue.Largeur, apercus[i][0]) << "preview " << i;
        EXPECT_EQ(etendue.Hauteur, apercus[i][1]) << "preview " << i;
    }
    // Large-image index j gives the same size as preview index j + 3, so large 0 is X1 (804 x 570)
    // and large 9 is X10 (8040 x 5700).
    for (int16_t j = 0; j < 10; ++j) {
        const auto etendue = EtendueImageCircuit(circuit, EchelleGrandeDossier(j, EchelleBase));
        EXPECT_EQ(etendue.Largeur, apercus[j + 3][0]) << "large " << j;
        EXPECT_EQ(etendue.Hauteur, apercus[j + 3][1]) << "large " << j;
    }
}

// One row of typon settings together with the options expected for both copper faces.
struct CasTypon {
    const char* nom;
    bool ii;            // Opt4_Ii, else Opt4_In
    int gravure;        // which of Gn, Gpm, Gan is selected (several: the first counts)
    bool gnAussi;       // Opt4_Gn selected as well
    // Copper clearance setting; the expected ground-plane thickness is twice it, so 20 gives 40.
    int16_t ec;
    // Percentages that become scale factors, so 150 gives a pad coefficient of 1.5.
    int16_t pastille, piste;
    // Only the value 1 turns on SMD mode; 2, the partly checked state, does not.
    int16_t cms;
    bool negatif;
    int16_t angle;
    // Expected inversion per face: face 1 follows Opt4_Ii and face 2 gets the opposite.
    bool inverse1, inverse2;
    // Expected engraving mode: 1, 2 or 3 for Gn, Gpm or Gan.
    int16_t mode;
};

TEST(ImagesDossier, OptionsDesTyponsParFaceEtParReglage)
{
    const CasTypon cas[] = {
        {"non inverse, normale", false, 1, false, 20, 100, 100, 0, false, 0, false, true, 1},
        {"inverse", true, 1, false, 20, 100, 100, 0, false, 1, true, false, 1},
        {"plan de masse", false, 2, false, 10, 50, 200, 1, true, 2, false, true, 2},
        {"a l'anglaise", false, 3, false, 20, 150, 75, 0, true, 3, false, true, 3},
        {"normale choisie avant l'anglaise", true, 3, true, 50, 200, 50, 2, false, 0, true, false, 1},
    };
    for (const CasTypon& c : cas) {
        Html_Data d;
        d.Opt4_Ii = c.ii;
        d.Opt4_In = !c.ii;
        // Gn is set when it is the chosen engraving or when gnAussi asks for it too, so the last
        // row has both Gn and Gan and must still give mode 1.
        d.Opt4_Gn = c.gravure == 1 || c.gnAussi;
        d.Opt4_Gpm = c.gravure == 2;
        d.Opt4_Gan = c.gravure == 3;
        d.Sc4_EC = c.ec;
        d.Sc4_Pastille = c.pastille;
        d.Sc4_Piste = c.piste;
        d.Chk4_CMSnonP = c.cms;
        d.Opt4_TxtCUNegatif = c.negatif;
        d.Opt4_TxtCUNormal = !c.negatif;
        d.Ld4_Angle = c.angle;
        // Each row is checked for both faces, because inversion is the only expected value that
        // differs between them.
        for (int16_t cu : {1, 2}) {
            const OptionsTypon o = OptionsTyponDossier(d, cu, 0.36f);
            SCOPED_TRACE(std::string(c.nom) + ", face " + std::to_string(cu));
            EXPECT_EQ(o.Cu, cu);
            EXPECT_EQ(o.Inverse, cu == 1 ? c.inverse1 : c.inverse2);
            EXPECT_EQ(o.CmsMode, c.cms == 1);
            // The option holds a double, and the float 0.36f widens to it exactly, so exact
            // equality holds.
            EXPECT_EQ(o.Echelle, static_cast<double>(0.36f));
            EXPECT_EQ(o.CoefPastille, c.pastille / 100.0);
            EXPECT_EQ(o.CoefPiste, c.piste / 100.0);
            EXPECT_EQ(o.ModeGravure, c.mode);
            EXPECT_EQ(o.EpaisseurPM, 2 * c.ec);
            EXPECT_EQ(o.TexteNegatif, c.negatif);
            // The angle list index counts quarter turns: 3 gives 270 degrees.
            EXPECT_EQ(o.Rotation, c.angle * 90);
        }
    }
}

TEST(ImagesDossier, OptionsDesTroisVuesDImplantation)
{
    // Layer boxes opposite to what each real view forces.
    Html_Data d;
    d.Chk3_CU1 = 1;
    d.Chk3_CU2 = 0;
    d.Chk3_SOL = 0;
    d.Chk3_TXT = 1;
    d.Chk3_Grille = 1;
    d.Chk3_TxtRef = 0;
    d.Chk3_TxtValeur = 1;
    d.Chk3_TxtF = 0;
    // This index gives a text size of 12, while the reset settings give 8, so the field is not the
    // size itself.
    d.Ld3_TxtTaille = 8;
    d.Ld3_Angle = 3;
    // Expected copper layers, solder faces and vertical mirror for each of the three views.
    struct Cas {
        int16_t vue;
        bool cu1, cu2, sol1, sol2, flip;
    } const cas[] = {
        {0, true, false, true, true, false},
        {1, false, true, true, false, false},
        {2, true, false, false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("view " + std::to_string(c.vue));
        const OptionsImplantation o = OptionsImplantationDossier(d, c.vue, 0.06f);
        // These expectations hold for every view: no menu settings, a transparent background, a
        // printing colour mode of 0 and the boxes' text and grid choices.
        EXPECT_FALSE(o.ReglagesMenus);
        EXPECT_TRUE(o.FondTransparent);
        EXPECT_EQ(o.TailleTexte, 12.0f);
        EXPECT_FALSE(o.TxtRef);
        EXPECT_TRUE(o.TxtValeur);
        EXPECT_EQ(o.LayerCU1, c.cu1);
        EXPECT_EQ(o.LayerCU2, c.cu2);
        // The solder layer stays off in every view; the solder faces to show are carried by
        // SolFace1 and SolFace2 instead.
        EXPECT_FALSE(o.LayerSOL);
        EXPECT_TRUE(o.LayerTXT);
        EXPECT_TRUE(o.GrilleVisible);
        EXPECT_EQ(o.Echelle, 0.06f);
        EXPECT_EQ(o.SolFace1, c.sol1);
        EXPECT_EQ(o.SolFace2, c.sol2);
        // Ld3_Angle 3 counts quarter turns, which gives 270.
        EXPECT_EQ(o.Rotation, 270);
        EXPECT_EQ(o.PFlipY, c.flip);
        EXPECT_EQ(o.ModeCouleurImpr, 0);
        // The view index passed in is stored unchanged.
        EXPECT_EQ(o.VueReelle, c.vue);
    }
    // The reset settings: references on a white background, size 8.
    const OptionsImplantation defaut = OptionsImplantationDossier(Html_Data{}, 0, 0.12f);
    EXPECT_FALSE(defaut.FondTransparent);
    EXPECT_EQ(defaut.TailleTexte, 8.0f);
    EXPECT_TRUE(defaut.TxtRef);
    EXPECT_FALSE(defaut.TxtValeur);
    EXPECT_FALSE(defaut.GrilleVisible);
}

TEST(ImagesDossier, ImagesDUneExecutionDansLOrdreDeLaPage)
{
    Html_Data reel;
    reel.Op3_Normal = false;
    reel.Op3_Reel = true;
    // With both preview boxes cleared, only the large images remain.
    Html_Data grandesSeules;
    grandesSeules.Chk4_ImApercu = 0;
    grandesSeules.Chk3_ImApercu = 0;
    Html_Data sansFaces;
    sansFaces.Chk4_Face1 = 0;
    sansFaces.Chk4_Face2 = 0;
    Html_Data sectionsEteintes;
    sectionsEteintes.Chk4_Typon = 0;
    sectionsEteintes.Chk3_Implantation = 0;
    // The value 2 is treated like an unchecked box.
    Html_Data casesPartielles;  // shown partly checked: not taken
    casesPartielles.Chk4_Face2 = 2;
    casesPartielles.Chk3_ImApercu = 2;
    Html_Data sectionsPartielles;
    sectionsPartielles.Chk4_Typon = 2;
    sectionsPartielles.Chk3_Implantation = 2;
    struct Cas {
        const char* nom;
        Html_Data d;
        bool bmp;
        std::vector<std::string> noms;
    } const cas[] = {
        {"reset", Html_Data{}, false, {"Rapcb1.gif", "Rpcb1.gif", "Rapcb2.gif", "Rpcb2.gif", "Raimp.gif", "Rimp.gif"}},
        {"bmp", Html_Data{}, true, {"Rapcb1.bmp", "Rpcb1.bmp", "Rapcb2.bmp", "Rpcb2.bmp", "Raimp.bmp", "Rimp.bmp"}},
        {"real views",
         reel,
         false,
         {"Rapcb1.gif", "Rpcb1.gif", "Rapcb2.gif", "Rpcb2.gif", "Raimp.gif", "Raimp2.gif", "Rimp.gif", "Rimp2.gif"}},
        {"large only", grandesSeules, false, {"Rpcb1.gif", "Rpcb2.gif", "Rimp.gif"}},
        {"no face", sansFaces, false, {"Raimp.gif", "Rimp.gif"}},
        {"sections off", sectionsEteintes, false, {}},
        {"boxes partly checked", casesPartielles, false, {"Rapcb1.gif", "Rpcb1.gif", "Rimp.gif"}},
        {"sections partly checked", sectionsPartielles, false, {}},
    };
    // The "partly checked" rows show that any value other than 1 drops a face, a preview or a
    // whole section.
    for (const Cas& c : cas)
        EXPECT_EQ(Noms(ImagesDossier(c.d, c.bmp, "R", EchelleBase)), c.noms) << c.nom;

    // Steps and labels of the real views: face 2 shares face 1's step.
    const std::vector<ImageDossier> images = ImagesImplantation(reel, false, "R", EchelleBase);
    ASSERT_EQ(images.size(), 4u);
    // Only the first preview and the first large image carry a step key, and only the large images
    // carry a text.
    const char* taches[] = {"TermTache4-1", "", "TermTache4-2", ""};
    const char* textes[] = {"", "", "html12-1", "html12-2"};
    // Real-view mode uses views 1 and 2, never view 0.
    const int16_t vues[] = {1, 2, 1, 2};
    for (size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].Tache.cle, taches[i]) << i;
        EXPECT_EQ(images[i].Texte.cle, textes[i]) << i;
        EXPECT_EQ(images[i].Apercu, i < 2) << i;
        EXPECT_EQ(std::get<OptionsImplantation>(images[i].Options).VueReelle, vues[i]) << i;
    }
    EXPECT_EQ(images[0].Echelle, EchelleBase);         // "Zoom X1"
    EXPECT_EQ(images[2].Echelle, 2 * EchelleBase);     // "Zoom X2"
    // With reset settings, each of the four typon images has its own step and text key. Face 1
    // comes before face 2, and each face's preview comes before its large image.
    const std::vector<ImageDossier> typons = ImagesTypon(Html_Data{}, false, "R", EchelleBase);
    ASSERT_EQ(typons.size(), 4u);
    const char* cles[][2] = {{"TermTache5-1", "html14"}, {"TermTache5-2", "html16"},
                             {"TermTache5-3", "html15"}, {"TermTache5-4", "html17"}};
    for (size_t i = 0; i < typons.size(); ++i) {
        EXPECT_EQ(typons[i].Tache.cle, cles[i][0]);
        EXPECT_EQ(typons[i].Texte.cle, cles[i][1]);
        EXPECT_EQ(std::get<OptionsTypon>(typons[i].Options).Cu, i < 2 ? 1 : 2);
        // Reset zooms: "Zoom X1" previews, "Zoom X4" large artworks.
        EXPECT_EQ(typons[i].Echelle, i % 2 == 0 ? EchelleBase : 4 * EchelleBase);
    }
}

// The implantation here uses real views and all four user images, to check how files are named and
// in what order they are listed.
TEST(ImagesDossier, FichiersListesAvantDEcraser)
{
    Html_Data d;
    d.Op3_Normal = false;
    d.Op3_Reel = true;
    d.Chk3_Apercu1 = 1;
    d.Txt3_Apercu1 = "/home/u/a1.png";
    d.Chk3_Im1 = 1;
    d.Txt3_Im1 = "C:\\images\\g1.jpg";
    d.Chk3_Apercu2 = 1;
    d.Txt3_Apercu2 = "a2.png";
    d.Chk3_Im2 = 1;
    d.Txt3_Im2 = "/g2.png";
    // Prints each file as "name <- source", so planned images with an empty Source end in "<- ".
    const auto lister = [](const std::vector<FichierDossier>& fichiers) {
        std::vector<std::string> lignes;
        for (const FichierDossier& f : fichiers)
            lignes.push_back(f.Nom + " <- " + f.Source.string());
        return lignes;
    };
    // User files are named after the last part of their path, whichever separator it uses, and
    // keep their source as given. Both previews are listed before both large images, whatever the
    // bmp flag.
    const std::vector<std::string> extras{"a1.png <- /home/u/a1.png", "a2.png <- a2.png",
                                          "g1.jpg <- C:\\images\\g1.jpg", "g2.png <- /g2.png"};
    for (bool bmp : {false, true}) {
        const std::string ext = bmp ? ".bmp <- " : ".gif <- ";
        // The generated images come first and have no source.
        std::vector<std::string> attendus{"Raimp" + ext, "Raimp2" + ext, "Rimp" + ext, "Rimp2" + ext};
        attendus.insert(attendus.end(), extras.begin(), extras.end());
        EXPECT_EQ(lister(FichiersImplantation(d, bmp, "R")), attendus) << bmp;
    }
    // The typon list ignores the implantation's real-view and extra-image settings.
    EXPECT_EQ(lister(FichiersTypon(d, true, "R")),
              (std::vector<std::string>{"Rapcb1.bmp <- ", "Rpcb1.bmp <- ", "Rapcb2.bmp <- ", "Rpcb2.bmp <- "}));
    // With the implantation section off, it plans no files at all.
    d.Chk3_Implantation = 0;
    EXPECT_TRUE(FichiersImplantation(d, false, "R").empty());
}

// Tests the width limit on the implantation's large image alone.
TEST(ImagesDossier, ImageAuDelaDeLaLimiteRefuseeAvantToutDessin)
{
    Langue langue;
    ReglagesDossier reglages;
    Html_Data& d = reglages.Html;
    d.Txt6_Racine = "R";
    // With the typons off and the preview at index 0, a quarter of X1, the large implantation
    // image is the only one that can be too big.
    d.Chk4_Typon = 0;
    d.Ld3_ZApercu = 0;
    d.Ld3_ZImplantation = 9;  // "Zoom X10": 1.2 pixels per mil
    EtatCircuit circuit;
    // A height of 1000 mil at 1.2 pixels per mil gives the 1200 rows expected in every case.
    circuit.TailleY = 1000;
    struct Cas {
        int16_t tailleX;
        bool bmp;
        bool refusee;
        const char* nom;
        int64_t largeur;
    } const cas[] = {{27306, false, false, "", 32767},
                     {27307, false, true, "Rimp.gif", 32768},
                     {30000, true, true, "Rimp.bmp", 36000}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tailleX);
        circuit.TailleX = c.tailleX;
        // The refusal path reads its extension from the settings, so this must match the bmp flag
        // given to ImagesDossier.
        reglages.Chk_Bmp = c.bmp;
        const auto refus = VerifierTaillesImages(ImagesDossier(d, c.bmp, "R", EchelleBase), circuit);
        ASSERT_EQ(refus.has_value(), c.refusee);
        BoiteMessageEnregistree boite;
        // The settings path must reach the same verdict as checking the planned list directly.
        EXPECT_EQ(RefuserImagesTropGrandes(reglages, circuit, EchelleBase, langue, boite), c.refusee);
        // An accepted size shows no message.
        if (!refus) {
            EXPECT_TRUE(boite.appels.empty());
            continue;
        }
        EXPECT_EQ(refus->Nom, c.nom);
        EXPECT_EQ(refus->Largeur, c.largeur);
        EXPECT_EQ(refus->Hauteur, 1200);
        // With no texts loaded, Langue returns the keys themselves, so the message is the three
        // keys with the file name and the size put between them.
        const std::string message = "ImageTropGrande1" + std::string(c.nom) + "ImageTropGrande2" +
                                    std::to_string(c.largeur) + " x 1200ImageTropGrande3";
        EXPECT_EQ(MessageImageTropGrande(*refus, langue), message);
        ASSERT_EQ(boite.appels.size(), 1u);
        EXPECT_EQ(boite.appels[0].texte, message);
        EXPECT_EQ(boite.appels[0].titre, "TermErrT");
    }
}

} // namespace
