/*
 * Draws the example sketch for a macro dialog on a grid whose unit is the largest whole size that
 * lets the grid fit the picture. Track parts are drawn in the track colour of the chosen face, and
 * dimension lines, arrows and letters in red. Croquis converts grid points to picture units and
 * holds the drawing settings between calls. Macro 1 draws the spiral, macro 2 the meander shaped
 * by its connection layout, and any other number the capacitor.
 */
#include "core/macros/ExempleMacro.h"

#include "core/common/Arrondi.h"
#include "core/render/SurfaceDessin.h"

#include <array>

namespace {

constexpr uint32_t Blanc = CouleurRGB(255, 255, 255);
constexpr uint32_t Rouge = CouleurRGB(255, 0, 0);

struct Direction {
    float dx, dy;
};
constexpr Direction Droite{1, 0}, Gauche{-1, 0}, Haut{0, -1}, Bas{0, 1};

struct Point {
    float x, y;
};

// Draws in grid units on the picture.
class Croquis {
public:
    // Sets the background and the fill and line styles anew, so each sketch starts from the same
    // state whatever an earlier drawing left behind.
    Croquis(SurfaceDessin& image, int W, int H)
        : image_(image), u_(UniteExemple(image.ScaleWidth(), image.ScaleHeight(), W, H))
    {
        image_.BackColor(Blanc);
        image_.DrawMode(13);
        image_.FillStyle(SurfaceDessin::RemplissagePlein);
        image_.DrawStyle(SurfaceDessin::StylePlein);
    }

    int16_t Unite() const { return u_; }

    void Couleur(uint32_t couleur)
    {
        image_.ForeColor(couleur);
        image_.FillColor(couleur);
    }
    void Remplir(bool plein)
    {
        image_.FillStyle(plein ? SurfaceDessin::RemplissagePlein : SurfaceDessin::RemplissageTransparent);
    }
    void Effacer() { image_.Cls(); }

    void Boite(Point a, Point b) { image_.Boite(X(a.x), X(a.y), X(b.x), X(b.y)); }
    void Ligne(Point a, Point b) { image_.Line(X(a.x), X(a.y), X(b.x), X(b.y)); }
    void Lignes(std::initializer_list<std::array<Point, 2>> segments)
    {
        for (const auto& s : segments)
            Ligne(s[0], s[1]);
    }

    // Lines from the tip to the two base corners, 0.3 units to either side
    // of the shaft `recul` units back, and, closed, between the corners.
    void Fleche(Point pointe, Direction d, bool fermee)
    {
        // A closed arrow is one unit deep and an open one half a unit, with its corners offset
        // across the shaft. Pointing right from (2, 2), a closed arrow has its base at (1, 2) and
        // its corners at (1, 2.3) and (1, 1.7).
        const float recul = fermee ? 1.0f : 0.5f;
        const Point base{pointe.x - d.dx * recul, pointe.y - d.dy * recul};
        const Point c1{base.x - d.dy * 0.3f, base.y + d.dx * 0.3f};
        const Point c2{base.x + d.dy * 0.3f, base.y - d.dx * 0.3f};
        Ligne(pointe, c1);
        Ligne(pointe, c2);
        if (fermee)
            Ligne(c1, c2);
    }

    void Lettre(const char* texte, Point centre)
    {
        image_.FontTransparent(true);
        // The print position is moved back by half the text's width and height, so the letters are
        // centred on the point.
        image_.CurrentX(X(centre.x) - image_.TextWidth(texte) / 2);
        image_.CurrentY(X(centre.y) - image_.TextHeight(texte) / 2);
        image_.Print(texte);
    }

    SurfaceDessin& Image() { return image_; }

private:
    // One scale serves both axes and there is no origin offset, so grid point (0, 0) is the
    // picture's corner.
    float X(float unites) const { return unites * static_cast<float>(u_); }

    SurfaceDessin& image_;
    int16_t u_;
};

void DessinerInductance(SurfaceDessin& image, uint32_t piste)
{
    Croquis c(image, 13, 20);
    c.Couleur(piste);
    c.Effacer();
    // Filled boxes in the track colour lay out the spiral's segments, one box per straight run.
    for (const auto& [a, b] : std::initializer_list<std::array<Point, 2>>{
             {{{6, 10}, {7, 13}}}, {{{7, 12}, {10, 13}}}, {{{9, 12}, {10, 7}}}, {{{4, 7}, {9, 8}}},
             {{{4, 8}, {5, 15}}}, {{{5, 14}, {12, 15}}}, {{{11, 5}, {12, 14}}}, {{{2, 5}, {11, 6}}},
             {{{2, 6}, {3, 10}}}})
        c.Boite(a, b);
    c.Couleur(Rouge);
    c.Remplir(false);
    // The arrows point inward to lines at x 2 and 3, so E measures the track's one-unit width. The
    // D arrows below mark the gap from x 3 to 4.
    c.Fleche({2, 2}, Droite, true);
    c.Fleche({3, 2}, Gauche, true);
    c.Lignes({{{{1, 2}, {6, 2}}}, {{{2, 1.5f}, {2, 5}}}, {{{3, 1.5f}, {3, 5}}}});
    c.Lettre("E", {7, 2});
    c.Fleche({3, 18}, Droite, true);
    c.Fleche({4, 18}, Gauche, true);
    c.Lignes({{{{2, 18}, {7, 18}}}, {{{3, 10}, {3, 18.5f}}}, {{{4, 15}, {4, 18.5f}}}});
    c.Lettre("D", {8, 18});
}

void DessinerResistance(SurfaceDessin& image, uint32_t piste, int16_t connexion)
{
    // Layouts 2 and 4 finish at x 9, so their grid is one column narrower and the horizontal arrow
    // stops at 9.
    const bool etroit = connexion == 2 || connexion == 4;
    const float xr = etroit ? 9.0f : 10.0f;
    Croquis c(image, etroit ? 11 : 12, 14);
    c.Couleur(Rouge);
    c.Effacer();
    image.DrawWidth(1);
    c.Ligne({4, 2}, {xr, 2});
    c.Fleche({xr, 2}, Droite, false);
    c.Fleche({4, 2}, Gauche, false);
    c.Ligne({2, 4}, {2, 12});
    c.Fleche({2, 4}, Haut, false);
    c.Fleche({2, 12}, Bas, false);
    PoliceLogique police;
    police.DefinirNomFace("Arial");
    police.Hauteur = -15; // 11 points at 96 dpi
    image.SelectionnerPolice(police);
    c.Lettre("TY", {1, 8});
    c.Lettre("TX", {etroit ? 6.5f : 7.0f, 1});
    c.Couleur(piste);
    // Track lines are a third of a unit thick, rounded half to even: a unit of 30 gives a width of
    // 10.
    image.DrawWidth(static_cast<double>(ArrondiPair(c.Unite() / 3.0)));
    // Layout 4 traces its own path, which returns along the bottom and up at x 4. It skips the
    // common legs below.
    if (connexion == 4) {
        c.Lignes({{{{4, 4}, {5, 4}}}, {{{5, 4}, {5, 11}}}, {{{5, 11}, {6, 11}}}, {{{6, 11}, {6, 4}}},
                  {{{6, 4}, {7, 4}}}, {{{7, 4}, {7, 11}}}, {{{7, 11}, {8, 11}}}, {{{8, 11}, {8, 4}}},
                  {{{8, 4}, {9, 4}}}, {{{9, 4}, {9, 12}}}, {{{9, 12}, {4, 12}}}, {{{4, 12}, {4, 6}}}});
        return;
    }
    // Layout 3 starts its lead halfway down, at y 8; the other layouts start it at the top.
    if (connexion == 3)
        c.Ligne({4, 8}, {4, 12});
    else
        c.Ligne({4, 4}, {4, 12});
    c.Lignes({{{{4, 12}, {5, 12}}}, {{{5, 12}, {5, 4}}}, {{{5, 4}, {6, 4}}}, {{{6, 4}, {6, 12}}},
              {{{6, 12}, {7, 12}}}, {{{7, 12}, {7, 4}}}, {{{7, 4}, {8, 4}}}, {{{8, 4}, {8, 12}}},
              {{{8, 12}, {9, 12}}}, {{{9, 12}, {9, 4}}}});
    // Layout 2 ends at (9, 4), on the same top side where it began. Layout 1 then runs to the
    // opposite bottom corner, and layout 3 stops at the middle height.
    if (connexion == 2)
        return;
    c.Ligne({9, 4}, {10, 4});
    if (connexion == 1)
        c.Ligne({10, 4}, {10, 12});
    else
        c.Ligne({10, 4}, {10, 8});
}

void DessinerCondensateur(SurfaceDessin& image, const JeuCouleurs& couleurs)
{
    Croquis c(image, 11, 14);
    // Indices 0 and 1 are the colours that DessinExemple picks for the two faces. The two thin
    // bars drawn in them lie one unit apart, and the E arrows measure that distance.
    const auto couleur = [&](int indice) { return static_cast<uint32_t>(couleurs[static_cast<size_t>(indice)]); };
    c.Couleur(couleur(4));
    c.Effacer();
    c.Boite({4, 4}, {10, 8});
    c.Remplir(false);
    c.Lignes({{{{4, 11}, {4, 12}}}, {{{10, 11}, {10, 12}}}});
    c.Couleur(couleur(0));
    c.Remplir(true);
    c.Boite({4, 10.8f}, {10, 11});
    c.Couleur(couleur(1));
    c.Boite({4, 12}, {10, 12.2f});
    c.Couleur(Rouge);
    c.Remplir(false);
    c.Lignes({{{{4, 1.5f}, {4, 4}}}, {{{10, 1.5f}, {10, 4}}}, {{{4, 2}, {10, 2}}}, {{{1.5f, 4}, {4, 4}}},
              {{{1.5f, 8}, {4, 8}}}, {{{2, 10}, {2, 13}}}, {{{2, 4}, {2, 8}}}, {{{1.5f, 11}, {4, 11}}},
              {{{1.5f, 12}, {4, 12}}}});
    c.Fleche({4, 2}, Gauche, true);
    c.Fleche({10, 2}, Droite, true);
    c.Fleche({2, 4}, Haut, true);
    c.Fleche({2, 12}, Haut, true);
    c.Fleche({2, 8}, Bas, true);
    c.Fleche({2, 11}, Bas, true);
    c.Lettre("X", {7, 1});
    c.Lettre("Y", {1, 6});
    c.Lettre("E", {1, 11.5f});
}

} // namespace

int16_t UniteExemple(int32_t largeur, int32_t hauteur, int W, int H)
{
    // The smaller ratio is kept so that the whole grid fits. A 260 by 300 picture with a 13 by 20
    // grid gives 20 and 15, so the unit is 15.
    const double qx = static_cast<double>(largeur) / W;
    const double qy = static_cast<double>(hauteur) / H;
    return static_cast<int16_t>(ArrondiPair(qx <= qy ? qx : qy));
}

void DessinerExemple(SurfaceDessin& image, int16_t macro, int16_t face, int16_t connexion,
                     const JeuCouleurs& couleurs)
{
    // Face 1 takes colour 0, and every other face takes colour 1.
    const auto piste = static_cast<uint32_t>(couleurs[face == 1 ? 0 : 1]);
    switch (macro) {
    case 1:
        DessinerInductance(image, piste);
        break;
    case 2:
        DessinerResistance(image, piste, connexion);
        break;
    default:
        DessinerCondensateur(image, couleurs);
        break;
    }
}
