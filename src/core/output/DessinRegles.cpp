/*
 * Draws the calibration sheet in twips through a SurfaceRegles: a grid of 101 lines each way
 * centred on the area, numbered on its four sides, the unit label under it, then a protractor
 * further down. Plume ties each line class to a pen thickness and colour, so every line is
 * preceded by a pen change; texts change only the colour, and the thickness set for the next line
 * follows.
 */
#include "core/output/DessinRegles.h"

#include "core/output/SurfaceRegles.h"

#include <cmath>
#include <string>

namespace {

constexpr double Cote = 7200;       // 5 inches
constexpr double Pas = 72;          // 50 mil
constexpr double Ecart = 1728;      // between the grid and the protractor
constexpr double Rayon = 2448;
constexpr double EcartTexte = 113.4; // 2 mm
constexpr double DegreEnRadian = 0.0174532925199433;

struct Classe {
    int Epaisseur;
    double Depassement; // past the grid, or the tick's length
};

// Index 0 is unused; classes 1 to 3 are the 200-mil, 100-mil and 50-mil lines (and the 45°, 10°
// and 1° marks), thick to thin, with overhangs of 5, 3 and 1.5 mm in twips.
constexpr Classe Classes[4] = {{0, 0}, {5, 283.5}, {3, 170.1}, {1, 85.05}};

class Plume {
public:
    Plume(SurfaceRegles& surface, bool couleur) : surface_(surface), couleur_(couleur) {}
    // Red only for class 1 on a colour sheet; every other case passes false.
    void Couleur(int classe) { surface_.Couleur(couleur_ && classe == 1); }
    void Prendre(int classe)
    {
        Couleur(classe);
        surface_.Epaisseur(Classes[classe].Epaisseur);
    }

private:
    SurfaceRegles& surface_;
    bool couleur_;
};

} // namespace

void DessinerRegles(SurfaceRegles& surface, const ZoneTwips& zone, bool couleur)
{
    Plume plume(surface, couleur);
    const double L = zone.Gauche + 0.02 * zone.Largeur;
    const double T = zone.Haut + 0.02 * zone.Largeur;
    const double W = 0.96 * zone.Largeur;
    const double H = 0.96 * zone.Hauteur;
    // Half of Cote is 3600, so the grid's centre lands on the area's horizontal centre.
    const double X0 = L + W / 2 - 3600;
    const double Y0 = T + H / 2 - 6912;
    const double bord = Classes[1].Depassement + EcartTexte;

    // The 101 lines lie 72 twips apart and span exactly Cote. Example: k = 8 is a multiple of 4,
    // so class 1, labelled "4" (400 mil in the label's 100-mil unit); k = 6 is class 2; k = 5 is
    // class 3.
    for (int k = 0; k <= 100; ++k) {
        const double Y = Y0 + Pas * k;
        const double X = X0 + Pas * k;
        const int c = k % 4 == 0 ? 1 : (k % 2 == 0 ? 2 : 3);
        // Numbers sit `bord` (the longest overhang plus 2 mm) outside the grid: right-aligned on
        // the left, left-aligned on the right, centred above and below each column.
        if (c == 1) {
            plume.Couleur(1);
            const std::string N = std::to_string(k / 2);
            const double TW = surface.LargeurTexte(N);
            const double TH = surface.HauteurTexte(N);
            surface.Texte(X0 - bord - TW, Y - TH / 2, N);
            surface.Texte(X0 + Cote + bord, Y - TH / 2, N);
            surface.Texte(X - TW / 2, Y0 - bord - TH, N);
            surface.Texte(X - TW / 2, Y0 + Cote + bord, N);
        }
        plume.Prendre(c);
        const double E = Classes[c].Depassement;
        surface.Trait(X0 - E, Y, X0 + Cote + E, Y);
        surface.Trait(X, Y0 - E, X, Y0 + Cote + E);
    }

    plume.Couleur(1);
    const std::string unite = "× 100 mil  (× 2,54 mm)";
    const double TW = surface.LargeurTexte(unite);
    const double TH = surface.HauteurTexte(unite);
    // Centred on W/2, two text heights below the bottom row of numbers.
    surface.Texte(W / 2 - TW / 2, Y0 + Cote + bord + 2 * TH, unite);

    const double CX = W / 2;
    // The circle's top point lies Ecart below the grid.
    const double CY = Y0 + Cote + Ecart + Rayon;
    for (int a = 0; a < 360; ++a) {
        const double co = std::cos(a * DegreEnRadian);
        const double si = std::sin(a * DegreEnRadian);
        // Both terms are subtracted and y grows downward, so angle 0 points left, 90 up and 180
        // right.
        const double PX = CX - Rayon * co;
        const double PY = CY - Rayon * si;
        if (a % 45 == 0) {
            plume.Prendre(1);
            surface.Trait(PX, PY, CX, CY);
            const std::string angle = std::to_string(a) + "°";
            const double LA = surface.LargeurTexte(angle);
            const double HA = surface.HauteurTexte(angle);
            // Each label's centre lies EcartTexte beyond the circle plus half its own width
            // (horizontally) or height (vertically) along the radius, then the text is offset to
            // centre it there.
            surface.Texte(CX - (LA / 2 + EcartTexte + Rayon) * co - LA / 2,
                          CY - (HA / 2 + EcartTexte + Rayon) * si - HA / 2, angle);
        } else if (a % 10 == 0) {
            plume.Prendre(2);
            surface.Trait(PX, PY, CX, CY);
        } else {
            plume.Prendre(3);
            // Single degrees get only a tick of the class 3 length, drawn inward from the circle.
            const double r = Rayon - Classes[3].Depassement;
            surface.Trait(PX, PY, CX - r * co, CY - r * si);
        }
    }
}
