/*
 * Draws a small sample of the artwork options into three pictures: a placement view and the two
 * copper faces. Positions are in units of a 13 by 7 grid, scaled from TexImp's size alone and used
 * for all three pictures. Each copper picture is cleared. When a ground plane is chosen, it is
 * filled black and cut with white tracks and pads widened by the clearance. Then it gets its
 * copper in colour 0 with white holes. English engraving then inverts both copper pictures, an
 * inverted setup mirrors face 1 left to right, and every picture is refreshed last.
 */
#include "core/render/ExempleTypon.h"

#include "core/common/Arrondi.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

constexpr uint32_t Blanc = 0xFFFFFF;
constexpr uint32_t Noir = 0;
constexpr std::string_view TexteCuivre = "AaBbCc";

// The sample spans 13 by 7 units of the picture; positions are in units.
struct Point {
    double X, Y;
};

// U and V are pixels per unit across and down; a 260 by 140 picture gives U = V = 20, so the point
// (6, 2) lands at pixel (120, 40).
struct Echelle {
    double U, V;
    float X(double x) const { return static_cast<float>(x * U); }
    float Y(double y) const { return static_cast<float>(y * V); }
};

// One copper face of the sample: its track and its pad centres.
struct FaceExemple {
    std::vector<Point> Piste;
    std::vector<Point> Pastilles;
};

const FaceExemple Face1{{{2, 7}, {2, 4}, {4, 2}, {6, 2}}, {{6, 2}, {11.5, 2}}};
// Face 2's track runs from the pad at (11.5, 2) to the bottom edge, and the face shares face 1's
// pad centres.
const FaceExemple Face2Placee{{{11.5, 2}, {11.5, 7}}, {{6, 2}, {11.5, 2}}};

// Face 2 is seen from the other side unless face 1 is the mirrored one.
FaceExemple Face2(bool inverse)
{
    FaceExemple face = Face2Placee;
    // Mirrors about x = 6.5: the pad at 6 moves to 7, the one at 11.5 to 1.5.
    if (!inverse)
        for (auto* points : {&face.Piste, &face.Pastilles})
            for (Point& p : *points)
                p.X = 13 - p.X;
    return face;
}

void Largeur(ImageDessin& image, double pixels) { image.DrawWidth(static_cast<double>(ArrondiPair(pixels))); }

void Trace(ImageDessin& image, const Echelle& e, const std::vector<Point>& points, uint32_t couleur)
{
    // Written as i + 1 < size so that an empty list, with its unsigned size, draws nothing instead
    // of wrapping round.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        image.Line(e.X(points[i].X), e.Y(points[i].Y), e.X(points[i + 1].X), e.Y(points[i + 1].Y), couleur);
}

void Disque(ImageDessin& image, const Echelle& e, Point centre, double rayon, uint32_t couleur)
{
    image.FillColor(couleur);
    image.Circle(e.X(centre.X), e.Y(centre.Y), static_cast<float>(rayon), couleur);
}

void PreparerPlein(ImageDessin& image)
{
    image.DrawMode(SurfaceDessin::ModeCopie);
    image.DrawStyle(SurfaceDessin::StylePlein);
    image.FillStyle(SurfaceDessin::RemplissagePlein);
}

// 14 points at the 96 dpi of the option windows' pictures.
void PreparerTexte(ImageDessin& image)
{
    PoliceLogique police;
    // 14 x 96 / 72 is about 18.67, which ArrondiPair turns into a height of 19.
    police.Hauteur = -static_cast<int32_t>(ArrondiPair(14.0 * 96 / 72));
    police.DefinirNomFace("Arial");
    image.SelectionnerPolice(police);
}

void Ecrire(ImageDessin& image, const Echelle& e, uint32_t couleur, bool transparent)
{
    PreparerTexte(image);
    image.ForeColor(couleur);
    image.FontTransparent(transparent);
    image.CurrentX(e.X(3.5));
    image.CurrentY(e.Y(4));
    image.Print(TexteCuivre);
}

void Remplir(ImageDessin& image, uint32_t couleur)
{
    image.BoitePleine(0, 0, static_cast<float>(image.ScaleWidth() - 1), static_cast<float>(image.ScaleHeight() - 1),
                      couleur);
}

void MiroirGaucheDroite(ImageDessin& image)
{
    std::vector<uint32_t> pixels = image.LireLignesPixels();
    const auto largeur = static_cast<size_t>(image.ScaleWidth());
    // The width test stops an endless loop on a zero-width picture, where debut would never
    // advance.
    for (size_t debut = 0; largeur > 0 && debut < pixels.size(); debut += largeur)
        std::reverse(pixels.begin() + static_cast<std::ptrdiff_t>(debut),
                     pixels.begin() + static_cast<std::ptrdiff_t>(debut + largeur));
    image.EcrireLignesPixels(pixels);
}

void DessinerImplantation(ImageDessin& image, const Echelle& e, const JeuCouleurs& couleurs)
{
    image.Cls();
    // The text is written first, so the tracks and pads drawn after it cover it.
    Ecrire(image, e, static_cast<uint32_t>(couleurs[0]), true);
    PreparerPlein(image);
    Largeur(image, 0.5 * e.U);
    Trace(image, e, Face1.Piste, static_cast<uint32_t>(couleurs[0]));
    Trace(image, e, Face2Placee.Piste, static_cast<uint32_t>(couleurs[1]));
    image.DrawWidth(1);
    // Pads are discs of half a unit in colour 4, then white holes of a sixth of a unit.
    for (const Point& p : Face1.Pastilles)
        Disque(image, e, p, 0.5 * e.U, static_cast<uint32_t>(couleurs[4]));
    for (const Point& p : Face1.Pastilles)
        Disque(image, e, p, e.U / 6, Blanc);
    const auto sol = static_cast<uint32_t>(couleurs[2]);
    // The body in colour 2: two leads from the pads to an unfilled box spanning 7 to 10.5 across.
    image.Line(e.X(6), e.Y(2), e.X(7), e.Y(2), sol);
    image.Line(e.X(11.5), e.Y(2), e.X(10.5), e.Y(2), sol);
    image.FillStyle(SurfaceDessin::RemplissageTransparent);
    image.Boite(e.X(7), e.Y(1.5), e.X(10.5), e.Y(2.5), sol);
}

// Tracks of width `piste` and pads of radius `rayon` in one colour; the
// clearance pass widens both, the copper pass adds the holes.
void DessinerCuivre(ImageDessin& image, const Echelle& e, const FaceExemple& face, double piste, double rayon,
                    uint32_t couleur)
{
    PreparerPlein(image);
    Largeur(image, piste);
    Trace(image, e, face.Piste, couleur);
    image.DrawWidth(1);
    for (const Point& p : face.Pastilles)
        Disque(image, e, p, rayon, couleur);
}

} // namespace

void ExempleTypon::Dessiner(const JeuCouleurs& CouleursNormal, ImageDessin& TexImp, ImageDessin& TexCU1,
                            ImageDessin& TexCU2) const
{
    const Echelle e{TexImp.ScaleWidth() / 13.0, TexImp.ScaleHeight() / 7.0};
    DessinerImplantation(TexImp, e, CouleursNormal);

    const FaceExemple face2 = Face2(Inverse);
    // With EpaisseurPM-style clearance EcartPlanMasse = 10 and U = 20, K is 4 pixels: tracks widen
    // by 4 and pad radii by 2.
    const double K = EcartPlanMasse * e.U / 50;  // the clearance on both sides of a track
    const double piste = CoeffPiste * e.U * 0.005;
    const double rayon = e.U * CoeffPastille / 200;
    const auto cuivre = static_cast<uint32_t>(CouleursNormal[0]);

    for (ImageDessin* image : {&TexCU1, &TexCU2}) {
        image->DrawMode(SurfaceDessin::ModeCopie);
        image->Cls();
    }
    // Copper text stays black unless a negative-text ground plane makes it white.
    uint32_t couleurTexte = Noir;
    if (PlanMasse()) {
        for (ImageDessin* image : {&TexCU1, &TexCU2})
            Remplir(*image, Noir);
        if (TexteNegatif)
            couleurTexte = Blanc;
        else
            Ecrire(TexCU1, e, Blanc, false);  // the opaque cell cuts a box out of the plane
        DessinerCuivre(TexCU1, e, Face1, piste + K, rayon + K / 2, Blanc);
        DessinerCuivre(TexCU2, e, face2, piste + K, rayon + K / 2, Blanc);
    }

    Ecrire(TexCU1, e, couleurTexte, true);
    for (auto [image, face] : {std::pair{&TexCU1, &Face1}, std::pair{&TexCU2, &face2}}) {
        // The copper pass comes after the clearance cut, so it lies inside the white margin.
        DessinerCuivre(*image, e, *face, piste, rayon, cuivre);
        for (const Point& p : face->Pastilles)
            Disque(*image, e, p, rayon / 3, Blanc);
    }

    if (ModeGravure == OptionsTypon::GravureAnglaise)
        for (ImageDessin* image : {&TexCU1, &TexCU2}) {
            // A not-xor fill with black turns each pixel into its complement; copy mode is
            // restored for the later steps.
            image->DrawMode(SurfaceDessin::ModeNonXor);
            Remplir(*image, Noir);
            image->DrawMode(SurfaceDessin::ModeCopie);
        }
    if (Inverse)
        MiroirGaucheDroite(TexCU1);
    for (ImageDessin* image : {&TexImp, &TexCU1, &TexCU2})
        image->Refresh();
}
