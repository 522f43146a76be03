#include "core/render/DessinTexteCuivre.h"
#include "core/render/ErreurRendu.h"
#include "core/render/PoliceTexteCuivre.h"
#include "core/render/ImageEnregistree.h"

#include <gtest/gtest.h>

namespace {

using Sorte = ImageEnregistree::Trace::Sorte;

const JeuCouleurs Couleurs{CouleurRGB(1, 0, 0), CouleurRGB(2, 0, 0), CouleurRGB(3, 0, 0), CouleurRGB(4, 0, 0),
                           CouleurRGB(5, 0, 0)};
const JeuLayers Toutes{true, true, true, true};
const TextesInfosCircuit Infos{"auteur", "mail", "organisation", "site", "adresse", "projet",
                               "carte",  "date", "version",      "nom",  "imp",     "typ"};

TexteCuivre Texte(const std::string& valeur, int16_t x = 1000, int16_t y = 1000)
{
    TexteCuivre texte;
    texte.Valeur = valeur;
    texte.X = x;
    texte.Y = y;
    return texte;
}

// The editor view, unscrolled, with the whole board visible.
void DessEcran(const TexteCuivre& texte, ImageEnregistree& image, float echelle, const JeuLayers& layers = Toutes,
               double mirroir = -1, int16_t coulCU3 = 0)
{
    Dess(texte, Infos, image, Couleurs, layers, echelle, 0, 0, -30000, -30000, 30000, 30000, mirroir, coulCU3);
}

} // namespace

// Font height and escapement of each target, by scale, size and angle.
TEST(TexteCuivrePolice, HeightAndEscapementOfTheFontRecord)
{
    struct Cas {
        float echelle;
        float taille;
        int16_t angle;
        bool miroir;
        int32_t hauteur;
        int32_t echappement;
    };
    const Cas cas[] = {
        {0.12f, 8, 0, false, 8, 3600},    // the default text at zoom 1: its size in pixels
        {0.12f, 8, 0, true, 8, 1800},
        {0.12f, 8, 90, false, 8, 2700},
        {0.12f, 8, 90, true, 8, 2700},
        {0.12f, 12, -45, false, 12, 4050},
        {0.12f, 8, 359, true, 8, 5390},   // never reduced modulo 3600
        {0.24f, 8, 180, false, 16, 1800}, // zoom 2
        {0.6f, 10, 270, true, 50, 4500},  // zoom 5
        {1.2f, 8.5f, 0, false, 85, 3600}, // zoom 10
        {0.12f, 2.5f, 0, false, 2, 3600}, // 2.5: half to even
        {0.12f, 3.5f, 0, false, 4, 3600},
        {0.12f, 0, 0, false, 0, 3600},    // the face's default height
        {0.12f, 8, 3500, false, 8, -31400}, // a damaged angle: wide, not wrapped
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "scale " << c.echelle << " size " << c.taille << " angle " << c.angle
                                        << (c.miroir ? " mirrored" : " plain"));
        ImageEnregistree image(2000, 2000);
        TexteCuivre texte = Texte("A", 1000, 1000);
        texte.FSize = c.taille;
        texte.angle = c.angle;
        Dess(texte, Infos, image, Couleurs, Toutes, c.echelle, 0, 0, -30000, -30000, 30000, 30000,
             c.miroir ? 2000.0 : -1.0);
        const auto textes = image.TracesDeSorte(Sorte::Texte);
        ASSERT_EQ(textes.size(), 1u);
        EXPECT_EQ(textes[0].police.Hauteur, c.hauteur);
        EXPECT_EQ(textes[0].police.Echappement, c.echappement);
    }
}

TEST(TexteCuivrePolice, StylesAndFaceNameReachTheRecord)
{
    TexteCuivre texte;
    texte.FBold = true;
    texte.FItalic = true;
    texte.FUnderline = true;
    texte.FName = "Liberation Serif";
    PoliceLogique police = PoliceTexteCuivre(texte, 8, 0, false);
    EXPECT_EQ(police.Graisse, 700);
    EXPECT_TRUE(police.Italique);
    EXPECT_TRUE(police.Souligne);
    EXPECT_FALSE(police.Barre);
    EXPECT_EQ(police.Face(), "Liberation Serif");
    EXPECT_EQ(police.NomFace[16], '\0');
    EXPECT_EQ(police.NomFace[17], ' '); // padded with spaces after the NUL
    EXPECT_EQ(police.NomFace[31], ' ');

    texte.FBold = false;
    texte.FName = std::string(31, 'x');
    police = PoliceTexteCuivre(texte, 8, 0, false);
    EXPECT_EQ(police.Graisse, 400);
    EXPECT_EQ(police.Face(), std::string(31, 'x'));
    EXPECT_EQ(police.NomFace[31], '\0');

    texte.FName = std::string(40, 'y'); // cut at the field: no room for the NUL
    police = PoliceTexteCuivre(texte, 8, 0, false);
    EXPECT_EQ(police.Face(), std::string(31, 'y'));
    EXPECT_EQ(police.NomFace[31], 'y');
}

// "A" is 5 pixels wide; at 1 pixel per mil and size 8 the cell is
// round(8 / 0.12) = 67 high. Half sizes 2.5 and 33.5 round to 2 and 34.
TEST(TexteCuivreEcran, CellCornerCentresTheTextHalvesToEven)
{
    ImageEnregistree image(2000, 2000);
    TexteCuivre texte = Texte("A", 100, 200);
    DessEcran(texte, image, 1.0f);
    auto textes = image.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].police.Hauteur, 67);
    EXPECT_EQ(textes[0].x1, 98);
    EXPECT_EQ(textes[0].y1, 166);
    EXPECT_EQ(textes[0].couleur, static_cast<uint32_t>(Couleurs[IndexCU1]));
    EXPECT_EQ(textes[0].fond, std::optional<uint32_t>(image.BackColor())); // not FTransparent: opaque

    // Mirrored inside 500 pixels: corner (+hw, -hh), y = Mirroir - y.
    image.Traces.clear();
    texte.FTransparent = true;
    DessEcran(texte, image, 1.0f, Toutes, 500);
    textes = image.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].x1, 102);
    EXPECT_EQ(textes[0].y1, 500 - 166);
    EXPECT_FALSE(textes[0].fond.has_value());

    // Scrolled and turned a quarter: the corner (-2, -34) turns to (34, -2).
    image.Traces.clear();
    texte.angle = 90;
    Dess(texte, Infos, image, Couleurs, Toutes, 1.0f, 50, 60, -30000, -30000, 30000, 30000);
    textes = image.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].x1, 100 + 34 - 50);
    EXPECT_EQ(textes[0].y1, 200 - 2 - 60);
}

TEST(TexteCuivreEcran, LinkedTextsShowTheirCircuitInformationFieldAndStayAsTheyAre)
{
    const std::pair<int16_t, std::string> liens[] = {{0, "auteur"}, {1, "mail"},  {2, "organisation"},
                                                     {3, "site"},   {4, "projet"}, {5, "carte"},
                                                     {6, "date"},   {7, "version"}, {8, "libre"}};
    for (const auto& [lien, attendu] : liens) {
        ImageEnregistree image(2000, 2000);
        TexteCuivre texte = Texte("libre");
        texte.Lien = lien;
        DessEcran(texte, image, 0.12f);
        EXPECT_EQ(texte.Valeur, "libre") << "Lien " << lien;
        ASSERT_EQ(image.TracesDeSorte(Sorte::Texte).size(), 1u);
        EXPECT_EQ(image.TracesDeSorte(Sorte::Texte)[0].texte, attendu);
    }
    // Every target draws the field; the text keeps its own Valeur.
    const TexteCuivre texte = [] {
        TexteCuivre t = Texte("ancien");
        t.Lien = 5;
        return t;
    }();
    ImageEnregistree image(2000, 2000);
    Dess2(texte, Infos, image, RepereImage{}, Couleurs, Toutes, 0.12f);
    Dess3(texte, Infos, 0, 0, image, RepereImpr{}, Couleurs, Toutes, 0.12f);
    Typon(texte, Infos, image, RepereImage{}, 0, 1, 0.12, 0, -1);
    ImprTypon(texte, Infos, 0, 0, image, RepereImpr{}, 0, 1, 0.12, 0, -1);
    const auto textes = image.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(textes.size(), 4u);
    for (const auto& trace : textes)
        EXPECT_EQ(trace.texte, "carte");
    EXPECT_EQ(texte.Valeur, "ancien");

    // Whether there is anything to draw is decided on the shown text.
    TexteCuivre lieVide = Texte("ancien");
    lieVide.Lien = 0;
    TexteCuivre lieRempli = Texte("");
    lieRempli.Lien = 1;
    ImageEnregistree ecran(2000, 2000);
    DessEcran(lieVide, ecran, 0.12f, Toutes);
    const TextesInfosCircuit sansAuteur{"", "mail"};
    Dess(lieVide, sansAuteur, ecran, Couleurs, Toutes, 0.12f, 0, 0, -30000, -30000, 30000, 30000);
    Dess(lieRempli, sansAuteur, ecran, Couleurs, Toutes, 0.12f, 0, 0, -30000, -30000, 30000, 30000);
    const auto traces = ecran.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_EQ(traces[0].texte, "auteur");
    EXPECT_EQ(traces[1].texte, "mail");
}

TEST(TexteCuivreEcran, EmptyOrHiddenTextsDrawNothingAndMakeNoFont)
{
    ImageEnregistree image(2000, 2000);
    const PoliceLogique avant = image.Police();
    TexteCuivre vide = Texte("");
    DessEcran(vide, image, 0.12f);
    Dess2(vide, Infos, image, RepereImage{}, Couleurs, Toutes, 0.12f);
    Dess3(vide, Infos, 0, 0, image, RepereImpr{}, Couleurs, Toutes, 0.12f);
    EXPECT_EQ(image.Mesures, 0);

    struct Cas {
        int16_t face;
        JeuLayers layers;
        bool dessine;
    };
    const Cas cas[] = {
        {1, {false, true, true, true}, false}, {1, {true, false, false, false}, true},
        {2, {true, false, true, true}, false}, {2, {false, true, false, false}, true},
        {3, {true, false, false, false}, true}, {3, {false, true, false, false}, true},
        {3, {false, false, true, true}, false}, {0, {true, true, true, true}, false},
        {4, {true, true, true, true}, false},
    };
    for (const Cas& c : cas) {
        image.Traces.clear();
        TexteCuivre texte = Texte("T");
        texte.Face = c.face;
        DessEcran(texte, image, 0.12f, c.layers);
        EXPECT_EQ(image.TracesDeSorte(Sorte::Texte).size(), c.dessine ? 1u : 0u) << "face " << c.face;
    }
    EXPECT_EQ(image.Police(), avant); // the surface's font is given back every time
}

TEST(TexteCuivreEcran, FaceThreeColourByCoulCU3)
{
    const std::pair<int16_t, int> choix[] = {{0, IndexCU1CU2}, {1, IndexCU1}, {2, IndexCU2}};
    for (const auto& [coulCU3, indice] : choix) {
        ImageEnregistree image(2000, 2000);
        TexteCuivre texte = Texte("T");
        texte.Face = 3;
        DessEcran(texte, image, 0.12f, Toutes, -1, coulCU3);
        ASSERT_EQ(image.TracesDeSorte(Sorte::Texte).size(), 1u);
        EXPECT_EQ(image.TracesDeSorte(Sorte::Texte)[0].couleur, static_cast<uint32_t>(Couleurs[indice]));
        EXPECT_EQ(image.ForeColor(), static_cast<uint32_t>(Couleurs[indice]));
    }
}

// "AAAAAAAAAA" is 50 wide and 67 high at 1 pixel per mil: hw 25, hh 34,
// corner (-25, -34), culling radius round(42.2) = 42.
TEST(TexteCuivreEcran, TextsOutsideTheVisibleWindowAreMeasuredButNotDrawn)
{
    struct Cas {
        int16_t xamin, yamin, xamax, yamax;
        bool dessine;
    };
    const Cas cas[] = {
        {0, 0, 958, 2000, false}, // X - r = XAmax: just touching, skipped
        {0, 0, 959, 2000, true},
        {1042, 0, 2000, 2000, false}, // X + r = XAmin
        {1041, 0, 2000, 2000, true},
        {0, 0, 2000, 958, false},
        {0, 1042, 2000, 2000, false},
    };
    for (const Cas& c : cas) {
        ImageEnregistree image(2000, 2000);
        TexteCuivre texte = Texte("AAAAAAAAAA", 1000, 1000);
        Dess(texte, Infos, image, Couleurs, Toutes, 1.0f, 0, 0, c.xamin, c.yamin, c.xamax, c.yamax);
        EXPECT_GE(image.Mesures, 1);
        EXPECT_EQ(image.TracesDeSorte(Sorte::Texte).size(), c.dessine ? 1u : 0u)
            << c.xamin << " " << c.yamin << " " << c.xamax << " " << c.yamax;
    }
}

TEST(TexteCuivreEcran, NotXorPenDrawsTheBoxOutlineOtherPensNothing)
{
    ImageEnregistree image(2000, 2000);
    TexteCuivre texte = Texte("AAAAAAAAAA", 1000, 1000);
    image.DrawMode(SurfaceDessin::ModeNonXor);
    DessEcran(texte, image, 1.0f);
    EXPECT_TRUE(image.TracesDeSorte(Sorte::Texte).empty());
    const auto segments = image.TracesDeSorte(Sorte::Segment);
    ASSERT_EQ(segments.size(), 4u);
    // Top-right to top-left, top-left to bottom-left, bottom-right to
    // top-right, bottom-left to bottom-right; the box is (+-25, +-34).
    const int32_t attendus[4][4] = {
        {1025, 966, 975, 966}, {975, 966, 975, 1034}, {1025, 1034, 1025, 966}, {975, 1034, 1025, 1034}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(segments[i].x1, attendus[i][0]) << i;
        EXPECT_EQ(segments[i].y1, attendus[i][1]) << i;
        EXPECT_EQ(segments[i].x2, attendus[i][2]) << i;
        EXPECT_EQ(segments[i].y2, attendus[i][3]) << i;
        EXPECT_TRUE(segments[i].nonXor);
    }
    // Mirrored, every y becomes Mirroir - 1 - y.
    image.Traces.clear();
    DessEcran(texte, image, 1.0f, Toutes, 1500);
    ASSERT_EQ(image.TracesDeSorte(Sorte::Segment).size(), 4u);
    EXPECT_EQ(image.TracesDeSorte(Sorte::Segment)[0].y1, 1500 - 1 - 966);

    image.Traces.clear();
    image.DrawMode(7);
    DessEcran(texte, image, 1.0f);
    EXPECT_TRUE(image.Traces.empty());
}

TEST(TexteCuivreImage, PlacementTargetsRoundAfterScalingAndTransform)
{
    // Dess2: corner (X + dx) x E unrounded before scaling: "A" at 0.5 pixel
    // per mil: hw = round(5 / 1) = 5, hh = round(33 / 1) = 33 (height 33).
    ImageEnregistree image(2000, 2000);
    TexteCuivre texte = Texte("A", 1001, 1001);
    Dess2(texte, Infos, image, RepereImage{}, Couleurs, Toutes, 0.5f);
    auto textes = image.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].police.Hauteur, 33);
    EXPECT_EQ(textes[0].x1, 498); // (1001 - 5) x 0.5
    EXPECT_EQ(textes[0].y1, 484); // (1001 - 33) x 0.5
    // Mirrored: y = Mirroir - py, no -1.
    image.Traces.clear();
    Dess2(texte, Infos, image, RepereImage{}, Couleurs, Toutes, 0.5f, 1000);
    textes = image.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].x1, 503); // (1001 + 5) x 0.5
    EXPECT_EQ(textes[0].y1, 1000 - 484);

    // Dess3 on a band turned 90 degrees: the escapement takes the turn, the
    // corner goes through the page transform, then the band offset.
    RepereImpr repere;
    repere.Init(500, 500, 500, 500, 90);
    image.Traces.clear();
    Dess3(texte, Infos, 10, -20, image, repere, Couleurs, Toutes, 0.5f);
    textes = image.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_EQ(textes[0].police.Echappement, 2700);
    EXPECT_EQ(textes[0].x1, 10 + 500 - (484 - 500));
    EXPECT_EQ(textes[0].y1, -20 + (498 - 500) + 500);
}

TEST(TexteCuivreImage, ArtworksByFaceWithTheBackgroundOfTheGapPass)
{
    struct Cas {
        int16_t face, cu;
        bool dessine;
    };
    const Cas cas[] = {{1, 1, true}, {1, 2, false}, {2, 1, false}, {2, 2, true}, {3, 1, true}, {3, 2, true}};
    for (const Cas& c : cas) {
        ImageEnregistree image(2000, 2000);
        TexteCuivre texte = Texte("T");
        texte.Face = c.face;
        Typon(texte, Infos, image, RepereImage{}, CouleurRGB(9, 9, 9), c.cu, 0.12, 0, -1);
        ImprTypon(texte, Infos, 0, 0, image, RepereImpr{}, CouleurRGB(9, 9, 9), c.cu, 0.12, 0, -1);
        EXPECT_EQ(image.TracesDeSorte(Sorte::Texte).size(), c.dessine ? 2u : 0u)
            << "face " << c.face << " Cu " << c.cu;
    }

    // The normal pass leaves the cell transparent even for an opaque text;
    // the gap-cutting pass fills it even for a transparent one.
    ImageEnregistree image(2000, 2000);
    TexteCuivre texte = Texte("A", 1000, 1000);
    texte.FTransparent = false;
    Typon(texte, Infos, image, RepereImage{}, CouleurRGB(9, 9, 9), 1, 1.0, 0, -1);
    texte.FTransparent = true;
    Typon(texte, Infos, image, RepereImage{}, CouleurRGB(9, 9, 9), 1, 1.0, 40, -1);
    // Mirrored: y = Mirroir - 1 - py, and on a band DY + Mirroir - py - 1.
    Typon(texte, Infos, image, RepereImage{}, CouleurRGB(9, 9, 9), 1, 1.0, 0, 2000);
    ImprTypon(texte, Infos, 7, 100, image, RepereImpr{}, CouleurRGB(9, 9, 9), 1, 1.0, 0, 1800);
    const auto textes = image.TracesDeSorte(Sorte::Texte);
    ASSERT_EQ(textes.size(), 4u);
    EXPECT_FALSE(textes[0].fond.has_value());
    EXPECT_TRUE(textes[1].fond.has_value());
    EXPECT_EQ(textes[0].x1, 998);
    EXPECT_EQ(textes[0].y1, 966);
    EXPECT_EQ(textes[0].couleur, static_cast<uint32_t>(CouleurRGB(9, 9, 9)));
    EXPECT_EQ(textes[2].police.Echappement, 1800);
    EXPECT_EQ(textes[2].x1, 1002);
    EXPECT_EQ(textes[2].y1, 2000 - 1 - 966);
    EXPECT_EQ(textes[3].x1, 7 + 1002);
    EXPECT_EQ(textes[3].y1, 100 + 1800 - 966 - 1);
    EXPECT_EQ(image.FillStyle(), SurfaceDessin::RemplissagePlein);
}

// A picture coordinate beyond 16 bits is refused before anything is drawn,
// never wrapped round onto the picture.
TEST(TexteCuivreImage, PointsBeyondTheTargetRangeAreRefused)
{
    ImageEnregistree image(2000, 2000);
    TexteCuivre texte = Texte("A", 30000, 100);
    EXPECT_THROW(Dess2(texte, Infos, image, RepereImage{}, Couleurs, Toutes, 2.0f), ErreurRendu);
    EXPECT_THROW(Typon(texte, Infos, image, RepereImage{}, 0, 1, 2.0, 0, -1), ErreurRendu);
    EXPECT_TRUE(image.TracesDeSorte(Sorte::Texte).empty());
    // The page target holds it.
    EXPECT_NO_THROW(Dess3(texte, Infos, 0, 0, image, RepereImpr{}, Couleurs, Toutes, 2.0f));
    // A font size no 32-bit height holds.
    texte.FSize = 1e30f;
    EXPECT_THROW(Dess3(texte, Infos, 0, 0, image, RepereImpr{}, Couleurs, Toutes, 2.0f), ErreurRendu);
}
