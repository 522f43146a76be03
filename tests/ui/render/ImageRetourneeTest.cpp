/*
 * Compares ImageQt with ImageRetourneeParLignes, whose turn moves the pixel rows. Each drawing
 * step runs on both pictures after zero to three turns, with both turned between runs. Raw rows,
 * Point readings and the Qt images must then agree. The same comparison is then made for the
 * editor view with copper texts, and for a test circuit's artwork and placement pictures.
 */
#include "CircuitEssai.h"
#include "core/render/CadreRendu.h"
#include "core/render/DessinEcran.h"
#include "core/render/PixelCouleur.h"
#include "core/render/RedessinerCircuit.h"
#include "core/render/RenduImplantation.h"
#include "core/render/RenduTypon.h"
#include "support/EtatVueEditeur.h"
#include "ui/render/Bariolage.h"
#include "ui/render/ImageQt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// A picture turned upside down by reading its rows the other way must hold,
// through every kind of drawing and every way of reading it, the pixels of a
// picture whose rows really move at each turn.
namespace {

// The reference: each turn exchanges the rows themselves.
class ImageRetourneeParLignes : public ImageQt {
public:
    using ImageQt::ImageQt;

    // Swaps row haut with row bas from both ends toward the middle; for 4 rows that is 0 with 3,
    // then 1 with 2, and an odd height leaves the middle row in place. Going through
    // LireLignesPixels and EcrireLignesPixels makes the rows really move.
    void RetournerVerticalement() override
    {
        const ptrdiff_t largeur = ScaleWidth();
        std::vector<uint32_t> pixels = LireLignesPixels();
        for (ptrdiff_t haut = 0, bas = ScaleHeight() - 1; haut < bas; ++haut, --bas)
            std::swap_ranges(pixels.begin() + haut * largeur, pixels.begin() + (haut + 1) * largeur,
                             pixels.begin() + bas * largeur);
        EcrireLignesPixels(pixels);
    }
    // Does nothing in the reference, so only RetournerVerticalement changes its rows.
    void CommencerRetournee() override {}
};

// A picture and a smaller one to be placed in it, turned together.
template <class Image>
struct Sujet {
    // Both subjects use the same sizes, so their rows can be compared directly.
    Image image{40, 30};
    Image source{7, 5};

    Sujet()
    {
        Bariolage(image);
        Bariolage(source);
        // Colour 0 at (0,0) marks the source's corner, so where it lands after the turns can be
        // seen.
        source.PSet(0, 0, 0);
    }
    void Retourner()
    {
        image.RetournerVerticalement();
        // Both turn together, so the placed source has turned as many times as the target.
        source.RetournerVerticalement();
    }
};

struct Etape {
    std::string nom;
    // Receives the target and the source to place. Steps that place nothing ignore the source.
    std::function<void(ImageQt& image, const ImageQt& source)> dessiner;
};

PoliceLogique Police(int32_t hauteur, int32_t echappement = 0)
{
    PoliceLogique police;
    police.Hauteur = hauteur;
    police.Echappement = echappement;
    police.DefinirNomFace("Arial");
    return police;
}

const std::vector<Etape>& Etapes()
{
    // Built once and kept. Each step covers one kind of drawing that the turned picture must
    // reproduce.
    static const std::vector<Etape> etapes = {
        {"runs", [](ImageQt& i, const ImageQt&) {
             i.FillStyle(SurfaceDessin::RemplissagePlein);
             i.FillColor(CouleurRGB(10, 220, 40));
             i.BoitePleine(3, 4, 25, 11, CouleurRGB(200, 30, 90));
             i.Circle(30, 8, 6, CouleurRGB(0, 0, 255));
             i.PSetGrille({1, 38}, {28, 2}, 0);
         }},
        {"segments", [](ImageQt& i, const ImageQt&) {
             i.DrawWidth(1);
             i.DrawStyle(SurfaceDessin::StylePointille);
             i.Line(0, 0, 39, 20, CouleurRGB(255, 0, 0));
             i.DrawStyle(SurfaceDessin::StylePlein);
             i.Line(0, 29, 30, 0, 0);
             i.DrawWidth(5);
             i.Line(2, 25, 35, 3, CouleurRGB(0, 128, 0));
         }},
        {"segment too large for a shape", [](ImageQt& i, const ImageQt&) {
             i.DrawWidth(5);
             i.Line(-300, -200, 400, 300, CouleurRGB(0, 0, 128));
         }},
        {"texts through their masks", [](ImageQt& i, const ImageQt&) {
             i.ForeColor(0);
             i.SetBkMode(SurfaceDessin::FondOpaque);
             i.TextOut(2, 3, "Tg");
             i.SetBkMode(SurfaceDessin::FondTransparent);
             // Each step that changes the font restores the one SelectionnerPolice returned, so
             // later draws start from the same font.
             const PoliceLogique avant = i.SelectionnerPolice(Police(-14, 900));
             i.TextOut(20, 28, "Ab");
             i.SelectionnerPolice(avant);
         }},
        // A cell of thousands of pixels each way: the toolkit draws it.
        {"text too large for a mask", [](ImageQt& i, const ImageQt&) {
             const PoliceLogique avant = i.SelectionnerPolice(Police(-3000));
             i.BackColor(CouleurRGB(90, 90, 0));
             i.SetBkMode(SurfaceDessin::FondOpaque);
             // The text starts at x -20, to the left of the picture.
             i.TextOut(-20, 10, "Tobrik");
             i.SetBkMode(SurfaceDessin::FondTransparent);
             i.SelectionnerPolice(avant);
         }},
        {"pictures placed in it", [](ImageQt& i, const ImageQt& source) {
             i.PaintPicture(source, 5, 4);
             i.PaintPicture(source, 20, 10, 15, 12);
         }},
        {"not-xor", [](ImageQt& i, const ImageQt&) {
             i.DrawMode(SurfaceDessin::ModeNonXor);
             i.FillStyle(SurfaceDessin::RemplissagePlein);
             i.Circle(12, 20, 7, CouleurRGB(1, 2, 3));
             i.DrawWidth(3);
             i.Line(5, 5, 35, 25, CouleurRGB(40, 50, 60));
             i.TextOut(8, 12, "x");
             // Copy mode is set back so that later draws of every step start in copy mode.
             i.DrawMode(SurfaceDessin::ModeCopie);
         }},
        {"pixels written, then runs", [](ImageQt& i, const ImageQt&) {
             Bariolage(i);
             i.BoitePleine(0, 0, 39, 3, 0);
         }},
        {"resized", [](ImageQt& i, const ImageQt&) {
             // Growing to 43 x 27 and back drops the extra columns. The three bottom rows cut at
             // height 27 come back new when the height returns to 30.
             i.Redimensionner(43, 27);
             i.BoitePleine(0, 0, 42, 0, 0);
             i.Redimensionner(40, 30);
         }},
        {"cleared", [](ImageQt& i, const ImageQt&) {
             i.Cls();
             i.PSet(3, 1, 0);
         }},
    };
    return etapes;
}

// Every pixel as Point reads it.
std::vector<int64_t> Points(const ImageQt& image)
{
    // Reads top row first, as LireLignesPixels does, so the two can be compared element by element
    // once passed through Couleurs.
    std::vector<int64_t> points;
    for (int32_t y = 0; y < image.ScaleHeight(); ++y)
        for (int32_t x = 0; x < image.ScaleWidth(); ++x)
            points.push_back(image.Point(static_cast<float>(x), static_cast<float>(y)));
    return points;
}

std::vector<int64_t> Couleurs(const std::vector<uint32_t>& pixels)
{
    std::vector<int64_t> couleurs;
    for (uint32_t pixel : pixels)
        couleurs.push_back(CouleurDePixel(pixel));
    return couleurs;
}

} // namespace

TEST(ImageRetournee, EveryDrawingAndReadingSeesThePixelsOfARealTurn)
{
    for (const Etape& etape : Etapes())
        for (int tours = 0; tours <= 3; ++tours) {
            SCOPED_TRACE(etape.nom + ", turned " + std::to_string(tours) + " times");
            Sujet<ImageQt> vue;
            Sujet<ImageRetourneeParLignes> lignes;
            // Draws, then turns, until tours turns are done, so the step is drawn tours+1 times:
            // tours 2 draws, turns, draws, turns, draws.
            for (int tour = 0;; ++tour) {
                etape.dessiner(vue.image, vue.source);
                etape.dessiner(lignes.image, lignes.source);
                if (tour == tours)
                    break;
                vue.Retourner();
                lignes.Retourner();
            }
            // The reference's rows are the expected result for every way of reading the turned
            // picture.
            const std::vector<uint32_t> attendus = lignes.image.LireLignesPixels();
            EXPECT_EQ(vue.image.LireLignesPixels(), attendus);
            EXPECT_EQ(Points(vue.image), Couleurs(attendus));
            EXPECT_EQ(vue.image.Image(), lignes.image.Image());
            // The sources must match too, since both were turned the same number of times.
            EXPECT_EQ(vue.source.Image(), lignes.source.Image());
        }
}

// The editor view draws its background upside down and lets the copper
// texts' turn set it right; objects drawn afterwards over it turn too.
TEST(ImageRetournee, EditorViewIsThatOfARealTurn)
{
    CircuitEssai essai;
    struct Cas {
        std::string nom;
        bool textesNonRetournes;
        bool laisseeRetournee;
    };
    for (const Cas& cas : {Cas{"mirrored texts", false, false}, Cas{"texts never mirrored", true, false},
                           Cas{"picture left turned", false, true}}) {
        SCOPED_TRACE(cas.nom);
        EtatVueEditeur etat;
        etat.Circuit.Liste_TypeCompo = essai.Circuit.Liste_TypeCompo;
        etat.Circuit.Liste_Composant = essai.Circuit.Liste_Composant;
        etat.Circuit.Liste_Piste = essai.Circuit.Liste_Piste;
        etat.Circuit.Liste_TexteCuivre = essai.Circuit.Liste_TexteCuivre;
        etat.Vue.EchelleEcran = 0.6f;
        etat.Reglages.Menu_LayersTexteNoSplit = cas.textesNonRetournes;
        // The same window feeds both pictures.
        const FenetreEditeur fenetre = etat.Fenetre();
        ImageQt vue(700, 500);
        ImageRetourneeParLignes lignes(700, 500);
        if (cas.laisseeRetournee)
            vue.RetournerVerticalement();
        for (ImageQt* image : {static_cast<ImageQt*>(&vue), static_cast<ImageQt*>(&lignes)}) {
            RedessinerCircuit(fenetre, *image);
            for (const auto& texte : etat.Circuit.Liste_TexteCuivre)
                DessinerTexteCuivreEcran(fenetre, *image, SurfaceDessin::ModeCopie, *texte);
        }
        EXPECT_EQ(vue.LireLignesPixels(), lignes.LireLignesPixels());
        EXPECT_EQ(vue.Image(), lignes.Image());
    }
}

TEST(ImageRetournee, ArtworkAndPlacementPicturesAreThoseOfARealTurn)
{
    CircuitEssai essai;
    // The extent at scale 0.2 sets the size of both pictures of each comparison.
    const auto etendue = EtendueImageCircuit(essai.Circuit, 0.2);
    auto comparer = [&](const std::function<void(ImageQt&)>& dessiner) {
        ImageQt vue(etendue.Largeur, etendue.Hauteur);
        ImageRetourneeParLignes lignes(etendue.Largeur, etendue.Hauteur);
        dessiner(vue);
        dessiner(lignes);
        EXPECT_EQ(vue.LireLignesPixels(), lignes.LireLignesPixels());
        EXPECT_EQ(vue.Image(), lignes.Image());
    };
    // Each engraving mode is drawn for copper faces 1 and 2, mirrored and not.
    for (const int16_t mode :
         {OptionsTypon::GravureNormale, OptionsTypon::GravurePlanMasse, OptionsTypon::GravureAnglaise})
        for (const int16_t cu : {int16_t{1}, int16_t{2}})
            for (const bool inverse : {false, true}) {
                SCOPED_TRACE("artwork mode " + std::to_string(mode) + ", face " + std::to_string(cu) +
                             (inverse ? ", mirrored" : ""));
                OptionsTypon options;
                options.Cu = cu;
                options.Inverse = inverse;
                options.Echelle = 0.2;
                options.ModeGravure = mode;
                options.EpaisseurPM = 20;
                comparer([&](ImageQt& image) { DessinerTyponImage(image, {}, essai.Rendu, options); });
            }
    // Placement pictures are drawn with and without the mirror, at rotations 0 and 90, with the
    // grid shown.
    for (const bool miroir : {false, true})
        for (const int16_t rotation : {int16_t{0}, int16_t{90}}) {
            SCOPED_TRACE("placement, turned " + std::to_string(rotation) + (miroir ? ", mirrored" : ""));
            OptionsImplantation options;
            options.Echelle = 0.2f;
            options.PFlipY = miroir;
            options.Rotation = rotation;
            options.GrilleVisible = true;
            comparer([&](ImageQt& image) { DessinerImageCircuit(image, {}, essai.Rendu, options); });
        }
}
