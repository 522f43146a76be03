#include "core/render/PixelCouleur.h"
#include "core/editor/GroupeObjets.h"
#include "core/render/DessinEcran.h"
#include "core/render/RedessinerCircuit.h"
#include "support/EtatVueEditeur.h"
#include "ui/render/ImageQt.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Etat = EtatVueEditeur;

std::shared_ptr<TexteCuivre> Texte(int16_t face, bool split, int16_t x, int16_t y, int16_t angle = 0)
{
    auto texte = std::make_shared<TexteCuivre>();
    texte->Face = face;
    texte->Split = split;
    texte->Valeur = "Tobrik 42";
    texte->FSize = 14;
    texte->X = x;
    texte->Y = y;
    texte->angle = angle;
    return texte;
}

// A type with a drilled and an undrilled pad, a body and a lead.
std::shared_ptr<TypeCompo> TypeEssai(bool etirable)
{
    auto type = std::make_shared<TypeCompo>();
    type->Etirable = etirable;
    type->AddPastille(-150, 0, 3, 70, 30);
    type->AddPastille(150, 40, 4, 80, 0);
    type->AddSolide(0, 0, 50, 260, 120, 80, 10, 0, 0);
    type->AddSolide(0, 0, 50, 90, 90, 20, 0, 4, 0);
    type->AddPatte(-60, 30, 40, 1);
    return type;
}

std::shared_ptr<Composant> ComposantEssai(const std::shared_ptr<TypeCompo>& type, int16_t face, int16_t x, int16_t y)
{
    auto c = std::make_shared<Composant>();
    c->typec = type;
    c->Face = face;
    c->X = x;
    c->Y = y;
    c->X2 = static_cast<int16_t>(x + 500);
    c->Y2 = static_cast<int16_t>(y + 200);
    c->angle = static_cast<int16_t>(30 * face);
    c->Ref = "U" + std::to_string(face);
    c->Valeur = "74HC" + std::to_string(face);
    c->Selected = face == 2;
    return c;
}

std::shared_ptr<Piste> PisteEssai(int16_t face, int16_t x, int16_t y)
{
    auto p = std::make_shared<Piste>();
    p->Face = face;
    p->Largeur = static_cast<int16_t>(20 + 30 * face);
    p->Selected = face == 1;
    p->AddNoeud(x, y);
    p->AddNoeud(static_cast<int16_t>(x + 600), y);
    p->AddNoeud(static_cast<int16_t>(x + 900), static_cast<int16_t>(y + 400));
    return p;
}

struct Encre {
    int gauche = 1 << 30, haut = 1 << 30, droite = -1, bas = -1, pixels = 0;
};

// The pixels of `couleur` inside a rectangle, and their bounding box.
Encre EncreDe(const ImageQt& image, uint32_t couleur, int x0, int y0, int x1, int y1)
{
    Encre e;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.Point(x, y) == couleur) {
                ++e.pixels;
                e.gauche = std::min(e.gauche, x);
                e.droite = std::max(e.droite, x);
                e.haut = std::min(e.haut, y);
                e.bas = std::max(e.bas, y);
            }
    return e;
}

} // namespace

TEST(VueEditeurImage, DefaultEmptyBoardAtZoomOne)
{
    Etat etat;
    ImageQt image(900, 650);
    RedessinerCircuit(etat.Fenetre(), image);
    const CouleursCircuit& c = etat.Couleurs;

    // Outside the 804 x 570 work area: the strips beyond it.
    for (auto [x, y] : {std::pair{804, 0}, {899, 300}, {0, 570}, {500, 649}, {899, 649}})
        EXPECT_EQ(image.Point(x, y), c.CouleurHorsZone) << x << "," << y;
    // Margins, the outline from (48, 48) to (756, 522), the board inside.
    for (auto [x, y] : {std::pair{1, 1}, {803, 569}, {47, 100}, {757, 100}, {100, 523}, {400, 47}})
        EXPECT_EQ(image.Point(x, y), c.CouleurMarges) << x << "," << y;
    for (auto [x, y] : {std::pair{48, 100}, {756, 100}, {100, 48}, {100, 522}})
        EXPECT_EQ(image.Point(x, y), c.CouleurBord) << x << "," << y;
    for (auto [x, y] : {std::pair{49, 49}, {755, 521}, {400, 300}})
        EXPECT_EQ(image.Point(x, y), c.CouleurFond) << x << "," << y;

    // The dot grid: every 100 mil from the origin (400, 400), that is every
    // 12 pixels from (0, 0); x up to 792 and y up to 564 inside the work area.
    int points = 0;
    for (int y = 0; y < 570; ++y)
        for (int x = 0; x < 804; ++x)
            if (image.Point(x, y) == c.CouleurGrille) {
                ++points;
                EXPECT_TRUE(x % 12 == 0 && y % 12 == 0) << x << "," << y;
            }
    EXPECT_EQ(points, 67 * 48);
    EXPECT_EQ(image.DrawMode(), SurfaceDessin::ModeNonXor);
}

// The strips beyond the work area are filled last, over anything drawn
// past its edge.
TEST(VueEditeurImage, StripsBeyondTheWorkAreaCoverWhatCrossesIt)
{
    Etat etat;
    etat.Circuit.Liste_Piste = {PisteEssai(1, 6000, 4400)};
    ImageQt image(900, 650);
    RedessinerCircuit(etat.Fenetre(), image);
    const Encre bande = EncreDe(image, etat.Couleurs.CouleurHorsZone, 804, 0, 900, 650);
    EXPECT_EQ(bande.pixels, 96 * 650);
    EXPECT_EQ(EncreDe(image, etat.Couleurs.CouleurHorsZone, 0, 570, 804, 650).pixels, 804 * 80);
    EXPECT_GT(EncreDe(image, etat.Couleurs.CouleursSelection[0], 700, 500, 804, 570).pixels, 0);
}

TEST(VueEditeurImage, GridFollowsOriginStepAndSetting)
{
    Etat etat;
    etat.Vue.OrigineX = 450; // dots on x = ..., 350, 450, 550 mil: pixels 6, 18, ...
    etat.Vue.PasGrilleAff = 200;
    ImageQt image(900, 650);
    RedessinerCircuit(etat.Fenetre(), image);
    const uint32_t noir = etat.Couleurs.CouleurGrille;
    EXPECT_EQ(image.Point(6, 0), noir);
    EXPECT_EQ(image.Point(30, 24), noir);
    EXPECT_NE(image.Point(18, 0), noir);
    EXPECT_NE(image.Point(0, 0), noir);

    etat.Reglages.Menu_GrilleVisible = false;
    RedessinerCircuit(etat.Fenetre(), image);
    EXPECT_EQ(EncreDe(image, noir, 0, 0, 804, 570).pixels, 0);

    // A step of 0 shows no grid rather than dividing by it.
    etat.Reglages.Menu_GrilleVisible = true;
    etat.Vue.PasGrilleAff = 0;
    RedessinerCircuit(etat.Fenetre(), image);
    EXPECT_EQ(EncreDe(image, noir, 0, 0, 804, 570).pixels, 0);
}

// A face-1 text seen from above the board reads mirrored: its ink is the
// left-right mirror image of the same text on face 2 (pixel for pixel where
// the glyphs are not turned off the axes, which rasterise alike).
TEST(VueEditeurImage, FaceOneTextIsTheMirrorImageOfFaceTwo)
{
    Etat etat;
    etat.Reglages.Menu_GrilleVisible = false;
    for (int16_t angle : {0, 90, 180, 270}) {
        SCOPED_TRACE(angle);
        ImageQt plain(900, 650), miroir(900, 650);
        etat.Circuit.Liste_TexteCuivre = {Texte(2, false, 3000, 2000, angle)};
        RedessinerCircuit(etat.Fenetre(), plain);
        etat.Circuit.Liste_TexteCuivre = {Texte(1, false, 3000, 2000, -angle)};
        RedessinerCircuit(etat.Fenetre(), miroir);

        const uint32_t cu1 = etat.Couleurs.CouleursNormal[0], cu2 = etat.Couleurs.CouleursNormal[1];
        const Encre a = EncreDe(plain, cu2, 0, 0, 804, 570), b = EncreDe(miroir, cu1, 0, 0, 804, 570);
        ASSERT_GT(a.pixels, 50);
        EXPECT_EQ(a.pixels, b.pixels);
        ASSERT_EQ(a.droite - a.gauche, b.droite - b.gauche);
        ASSERT_EQ(a.bas - a.haut, b.bas - b.haut);
        int differents = 0;
        for (int y = 0; y <= a.bas - a.haut; ++y)
            for (int x = 0; x <= a.droite - a.gauche; ++x)
                differents += (plain.Point(a.gauche + x, a.haut + y) == cu2) !=
                              (miroir.Point(b.droite - x, b.haut + y) == cu1);
        EXPECT_EQ(differents, 0);
        // Both centred on the text's point, 360 pixels across, 240 down.
        EXPECT_NEAR((a.gauche + a.droite) / 2.0, 360, 2);
        EXPECT_NEAR((b.gauche + b.droite) / 2.0, 360, 2);
        EXPECT_NEAR((a.haut + a.bas) / 2.0, 240, 4);
        EXPECT_NEAR((b.haut + b.bas) / 2.0, 240, 4);
    }
}

namespace {

// A board drawn in full at zoom 5, scrolled, with a move set and a clipboard
// set beside it.
class VueEditeurFantomes : public ::testing::Test {
protected:
    VueEditeurFantomes()
    {
        etat.Vue.EchelleEcran = 0.6f; // zoom 5, scrolled
        etat.Vue.LargeurImage = 901;
        etat.Vue.HauteurImage = 651;
        auto& c = etat.Circuit;
        for (int16_t face : {1, 2, 3})
            for (bool split : {false, true})
                c.Liste_TexteCuivre.push_back(Texte(face, split, static_cast<int16_t>(600 + 250 * face),
                                                    static_cast<int16_t>(500 + 300 * split), 15 * face));
        const auto type = TypeEssai(false), strap = TypeEssai(true);
        for (int16_t face : {1, 2, 3, 4}) {
            c.Liste_Composant.push_back(ComposantEssai(type, face, static_cast<int16_t>(500 + 300 * face), 900));
            c.Liste_Composant.push_back(ComposantEssai(strap, face, static_cast<int16_t>(500 + 300 * face), 1300));
        }
        for (int16_t face : {1, 2})
            c.Liste_Piste.push_back(PisteEssai(face, 450, static_cast<int16_t>(500 + 250 * face)));
        c.Liste_TxtCUDeplace = {Texte(1, false, 900, 900, 45), Texte(3, true, 1000, 700)};
        c.Liste_PisteDeplace = {PisteEssai(2, 600, 600)};
        c.Liste_CompoDeplace = {ComposantEssai(type, 4, 800, 800), ComposantEssai(strap, 1, 900, 700)};
        c.Liste_TxtCUPP = {Texte(2, true, 700, 1000, 90)};
        c.Liste_PistePP = {PisteEssai(1, 700, 700)};
        c.Liste_CompoPP = {ComposantEssai(type, 2, 1000, 1000)};
        RedessinerCircuit(fenetre, image);
    }

    Etat etat;
    ImageQt image{900, 650};
    const FenetreEditeur fenetre = etat.Fenetre(400, 300);
};

} // namespace

// Every ghost of the editor view drawn twice with the not-xor pen gives the
// picture back byte for byte.
TEST_F(VueEditeurFantomes, EveryGhostDrawnTwiceRestoresThePicture)
{
    const auto& c = etat.Circuit;
    struct Fantome {
        std::string nom;
        std::function<void()> dessiner;
    };
    std::vector<Fantome> fantomes;
    for (const auto& texte : c.Liste_TexteCuivre)
        fantomes.push_back({"copper text face " + std::to_string(texte->Face) + (texte->Split ? " Split" : ""),
                            [&, texte] { DessinerTexteCuivreEcran(fenetre, image, 10, *texte); }});
    for (const auto& piste : c.Liste_Piste)
        fantomes.push_back({"track face " + std::to_string(piste->Face),
                            [&, piste] { DessinerPisteEcran(fenetre, image, 10, *piste); }});
    for (const auto& compo : c.Liste_Composant)
        fantomes.push_back({std::string(compo->typec->Etirable ? "stretchable " : "") + "component face " +
                                std::to_string(compo->Face),
                            [&, compo] { DessinerComposantEcran(fenetre, image, 10, *compo); }});
    fantomes.push_back({"move set", [&] { DessinerGroupeFlottant(fenetre, image, 10, "2"); }});
    fantomes.push_back({"clipboard set", [&] { DessinerGroupeFlottant(fenetre, image, 10, "PP"); }});
    fantomes.push_back({"selection rectangle", [&] { DessinerRectangleSelection(fenetre, image, 10, 500, 400, 1500, 1200); }});
    fantomes.push_back({"selection rectangle, reversed", [&] { DessinerRectangleSelection(fenetre, image, 10, 1500, 1200, 300, 250); }});

    for (const Fantome& f : fantomes) {
        const QImage avant = image.Image().copy();
        f.dessiner();
        EXPECT_NE(image.Image(), avant) << f.nom << ": the ghost shows";
        f.dessiner();
        EXPECT_EQ(image.Image(), avant) << f.nom;
    }
}

// The floating group's ghost is taken off where it was drawn, by the runs it
// wrote, even when the group has moved since (drawing it again would then
// leave two ghosts); a ghost that the toolkit's painter drew in part (a
// segment too large for a kept shape) is taken off by drawing it again.
TEST_F(VueEditeurFantomes, AFloatingGroupsGhostIsErasedWhereItWasDrawn)
{
    const QImage avant = image.Image().copy();
    for (const std::string_view selecteur : {"2", "PP"}) {
        GroupeObjets groupe = selecteur == "2" ? GroupeDeplace(etat.Circuit) : GroupePressePapiers(etat.Circuit);
        DessinerGroupeFlottant(fenetre, image, 10, selecteur);
        EXPECT_NE(image.Image(), avant) << selecteur << ": the ghost shows";
        DecalerGroupe(groupe, 37, -21);
        EffacerGroupeFlottant(fenetre, image, selecteur);
        EXPECT_EQ(image.Image(), avant) << selecteur;
        EXPECT_TRUE(image.JournalFantome().Plages.empty()) << "a ghost is taken off once";
    }

    auto large = PisteEssai(1, 300, 300);
    large->Largeur = 400;
    etat.Circuit.Liste_PisteDeplace.push_back(large);
    DessinerGroupeFlottant(fenetre, image, 10, "2");
    EXPECT_FALSE(image.JournalFantome().Complet);
    EffacerGroupeFlottant(fenetre, image, "2");
    EXPECT_EQ(image.Image(), avant);

    // Nor can such a ghost be carried: it is drawn afresh, and taken off so.
    GroupeObjets groupe = GroupeDeplace(etat.Circuit);
    DessinerGroupeFlottant(fenetre, image, 10, "2");
    EffacerGroupeFlottant(fenetre, image, "2");
    DecalerGroupe(groupe, 25, 25);
    DessinerGroupeDecale(fenetre, image, "2", 25, 25);
    EXPECT_FALSE(image.Modele().Montre);
    EXPECT_NE(image.Image(), avant);
    EffacerGroupeFlottant(fenetre, image, "2");
    EXPECT_EQ(image.Image(), avant);
}

// The pixels that differ between two pictures of the same size.
int64_t PixelsDifferents(const QImage& a, const QImage& b)
{
    int64_t n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A ghost carried by the mouse is the ghost drawn afresh where the group
// stands, move after move: by whole pixels within the model's margin, past
// it, by less than a pixel, and out over the picture's edge and back, where
// the runs cut off at the edge must come back. Only the pixels of a
// coordinate that rounds the other way may differ: the model is noted from a
// view scrolled back by its margin, and a real coordinate moved by a whole
// number of pixels can round across a half pixel. Each ghost is taken off
// whole.
TEST_F(VueEditeurFantomes, ACarriedGhostIsTheGhostDrawnWhereTheGroupStands)
{
    ImageQt temoin{900, 650};
    RedessinerCircuit(fenetre, temoin);
    const QImage avant = image.Image().copy();
    // The group's copper texts are drawn with the pen the picture holds,
    // which its other objects then change: each ghost starts from this one.
    const auto stylo = [](ImageQt& i) {
        i.DrawWidth(7);
        i.DrawStyle(SurfaceDessin::StylePointille);
    };
    struct Pas {
        int32_t dx, dy;
        bool porte; // carried, not noted again
    };
    // At zoom 5 a mil is 0.6 pixel and the margin 129 pixels. The group
    // starts 120 pixels from the picture's left edge, 180 from its top.
    const Pas pas[] = {{0, 0, false},       {25, 25, true},    {-5, 0, true},    {100, -75, true},
                       {1, 1, false},       {5, 5, true},      {250, 0, false},  {-100, 0, true},
                       {-400, -450, false}, {-50, -50, true},  {100, 100, true}, {400, 400, false}};
    for (const std::string_view selecteur : {"2", "PP"}) {
        GroupeObjets groupe = selecteur == "2" ? GroupeDeplace(etat.Circuit) : GroupePressePapiers(etat.Circuit);
        DessinerGroupeFlottant(fenetre, image, 10, selecteur);
        for (const Pas& p : pas) {
            const std::string nom = std::string(selecteur) + " moved by " + std::to_string(p.dx) + ", " +
                                    std::to_string(p.dy);
            EffacerGroupeFlottant(fenetre, image, selecteur);
            ASSERT_EQ(image.Image(), avant) << nom << ": the ghost before it is taken off";
            const int64_t trajet = image.Modele().TrajetX;
            DecalerGroupe(groupe, p.dx, p.dy);
            stylo(image);
            DessinerGroupeDecale(fenetre, image, selecteur, p.dx, p.dy);
            EXPECT_TRUE(image.Modele().Montre) << nom;
            EXPECT_EQ(image.Modele().TrajetX, p.porte ? trajet + p.dx : 0) << nom;

            stylo(temoin);
            DessinerGroupeFlottant(fenetre, temoin, 10, selecteur);
            const int64_t fantome = PixelsDifferents(temoin.Image(), avant);
            EXPECT_GT(fantome, 200) << nom << ": the ghost shows";
            EXPECT_LE(PixelsDifferents(image.Image(), temoin.Image()), fantome / 50) << nom;
            EffacerGroupeFlottant(fenetre, temoin, selecteur);
        }
        EffacerGroupeFlottant(fenetre, image, selecteur);
        EXPECT_EQ(image.Image(), avant) << selecteur;
        EXPECT_FALSE(image.Modele().Montre);
    }
}
