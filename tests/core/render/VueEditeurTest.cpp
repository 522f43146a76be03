#include "core/render/DessinEcran.h"
#include "core/render/ErreurRendu.h"
#include "core/render/RedessinerCircuit.h"
#include "core/render/ValeursVue.h"
#include "core/render/ImageEnregistree.h"
#include "support/EtatVueEditeur.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Sorte = ImageEnregistree::Trace::Sorte;

// The view state with colour sets whose red component names the index, so a
// drawn text tells which colour index it took.
struct Etat : EtatVueEditeur {
    Etat()
    {
        for (int i = 0; i < 5; ++i) {
            Couleurs.CouleursNormal[i] = CouleurRGB(10 + i, 0, 0);
            Couleurs.CouleursSelection[i] = CouleurRGB(20 + i, 0, 0);
        }
    }
};

std::shared_ptr<TexteCuivre> Texte(int16_t face, bool split, const std::string& valeur = "T")
{
    auto texte = std::make_shared<TexteCuivre>();
    texte->Face = face;
    texte->Split = split;
    texte->Valeur = valeur;
    texte->X = 2000;
    texte->Y = 2000;
    return texte;
}

// The traces in a few letters: R a turn of the picture, M or P a mirrored or
// plain text followed by its colour (S when selected) and index, C a side of
// a ghost's outline.
std::string Resume(const ImageEnregistree& image)
{
    std::string resume;
    for (const auto& t : image.Traces) {
        if (!resume.empty())
            resume += ' ';
        if (t.sorte == Sorte::Retournement)
            resume += 'R';
        else if (t.sorte == Sorte::Segment)
            resume += 'C';
        else {
            resume += t.police.Echappement == 1800 ? 'M' : 'P';
            const uint32_t rouge = t.couleur & 0xFF;
            if (rouge >= 20)
                resume += 'S';
            resume += std::to_string(rouge % 10);
        }
    }
    return resume;
}

} // namespace

TEST(VueEditeurValeurs, MenusBecomeTheViewValues)
{
    Etat etat;
    etat.Reglages.Menu_LayersCompo = ChoixSolides::Face2;
    etat.Reglages.Menu_Texte = ChoixTextes::Valeur;
    etat.Reglages.Menu_TexteT = 11;
    etat.Vue.EchelleEcran = 0.6f;
    etat.Vue.LargeurImage = 1601;
    etat.Vue.HauteurImage = 1001;
    ValeursVue v = LireValeursVue(etat.Fenetre(100, 200));
    EXPECT_EQ(v.SolMode, 2);
    EXPECT_EQ(v.Textes.SFont, 22);
    EXPECT_FALSE(v.Textes.TxtRef);
    EXPECT_TRUE(v.Textes.TxtValeur);
    EXPECT_EQ(v.XAmin, 100);
    EXPECT_EQ(v.YAmin, 200);
    EXPECT_EQ(v.XAmax, 100 + 2668); // 2668.33
    EXPECT_EQ(v.YAmax, 200 + 1668); // 1668.33

    etat.Reglages.Menu_TexteT = 3; // no size entry checked
    etat.Reglages.Menu_LayersCompo = ChoixSolides::Face1;
    etat.Reglages.Menu_Texte = ChoixTextes::RefValeur;
    etat.Vue.EchelleEcran = 0.12f;
    etat.Vue.LargeurImage = 3;   // 3 / 0.12 = 25.0000006: 25
    etat.Vue.HauteurImage = 33;  // 275.0000061: 275
    v = LireValeursVue(etat.Fenetre());
    EXPECT_EQ(v.Textes.SFont, 0);
    EXPECT_EQ(v.SolMode, 1);
    EXPECT_TRUE(v.Textes.TxtRef && v.Textes.TxtValeur);
    EXPECT_EQ(v.XAmax, 25);
    EXPECT_EQ(v.YAmax, 275);

    // A window that 16 bits cannot hold is refused, not wrapped.
    etat.Vue.EchelleEcran = 0.01f;
    etat.Vue.LargeurImage = 1600;
    EXPECT_THROW(LireValeursVue(etat.Fenetre()), ErreurRendu);
}

// One copper text committed on the editor view, by face, Split and setting.
TEST(VueEditeurTextes, MirroredTextsAndFaceThreeCopies)
{
    struct Cas {
        int16_t face;
        bool split;
        bool nonRetournes;
        int16_t mode;
        bool selectionne;
        const char* attendu;
    };
    const Cas cas[] = {
        {1, false, false, 13, false, "R M0 R"},
        {1, true, false, 13, false, "P0"},
        {2, false, false, 13, false, "P1"},
        {2, true, false, 13, false, "R M1 R"},
        {3, false, false, 13, false, "R M0 R P1"}, // mirrored in CU1, plain in CU2
        {3, true, false, 13, false, "R M1 R P0"},
        {3, false, false, 13, true, "R MS0 R PS1"},
        {3, false, true, 13, false, "P4"}, // always unmirrored: once, colour of both faces
        {1, false, true, 13, false, "P0"},
        {2, true, true, 13, false, "P1"},
        {1, false, false, 10, false, "C C C C"}, // a ghost: its outline, never mirrored
        {3, true, false, 10, false, "C C C C"},
    };
    for (const Cas& c : cas) {
        Etat etat;
        etat.Reglages.Menu_LayersTexteNoSplit = c.nonRetournes;
        ImageEnregistree image(804, 570);
        auto texte = Texte(c.face, c.split);
        texte->Selected = c.selectionne;
        DessinerTexteCuivreEcran(etat.Fenetre(), image, c.mode, *texte);
        EXPECT_EQ(Resume(image), c.attendu)
            << "face " << c.face << (c.split ? " Split" : "") << (c.nonRetournes ? " unmirrored" : "") << " mode "
            << c.mode;
        EXPECT_EQ(image.DrawMode(), c.mode);
    }
}

TEST(VueEditeurTextes, DrawingShowsLinkedTextsAndLeavesTheBoardAsItIs)
{
    Etat etat;
    etat.Infos[5] = "Projet X";
    auto texte = Texte(2, false, "ancien");
    texte->Lien = 4;
    ImageEnregistree image(804, 570);
    DessinerTexteCuivreEcran(etat.Fenetre(), image, 13, *texte);
    etat.Circuit.Liste_TexteCuivre = {texte};
    etat.Circuit.Liste_TxtCUPP = {texte};
    RedessinerCircuit(etat.Fenetre(), image);
    DessinerGroupeFlottant(etat.Fenetre(), image, 13, "PP");
    const auto textes = image.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(textes.size(), 3u);
    for (const auto& trace : textes)
        EXPECT_EQ(trace.texte, "Projet X");
    EXPECT_EQ(texte->Valeur, "ancien");
}

// The full redraw: one turn of the picture serves the upside-down background
// and the mirrored texts; each pass keeps the collection order.
TEST(VueEditeurRedessin, TextPassesAroundTheSingleTurn)
{
    Etat etat;
    auto& textes = etat.Circuit.Liste_TexteCuivre;
    textes = {Texte(2, false), Texte(3, false), Texte(1, false), Texte(1, true), Texte(3, true), Texte(0, false)};
    etat.Reglages.Menu_GrilleVisible = false;
    etat.Vue.ImageFraiche = false;
    ImageEnregistree image(804, 570);
    RedessinerCircuit(etat.Fenetre(), image);
    EXPECT_EQ(Resume(image), "M0 M0 M1 R P1 P1 P0 P0");
    EXPECT_TRUE(etat.Vue.ImageFraiche);
    EXPECT_EQ(image.DrawMode(), SurfaceDessin::ModeNonXor);

    etat.Reglages.Menu_LayersTexteNoSplit = true;
    image.Traces.clear();
    RedessinerCircuit(etat.Fenetre(), image);
    EXPECT_EQ(Resume(image), "P1 P4 P0 P0 P4");

    // Without a text to mirror the picture is still turned once: its
    // background was drawn upside down.
    etat.Reglages.Menu_LayersTexteNoSplit = false;
    textes.clear();
    image.Traces.clear();
    RedessinerCircuit(etat.Fenetre(), image);
    EXPECT_EQ(Resume(image), "R");
}

TEST(VueEditeurGroupe, TheSelectorPicksTheMoveOrClipboardSets)
{
    Etat etat;
    etat.Circuit.Liste_TxtCUDeplace = {Texte(1, false), Texte(2, false)};
    etat.Circuit.Liste_TxtCUPP = {Texte(3, true)};
    ImageEnregistree image(804, 570);
    DessinerGroupeFlottant(etat.Fenetre(), image, 13, "2");
    EXPECT_EQ(Resume(image), "R M0 R P1"); // the turn framed twice: the picture holds the board
    image.Traces.clear();
    DessinerGroupeFlottant(etat.Fenetre(), image, 13, "PP");
    EXPECT_EQ(Resume(image), "R M1 R P0");
    image.Traces.clear();
    DessinerGroupeFlottant(etat.Fenetre(), image, 10, "x");
    EXPECT_EQ(Resume(image), "C C C C");

    etat.Circuit.Liste_TxtCUPP.clear();
    image.Traces.clear();
    DessinerGroupeFlottant(etat.Fenetre(), image, 13, "PP");
    EXPECT_EQ(Resume(image), "");
}

TEST(VueEditeurRectangle, DottedBlackBoxThatADoubleGhostErases)
{
    Etat etat;
    etat.Vue.EchelleEcran = 0.5f;
    ImageEnregistree image(300, 300);
    image.ForeColor(CouleurRGB(1, 2, 3));
    const auto avant = image.LireLignesPixels();
    DessinerRectangleSelection(etat.Fenetre(100, 50), image, 10, 400, 350, 140, 90);
    EXPECT_EQ(image.DrawStyle(), SurfaceDessin::StylePointille);
    EXPECT_EQ(image.FillStyle(), SurfaceDessin::RemplissageTransparent);
    // Corners (20, 20) and (150, 150); one pixel in three of the edge, from
    // the top-left corner, inverted on white (not-xor with black).
    EXPECT_EQ(image.Point(20, 20), CouleurRGB(0, 0, 0));
    EXPECT_EQ(image.Point(21, 20), CouleurRGB(255, 255, 255));
    EXPECT_EQ(image.Point(23, 20), CouleurRGB(0, 0, 0));
    EXPECT_EQ(image.Point(85, 85), CouleurRGB(255, 255, 255));
    DessinerRectangleSelection(etat.Fenetre(100, 50), image, 10, 400, 350, 140, 90);
    EXPECT_EQ(image.LireLignesPixels(), avant);
}

// A view whose board points leave 16 bits once scrolled is refused before
// the picture is touched, never drawn wrapped round.
TEST(VueEditeurRedessin, ViewBeyondSixteenBitsIsRefusedBeforeDrawing)
{
    Etat etat;
    etat.Vue.ImageFraiche = false;
    ImageEnregistree image(804, 570);
    image.ForeColor(CouleurRGB(1, 2, 3));
    image.BoitePleine(0, 0, 803, 569);
    const auto avant = image.LireLignesPixels();
    EXPECT_THROW(RedessinerCircuit(etat.Fenetre(-30000, 0), image), ErreurRendu);
    EXPECT_EQ(image.LireLignesPixels(), avant);
    EXPECT_FALSE(etat.Vue.ImageFraiche);
    EXPECT_THROW(DessinerRectangleSelection(etat.Fenetre(-30000, 0), image, 10, 6000, 0, 0, 0), ErreurRendu);
}

namespace {

std::shared_ptr<Piste> PisteDe(int16_t face, bool selectionnee)
{
    auto piste = std::make_shared<Piste>();
    piste->Face = face;
    piste->Selected = selectionnee;
    piste->Largeur = 100;
    piste->AddNoeud(1000, 1000);
    piste->AddNoeud(2000, 1500);
    return piste;
}

std::shared_ptr<Composant> ComposantDe(const std::string& ref)
{
    auto composant = std::make_shared<Composant>();
    composant->typec->AddPastille(-100, 0, 1, 60, 30);
    composant->X = 3000;
    composant->Y = 2000;
    composant->Ref = ref;
    return composant;
}

} // namespace

// Copper texts, then tracks, then components, each in the colours its
// selection mark asks for.
TEST(VueEditeurRedessin, ObjectsInTheirOrderAndColours)
{
    Etat etat;
    etat.Reglages.Menu_GrilleVisible = false;
    etat.Circuit.Liste_Composant = {ComposantDe("IC1")};
    etat.Circuit.Liste_Piste = {PisteDe(1, false), PisteDe(2, true)};
    etat.Circuit.Liste_TexteCuivre = {Texte(2, false)};
    ImageEnregistree image(804, 570);
    RedessinerCircuit(etat.Fenetre(), image);
    const auto& traces = image.Traces;
    ASSERT_EQ(traces.size(), 5u);
    EXPECT_EQ(traces[0].sorte, Sorte::Retournement);
    EXPECT_EQ(traces[1].sorte, Sorte::Texte); // the copper text
    EXPECT_EQ(traces[1].couleur, static_cast<uint32_t>(etat.Couleurs.CouleursNormal[IndexCU2]));
    EXPECT_EQ(traces[2].sorte, Sorte::Segment);
    EXPECT_EQ(traces[2].couleur, static_cast<uint32_t>(etat.Couleurs.CouleursNormal[IndexCU1]));
    EXPECT_EQ(traces[2].largeur, 12); // 100 x 0.12f held in single precision: 12.0
    EXPECT_EQ(traces[3].couleur, static_cast<uint32_t>(etat.Couleurs.CouleursSelection[IndexCU2]));
    EXPECT_EQ(traces[4].sorte, Sorte::Texte); // the component's reference
    EXPECT_EQ(traces[4].texte, "IC1");
    EXPECT_EQ(traces[4].police.Graisse, 700);
    EXPECT_FALSE(traces[4].fond.has_value()); // texts on white is off
    EXPECT_EQ(image.DrawWidth(), 1);
}

TEST(VueEditeurObjets, OneTrackOrComponentOverThePicture)
{
    Etat etat;
    ImageEnregistree image(804, 570);
    DessinerPisteEcran(etat.Fenetre(), image, 13, *PisteDe(2, false));
    ASSERT_EQ(image.TracesDeSorte(Sorte::Segment).size(), 1u);
    EXPECT_EQ(image.TracesDeSorte(Sorte::Segment)[0].largeur, 12);
    EXPECT_EQ(image.DrawWidth(), 1);
    EXPECT_EQ(image.DrawMode(), 13);

    // Texts on white: the reference on the picture's background; with the
    // not-xor pen, no text at all.
    etat.Reglages.Menu_LayersTexteF = true;
    image.Traces.clear();
    image.FillStyle(SurfaceDessin::RemplissageTransparent);
    DessinerComposantEcran(etat.Fenetre(), image, 13, *ComposantDe("R7"));
    auto textes = image.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_TRUE(textes[0].fond.has_value());
    EXPECT_FALSE(image.FontTransparent());
    image.Traces.clear();
    DessinerComposantEcran(etat.Fenetre(), image, 10, *ComposantDe("R7"));
    EXPECT_TRUE(image.TracesDeSorte(Sorte::Texte).empty());
}

TEST(VueEditeurGroupe, GroupDrawsItsTextsTracksAndComponents)
{
    Etat etat;
    etat.Circuit.Liste_PistePP = {PisteDe(1, false)};
    etat.Circuit.Liste_CompoPP = {ComposantDe("C1")};
    etat.Circuit.Liste_TxtCUPP = {Texte(2, false)};
    etat.Circuit.Liste_PisteDeplace = {PisteDe(2, false), PisteDe(2, false)};
    ImageEnregistree image(804, 570);
    DessinerGroupeFlottant(etat.Fenetre(), image, 13, "PP");
    EXPECT_EQ(Resume(image), "P1 C P3"); // copper text, track, reference in the TXT colour
    image.Traces.clear();
    DessinerGroupeFlottant(etat.Fenetre(), image, 13, "2");
    EXPECT_EQ(Resume(image), "C C");
}
