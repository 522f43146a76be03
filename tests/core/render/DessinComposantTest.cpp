/*
 * Checks how a placed component is drawn: Dess for the scrolled editor view, Dess2 and Dess3 for
 * placement images and printed bands, and Typon and ImprTypon for copper artworks. Each test draws
 * a resistor-like Compo on an in-memory surface. It then counts pixels of the distinct colours in
 * Couleurs, or reads the recorded texts, to tell which layer each part went to. Dess takes a
 * MesuresComposants holding pad sizes worked out for a type, and the last test checks that one can
 * be shared across components.
 */
#include "core/render/DessinComposant.h"
#include "core/render/MesuresComposants.h"

#include "SurfaceMemoire.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t Blanc = CouleurRGB(255, 255, 255);
// Five colours that differ only in red, so that a pixel count per colour tells which layer index
// drew it.
const JeuCouleurs Couleurs{CouleurRGB(10, 0, 0), CouleurRGB(20, 0, 0), CouleurRGB(30, 0, 0), CouleurRGB(40, 0, 0),
                           CouleurRGB(50, 0, 0)};
// Both copper layers, SOL (bodies and leads) and the text layer all on; the tests below use the
// fields in that order.
constexpr JeuLayers Tous{true, true, true, true};

// A resistor-like type: two drilled pads, a body between them, a lead to
// each pad.
std::shared_ptr<TypeCompo> TypeResistance()
{
    auto type = std::make_shared<TypeCompo>();
    type->AddPastille(-200, 0, 1, 60, 26);
    type->AddPastille(200, 0, 1, 60, 26);
    type->AddSolide(0, 0, 50, 200, 80, 80, 0, 0, 0);
    type->AddPatte(-100, 0, 50, 1);
    type->AddPatte(100, 0, 50, 2);
    return type;
}

// X and Y default to 1000 mil, which at 0.12 puts the centre on pixel 120, 120.
Composant Compo(int16_t face, int16_t x = 1000, int16_t y = 1000)
{
    Composant c;
    c.typec = TypeResistance();
    c.X = x;
    c.Y = y;
    c.Face = face;
    c.Ref = "R1";
    c.Valeur = "10k";
    return c;
}

// The editor view at 0.12 pixel per mil, the whole board visible.
SurfaceMemoire Ecran(const Composant& c, const JeuLayers& layers = Tous, int16_t solMode = 0, bool ref = true,
                     bool valeur = true)
{
    // 300 pixels at 0.12 cover 2500 mil, enough for every component placed in these tests.
    SurfaceMemoire s(300, 300);
    MesuresComposants mesures;
    // Font height 16, a window of 0 to 30000 on both axes with no scroll, and a fresh
    // MesuresComposants for each call.
    Dess(c, s, 2, 16, ref, valeur, Couleurs, layers, 0.12f, 0, 0, 0, 0, 30000, 30000, solMode, mesures);
    return s;
}

// True when at least one pixel has the colour of that layer index.
bool Montre(const SurfaceMemoire& s, int index) { return s.Compte(static_cast<uint32_t>(Couleurs[index])) > 0; }

} // namespace

TEST(DessinComposant, PadsFollowTheirFaceAndLayers)
{
    struct Cas {
        int16_t face;
        JeuLayers layers;
        int couleur;  // colour index of the pads, -1 when none are drawn
    };
    // Faces 1 and 2 show pads in the joint copper colour when either copper flag is on. Face 3
    // shows them only with the second flag, in CU2; face 4 only with the first, in CU1.
    const Cas table[] = {
        {1, {true, false, true, true}, IndexCU1CU2}, {1, {false, true, true, true}, IndexCU1CU2},
        {2, {true, false, true, true}, IndexCU1CU2}, {1, {false, false, true, true}, -1},
        {3, {false, true, true, true}, IndexCU2},    {3, {true, false, true, true}, -1},
        {4, {true, false, true, true}, IndexCU1},    {4, {false, true, true, true}, -1},
    };
    for (const auto& c : table) {
        const SurfaceMemoire s = Ecran(Compo(c.face), c.layers);
        for (int index : {IndexCU1, IndexCU2, IndexCU1CU2})
            EXPECT_EQ(Montre(s, index), index == c.couleur) << "face " << c.face << " colour " << index;
        EXPECT_TRUE(Montre(s, IndexSOL)) << "bodies do not depend on the copper layers";
    }
}

TEST(DessinComposant, FaceOutsideOneToFourDrawsNothing)
{
    // A face of 0, 5 or -1 leaves the editor view, its texts and the artwork all blank.
    for (int16_t face : {0, 5, -1}) {
        const SurfaceMemoire s = Ecran(Compo(face));
        EXPECT_EQ(s.Compte(Blanc), 300 * 300) << face;
        EXPECT_TRUE(s.Textes().empty());
        SurfaceMemoire typon(300, 300);
        Typon(Compo(face), typon, RepereImage{}, 0, false, 1, 0.12, 0, 1, -1);
        EXPECT_EQ(typon.Compte(Blanc), 300 * 300);
    }
}

TEST(DessinComposant, SolidsModeKeepsOnlyThePadsOfTheFacesItHides)
{
    // solMode 1 on face 2 keeps the pads but drops body, leads and texts. Face 1 keeps its body in
    // the same mode, and solMode 2 hides face 3's body.
    const SurfaceMemoire cache = Ecran(Compo(2), Tous, 1);
    EXPECT_TRUE(Montre(cache, IndexCU1CU2));
    EXPECT_FALSE(Montre(cache, IndexSOL));
    EXPECT_TRUE(cache.Textes().empty());
    EXPECT_TRUE(Montre(Ecran(Compo(1), Tous, 1), IndexSOL));
    EXPECT_FALSE(Montre(Ecran(Compo(3), Tous, 2), IndexSOL));

    // SOL hidden: no body or lead, texts still.
    const SurfaceMemoire sansSol = Ecran(Compo(1), {true, true, false, true});
    EXPECT_FALSE(Montre(sansSol, IndexSOL));
    // Both the reference and the value are still drawn.
    EXPECT_EQ(sansSol.Textes().size(), 2u);
}

TEST(DessinComposant, EditorViewDotsTheFarFaceAndResetsThePen)
{
    const SurfaceMemoire pres = Ecran(Compo(1)), loin = Ecran(Compo(4));
    const int64_t plein = pres.Compte(static_cast<uint32_t>(Couleurs[IndexSOL]));
    const int64_t pointille = loin.Compte(static_cast<uint32_t>(Couleurs[IndexSOL]));
    // Face 4 is drawn dotted, leaving less than half the body pixels of face 1, and the pen is set
    // back to solid afterwards.
    EXPECT_LT(pointille * 2, plein);
    EXPECT_EQ(loin.DrawStyle(), SurfaceDessin::StylePlein);
}

TEST(DessinComposant, EditorTextsStackOnTheCentreOrCentreAlone)
{
    // Made-up metrics: 16-pixel cells, 8 pixels per character. At 0.12 the
    // half sizes of "R1" are 67 mil wide and 67 high; of "10k" 100 and 67.
    const SurfaceMemoire deux = Ecran(Compo(1));
    ASSERT_EQ(deux.Textes().size(), 2u);
    const auto& ref = deux.Textes()[0];
    const auto& val = deux.Textes()[1];
    EXPECT_EQ(ref.Texte, "R1");
    // The reference is bold (700) and the value normal weight (400), both in Arial at the given
    // height 16.
    EXPECT_EQ(ref.Police.Graisse, 700);
    EXPECT_EQ(ref.Police.Hauteur, 16);
    EXPECT_EQ(ref.Police.Face(), "Arial");
    EXPECT_EQ(ref.Couleur, static_cast<uint32_t>(Couleurs[IndexTXT]));
    EXPECT_EQ(ref.X, 112) << "round((1000 - 67) x 0.12)";
    EXPECT_EQ(ref.Y, 104) << "round((1000 - 134) x 0.12): just above the centre";
    EXPECT_EQ(val.Police.Graisse, 400);
    // round((1000 - 100) x 0.12) = 108: the wider "10k" starts further left.
    EXPECT_EQ(val.X, 108);
    EXPECT_EQ(val.Y, 120) << "just below";
    EXPECT_EQ(ref.Fond, std::nullopt) << "transparent canvas";

    const SurfaceMemoire seule = Ecran(Compo(1), Tous, 0, true, false);
    ASSERT_EQ(seule.Textes().size(), 1u);
    // round((1000 - 67) x 0.12) = 112 on y as well as x.
    EXPECT_EQ(seule.Textes()[0].Y, 112) << "a single text centred both ways";

    Composant sansRef = Compo(1);
    sansRef.Ref.clear();
    const SurfaceMemoire valeur = Ecran(sansRef);
    ASSERT_EQ(valeur.Textes().size(), 1u);
    EXPECT_EQ(valeur.Textes()[0].Texte, "10k");
    // An empty reference leaves the value alone, placed like a single text.
    EXPECT_EQ(valeur.Textes()[0].Y, 112);

    // Off the visible window: not drawn.
    SurfaceMemoire fenetre(300, 300);
    MesuresComposants mesures;
    // With xmin at 1100, the window lies wholly right of both text boxes.
    Dess(Compo(1), fenetre, 2, 16, true, true, Couleurs, Tous, 0.12f, 0, 0, 1100, 0, 3000, 3000, 0, mesures);
    EXPECT_TRUE(fenetre.Textes().empty()) << "1000 + 67 <= 1100";
    EXPECT_EQ(fenetre.Police().Face(), SurfaceMemoire(1, 1).Police().Face()) << "the canvas's font is given back";
}

// A text is drawn when its box of half sizes (67 x 67 mil for "R1", 100 x 67
// for "10k", both around the centre 1000, 1000) overlaps the visible window;
// one that only touches an edge is not.
TEST(DessinComposant, EditorTextsMeetTheWindowByTheirBox)
{
    // Window bounds in mil, then the texts expected, in drawing order.
    const struct {
        int16_t xmin, ymin, xmax, ymax;
        std::vector<std::string> dessines;
    } cas[] = {
        {1067, 0, 3000, 3000, {"10k"}},
        {1066, 0, 3000, 3000, {"R1", "10k"}},
        {0, 0, 933, 3000, {"10k"}},
        {0, 0, 934, 3000, {"R1", "10k"}},
        {0, 0, 900, 3000, {}},
        {0, 1067, 3000, 3000, {}},
        {0, 1066, 3000, 3000, {"R1", "10k"}},
        {0, 0, 3000, 933, {}},
        {0, 0, 3000, 934, {"R1", "10k"}},
    };
    // R1's box spans 933 to 1067 on both axes, and 10k's spans 900 to 1100 across. So xmin 1067
    // drops R1 only, and xmax 900 drops both.
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.xmin << " " << c.ymin << " " << c.xmax << " " << c.ymax);
        SurfaceMemoire surface(300, 300);
        MesuresComposants mesures;
        Dess(Compo(1), surface, 2, 16, true, true, Couleurs, Tous, 0.12f, 0, 0, c.xmin, c.ymin, c.xmax, c.ymax, 0,
             mesures);
        std::vector<std::string> dessines;
        for (const auto& texte : surface.Textes())
            dessines.push_back(texte.Texte);
        EXPECT_EQ(dessines, c.dessines);
    }
}

TEST(DessinComposant, TextsNeedTheCopyPenAndTheTextLayer)
{
    SurfaceMemoire fantome(300, 300);
    // Under ModeNonXor, texts are skipped while pads, body and leads are still drawn.
    fantome.DrawMode(SurfaceDessin::ModeNonXor);
    MesuresComposants mesures;
    Dess(Compo(1), fantome, 2, 16, true, true, Couleurs, Tous, 0.12f, 0, 0, 0, 0, 30000, 30000, 0, mesures);
    EXPECT_TRUE(fantome.Textes().empty());
    EXPECT_FALSE(fantome.Compte(Blanc) == 300 * 300) << "pads, body and leads are drawn";
    // With the text layer off, no texts are drawn at all.
    EXPECT_TRUE(Ecran(Compo(1), {true, true, true, false}).Textes().empty());

    SurfaceMemoire opaque(300, 300);
    // An opaque canvas gives each text the canvas back colour as its background.
    opaque.FontTransparent(false);
    opaque.BackColor(CouleurRGB(1, 2, 3));
    MesuresComposants mesuresOpaque;
    // Font height 0, value off and scale 0.24: only the reference is drawn.
    Dess(Compo(1), opaque, 2, 0, true, false, Couleurs, Tous, 0.24f, 0, 0, 0, 0, 30000, 30000, 0, mesuresOpaque);
    ASSERT_EQ(opaque.Textes().size(), 1u);
    EXPECT_EQ(opaque.Textes()[0].Fond, CouleurRGB(1, 2, 3));
    EXPECT_EQ(opaque.Textes()[0].Police.Hauteur, 0) << "SFont 0: the face's default height";
}

TEST(DessinComposant, MirroredPlacementDrawsElementsThenTextsAfterTheFlip)
{
    const RepereImage repere;
    // Pass 1 of a mirrored placement: no texts; face 1 is the far face.
    SurfaceMemoire passe1(300, 300), plain(300, 300);
    // The last flag asks for a mirrored placement; without the further true flag, that pass draws
    // shapes only.
    Dess2(Compo(1), passe1, repere, 2, 16, true, true, Couleurs, Tous, 0.12f, 0, true);
    Dess2(Compo(1), plain, repere, 2, 16, true, true, Couleurs, Tous, 0.12f, 0, false);
    EXPECT_TRUE(passe1.Textes().empty());
    // In the mirrored pass, face 1 is the far face and so is drawn dotted, with under half the
    // plain pass's body pixels.
    EXPECT_LT(passe1.Compte(static_cast<uint32_t>(Couleurs[IndexSOL])) * 2,
              plain.Compte(static_cast<uint32_t>(Couleurs[IndexSOL])));
    EXPECT_EQ(plain.Textes().size(), 2u);
    EXPECT_EQ(plain.Textes()[0].Y, 104) << "centre 120 less twice the 67 mil half height times 0.12, rounded";

    // Pass 2: the texts alone, reference still above the value once flipped.
    SurfaceMemoire passe2(300, 300);
    // The extra true flag selects the texts-only second pass, with y mirrored about the 300-pixel
    // height.
    Dess2(Compo(1), passe2, repere, 2, 16, true, true, Couleurs, Tous, 0.12f, 0, true, true);
    EXPECT_EQ(passe2.Compte(Blanc), 300 * 300) << "no pads, bodies or leads";
    ASSERT_EQ(passe2.Textes().size(), 2u);
    EXPECT_EQ(passe2.Textes()[0].Y, 163) << "round(300 - 1 - 120 - 0.12 x 67 x 2)";
    EXPECT_EQ(passe2.Textes()[1].Y, 179) << "300 - 1 - 120";

    // The printed band the same, with the given height and its offset.
    SurfaceMemoire bande(300, 300);
    // With offset 5, 7 and height 250, the value lands at 250 - 1 - 120 = 129 plus 7, and at x 108
    // plus 5.
    Dess3(Compo(1), 5, 7, bande, RepereImpr{}, 2, 16, true, true, Couleurs, Tous, 0.12f, 0, true, true, 250);
    ASSERT_EQ(bande.Textes().size(), 2u);
    EXPECT_EQ(bande.Textes()[1].Y, 7 + 129);
    EXPECT_EQ(bande.Textes()[1].X, 5 + 108);
}

TEST(DessinComposant, ArtworksShowPadsOfTheirOwnFace)
{
    // Draws a component of the given face on artwork cu over a white surface, passing cms where
    // CmsMode goes.
    auto typon = [](int16_t face, int16_t cu, bool cms) {
        SurfaceMemoire s(300, 300);
        s.BackColor(CouleurRGB(255, 255, 255));
        Composant c = Compo(face);
        Typon(c, s, RepereImage{}, 0, cms, cu, 0.12, 0, 1, -1);
        return s;
    };
    // A zero count of black (0) pixels means nothing was drawn.
    EXPECT_EQ(typon(3, 1, false).Compte(0), 0) << "face 3 is absent from the CU1 artwork";
    EXPECT_EQ(typon(4, 2, false).Compte(0), 0);
    // Pad centres at 1000 +- 200 mil, 96 and 144 pixels.
    EXPECT_EQ(typon(3, 2, true).Pixel(96, 120), 0u) << "undrilled with CmsMode";
    EXPECT_EQ(typon(3, 2, false).Pixel(96, 120), Blanc);
    // Among the faces tried, only face 3 loses its hole in CmsMode.
    EXPECT_EQ(typon(1, 1, true).Pixel(144, 120), Blanc) << "through-hole pads keep their holes";
    EXPECT_EQ(typon(2, 2, true).Pixel(96, 120), Blanc);
    EXPECT_EQ(typon(1, 2, false).Compte(CouleurRGB(30, 0, 0)), 0) << "no body on an artwork";
    EXPECT_TRUE(typon(1, 2, false).Textes().empty());

    SurfaceMemoire bande(300, 300);
    // With band offset 10 and height 300, the pad at x 144 lands at 154, and y 120 is mirrored to
    // 299 - 120.
    ImprTypon(Compo(4), 10, 0, bande, RepereImpr{}, 0, false, 1, 0.12, 0, 1, 300);
    EXPECT_EQ(bande.Pixel(144 + 10, 299 - 120), Blanc) << "mirrored face 2 hole at the band's place";
}

TEST(DessinComposant, StretchableComponentsEachDrawnAtTheirOwnLength)
{
    // Two pads at the type's origin; each stretchable component places them at its own ends.
    auto type = std::make_shared<TypeCompo>();
    type->Etirable = true;
    type->AddPastille(0, 0, 0, 40, 26);
    type->AddPastille(0, 0, 0, 40, 26);
    Composant court, long_;
    court.typec = long_.typec = type;
    // The short one runs from 500 to 1000 mil, the long one from 500 to 2000.
    court.X = 500, court.Y = 500, court.X2 = 1000, court.Y2 = 500;
    long_.X = 500, long_.Y = 1500, long_.X2 = 2000, long_.Y2 = 1500;
    auto dessine = [](const Composant& c) {
        SurfaceMemoire s(300, 300);
        Dess2(c, s, RepereImage{}, 2, 16, false, false, Couleurs, Tous, 0.12f, 0, false);
        return s;
    };
    const SurfaceMemoire avant = dessine(court);
    // Drawing the long one in between must not change how the short one is drawn again.
    dessine(long_);
    EXPECT_EQ(type->Liste_Pastille[1].X, 0) << "drawing leaves the shared type as its library gave it";
    EXPECT_EQ(dessine(court).Pixels(), avant.Pixels()) << "each placed for its own length";
    const SurfaceMemoire::Cadre cadre = avant.CadreDe(static_cast<uint32_t>(Couleurs[IndexCU1CU2]));
    // The pads are the same size and centred at 500 x 0.12 = 60 and 1000 x 0.12 = 120, so the box
    // edges sum to 180.
    EXPECT_EQ(cadre.X1 + cadre.X2, 60 + 120) << "pads at both ends, 60 and 120 pixels";
}

// One drawing works a type's pad sizes out once for each pad factor: its
// components of another factor, or a stretched one, keep their own sizes.
TEST(DessinComposant, ComponentsOfOneTypeSharingADrawingKeepTheirOwnPadFactor)
{
    auto etirable = std::make_shared<TypeCompo>();
    etirable->Etirable = true;
    etirable->AddPastille(0, 0, 1, 70, 30);
    etirable->AddPastille(0, 0, 3, 40, 20);
    // Three components share one resistor type, with factors default, 1500 and 700, on two faces;
    // the fourth has a stretchable type with pads of two shapes.
    std::vector<Composant> compos = {Compo(1, 500, 500), Compo(1, 1500, 500), Compo(2, 500, 1500), Compo(1, 1500, 1500)};
    compos[1].CoefPast = 1500;
    compos[2].CoefPast = 700;
    compos[1].typec = compos[0].typec;
    compos[2].typec = compos[0].typec;
    compos[3].typec = etirable;
    compos[3].X2 = 2200, compos[3].Y2 = 1500;
    SurfaceMemoire ensemble(300, 300), unParUn(300, 300);
    MesuresComposants partagees;
    for (const Composant& c : compos) {
        // ensemble reuses one MesuresComposants for all four and unParUn a fresh one each time.
        // Equal pixels show that shared measures still give every component its own pad factor.
        Dess(c, ensemble, 2, 16, false, false, Couleurs, Tous, 0.12f, 0, 0, 0, 0, 30000, 30000, 0, partagees);
        MesuresComposants propres;
        Dess(c, unParUn, 2, 16, false, false, Couleurs, Tous, 0.12f, 0, 0, 0, 0, 30000, 30000, 0, propres);
    }
    EXPECT_EQ(ensemble.Pixels(), unParUn.Pixels());
    SurfaceMemoire grand(300, 300), petit(300, 300);
    MesuresComposants mesures;
    // The 1500-factor component is drawn first, so its measures are already held when compos[0]
    // follows with the same MesuresComposants.
    Dess(compos[1], grand, 2, 16, false, false, Couleurs, Tous, 0.12f, 0, 0, 0, 0, 30000, 30000, 0, mesures);
    Dess(compos[0], petit, 2, 16, false, false, Couleurs, Tous, 0.12f, 0, 0, 0, 0, 30000, 30000, 0, mesures);
    const uint32_t cuivre = static_cast<uint32_t>(Couleurs[IndexCU1CU2]);
    EXPECT_GT(grand.Compte(cuivre), petit.Compte(cuivre)) << "the smaller factor's pads, drawn after the larger's, keep their size";
}
