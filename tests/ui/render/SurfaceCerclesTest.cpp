#include "core/render/TraceEllipse.h"
#include "ui/render/Bariolage.h"
#include "ui/render/ImageQt.h"
#include "ui/render/PrimitiveEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int16_t Plein = SurfaceDessin::StylePlein, Pointille = SurfaceDessin::StylePointille;
constexpr int16_t Rempli = SurfaceDessin::RemplissagePlein, Vide = SurfaceDessin::RemplissageTransparent;

struct CerclePointille {
    std::string nom;
    float x, y, rayon;
    std::optional<float> aspect;
    int16_t remplissage;
};

// The dotted outline by its rule, pixel by pixel: an outline pixel is set
// when its distance along the outline, in whole pixels, is a multiple of three.
std::map<std::pair<int, int>, uint32_t> PixelsAttendus(const CerclePointille& c, int largeur, int hauteur,
                                                       uint32_t trait, uint32_t fond)
{
    double demiX = c.rayon, demiY = c.rayon;
    if (c.aspect) {
        const double k = std::fabs(static_cast<double>(*c.aspect));
        if (k < 1)
            demiY = c.rayon * k;
        else
            demiX = c.rayon / k;
    }
    const TraceEllipse ellipse(std::lround(c.x), std::lround(c.y), demiX, demiY, 1);
    std::map<std::pair<int, int>, uint32_t> pixels;
    ellipse.Plages(0, hauteur - 1, c.remplissage == Rempli, [&](const TraceEllipse::Plage& p) {
        for (int64_t x = std::max<int64_t>(p.X1, 0); x <= std::min<int64_t>(p.X2, largeur - 1); ++x) {
            if (!p.Contour)
                pixels[{static_cast<int>(x), static_cast<int>(p.Y)}] = fond;
            else if (static_cast<int64_t>(std::floor(ellipse.PositionSurContour(x, p.Y))) % 3 == 0)
                pixels[{static_cast<int>(x), static_cast<int>(p.Y)}] = trait;
        }
    });
    return pixels;
}

} // namespace

// Each circle is drawn at two places on its own picture, the second time
// from what the first kept of its size; a circle taller than any kept size
// is worked out row by row. Both follow the one rule.
TEST(SurfaceCercles, DottedOutlinesSetOneOutlinePixelInThreeAlongTheArc)
{
    const std::vector<CerclePointille> cercles = {
        {"radius 0", 20, 15, 0, std::nullopt, Vide},
        {"small circle", 20, 15, 3, std::nullopt, Vide},
        {"filled circle", 20, 15, 7.5f, std::nullopt, Rempli},
        {"circle cut by the left and top edges", 2, 3, 12, std::nullopt, Vide},
        {"flat ellipse", 20, 15, 11, 0.4f, Rempli},
        {"tall ellipse", 20, 15, 11, 2.5f, Vide},
        {"circle taller than any kept size", 30, 3020, 3000, std::nullopt, Vide},
    };
    constexpr int largeur = 90, hauteur = 60;
    const uint32_t trait = CouleurRGB(200, 30, 90), fond = CouleurRGB(10, 220, 40);
    for (const CerclePointille& cercle : cercles) {
        ImageQt image(largeur, hauteur);
        PlumeEssai(image, 1, Pointille, cercle.remplissage);
        CerclePointille second = cercle;
        second.x += 47;
        second.y += 29;
        std::map<std::pair<int, int>, uint32_t> attendus;
        for (const CerclePointille& c : {cercle, second}) {
            image.Circle(c.x, c.y, c.rayon, std::nullopt, c.aspect);
            attendus.merge(PixelsAttendus(c, largeur, hauteur, trait, fond));
        }
        ASSERT_FALSE(attendus.empty()) << cercle.nom;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) {
                const auto attendu = attendus.find({x, y});
                ASSERT_EQ(image.Point(x, y), attendu == attendus.end() ? 0xFFFFFF : attendu->second)
                    << cercle.nom << " at " << x << ", " << y;
            }
    }
}

// A drilled pad in one call is its disc, then its hole in the hole's colour,
// whatever the pen, the drawing mode, the edges and the hole's colour (a
// ghost's white hole is left out); in not-xor, drawing it again restores the
// picture.
TEST(SurfaceCercles, ADrilledPadIsItsDiscThenItsHole)
{
    struct Cas {
        std::string nom;
        float x, y, rayon, xTrou, yTrou, rayonTrou;
        int largeur;
        int16_t style;
    };
    const std::vector<Cas> cas = {
        {"pad and hole", 30, 20, 6.5f, 30, 20, 2.5f, 1, Plein},
        {"hole wider than the pad", 30, 20, 3, 30, 20, 5, 1, Plein},
        {"hole off the centre, cut by the edge", 2, 20, 6, 0, 21, 3, 1, Plein},
        {"pad off the picture, its hole on it", -9, 20, 6, 1, 20, 3, 1, Plein},
        {"both off the picture", -30, 20, 6, -30, 20, 3, 1, Plein},
        {"no pad", 30, 20, -1, 30, 20, 3, 1, Plein},
        {"no hole", 30, 20, 6, 30, 20, -2, 1, Plein},
        {"wide pen", 30, 20, 8, 30, 20, 3, 3, Plein},
        {"dotted pen", 30, 20, 9, 30, 20, 4, 1, Pointille},
    };
    const uint32_t couleur = CouleurRGB(200, 30, 90);
    for (const uint32_t trou : {CouleurRGB(250, 250, 250), CouleurRGB(255, 255, 255)})
    for (const int16_t mode : {SurfaceDessin::ModeCopie, SurfaceDessin::ModeNonXor}) {
        for (const Cas& c : cas) {
            const std::string nom = c.nom + (mode == SurfaceDessin::ModeNonXor ? ", not-xor" : ", copy") +
                                    (trou == 0xFFFFFF ? ", white hole" : "");
            ImageQt uneFois(60, 40), deuxFois(60, 40);
            Bariolage(uneFois);
            const std::vector<uint32_t> avant = uneFois.LireLignesPixels();
            deuxFois.EcrireLignesPixels(avant);
            for (ImageQt* image : {&uneFois, &deuxFois}) {
                PlumeEssai(*image, c.largeur, c.style, Rempli);
                image->FillColor(couleur);
                image->DrawMode(mode);
            }
            uneFois.CercleEtTrou(c.x, c.y, c.rayon, couleur, c.xTrou, c.yTrou, c.rayonTrou, trou);
            deuxFois.Circle(c.x, c.y, c.rayon, couleur);
            deuxFois.FillColor(trou);
            deuxFois.Circle(c.xTrou, c.yTrou, c.rayonTrou, trou);
            EXPECT_EQ(uneFois.LireLignesPixels(), deuxFois.LireLignesPixels()) << nom;
            EXPECT_EQ(uneFois.FillColor(), trou) << nom;
            if (mode == SurfaceDessin::ModeNonXor) {
                uneFois.FillColor(couleur);
                uneFois.CercleEtTrou(c.x, c.y, c.rayon, couleur, c.xTrou, c.yTrou, c.rayonTrou, trou);
                EXPECT_EQ(uneFois.LireLignesPixels(), avant) << nom << ": the second drawing does not restore";
            }
        }
    }
}

// A shape wholly on the picture has its runs written without being cut:
// moved pixel by pixel across each edge of a small picture, every shape sets
// there the pixels it sets on a larger picture around it, none spilling into
// the next or the previous row.
TEST(SurfaceCercles, ShapesAcrossThePicturesEdgesSetTheLargerPicturesPixels)
{
    struct Forme {
        std::string nom;
        std::function<void(SurfaceDessin&, float, float)> tracer; // about (x, y)
    };
    const std::vector<Forme> formes = {
        {"filled circle", [](SurfaceDessin& s, float x, float y) { PlumeEssai(s, 1, Plein, Rempli); s.Circle(x, y, 4.5f); }},
        {"wide outline", [](SurfaceDessin& s, float x, float y) { PlumeEssai(s, 3, Plein, Vide); s.Circle(x, y, 5); }},
        {"dotted filled circle", [](SurfaceDessin& s, float x, float y) { PlumeEssai(s, 1, Pointille, Rempli); s.Circle(x, y, 6); }},
        {"drilled pad", [](SurfaceDessin& s, float x, float y) {
             PlumeEssai(s, 1, Plein, Rempli);
             s.CercleEtTrou(x, y, 4, CouleurRGB(10, 220, 40), x, y, 2, 0xFFFFFF);
         }},
        {"wide segment", [](SurfaceDessin& s, float x, float y) { PlumeEssai(s, 5, Plein, Vide); s.Line(x - 3, y - 2, x + 4, y + 3); }},
        {"one-pixel segment", [](SurfaceDessin& s, float x, float y) { PlumeEssai(s, 1, Plein, Vide); s.Line(x - 2, y - 7, x + 3, y + 6); }},
    };
    constexpr int largeur = 31, hauteur = 23, marge = 12, largeurGrande = largeur + 2 * marge;
    ImageQt grande(largeurGrande, hauteur + 2 * marge);
    Bariolage(grande);
    const std::vector<uint32_t> fond = grande.LireLignesPixels();
    // The small picture: the middle of the large one.
    auto milieu = [&](const std::vector<uint32_t>& pixels) {
        std::vector<uint32_t> m;
        for (int y = 0; y < hauteur; ++y) {
            const auto debut = pixels.begin() + (y + marge) * largeurGrande + marge;
            m.insert(m.end(), debut, debut + largeur);
        }
        return m;
    };
    for (const Forme& forme : formes)
        for (const int16_t mode : {SurfaceDessin::ModeCopie, SurfaceDessin::ModeNonXor})
            for (int cy = 2 - marge; cy < hauteur + marge - 2; ++cy)
                for (int cx = 2 - marge; cx < largeur + marge - 2; ++cx) {
                    ImageQt petite(largeur, hauteur);
                    petite.EcrireLignesPixels(milieu(fond));
                    grande.EcrireLignesPixels(fond);
                    for (auto [image, decalage] : {std::pair{&petite, 0}, std::pair{&grande, marge}}) {
                        image->DrawMode(mode);
                        forme.tracer(*image, static_cast<float>(cx + decalage), static_cast<float>(cy + decalage));
                    }
                    ASSERT_EQ(petite.LireLignesPixels(), milieu(grande.LireLignesPixels()))
                        << forme.nom << " at " << cx << ", " << cy << ", mode " << mode;
                }
}
